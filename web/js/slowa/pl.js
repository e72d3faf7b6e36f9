// The page's words in Polish, without diacritics: each key's text, or a
// function of one object of named parameters that returns it. Every
// language's file has the same keys, and each function the same parameters
// (a test checks both, and that every key is used). Numbers and names come
// in as parameters, never glued to an ending here: each language makes its
// own plural and word order. The programs' own output (the table, the
// value's line, their messages, the keys of the read-outs) is not here: the
// page shows it as the programs print it. The worker's few words are a
// table of their own, which its bundle carries alone.

export const robotnik = {
  // The generator's faults, said by the page and by the worker.
  'generator.zleN': 'Liczba wezlow musi byc calkowita, od 2 do 60.',
  'generator.nieLiczby': 'Poczatek i koniec przedzialu musza byc liczbami.',
  'generator.odNieMniejszeOdDo': 'Poczatek przedzialu (od) musi byc mniejszy niz koniec (do).',
  'generator.pozaFloat': 'Wezly nie mieszcza sie w zakresie liczb float (do 3.4e38).',
  'generator.zaWaski': 'Przedzial za waski: wezly zlewaja sie w pojedynczej precyzji.',
  // Why the other family is not drawn beside the state's.
  'porownanie.zBledem': 'Porownanie: tekst z bledem, nie ma czego porownac.',
  'porownanie.ileWezlow': ({ n, najwiecej }) =>
    `Porownanie: ${n === 0 ? 'nie ma wezlow' : n === 1 ? 'jest 1 wezel' : `jest ${n} wezlow`}, ` +
    `a druga rodzine wezlow rysuje sie dla 2 do ${najwiecej}; nic wiecej nie jest rysowane.`,
  'porownanie.generator': ({ blad }) => `Porownanie: ${blad}`,
  'porownanie.modulMilczy': 'Porownanie: modul nie odpowiedzial.',
  'porownanie.fNieskonczona': 'Porownanie: f nie jest liczba skonczona w wezle drugiej rodziny.',
};

