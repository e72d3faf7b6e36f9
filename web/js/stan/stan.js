// The page's state, in one object that the entry point (strona.js) exposes
// as the page's one global, `strona`, for scripts and tests: the texts, the
// view, the node chosen or dragged, and the display list last painted. Every
// module of the page's thread reads and writes it here; nothing else holds
// state of the page but the worker's side (liczenie.js), the undo history
// (historia.js) and the read-out (odczyt.js). The switches live here too,
// and the checkboxes only show them. Touches no DOM but `el` and the
// switches' checkboxes.

// The switches: each a field of `strona.przelaczniki`, its value when the
// page opens, and the checkbox that shows it (`id`) and sets it
// (kontrolki.js). Whatever the page does by a switch reads the field.
export const PRZELACZNIKI = {
  pokazP: { id: 'pokaz-p', domyslnie: true },  // the exact polynomial P drawn
  pokazLambda: { id: 'pokaz-lebesgue', domyslnie: false },  // the Lebesgue function computed and drawn
  pokazOmega: { id: 'pokaz-omega', domyslnie: false },  // the node polynomial |omega| computed and drawn
  stalaSkala: { id: 'staly-zakres', domyslnie: false },  // the error axis at one range across states
  porownaj: { id: 'porownaj', domyslnie: false },  // the other node family computed and drawn
  punkty: { id: 'gen-punkty', domyslnie: true },  // the generator makes division points too
};

export const strona = {
  // The two texts and the argument, exactly as given: a textarea would turn
  // CR LF into LF, so the texts live here and the textareas only show them.
  stan: { wezly: '', ppodzialu: '', x: '' },
  // The switches, and the page's language (jezyk.js), set by the select
  // `#jezyk`; `jezykWybrany` once a link or the user chose it, so that the
  // address keeps it.
  przelaczniki: { ...Object.fromEntries(Object.entries(PRZELACZNIKI).map(([pole, p]) => [pole, p.domyslnie])),
                  jezyk: 'pl' },
  jezykWybrany: false,
  // Set when the language changed: the next commit says the words again.
  przemowic: false,
  // The last result shown whole and the last value, kept to say their words
  // again in another language: { wynik, stan, opcje }, { wartosc, stan, punkt }.
  ostatniWynik: null,
  ostatniaWartosc: null,
  // The formula of f in force, one the module has read (the worker gets it
  // with the state).
  funkcja: '2*exp(-x^2/489)-1',
  // Set while a formula from the address is being read by the module: no
  // state is sent meanwhile.
  funkcjaWToku: false,
  // What the next commit does (plan.js): the flags a change sets, and what
  // waits to be shown: the worker's results and coarse pictures come since
  // ({ wynik, stan, opcje } or { dane, stan }), a value ({ wartosc, stan,
  // punkt }) and what stands beside it ({ punkt, stan }).
  plan: { przelicz: true, przerysuj: false, slowa: false, adres: false, przyszle: [], wartosc: null, obok: null },
  // The texts, argument and p range last handed to the worker, or null when
  // nothing it computes stands for them (stopped, or a module started afresh).
  wyslane: null,
  // The texts of the result shown, and the node text and argument of the
  // value shown and of what stands beside it (null for none yet): what
  // differs from the state is outdated.
  pokazane: null,
  wartoscDla: null,
  obokDla: null,
  zaplanowane: false,
  dane: null,  // the picture's data drawn: a result's, or a coarse picture's
  daneWyniku: null,  // the last complete result's
  szkicDla: null,  // the texts of the last coarse picture drawn
  // The comparison a link gave ({ rodzaj, a, b, wezly }: the family compared,
  // its interval and the node text it was for), or null.
  druga: null,
  postep: null,  // the progress shown under the picture, or null (liczenie.js says when)
  przerwano: false,  // the computation of the state was stopped: the note says so
  // Another form of the same polynomial shown beside the programs' direct
  // form in float (slowa/forma.js's FORMY): 'brak' for none.
  forma: 'brak',
  pary: new Float64Array(0),  // the nodes as read, x0 y0 x1 y1 ...
  // The last result's node text, its nodes and where its values stand
  // ({ tekst, pary, miejsca }), for an edit on the picture.
  wynikWezly: null,
  uklad: null,
  lista: null,  // the display list last painted (lista.js)
  rysunki: 0,  // how many times the picture has been painted, for scripts
  // The view: the user's once zoomed or panned (then in the address), else
  // the one that frames the data, refitted only when the texts change other
  // than by moving nodes on the picture.
  widok: null,
  widokDopasowany: null,
  dopasuj: true,
  przesuwanyOd: null,  // the view when the background started to move
  wybrany: -1,  // the node chosen from the keyboard
  ciagniety: false,  // a node is being dragged
  poleOd: 0,  // when the node field was last written
  edytowane: null,  // { tekst, miejsca, pary } last written by an edit on the picture
  skala: 1,
  // The canvas's CSS size, kept from the last resize: reading it in a commit
  // would force a layout of the whole page just changed.
  szerokosc: 0,
  wysokosc: 0,
};

// The formula of the built-in f, 2 exp(-p^2/489) - 1, which the module
// reads as that f to the bit.
export const WZOR_WBUDOWANY = '2*exp(-x^2/489)-1';

export const el = (id) => document.getElementById(id);

// A shipped example's text, embedded in the page.
export const przyklad = (nazwa) => el('przyklad-' + nazwa).textContent;

// The switches' checkboxes set to the state's switches.
export function pokazPrzelaczniki() {
  for (const [pole, { id }] of Object.entries(PRZELACZNIKI)) {
    if (el(id).checked !== strona.przelaczniki[pole])
      el(id).checked = strona.przelaczniki[pole];
  }
}
