// The codes that cross the module's boundary as numbers, each named once for
// the scripts: the same values as the C++ enums they mirror (the header of
// each is named beside it), which a test compares. Pure data; imports nothing.

// What a result block holds (web/module/kody.h, wynik_zawartosc).
export const ZAWARTOSC = Object.freeze({ tekst: 0, komunikat: 1, liczby: 2 });

// Which input a message is about (web/module/kody.h, wynik_plik).
export const PLIK = Object.freeze({ zaden: 0, wezly: 1, punkty: 2, argument: 3, funkcja: 4 });

// Which of a kept table's denominators are formed (web/module/kody.h,
// interp_mianowniki): the direct form's, the barycentric ones of P, the
// direct form's checked for the causes.
export const MIANOWNIKI = Object.freeze({ wprost: 0, dokladne: 1, sprawdzone: 2 });

// The columns of a node set's row in the study's numbers (web/module/kody.h,
// kolumna_badania), and how many a row has.
export const KOLUMNA_BADANIA = Object.freeze({
  n: 0, interpolacja: 1, dane: 2, zaokraglenie: 3, razem: 4, lebesgue: 5, nieliczby: 6, przyczyna: 7,
  dno_interpolacji: 8, ograniczenie: 9, od_wezlow: 10,
});
export const KOLUMNY_BADANIA = 11;

// Why the direct form's value is not finite (core/direct/cause.h, przyczyna).
export const PRZYCZYNA = Object.freeze({
  brak: 0, nieskonczone_dane: 1, ta_sama_odcieta: 2, przepelnienie: 3, niedomiar: 4, wartosc_poza_zakresem: 5,
});

// The other forms of the polynomial (core/forms/forma.h, forma) and why
// their values are not finite (core/forms/form_cause.h, przyczyna_formy).
export const FORMA = Object.freeze({ brak: 0, barycentryczna: 1, newton: 2, podwojna: 3 });
export const PRZYCZYNA_FORMY = Object.freeze({ brak: 0, nieskonczone_dane: 1, ta_sama_odcieta: 2, poza_zakresem: 3 });

// Why f is not finite at a point (core/function/function_eval.h,
// przyczyna_wzoru).
export const PRZYCZYNA_WZORU = Object.freeze({
  brak: 0, argument: 1, dzielenie_przez_zero: 2, log_ujemnej: 3, log_zera: 4, pierwiastek_ujemnej: 5,
  potega_ujemnej: 6, biegun: 7, przepelnienie: 8, trygonometria_poza_zakresem: 9,
});

// The node families, in the order of the study's rows
// (core/study/accuracy_study.h, rodzina).
export const RODZINA = Object.freeze({ rownoodlegle: 0, czebyszew: 1 });