export const strona = {
  // The page's static texts, rendered into the elements marked with their key.
  'strona.tytul': "Interpolacja Lagrange'a",
  'strona.naglowek': "Wielomian interpolacyjny Lagrange'a",
  'strona.wstep':
    'Wielomian przez wezly z <code>wezly.txt</code> obok funkcji f ' +
    '(wbudowana f(p) = 2\u202Fexp(\u2212p\u00B2/489) \u2212 1 albo wpisana ponizej), ' +
    'liczony w pojedynczej precyzji tym samym kodem co <code>interp_table</code> i <code>interp_eval</code>.',
  'strona.przeciagnij': 'Przeciagnij wezel mysza albo palcem.',
  'wykres.sekcja': 'Wykres',
  'widok.pokazWszystko': 'pokaz wszystko',
  'widok.cofnij': 'cofnij',
  'widok.ponow': 'ponow',
  'nieaktualne.obraz': 'liczenie\u2026: wykres, tabela i opisy pokazuja poprzednie teksty',
  'wykres.etykieta':
    'Gora: funkcja f, wielomian, wezly i wiersze tabeli. Dol: blad |L(p) - f(p)| w skali ' +
    'logarytmicznej.',
  'druk.alt': 'Wykres do druku: funkcja f, wielomian, wezly i bledy w wierszach.',
  'bledy.tytul': 'Najwieksze bledy w wierszach: {#bledy}',
  'bledyFormy.tytul': 'Forma {#forma-nazwa-bledy}: {#bledy-formy}',
  'lebesgue.tytul':
    "Stala Lebesgue'a (najwieksza lambda(x) na najmniejszym przedziale, ktory obejmuje wezly i punkty " +
    'tabeli): {#lebesgue}',
  'omega.tytul':
    'Najwieksze |omega(x)| na najmniejszym przedziale, ktory obejmuje wezly i punkty tabeli (omega(x) = ' +
    '(x - x_1)...(x - x_n), czynnik bledu interpolacji f - P_f = f^(n)(xi)/n! omega(x), ktory zalezy tylko od ' +
    'wezlow): {#omega}',
  'druk.funkcja': 'Funkcja: {#druk-funkcja}',
  'druk.zbior': 'Wezly: {#druk-zbior}',
  'druk.wynik': 'Wartosc w punkcie (<code>interp_eval</code>, argument {#druk-argument}): {#druk-wynik}',
  'wykres.wskazowka':
    'Kolko myszy przybliza, przeciaganie tla przesuwa, dwa palce przyblizaja i przesuwaja. Dwuklik ' +
    'dodaje wezel albo usuwa wskazany. Z klawiatury (Tab do wykresu): ] i [ wybieraja wezel, strzalki ' +
    'go przesuwaja (z Shift dalej), Insert dodaje, Delete usuwa, = i - przyblizaja, 0 pokazuje ' +
    'wszystko; Ctrl+Z cofa, Ctrl+Shift+Z ponawia.',
  'liczenie.zatrzymaj': 'zatrzymaj liczenie',
  'liczenie.przerwano': 'Liczenie zatrzymane: tabela, wykres i opisy pokazuja poprzednie teksty, nie obecne.',
  'adres.zaDlugie':
    'Teksty sa za dlugie, by zmiescic sie w adresie strony (ponad 32 KiB): link nie odtwarza tego ' +
    'obrazu. Zapisz pliki, by go zachowac.',
  'pliki.zapiszWezly': 'zapisz wezly.txt',
  'pliki.zapiszPpodzialu': 'zapisz ppodzialu.txt',
  'przelacznik.p': '{#pokaz-p} pokaz wielomian P',
  'przelacznik.lebesgue': "{#pokaz-lebesgue} pokaz funkcje Lebesgue'a lambda(x)",
  'przelacznik.omega': '{#pokaz-omega} pokaz wielomian wezlowy |omega(x)|',
  'przelacznik.stalyZakres': '{#staly-zakres} stala skala bledu (1e-10 do 1e2)',
  'przelacznik.porownaj': '{#porownaj} porownaj z druga rodzina wezlow',
  'przelacznik.forma': 'inna forma wielomianu {#forma}',
  'druk.zapiszPng': 'zapisz wykres (PNG)',
  'sterowanie.sekcja': 'Wezly',
  'lekcje.tytul': 'Lekcje',
  'lekcje.grupa': 'Lekcje: kazda ustawia wezly, punkty i przelaczniki',
  'lekcja.rownoodlegle11.przycisk': '11 rownoodleglych',
  'lekcja.czebyszew9.przycisk': 'rownoodlegle czy Czebyszewa (9)',
  'lekcja.dno21.przycisk': 'dno float: 21 Czebyszewa',
  'lekcja.dane31.przycisk': 'dane wzmocnione: 31 rownoodleglych',
  'lekcja.przepelnienie28.przycisk': 'przepelnienie: 28 wezlow',
  'lekcja.runge11.przycisk': 'Runge: 11 rownoodleglych',
  'lekcja.runge21.przycisk': 'Runge: 21 rownoodleglych',
  'lekcja.modul21.przycisk': '1-|x|: 21 Czebyszewa',
  'lekcja.barycentryczna40.przycisk': 'forma barycentryczna: 40 Czebyszewa',
  'wezly.tytul': 'Wezly',
  'przyklad.wezly': '11 rownoodleglych (przyklad)',
  'przyklad.rownoodlegle': '9 rownoodleglych',
  'przyklad.czebyszew': '9 Czebyszewa',
  'generator.n': 'liczba wezlow {#gen-n}',
  'suwak.etykieta': 'n na suwaku (od razu generuje)',
  'generator.rodzaj': 'rodzaj {#gen-rodzaj}',
  'rodzina.rownoodlegle': 'rownoodlegle',
  'rodzina.czebyszew': 'Czebyszewa',
  'generator.a': 'od {#gen-a}',
  'generator.b': 'do {#gen-b}',
  'generator.punkty': '{#gen-punkty} punkty podzialu na tym przedziale',
  'generator.generuj': 'Generuj',
  'funkcja.tytul': 'Funkcja f',
  'funkcja.pole': 'f(x) = {#funkcja}',
  'funkcja.wskazowka':
    'Liczby, x, pi, e, + - * / ^ (^ przed minusem: -x^2 to -(x^2)), nawiasy i funkcje exp log sqrt ' +
    'sin cos tan atan sinh cosh tanh abs. Gotowa funkcja ustawia tez przedzial generatora i generuje ' +
    'wezly.',
  'funkcja.gotowe': 'Gotowe funkcje f',
  'funkcja.gotowa.wbudowana': 'wbudowana na [-50, 50]',
  'funkcja.gotowa.runge': 'Rungego 1/(1+25x^2) na [-1, 1]',
  'funkcja.gotowa.modul': '1-|x| na [-1, 1]',
  'funkcja.gotowa.gauss': 'Gaussa exp(-x^2) na [-3, 3]',
  'funkcja.gotowa.cos': 'cos(pi x) na [-1, 1]',
  'funkcja.gotowa.tanh': 'tanh(20x) na [-1, 1]',
  'argument.tytul': 'Wartosc w punkcie',
  'argument.pole': 'argument {#argument}',
  'argument.opis':
    'L(x), wartosc wielomianu L w punkcie, jak wypisuje ja <code>interp_eval</code>: ' +
    '{#liczenie-wartosc}',
  'argument.liczenie': 'liczenie\u2026',
  'argument.plik':
    '<code>plik.txt</code> to plik wezlow, ktory czyta <code>interp_eval</code>: tutaj jest nim pole ' +
    '<code>wezly.txt</code>.',
  'pliki.sekcja': 'Pliki',
  'pliki.wczytajWezly': 'wczytaj wezly.txt',
  'pliki.wczytajPpodzialu': 'wczytaj ppodzialu.txt',
  'tabela.sekcja': 'Tabela',
  'tabela.tytul': 'Tabela (<code>interp_table</code>)',
  'tabela.kopiuj': 'kopiuj tabele',
  'tabela.przewijana': 'Tabela z kolumna bledu',
  'zbieznosc.tytul': 'Najwiekszy blad a liczba wezlow n',
  'zbieznosc.wskazowka':
    'Wezly rownoodlegle i Czebyszewa, n od 2 do 60, na przedziale generatora, w punktach z ' +
    '<code>ppodzialu.txt</code>. Kliknij punkt albo wybierz go strzalkami i Enter: ten zbior wezlow ' +
    'staje sie biezacym.',
  'zbieznosc.etykieta': 'Najwiekszy blad w skali logarytmicznej a liczba wezlow, dla obu rodzajow wezlow.',
  'zbieznosc.legenda.calkowity': 'blad calkowity |L - f|',
  'zbieznosc.legenda.interpolacja': 'interpolacji |P<sub>f</sub> - f|',
  'zbieznosc.legenda.dane': 'danych |P - P<sub>f</sub>|',
  'zbieznosc.legenda.zaokraglenie': 'zaokraglen |L - P|',
  'zbieznosc.legenda.rownoodlegle': 'rownoodlegle',
  'zbieznosc.legenda.czebyszew': 'Czebyszewa',
  'zbieznosc.legenda.biezacy': 'biezacy stan',
  'zbieznosc.legenda.nan': 'od tego n wiersze nie sa liczbami',
  'zbieznosc.legenda.ograniczenie': 'blad interpolacji mniejszy niz to',
  'zbieznosc.legenda.forma': 'blad calkowity, forma {#forma-zbieznosc-razem}',
  'zbieznosc.legenda.bladFormy': 'zaokraglen, forma {#forma-zbieznosc-zaokraglenie}',
  'zbieznosc.pokazDane': 'dane jako tekst (<code>interp_accuracy --dane --przedzial A B --n 2 60 --krok 1</code>)',
  'druk.teksty': 'Teksty',

  // The picture's legend on the page, each entry after its mark.
  'legenda.etykieta': 'Legenda wykresu',
  'legenda.f': 'funkcja f',
  'legenda.L': 'wielomian interpolacyjny L (float)',
  'legenda.P': 'wielomian P (liczony dokladnie)',
  'legenda.wezel': 'wezly',
  'legenda.wybrany': 'wezel wybrany klawiatura',
  'legenda.wiersz': 'wiersze tabeli',
  'legenda.argument': 'argument x (Wartosc w punkcie) i L(x)',
  'legenda.odczyt': 'punkt odczytu pod wskaznikiem i L tam',
  'legenda.blad': 'blad razem |L - f|',
  'legenda.interpolacja': 'blad interpolacji |P_f - f|',
  'legenda.dnoInterpolacji':
    'blad interpolacji gdzies w pasie pod kreska: ' +
    'ponizej tego, co rozroznia rachunek',
  'legenda.dane': 'blad danych |P - P_f|',
  'legenda.zaokraglenie': 'blad zaokraglen |L - P|',
  'legenda.lebesgue': "funkcja Lebesgue'a lambda(x) (os po prawej)",
  'legenda.omega': 'wielomian wezlowy |omega(x)| = |(x - x_1)...(x - x_n)| (os po prawej)',
  'legenda.porownanie': 'wielomian L, wezly {#rodzina-porownanie}',
  'legenda.bladPorownania': 'blad razem |L - f|, wezly {#rodzina-bladPorownania}',
  'legenda.forma': 'wielomian L, forma {#forma-legenda-forma}',
  'legenda.bladFormy': 'blad zaokraglen |L - P|, forma {#forma-legenda-bladFormy}',
  'legenda.omegaPorownania': '|omega(x)|, wezly {#rodzina-omegaPorownania} (os po prawej)',
  'legenda.zero': 'blad rowny 0 (pasek pod osia)',
  'legenda.nieskonczony': 'wartosc nieskonczona lub nan (pasek pod osia)',
  // The saved picture's legend, shorter; an entry of the other family names it.
  'legenda.obraz.f': 'funkcja f',
  'legenda.obraz.L': 'wielomian L (float)',
  'legenda.obraz.P': 'wielomian P (dokladny)',
  'legenda.obraz.wezel': 'wezly',
  'legenda.obraz.wybrany': 'wezel wybrany',
  'legenda.obraz.wiersz': 'wiersze tabeli',
  'legenda.obraz.argument': 'argument x i L(x)',
  'legenda.obraz.odczyt': 'punkt odczytu i L tam',
  'legenda.obraz.blad': 'blad razem |L - f|',
  'legenda.obraz.interpolacja': 'interpolacja |P_f - f|',
  'legenda.obraz.dnoInterpolacji': 'interpolacja ponizej kreski (dokladnosc rachunku)',
  'legenda.obraz.dane': 'dane |P - P_f|',
  'legenda.obraz.zaokraglenie': 'zaokraglenia |L - P|',
  'legenda.obraz.lebesgue': "funkcja Lebesgue'a lambda(x), os po prawej",
  'legenda.obraz.omega': '|omega(x)|, os po prawej',
  'legenda.obrazRodziny.porownanie': ({ rodzina }) => `L, wezly ${rodzina}`,
  'legenda.obrazRodziny.bladPorownania': ({ rodzina }) => `blad razem |L - f|, wezly ${rodzina}`,
  'legenda.obrazRodziny.omegaPorownania': ({ rodzina }) => `|omega(x)|, wezly ${rodzina}`,
  'legenda.obraz.zero': 'blad 0',
  'legenda.obraz.nieskonczony': 'nie liczba',
  'legenda.obrazFormy.forma': ({ forma }) => `L, forma ${forma}`,
  'legenda.obrazFormy.bladFormy': ({ forma }) => `zaokraglenia |L - P|, forma ${forma}`,

  // Another form of the polynomial beside the programs' direct form in float
  // (#forma): its names in the select and after a count, and in Polish
  // grammar after "forma" and "formy".
  'forma.opcja.brak': 'brak (tylko forma programow)',
  'forma.nazwa.barycentryczna': 'barycentryczna (float)',
  'forma.nazwa.newton': 'Newtona (float)',
  'forma.nazwa.double': 'wprost w double',
  'forma.mianownik.barycentryczna': 'barycentryczna',
  'forma.mianownik.newton': 'Newtona',
  'forma.mianownik.double': 'wprost w double',
  'forma.dopelniacz.barycentryczna': 'barycentrycznej',
  'forma.dopelniacz.newton': 'Newtona',
  'forma.dopelniacz.double': 'wprost w double',
  // Why a form whose rows are all numbers avoids the direct form's overflow.
  'forma.bezPrzepelnienia.barycentryczna': 'jej wagi sa podzielone wspolnym czynnikiem, ktory skraca sie ' +
    'w ilorazie, wiec zaden iloczyn roznic nie wychodzi poza zakres float',
  'forma.bezPrzepelnienia.newton': 'schemat Hornera mnozy przez p - x_j wartosci rzedu wyniku, nie iloczyn ' +
    'wszystkich roznic naraz',
  'forma.bezPrzepelnienia.double': 'double siega 1.8e308, a te iloczyny mieszcza sie w nim',
  'forma.przepelnienie': ({ forma, przepelnione, wiersze, dlaczego }) =>
    `Forma ${forma} unika przepelnienia: w formie programow ${przepelnione} z ${wiersze} wierszy nie jest ` +
    `liczba, bo iloczyn w float przekroczyl 3.4e38, a w niej kazdy wiersz jest liczba: ${dlaczego}.`,
  'forma.bezWspolnych': 'Nie ma wiersza, w ktorym obie formy daja liczbe: ich bledow zaokraglen nie da sie ' +
    'porownac.',
  'forma.porownanie': ({ ile, wiersze, forma, bladFormy, bladWprost, ktory }) =>
    `Tam, gdzie obie formy daja liczbe (${ile} z ${wiersze} wierszy), najwiekszy blad zaokraglen |L - P| ` +
    `formy ${forma} to ${bladFormy}, a formy programow ${bladWprost}: ${ktory}.`,
  'forma.mniejszyFormy': ({ forma }) => `mniejszy jest blad formy ${forma}`,
  'forma.mniejszyWprost': 'mniejszy jest blad formy programow',
  'forma.rowne': 'oba sa rowne',
  'forma.stabilna': ({ blad, granica }) => 'W wezlach Czebyszewa forma barycentryczna jest stabilna ' +
    `(Higham 2004): jej blad zaokraglen ${blad} nie przekracza n*2^-24*max|y_i| = ${granica}.`,
  'forma.przekraczaLebesgue': ({ blad, granica, granicaLebesgue, lebesgue }) =>
    `Blad zaokraglen formy barycentrycznej ${blad} przekracza n*2^-24*max|y_i| = ${granica}, ale nie ` +
    `Lambda*n*2^-24*max|y_i| = ${granicaLebesgue}: stala Lebesgue'a tych wezlow, Lambda = ${lebesgue}, ` +
    'wzmacnia zaokraglenia wartosci (Higham 2004).',
  'forma.przekracza': ({ blad, granica }) => `Blad zaokraglen formy barycentrycznej ${blad} przekracza ` +
    `n*2^-24*max|y_i| = ${granica}: te wezly wzmacniaja zaokraglenia.`,
  'forma.liczenie': ({ forma }) => `Forma ${forma}: liczenie\u2026`,
  'forma.zLinku': ({ wartosc }) => `W linku: nieznana forma "${wartosc}"; pokazana jest tylko forma ` +
    'programow (forma= przyjmuje barycentryczna, newton albo double).',
  // The panel against n, for each family.
  'zbieznosc.forma': ({ forma, rodzina, zasieg, dalej, najlepszy }) =>
    `Forma ${forma}, wezly ${rodzina}: ${zasieg}${dalej}; najmniejszy jej blad calkowity, gdy kazdy wiersz ` +
    `jest liczba, ${najlepszy}.`,
  'zbieznosc.formaKazdy': ({ od, doN }) => `kazdy wiersz jest liczba przy kazdym n od ${od} do ${doN}`,
  'zbieznosc.formaOdN': ({ n }) => `od n = ${n} wiersze nie sa liczbami`,
  'zbieznosc.formaDalej': ({ n }) =>
    `, wiec jej krzywe ida dalej niz formy programow, ktorej wiersze od n = ${n} nie sa liczbami`,
  'zbieznosc.formaNajlepszy': ({ blad, n }) => `${blad} przy n = ${n}`,
  'zbieznosc.formaBrak': 'brak',

  // The start.
  'strona.bezModulu': ({ tekst }) => `Nie udalo sie uruchomic modulu WebAssembly: ${tekst}`,

  // The node families, as the generator's list names them and after a count.
  'rodzina.rownoodlegle.dopelniacz': 'rownoodleglych',
  'rodzina.czebyszew.dopelniacz': 'Czebyszewa',

  // The largest |omega| (#omega): of the state's nodes (`zbior`: a family's
  // code, or '' for nodes of neither), and of the other family compared;
  // which is smaller (`mniejsze`: the family code of the smaller, '' for
  // the state's nodes of neither family) and how many times.
  'omega.stanu': ({ zbior, najwieksze }) =>
    `${{ rownoodlegle: 'rownoodlegle', czebyszew: 'Czebyszewa' }[zbior] ?? 'te wezly'}: ${najwieksze}.`,
  'omega.obie': ({ zbior, najwieksze, druga, najwiekszeDrugiej }) =>
    `${{ rownoodlegle: 'rownoodlegle', czebyszew: 'Czebyszewa' }[zbior] ?? 'te wezly'}: ${najwieksze}; ` +
    `${{ rownoodlegle: 'rownoodlegle', czebyszew: 'Czebyszewa' }[druga]}: ${najwiekszeDrugiej}.`,
  'omega.mniejsze': ({ mniejsze, razy }) =>
    `Dla ${{ rownoodlegle: 'wezlow rownoodleglych', czebyszew: 'wezlow Czebyszewa' }[mniejsze] ?? 'tych wezlow'} ` +
    `jest ${razy} razy mniejsze.`,
  'omega.rowne': 'Obie rodziny wezlow maja je takie samo (do szesciu cyfr).',

  'generator.fNieskonczona': ({ x, przyczyna }) =>
    `f nie jest liczba skonczona w wezle x = ${x}${przyczyna ? `: ${przyczyna}` : ''}. ` +
    'Nie powstal zaden wezel; zmien przedzial, liczbe wezlow albo f.',

  // The other family beside the state's.
  'porownanie.bledy': ({ rodzina, bledy }) => `${rodzina}: ${bledy}`,
  'porownanie.opis': ({ rodzina, n, bledy }) =>
    ` Dla porownania wezly ${rodzina} (${n}): L i blad razem przerywana linia. Najwieksze bledy: ${bledy}.`,

  // The address.
  'adres.ucietyPlik': ({ plik, doszlo, dlugosc }) => `${plik}: ${doszlo} z ${dlugosc} znakow`,
  'adres.uciety': ({ ciete }) =>
    'Ten link zostal uciety (na przyklad przez program pocztowy albo komunikator)' +
    (ciete.length > 0 ? `: ${ciete.join(', ')}` : '') +
    '. Strona pokazuje przyklad, nie tresc linku. Popros o caly link albo o pliki.',

  // A long text in its field.
  'pliki.skrot': ({ znaki, linie }) =>
    `Tekst ma ${znaki} znakow: pole pokazuje tylko pierwsze ${linie} linii i nie mozna go tu zmieniac. ` +
    'Liczony i zapisywany jest caly tekst; by go zmienic, wczytaj inny plik albo wybierz przyklad.',

  // The field of f(x): what to do about each fault the module names.
  'funkcja.rada.pustyWzor': 'Wpisz wzor zmiennej x, na przyklad 1/(1+25*x^2).',
  'funkcja.rada.niepoprawnyZnak': 'We wzorze moga byc liczby, x, pi, e, dzialania + - * / ^, nawiasy i nazwy funkcji.',
  'funkcja.rada.nieznanaNazwa': 'Znane nazwy: x, pi, e oraz funkcje exp log sqrt sin cos tan atan sinh cosh tanh abs.',
  'funkcja.rada.brakNawiasuPoNazwie': 'Argument funkcji pisze sie w nawiasie: sin(x).',
  'funkcja.rada.brakArgumentu': 'Po dzialaniu i po nawiasie otwierajacym potrzebna jest liczba, x albo nawias.',
  'funkcja.rada.brakOperatora': 'Mnozenie pisze sie jawnie: 2*x, nie 2x.',
  'funkcja.rada.brakZamykajacego': 'Kazdy nawias otwierajacy potrzebuje zamykajacego.',
  'funkcja.rada.zamykajacyBezOtwierajacego': 'Usun ten nawias albo dopisz otwierajacy przed nim.',
  'funkcja.rada.liczbaPozaZakresem': 'Liczba jest wieksza niz najwieksza liczba double (1.8e308).',
  // `komunikat` is the module's own words, quoted; `rada` one of the above or ''.
  'funkcja.bledny': ({ kolumna, znak, komunikat, rada }) =>
    `Bledny wzor f(x), kolumna ${kolumna}${znak ? ` (znak "${znak}")` : ''}: ${komunikat}. ${rada}`.trim(),
  'funkcja.obowiazuje': ({ funkcja, blad }) =>
    `Obowiazuje f(x) = ${funkcja}${blad ? ' (poprzednia f: wzor w polu ma blad).' : '.'}`,

  // The keys.
  'klawisze.brakMiejsca': 'Brak miejsca na nowy wezel: sasiednie odcieta sa zbyt bliskie.',

  // The table copied; the printed picture's node set.
  'tabela.skopiowano': 'Skopiowano tabele.',
  'tabela.nieSkopiowano': 'Nie udalo sie skopiowac: zaznacz tabele i skopiuj ja.',
  'druk.zbiorZBledem': 'tekst wezly.txt z bledem (komunikat wyzej)',
  'druk.rodzina.rownoodlegle': ', rownoodlegle',
  'druk.rodzina.czebyszew': ', Czebyszewa',

  // Words where a panel of the picture would show an empty axis, and its axis titles.
  'wykres.brakTabeli': 'Brak tabeli: blad w pliku, komunikat nad wykresem',
  'wykres.brakWierszy': 'Brak wierszy tabeli',
  'wykres.zadenBlad': 'Zaden blad nie jest skonczona liczba wieksza od 0',
  'wykres.osP': 'punkt podzialu p',
  'wykres.osBledow': 'bledy w wierszach, skala logarytmiczna',

  // The progress and stopping.
  'liczenie.etap.mianowniki': 'mianowniki L',
  'liczenie.etap.mianownikiP': 'mianowniki P',
  'liczenie.etap.szkic': 'szkic wykresu',
  'liczenie.etap.wiersze': 'wiersze tabeli',
  'liczenie.etap.krzywa': 'krzywa',
  'liczenie.etap.przyczyny': 'przyczyny nan',
  // `etap` is one of the stages above.
  'liczenie.postep': ({ etap, zrobione, wszystkie }) => `Liczenie: ${etap} ${zrobione} z ${wszystkie}`,
  'liczenie.trwa': 'Liczenie trwa',

  // Under a file's field: the place a message names, and what was likely meant.
  'pole.miejsce': ({ linia, kolumna }) => `linia ${linia}, kolumna ${kolumna}:`,
  'pole.przecinek': 'Przecinek nie jest tu znakiem dziesietnym: wpisz kropke, na przyklad 0.5 zamiast 0,5.',
  'pole.minusUnicode':
    'To znak minus z Unicode (\u2212, U+2212), nie minus, ktory czyta program: wpisz zwykly minus -.',
  'pole.pauza': 'To pauza (\u2013, U+2013), nie minus, ktory czyta program: wpisz zwykly minus -.',
  'pole.dlugaPauza': 'To dluga pauza (\u2014, U+2014), nie minus, ktory czyta program: wpisz zwykly minus -.',
  'pole.twardaSpacja': 'To twarda spacja (U+00A0), ktorej program nie uznaje za odstep: wpisz zwykla spacje.',
  'pole.binarny': ({ kod }) =>
    `To nie tekst z liczbami, lecz plik binarny (na przyklad program albo obraz): znak ${kod} ` +
    'nie nalezy do zadnego tekstu, a komunikat pokazuje bajty pliku jako \\xNN. Wczytaj plik tekstowy.',
  'pole.sterujacy': ({ kod }) => `To niewidoczny znak sterujacy ${kod}, ktory komunikat pokazuje jako bajt: usun go.`,
  'pole.pozaAscii': ({ znak, kod, bajty }) =>
    `To znak "${znak}" (${kod}), ktory komunikat pokazuje jako jego bajty ${bajty}: liczba sklada ` +
    'sie z cyfr, kropki, znaku + lub - i wykladnika e.',
  // `b` is `a` as float when it is written otherwise, else ''.
  'pole.rowneOdcieta': ({ i, j, liniaI, liniaJ, a, b }) =>
    `Wezly ${i} i ${j} (linie ${liniaI} i ${liniaJ} pliku wezly.txt) maja te sama ` +
    `odcieta ${b ? `${a} = ${b} (jako float)` : a}: zmien albo usun jeden z nich.`,

  // What is outdated.
  'nieaktualne.szkic': 'liczenie\u2026: wykres to szkic obecnych tekstow; tabela i opisy pokazuja poprzednie teksty',
  'nieaktualne.opisSzkicu': ({ wezly, probki }) =>
    `Szkic wykresu obecnych tekstow: ${wezly} wezlow, krzywe z ${probki} probek; ` +
    'tabela i bledy w wierszach jeszcze sie licza.',

  // The causes of rows that are not numbers, by their codes' names (kody.js).
  'przyczyna.kod.nieskonczone_dane': 'nieskonczonosc lub nan w danych',
  'przyczyna.kod.ta_sama_odcieta': 'dwa wezly maja te sama odcieta (mianownik rowny 0)',
  'przyczyna.kod.przepelnienie': 'iloczyn przekroczyl zakres float (3.4e38)',
  'przyczyna.kod.niedomiar': 'iloczyn w mianowniku spadl do zera w float (wezly zbyt bliskie)',
  'przyczyna.kod.wartosc_poza_zakresem': 'wartosc przekroczyla zakres float (3.4e38)',
  'przyczyna.nieznana': ({ kod }) => `kod ${kod}`,
  'przyczyna.wiersze': ({ ile, wszystkie, przyczyna }) => `${ile} z ${wszystkie} wierszy: ${przyczyna}`,

  // Which part of the error dominates (#przewaga); `czesc` is one of the two notes after it, or ''.
  'przewaga.brakWezlow': ({ razem }) =>
    `Nie ma wezlow: L jest rowny 0 w kazdym wierszu, a blad to |f(p)|, najwyzej ${razem}.`,
  'przewaga.brakL': 'L nie jest liczba w zadnym wierszu: nie ma czego porownac.',
  'przewaga.czescBezZaokraglen': ' (L nie jest liczba w zadnym wierszu, bez bledu zaokraglen)',
  'przewaga.czescGdzieLiczba': ' (w wierszach, gdzie L jest liczba)',
  'przewaga.interpolacja': ({ czesc, interpolacja, dane, zaokraglenie }) =>
    `Przewaza blad interpolacji${czesc}: nawet wielomian przez dokladne wartosci f w wezlach ` +
    `odbiega od f do ${interpolacja}, wiecej niz daje blad danych (${dane}) i zaokraglen (${zaokraglenie}).`,
  // `lebesgue` and `wzmocnienie` are '' when the constant is not known.
  'przewaga.dane': ({ czesc, delta, lebesgue, wzmocnienie, dane }) =>
    `Przewaza blad danych${czesc}: wartosci w wezlach roznia sie od f najwyzej o ${delta}` +
    (lebesgue ? `, a stala Lebesgue'a ${lebesgue} wzmacnia to az do ${wzmocnienie}` : '') +
    `; P odbiega przez to od wielomianu przez dokladne wartosci f do ${dane}.`,
  'przewaga.zaokraglenie': ({ czesc, zaokraglenie, dane, interpolacja }) =>
    `Przewaza blad zaokraglen${czesc}: rachunek w float odsuwa L od P do ${zaokraglenie}, ` +
    `wiecej niz P odbiega od f przez dane (${dane}) i interpolacje (${interpolacja}).`,
  'przewaga.znoszaSie': ({ razem }) =>
    ` Czesci bledu maja rozne znaki i czesciowo sie znosza: razem ${razem}, mniej niz sam najwiekszy z nich.`,

  // The note on a decimal comma in the argument.
  'argument.przecinek': ({ przeczytane, kropka }) =>
    `Przecinek nie jest tu znakiem dziesietnym: program czyta ${przeczytane} i na przecinku konczy. ` +
    `Chodzi o ${kropka}? Wpisz kropke: ${kropka}`,

  // The Lebesgue constant when it is not computed; the picture's description
  // (also drawn in a saved PNG); the announcement. `bledy` is the read-out of
  // the largest errors, `przyczyna` the sentence on the causes or ''.
  'lebesgue.doWezlow': ({ n }) => `stala Lebesgue'a liczona do ${n} wezlow`,
  'wykres.stan': ({ wezly, bledy }) => `${wezly} wezlow; najwieksze bledy: ${bledy}`,
  'wykres.opis': ({ wezly, wiersze, bledy, nieLiczby, przyczyna }) =>
    `Wykres: ${wezly} wezlow, ${wiersze} wierszy tabeli. Gora: funkcja f, wielomian L, ` +
    `wielomian P i wezly. Dol: bledy w wierszach w skali logarytmicznej. Najwieksze bledy: ${bledy}. ` +
    `Wiersze, ktore nie sa liczba: ${nieLiczby}.` + (przyczyna ? ` ${przyczyna}.` : ''),
  // `komunikat` is the program's message.
  'wykres.opisBezTabeli': ({ komunikat }) => `Wykres: tylko funkcja f, bez tabeli. ${komunikat}`,
  'ogloszenie.bledy': ({ bledy }) => `Najwieksze bledy: ${bledy}`,

  // What the picture shows (#co-widac).
  'coWidac.interpolacjaDaleko': ({ razy }) =>
    `Oba pozostale bledy sa ponad ${razy} razy mniejsze: ` +
    'o dokladnosci decyduja tu wezly, ich liczba i rozmieszczenie, nie precyzja float.',
  'coWidac.czesc.dane': 'Blad danych',
  'coWidac.czesc.zaokraglenie': 'Blad zaokraglen',
  'coWidac.przyczyna.rachunek': 'rachunek w float zaczyna sie liczyc',
  'coWidac.przyczyna.zapis': 'zapis wartosci f jako float zaczyna sie liczyc',
  'coWidac.przyczyna.wezly': ({ delta }) =>
    `wartosci w wezlach roznia sie od f najwyzej o ${delta}, wiecej niz ich zapis jako float`,
  // `czesc` is one of the parts' names above, `przyczyna` one of the causes.
  'coWidac.liczySie': ({ czesc, razy, przyczyna }) => `${czesc} nie jest juz ${razy} razy mniejszy: ${przyczyna}.`,
  'coWidac.nieznana': ({ czesc }) => `${czesc} nie jest liczba w zadnym wierszu: nie wiadomo, ile jest mniejszy.`,
  // `razy` is '' when the interpolation part is not that many times smaller.
  'coWidac.dane': ({ zapisFloat, interpolacja, razy }) =>
    'Te wartosci odbiegaja od f ' +
    (zapisFloat ? 'tyle co ich zapis jako float.' : 'wiecej niz ich zapis jako float: wezel odsuniety od f.') +
    ` Blad interpolacji (${interpolacja}) jest ${razy ? `ponad ${razy} razy ` : ''}mniejszy.`,
  'coWidac.dno': ({ jednostki }) =>
    `To dno rachunku w float: L - P to najwyzej ${jednostki} jednostek zaokraglenia float (2^-24 najwiekszego |y|), ` +
    'czego wiecej wezlow nie podnosi; zalezy tylko od wezlow i zaokraglen, nie od tego, jak dobrze P przybliza f.',
  'coWidac.nieDno': ({ jednostki }) =>
    `To nie dno rachunku w float: L - P to ponad ${jednostki} jednostek zaokraglenia float (2^-24 najwiekszego |y|), ` +
    'bo te wezly wzmacniaja zaokraglenia iloczynow i sumy.',
  // `reszta`: 'wszystkie' when every row overflowed, 'liczby' when the other rows are numbers, else ''.
  'coWidac.przepelnienie': ({ ile, wszystkie, reszta }) =>
    `W ${ile} z ${wszystkie} wierszy L nie jest liczba: iloczyn w float, ` +
    'w liczniku roznic p - x_j albo w mianowniku x_i - x_j, po czynniku na kazdy inny wezel, ' +
    'przekroczyl 3.4e38; im wiecej wezlow i szerszy przedzial, tym wiecej i wiekszych czynnikow. ' +
    (reszta === 'wszystkie' ? 'Tak jest w kazdym wierszu: L nie ma tu zadnej wartosci, P liczony dokladnie ma.'
      : reszta === 'liczby' ? 'W pozostalych wierszach iloczyny mieszcza sie w float i L jest liczba.' : ''),
  'coWidac.innaPrzyczyna': ({ ile, wszystkie }) =>
    `W ${ile} z ${wszystkie} wierszy L nie jest liczba z innej przyczyny (wyzej).`,
  // `rodzina` after a count; `wynik`: 'inne', 'te', 'rowne' (which is more accurate) or 'nieLiczby'.
  'coWidac.porownanie': ({ rodzina, nazwa, inne, te, wynik }) =>
    `Porownanie: tyle samo wezlow ${rodzina} na tym przedziale daje najwiekszy blad razem ${inne}, te wezly ${te}` +
    { nieLiczby: '; w czesci wierszy L nie jest liczba, wiec tych bledow nie da sie porownac.',
      inne: `: dokladniejsze sa tu wezly ${nazwa}.`, te: ': dokladniejsze sa tu te wezly.',
      rowne: ': obie rodziny sa tu rownie dokladne.' }[wynik],

  // The lessons' descriptions.
  'lekcja.runge11.opis':
    'Funkcja Rungego 1/(1+25x^2): 11 wezlow rownoodleglych na [-1, 1], a obok L 11 wezlow Czebyszewa. ' +
    'Panel bledu wzgledem n ponizej pokazuje, jak blad interpolacji obu rodzin zmienia sie z n.',
  'lekcja.runge21.opis':
    'Funkcja Rungego 1/(1+25x^2): 21 wezlow rownoodleglych na [-1, 1], a obok L 21 wezlow Czebyszewa. ' +
    'Porownaj bledy przy koncach przedzialu z tymi dla 11 wezlow.',
  'lekcja.barycentryczna40.opis':
    '40 wezlow Czebyszewa na [-50, 50]: w formie programow iloczyny przekraczaja float w kazdym wierszu, ' +
    'a forma barycentryczna (wybrana pod wykresem) daje liczbe w kazdym. Porownaj jej blad zaokraglen ' +
    'z bledem interpolacji i danych na dolnym panelu.',
  'lekcja.modul21.opis':
    'Funkcja 1-|x|, bez pochodnej w 0: 21 wezlow Czebyszewa na [-1, 1], a obok 21 rownoodleglych. ' +
    'Panel bledu wzgledem n pokazuje, jak szybko maleje blad interpolacji dla tej funkcji.',
  'lekcja.rownoodlegle11.opis':
    '11 wezlow rownoodleglych na [-50, 50]. Porownaj trzy czesci bledu na dolnym panelu; ' +
    'przesun suwak n, by zobaczyc, jak sie zmieniaja.',
  'lekcja.czebyszew9.opis':
    '9 wezlow Czebyszewa na [-50, 50], gestszych przy koncach przedzialu, a obok L i blad 9 wezlow ' +
    'rownoodleglych (przelacznik porownania). Porownaj oba bledy na dolnym panelu, przy koncach i w srodku.',
  'lekcja.dno21.opis':
    '21 wezlow Czebyszewa na [-50, 50]. Zobacz, ktora czesc bledu jest najwyzej na dolnym panelu ' +
    'i czy wiecej wezlow (suwak) ja obniza.',
  'lekcja.dane31.opis':
    '31 wezlow rownoodleglych na [-50, 50]. Wartosci f w wezlach zapisane jako float i funkcja ' +
    "Lebesgue'a tych wezlow na dolnym panelu (os po prawej): tam, gdzie jest duza, blad danych rosnie. " +
    'Porownaj jej stala ze stala dla wezlow Czebyszewa: wybierz rodzaj Czebyszewa i nacisnij Generuj.',
  'lekcja.przepelnienie28.opis':
    '28 wezlow rownoodleglych na [-50, 50]. Wiersze, ktore nie sa liczba, stoja w szarym pasku pod osia; ' +
    'wybierz rodzaj Czebyszewa i nacisnij Generuj, by zobaczyc, ile ich jest tam.',

  // The panel of the error against n. `rodzina` is a family's name, `wartosci`
  // the set's five numbers as the study printed them.
  'zbieznosc.osN': 'liczba wezlow n',
  'zbieznosc.odNan': ({ n }) => `od n = ${n}: nan`,
  'zbieznosc.zbior': ({ rodzina, n, interpolacja, dane, zaokraglenie, razem, lebesgue }) =>
    `${rodzina}, n = ${n}: interpolacja ${interpolacja}, dane ${dane}, zaokraglenia ${zaokraglenie}, ` +
    `calkowity ${razem}, stala Lebesgue'a ${lebesgue}`,
  'zbieznosc.nieLiczby': ({ ile, przyczyna }) =>
    `; ${ile} wierszy nie jest liczba (zaokraglenia i calkowity z pozostalych): ${przyczyna}`,
  'zbieznosc.biezacy': ' (biezacy stan)',
  'zbieznosc.naWezlach': ({ n, rodzina }) =>
    `Przy n = ${n} (${rodzina}) kazdy punkt tabeli lezy w wezle albo tuz obok ` +
    '(blizej niz milionowa czesc przedzialu): tam P_f jest rowny f albo prawie, wiec bledy interpolacji ' +
    'i danych spadaja, stad dolek krzywych przy tym n.',
  // Each `m*`/`n*` is "n = 11: 3.1e-1", the set's n and its interpolation error.
  'zbieznosc.runge': ({ rownoM, rownoN, czebM, czebN }) =>
    `Zjawisko Rungego: dla wezlow rownoodleglych najwiekszy blad interpolacji rosnie z n (${rownoM}, ` +
    `${rownoN}), a dla wezlow Czebyszewa maleje (${czebM}, ${czebN}).`,
  'zbieznosc.nRunge': ({ n, blad }) => `n = ${n}: ${blad}`,
  // `najlepszy`: the smallest total error or '' when no set has every row a number.
  'zbieznosc.rodzina': ({ rodzina, najlepszy, n, nan, przyczyna }) =>
    `Wezly ${rodzina}: najmniejszy blad calkowity, gdy kazdy wiersz jest liczba, ${najlepszy || 'brak'}` +
    (najlepszy ? ` przy n = ${n}` : '') + (nan ? `; od n = ${nan} wiersze nie sa liczbami (${przyczyna}).` : '.'),
  'zbieznosc.biezacyStan': ({ zbior }) => ` Biezacy stan: ${zbior}.`,
  'zbieznosc.brakBiezacego': ' Biezacy stan nie jest zadnym z tych zbiorow.',
  'zbieznosc.wybor': ({ zbior }) => `${zbior}. Enter ustawia ten zbior wezlow.`,
};
