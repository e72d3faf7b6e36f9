// The page's words in English, key for key as in pl.js and with the same
// parameters (a test checks both). Numbers and names come in as
// parameters: English puts them in its own order and makes its own
// plurals (liczba, below). The programs' own output stays Polish, as they
// print it: the page quotes it and glosses it in English beside it
// ('glosa.*', empty in Polish).

// "1 node", "2 nodes": English counts have one plural.
const liczba = (n, jeden, wiele = jeden + 's') => `${n} ${Number(n) === 1 ? jeden : wiele}`;
// A name at the start of a sentence.
const wielka = (t) => t.charAt(0).toUpperCase() + t.slice(1);

export const robotnik = {
  // The generator's faults, said by the page and by the worker.
  'generator.zleN': 'The number of nodes must be a whole number from 2 to 60.',
  'generator.nieLiczby': 'The start and the end of the interval must be numbers.',
  'generator.odNieMniejszeOdDo': 'The start of the interval (from) must be less than its end (to).',
  'generator.pozaFloat': 'The nodes do not fit in the range of float numbers (up to 3.4e38).',
  'generator.zaWaski': 'The interval is too narrow: the nodes merge in single precision.',
  // Why the other family is not drawn beside the state's.
  'porownanie.zBledem': 'Comparison: a text has a fault, there is nothing to compare.',
  'porownanie.ileWezlow': ({ n, najwiecej }) =>
    `Comparison: ${n === 0 ? 'there are no nodes' : `there ${n === 1 ? 'is' : 'are'} ${liczba(n, 'node')}`}, ` +
    `and the other node family is drawn for 2 to ${najwiecej}; nothing more is drawn.`,
  'porownanie.generator': ({ blad }) => `Comparison: ${blad}`,
  'porownanie.modulMilczy': 'Comparison: the module did not answer.',
  'porownanie.fNieskonczona': 'Comparison: f is not a finite number at a node of the other family.',
};

export const strona = {
  // The language switch: each language named in itself, the label in both.
  'jezyk.etykieta': 'Language (jezyk) {#jezyk}',
  'jezyk.pl': 'polski',
  'jezyk.en': 'English',
  // Beside the programs' own output, which stays Polish as they print it.
  'glosa.komunikat':
    'The message above is the program\'s own, in Polish: "program: file:line:column: what is wrong". ' +
    'niepoprawna liczba = invalid number, brak liczby = a number missing, liczba poza zakresem = number out of ' +
    'range, za duzo wezlow = too many nodes, oczekiwano N punktow podzialu, jest M = N division points ' +
    'expected, M found, brak pamieci = out of memory, plik.txt = the node file.',
  'glosa.odczyt':
    'The read-out, as the programs name it: blad = |L - f|, interpolacja = interpolation error, ' +
    'dane = data error, zaokraglenie = rounding error.',
  'glosa.bledy':
    'interpolacja = interpolation, dane = data, zaokraglenie = rounding, razem = total, ' +
    'nie_liczby = rows that are not numbers.',
  'glosa.wynik':
    'The line above is interp_eval\'s own, in Polish: "W podanym punkcie wartosc funkcji wynosi: y" means ' +
    '"at the point given, the value of the function is y"; any other line is its message.',
  'glosa.tabela': 'The table as interp_table prints it: each row p, L(p) and f(p); "nan" where L is not a number.',
  // The page's static texts, rendered into the elements marked with their key.
  'strona.tytul': 'Lagrange interpolation',
  'strona.naglowek': 'The Lagrange interpolating polynomial',
  'strona.wstep':
    'The polynomial through the nodes of <code>wezly.txt</code> beside the function f ' +
    '(the built-in f(p) = 2\u202Fexp(\u2212p\u00B2/489) \u2212 1 or one typed below), ' +
    'computed in single precision by the same code as <code>interp_table</code> and <code>interp_eval</code>.',
  'strona.przeciagnij': 'Drag a node with the mouse or a finger.',
  'wykres.sekcja': 'Picture',
  'widok.pokazWszystko': 'show all',
  'widok.cofnij': 'undo',
  'widok.ponow': 'redo',
  'nieaktualne.obraz': 'computing\u2026: the picture, the table and the notes show the previous texts',
  'wykres.etykieta':
    'Top: the function f, the polynomial, the nodes and the table rows. Bottom: the error |L(p) - f(p)| on a ' +
    'logarithmic scale.',
  'druk.alt': 'Picture for print: the function f, the polynomial, the nodes and the errors at the rows.',
  'bledy.tytul': 'Largest errors over the rows: {#bledy}',
  'lebesgue.tytul':
    'Lebesgue constant (the largest lambda(x) on the smallest interval that holds the nodes and the ' +
    'table points): {#lebesgue}',
  'omega.tytul':
    'Largest |omega(x)| on the smallest interval that holds the nodes and the table points (omega(x) = ' +
    '(x - x_1)...(x - x_n), the factor of the interpolation error f - P_f = f^(n)(xi)/n! omega(x) that depends ' +
    'on the nodes alone): {#omega}',
  'bledyFormy.tytul': 'Other form, {#forma-nazwa-bledy}: {#bledy-formy}',
  'druk.funkcja': 'Function: {#druk-funkcja}',
  'druk.zbior': 'Nodes: {#druk-zbior}',
  'druk.wynik': 'Value at a point (<code>interp_eval</code>, argument {#druk-argument}): {#druk-wynik}',
  'wykres.wskazowka':
    'The mouse wheel zooms, dragging the background pans, two fingers zoom and pan. A double click ' +
    'adds a node or removes the one pointed at. By keyboard (Tab to the picture): ] and [ choose a node, the ' +
    'arrows move it (further with Shift), Insert adds, Delete removes, = and - zoom, 0 shows ' +
    'all; Ctrl+Z undoes, Ctrl+Shift+Z redoes.',
  'liczenie.zatrzymaj': 'stop computing',
  'liczenie.przerwano':
    'Computing stopped: the table, the picture and the notes show the previous texts, not the present ones.',
  'adres.zaDlugie':
    'The texts are too long to fit in the page address (over 32 KiB): the link does not restore this ' +
    'picture. Save the files to keep it.',
  'pliki.zapiszWezly': 'save wezly.txt',
  'pliki.zapiszPpodzialu': 'save ppodzialu.txt',
  'przelacznik.p': '{#pokaz-p} show the polynomial P',
  'przelacznik.lebesgue': '{#pokaz-lebesgue} show the Lebesgue function lambda(x)',
  'przelacznik.stalyZakres': '{#staly-zakres} fixed error scale (1e-10 to 1e2)',
  'przelacznik.omega': '{#pokaz-omega} show the node polynomial |omega(x)|',
  'przelacznik.forma': 'another form of the polynomial {#forma}',
  'przelacznik.porownaj': '{#porownaj} compare with the other node family',
  'druk.zapiszPng': 'save picture (PNG)',
  'sterowanie.sekcja': 'Nodes',
  'lekcje.tytul': 'Lessons',
  'lekcje.grupa': 'Lessons: each sets the nodes, the points and the switches',
  'lekcja.rownoodlegle11.przycisk': '11 equally spaced',
  'lekcja.czebyszew9.przycisk': 'equally spaced or Chebyshev (9)',
  'lekcja.dno21.przycisk': 'float floor: 21 Chebyshev',
  'lekcja.dane31.przycisk': 'amplified data: 31 equally spaced',
  'lekcja.przepelnienie28.przycisk': 'overflow: 28 nodes',
  'lekcja.barycentryczna40.przycisk': 'barycentric form: 40 Chebyshev',
  'lekcja.runge11.przycisk': 'Runge: 11 equally spaced',
  'lekcja.runge21.przycisk': 'Runge: 21 equally spaced',
  'lekcja.modul21.przycisk': '1-|x|: 21 Chebyshev',
  'wezly.tytul': 'Nodes',
  'przyklad.wezly': '11 equally spaced (example)',
  'przyklad.rownoodlegle': '9 equally spaced',
  'przyklad.czebyszew': '9 Chebyshev',
  'generator.n': 'number of nodes {#gen-n}',
  'suwak.etykieta': 'n on the slider (generates at once)',
  'generator.rodzaj': 'kind {#gen-rodzaj}',
  'rodzina.rownoodlegle': 'equally spaced',
  'rodzina.czebyszew': 'Chebyshev',
  'generator.a': 'from {#gen-a}',
  'generator.b': 'to {#gen-b}',
  'generator.punkty': '{#gen-punkty} division points on this interval',
  'generator.generuj': 'Generate',
  'funkcja.tytul': 'Function f',
  'funkcja.pole': 'f(x) = {#funkcja}',
  'funkcja.wskazowka':
    'Numbers, x, pi, e, + - * / ^ (^ before minus: -x^2 is -(x^2)), parentheses and the functions exp log ' +
    'sqrt sin cos tan atan sinh cosh tanh abs. A preset also sets the generator\u2019s interval and generates ' +
    'the nodes.',
  'funkcja.gotowe': 'Preset functions f',
  'funkcja.gotowa.wbudowana': 'built-in on [-50, 50]',
  'funkcja.gotowa.runge': 'Runge 1/(1+25x^2) on [-1, 1]',
  'funkcja.gotowa.modul': '1-|x| on [-1, 1]',
  'funkcja.gotowa.gauss': 'Gauss exp(-x^2) on [-3, 3]',
  'funkcja.gotowa.cos': 'cos(pi x) on [-1, 1]',
  'funkcja.gotowa.tanh': 'tanh(20x) on [-1, 1]',
  'argument.tytul': 'Value at a point',
  'argument.pole': 'argument {#argument}',
  'argument.opis':
    'L(x), the value of the polynomial L at the point, as <code>interp_eval</code> prints it: ' +
    '{#liczenie-wartosc}',
  'argument.liczenie': 'computing\u2026',
  'argument.plik':
    '<code>plik.txt</code> is the node file that <code>interp_eval</code> reads: here it is the field ' +
    '<code>wezly.txt</code>.',
  'pliki.sekcja': 'Files',
  'pliki.wczytajWezly': 'load wezly.txt',
  'pliki.wczytajPpodzialu': 'load ppodzialu.txt',
  'tabela.sekcja': 'Table',
  'tabela.tytul': 'Table (<code>interp_table</code>)',
  'tabela.kopiuj': 'copy table',
  'tabela.przewijana': 'Table with the error column',
  'zbieznosc.tytul': 'Largest error against the number of nodes n',
  'zbieznosc.wskazowka':
    'Equally spaced and Chebyshev nodes, n from 2 to 60, on the generator\u2019s interval, at the points of ' +
    '<code>ppodzialu.txt</code>. Click a point or choose it with the arrows and Enter: that node set ' +
    'becomes the current one.',
  'zbieznosc.etykieta': 'Largest error on a logarithmic scale against the number of nodes, for both kinds of nodes.',
  'zbieznosc.legenda.calkowity': 'total error |L - f|',
  'zbieznosc.legenda.interpolacja': 'interpolation |P<sub>f</sub> - f|',
  'zbieznosc.legenda.dane': 'data |P - P<sub>f</sub>|',
  'zbieznosc.legenda.zaokraglenie': 'rounding |L - P|',
  'zbieznosc.legenda.forma': 'total error, other form: {#forma-zbieznosc-razem}',
  'zbieznosc.legenda.bladFormy': 'rounding, other form: {#forma-zbieznosc-zaokraglenie}',
  'zbieznosc.legenda.rownoodlegle': 'equally spaced',
  'zbieznosc.legenda.czebyszew': 'Chebyshev',
  'zbieznosc.legenda.biezacy': 'current state',
  'zbieznosc.legenda.nan': 'from this n on, rows are not numbers',
  'zbieznosc.legenda.ograniczenie': 'interpolation error below this',
  'zbieznosc.pokazDane':
    'data as text (<code>interp_accuracy --dane --przedzial A B --n 2 60 --krok 1</code>)',
  'druk.teksty': 'Texts',

  // The picture's legend on the page, each entry after its mark.
  'legenda.etykieta': 'Legend of the picture',
  'legenda.f': 'function f',
  'legenda.L': 'interpolating polynomial L (float)',
  'legenda.P': 'polynomial P (computed exactly)',
  'legenda.wezel': 'nodes',
  'legenda.wybrany': 'node chosen by keyboard',
  'legenda.wiersz': 'table rows',
  'legenda.argument': 'argument x (Value at a point) and L(x)',
  'legenda.odczyt': 'read-out point under the pointer and L there',
  'legenda.blad': 'total error |L - f|',
  'legenda.interpolacja': 'interpolation error |P_f - f|',
  'legenda.dnoInterpolacji':
    'interpolation error somewhere in the band under the line: ' +
    'below what the arithmetic resolves',
  'legenda.dane': 'data error |P - P_f|',
  'legenda.zaokraglenie': 'rounding error |L - P|',
  'legenda.forma': 'polynomial L, other form: {#forma-legenda-forma}',
  'legenda.bladFormy': 'rounding error |L - P|, other form: {#forma-legenda-bladFormy}',
  'legenda.lebesgue': 'Lebesgue function lambda(x), right axis',
  'legenda.omega': 'node polynomial |omega(x)| = |(x - x_1)...(x - x_n)|, right axis',
  'legenda.porownanie': 'polynomial L, {#rodzina-porownanie} nodes',
  'legenda.bladPorownania': 'total error |L - f|, {#rodzina-bladPorownania} nodes',
  'legenda.omegaPorownania': '|omega(x)|, {#rodzina-omegaPorownania} nodes, right axis',
  'legenda.zero': 'error equal to 0 (bar under the axis)',
  'legenda.nieskonczony': 'infinite value or nan (bar under the axis)',
  // The saved picture's legend, shorter; an entry of the other family names it.
  'legenda.obraz.f': 'function f',
  'legenda.obraz.L': 'polynomial L (float)',
  'legenda.obraz.P': 'polynomial P (exact)',
  'legenda.obraz.wezel': 'nodes',
  'legenda.obraz.wybrany': 'chosen node',
  'legenda.obraz.wiersz': 'table rows',
  'legenda.obraz.argument': 'argument x and L(x)',
  'legenda.obraz.odczyt': 'read-out point and L there',
  'legenda.obraz.blad': 'total error |L - f|',
  'legenda.obraz.interpolacja': 'interpolation |P_f - f|',
  'legenda.obraz.dnoInterpolacji': 'interpolation under the line (the arithmetic\u2019s accuracy)',
  'legenda.obraz.dane': 'data |P - P_f|',
  'legenda.obraz.zaokraglenie': 'rounding |L - P|',
  'legenda.obraz.lebesgue': 'Lebesgue function lambda(x), axis on the right',
  'legenda.obraz.omega': '|omega(x)|, axis on the right',
  'legenda.obrazRodziny.porownanie': ({ rodzina }) => `L, ${rodzina} nodes`,
  'legenda.obrazRodziny.bladPorownania': ({ rodzina }) => `total error |L - f|, ${rodzina} nodes`,
  'legenda.obrazRodziny.omegaPorownania': ({ rodzina }) => `|omega(x)|, ${rodzina} nodes`,
  'legenda.obrazFormy.forma': ({ forma }) => `L, other form: ${forma}`,
  'legenda.obrazFormy.bladFormy': ({ forma }) => `rounding |L - P|, other form: ${forma}`,
  'legenda.obraz.zero': 'error 0',
  'legenda.obraz.nieskonczony': 'not a number',

  // The largest |omega| (#omega): of the state's nodes (`zbior`: a family's
  // name, or another value for nodes of neither), then of both families.
  'omega.stanu': ({ zbior, najwieksze }) =>
    `${{ rownoodlegle: 'equally spaced', czebyszew: 'Chebyshev' }[zbior] ?? 'these nodes'}: ${najwieksze}.`,
  'omega.obie': ({ zbior, najwieksze, druga, najwiekszeDrugiej }) =>
    `${{ rownoodlegle: 'equally spaced', czebyszew: 'Chebyshev' }[zbior] ?? 'these nodes'}: ${najwieksze}; ` +
    `${{ rownoodlegle: 'equally spaced', czebyszew: 'Chebyshev' }[druga]}: ${najwiekszeDrugiej}.`,
  'omega.mniejsze': ({ mniejsze, razy }) =>
    `For ${{ rownoodlegle: 'equally spaced nodes', czebyszew: 'Chebyshev nodes' }[mniejsze] ?? 'these nodes'} ` +
    `it is ${razy} times smaller.`,
  'omega.rowne': 'Both node families have the same value (to six digits).',

  // Another form of the polynomial beside the programs' (#forma): its names
  // in the select and in a sentence ("the barycentric form").
  'forma.opcja.brak': 'none (the programs\' form only)',
  'forma.nazwa.barycentryczna': 'barycentric (float)',
  'forma.nazwa.newton': 'Newton (float)',
  'forma.nazwa.double': 'direct in double',
  'forma.mianownik.barycentryczna': 'barycentric',
  'forma.mianownik.newton': 'Newton',
  'forma.mianownik.double': 'direct (double)',
  'forma.dopelniacz.barycentryczna': 'barycentric',
  'forma.dopelniacz.newton': 'Newton',
  'forma.dopelniacz.double': 'direct (double)',
  // Why a form whose rows are all numbers avoids the direct form's overflow.
  'forma.bezPrzepelnienia.barycentryczna': 'its weights are divided by a common factor that cancels in the ' +
    'quotient, so no product of differences leaves the range of float',
  'forma.bezPrzepelnienia.newton': 'Horner\'s scheme multiplies values of the order of the result by p - x_j, ' +
    'not the product of all the differences at once',
  'forma.bezPrzepelnienia.double': 'double reaches 1.8e308, and these products fit in it',
  'forma.przepelnienie': ({ forma, przepelnione, wiersze, dlaczego }) =>
    `The ${forma} form avoids the overflow: in the programs' form ${przepelnione} of ${liczba(wiersze, 'row')} ` +
    `are not a number, because a product in float exceeded 3.4e38, and in this one every row is a number: ` +
    `${dlaczego}.`,
  'forma.bezWspolnych': 'There is no row where both forms give a number: their rounding errors cannot be ' +
    'compared.',
  'forma.porownanie': ({ ile, wiersze, forma, bladFormy, bladWprost, ktory }) =>
    `Where both forms give a number (${ile} of ${liczba(wiersze, 'row')}), the largest rounding error |L - P| ` +
    `of the ${forma} form is ${bladFormy}, and of the programs' form ${bladWprost}: ${ktory}.`,
  'forma.mniejszyFormy': ({ forma }) => `the error of the ${forma} form is smaller`,
  'forma.mniejszyWprost': 'the error of the programs\' form is smaller',
  'forma.rowne': 'both are equal',
  'forma.stabilna': ({ blad, granica }) => 'At Chebyshev nodes the barycentric form is stable ' +
    `(Higham 2004): its rounding error ${blad} does not exceed n*2^-24*max|y_i| = ${granica}.`,
  'forma.przekraczaLebesgue': ({ blad, granica, granicaLebesgue, lebesgue }) =>
    `The rounding error of the barycentric form ${blad} exceeds n*2^-24*max|y_i| = ${granica}, but not ` +
    `Lambda*n*2^-24*max|y_i| = ${granicaLebesgue}: the Lebesgue constant of these nodes, Lambda = ${lebesgue}, ` +
    'amplifies the rounding of the values (Higham 2004).',
  'forma.przekracza': ({ blad, granica }) => `The rounding error of the barycentric form ${blad} exceeds ` +
    `n*2^-24*max|y_i| = ${granica}: these nodes amplify the rounding.`,
  'forma.liczenie': ({ forma }) => `The ${forma} form: computing\u2026`,
  'forma.zLinku': ({ wartosc }) => `In the link: unknown form "${wartosc}"; only the programs' form is ` +
    'shown (forma= takes barycentryczna, newton or double).',
  // The panel against n, for each family.
  'zbieznosc.forma': ({ forma, rodzina, zasieg, dalej, najlepszy }) =>
    `The ${forma} form, ${rodzina} nodes: ${zasieg}${dalej}; its smallest total error with every row a ` +
    `number, ${najlepszy}.`,
  'zbieznosc.formaKazdy': ({ od, doN }) => `every row is a number at every n from ${od} to ${doN}`,
  'zbieznosc.formaOdN': ({ n }) => `from n = ${n} on, rows are not numbers`,
  'zbieznosc.formaDalej': ({ n }) =>
    `, so its curves go further than the programs' form, whose rows from n = ${n} on are not numbers`,
  'zbieznosc.formaNajlepszy': ({ blad, n }) => `${blad} at n = ${n}`,
  'zbieznosc.formaBrak': 'none',

  // The start.
  'strona.bezModulu': ({ tekst }) => `The WebAssembly module could not be started: ${tekst}`,

  // The node families, as the generator's list names them and after a count.
  'rodzina.rownoodlegle.dopelniacz': 'equally spaced',
  'rodzina.czebyszew.dopelniacz': 'Chebyshev',

  'generator.fNieskonczona': ({ x, przyczyna }) =>
    `f is not a finite number at the node x = ${x}${przyczyna ? `: ${przyczyna}` : ''}. ` +
    'No node was made; change the interval, the number of nodes or f.',

  // The other family beside the state's.
  'porownanie.bledy': ({ rodzina, bledy }) => `${rodzina}: ${bledy}`,
  'porownanie.opis': ({ rodzina, n, bledy }) =>
    ` For comparison, ${rodzina} nodes (${n}): L and the total error as a dashed line. Largest errors: ${bledy}.`,

  // The address.
  'adres.ucietyPlik': ({ plik, doszlo, dlugosc }) => `${plik}: ${doszlo} of ${liczba(dlugosc, 'character')}`,
  'adres.uciety': ({ ciete }) =>
    'This link was cut short (by a mail program or a messenger, for example)' +
    (ciete.length > 0 ? `: ${ciete.join(', ')}` : '') +
    '. The page shows the example, not what the link held. Ask for the whole link or for the files.',

  // A long text in its field.
  'pliki.skrot': ({ znaki, linie }) =>
    `The text has ${liczba(znaki, 'character')}: the field shows only its first ${liczba(linie, 'line')} ` +
    'and cannot be edited here. The whole text is computed and saved; to change it, load another file or ' +
    'choose an example.',

  // The field of f(x): what to do about each fault the module names.
  'funkcja.rada.pustyWzor': 'Type a formula in the variable x, for example 1/(1+25*x^2).',
  'funkcja.rada.niepoprawnyZnak':
    'A formula may hold numbers, x, pi, e, the operations + - * / ^, parentheses and names of functions.',
  'funkcja.rada.nieznanaNazwa':
    'Known names: x, pi, e and the functions exp log sqrt sin cos tan atan sinh cosh tanh abs.',
  'funkcja.rada.brakNawiasuPoNazwie': 'A function\u2019s argument is written in parentheses: sin(x).',
  'funkcja.rada.brakArgumentu':
    'After an operation and after an opening parenthesis a number, x or a parenthesis is needed.',
  'funkcja.rada.brakOperatora': 'Multiplication is written out: 2*x, not 2x.',
  'funkcja.rada.brakZamykajacego': 'Every opening parenthesis needs a closing one.',
  'funkcja.rada.zamykajacyBezOtwierajacego': 'Remove this parenthesis or add an opening one before it.',
  'funkcja.rada.liczbaPozaZakresem': 'The number is larger than the largest double (1.8e308).',
  // `komunikat` is the module's own words, quoted; `rada` one of the above or ''.
  'funkcja.bledny': ({ kolumna, znak, komunikat, rada }) =>
    `Bad formula f(x), column ${kolumna}${znak ? ` (character "${znak}")` : ''}: ${komunikat}. ${rada}`.trim(),
  'funkcja.obowiazuje': ({ funkcja, blad }) =>
    `In force: f(x) = ${funkcja}${blad ? ' (the previous f: the formula in the field has a fault).' : '.'}`,
  'funkcja.wLinku': 'In the link: ',

  // The keys; the node chosen by them (`i` of `n`, its numbers as the node text gives them).
  'klawisze.wybrany': ({ i, n, x, y }) => `node ${i} of ${n}: x=${x}, y=${y}`,
  'klawisze.brakMiejsca': 'No room for a new node: the neighbouring abscissae are too close.',

  // The table copied; the printed picture's node set.
  'tabela.skopiowano': 'Table copied.',
  'tabela.nieSkopiowano': 'Could not copy: select the table and copy it.',
  // The saved picture's title: its node set.
  'druk.tytulZbior': ({ zbior }) => `nodes: ${zbior}`,
  'druk.zbiorZBledem': 'text wezly.txt with a fault (message above)',
  'druk.rodzina.rownoodlegle': ', equally spaced',
  'druk.rodzina.czebyszew': ', Chebyshev',

  // Words where a panel of the picture would show an empty axis, and its axis titles.
  'wykres.brakTabeli': 'No table: a fault in a file, the message above the picture',
  'wykres.brakWierszy': 'No table rows',
  'wykres.zadenBlad': 'No error is a finite number greater than 0',
  'wykres.osP': 'division point p',
  'wykres.osBledow': 'errors at the rows, logarithmic scale',

  // The progress and stopping.
  'liczenie.etap.mianowniki': 'denominators of L',
  'liczenie.etap.mianownikiP': 'denominators of P',
  'liczenie.etap.szkic': 'sketch of the picture',
  'liczenie.etap.wiersze': 'table rows',
  'liczenie.etap.krzywa': 'curve',
  'liczenie.etap.przyczyny': 'causes of nan',
  // `etap` is one of the stages above.
  'liczenie.postep': ({ etap, zrobione, wszystkie }) => `Computing: ${etap} ${zrobione} of ${wszystkie}`,
  'liczenie.trwa': 'Computing',

  // Under a file's field: the place a message names, and what was likely meant.
  'pole.miejsce': ({ linia, kolumna }) => `line ${linia}, column ${kolumna}:`,
  'pole.przecinek': 'A comma is no decimal sign here: type a point, for example 0.5 instead of 0,5.',
  'pole.minusUnicode':
    'This is the Unicode minus sign (\u2212, U+2212), not the minus the program reads: type a plain minus -.',
  'pole.pauza': 'This is an en dash (\u2013, U+2013), not the minus the program reads: type a plain minus -.',
  'pole.dlugaPauza': 'This is an em dash (\u2014, U+2014), not the minus the program reads: type a plain minus -.',
  'pole.twardaSpacja':
    'This is a no-break space (U+00A0), which the program does not take as a space: type a plain space.',
  'pole.binarny': ({ kod }) =>
    `This is no text of numbers but a binary file (a program or a picture, for example): the character ${kod} ` +
    'belongs to no text, and the message shows the file\u2019s bytes as \\xNN. Load a text file.',
  'pole.sterujacy': ({ kod }) =>
    `This is an invisible control character ${kod}, which the message shows as a byte: remove it.`,
  'pole.pozaAscii': ({ znak, kod, bajty }) =>
    `This is the character "${znak}" (${kod}), which the message shows as its bytes ${bajty}: a number is made ` +
    'of digits, a point, a sign + or - and an exponent e.',
  // `b` is `a` as float when it is written otherwise, else ''.
  'pole.rowneOdcieta': ({ i, j, liniaI, liniaJ, a, b }) =>
    `Nodes ${i} and ${j} (lines ${liniaI} and ${liniaJ} of the file wezly.txt) have the same ` +
    `abscissa ${b ? `${a} = ${b} (as float)` : a}: change or remove one of them.`,

  // What is outdated.
  'nieaktualne.szkic':
    'computing\u2026: the picture is a sketch of the present texts; the table and the notes show the previous ' +
    'texts',
  'nieaktualne.opisSzkicu': ({ wezly, probki }) =>
    `Sketch of the picture of the present texts: ${liczba(wezly, 'node')}, curves from ${liczba(probki, 'sample')}; ` +
    'the table and the errors at the rows are still being computed.',

  // The causes of rows that are not numbers, by their codes' names (kody.js).
  'przyczyna.kod.nieskonczone_dane': 'infinity or nan in the data',
  'przyczyna.kod.ta_sama_odcieta': 'two nodes have the same abscissa (a denominator equal to 0)',
  'przyczyna.kod.przepelnienie': 'a product exceeded the range of float (3.4e38)',
  'przyczyna.kod.niedomiar': 'a product in a denominator fell to zero in float (nodes too close)',
  'przyczyna.kod.wartosc_poza_zakresem': 'the value exceeded the range of float (3.4e38)',
  'przyczyna.nieznana': ({ kod }) => `code ${kod}`,
  'przyczyna.wiersze': ({ ile, wszystkie, przyczyna }) => `${ile} of ${liczba(wszystkie, 'row')}: ${przyczyna}`,

  // Which part of the error dominates (#przewaga); `czesc` is one of the two notes after it, or ''.
  'przewaga.brakWezlow': ({ razem }) =>
    `There are no nodes: L equals 0 at every row, and the error is |f(p)|, at most ${razem}.`,
  'przewaga.brakL': 'L is a number at no row: there is nothing to compare.',
  'przewaga.czescBezZaokraglen': ' (L is a number at no row, no rounding error)',
  'przewaga.czescGdzieLiczba': ' (at the rows where L is a number)',
  'przewaga.interpolacja': ({ czesc, interpolacja, dane, zaokraglenie }) =>
    `The interpolation error dominates${czesc}: even the polynomial through the exact values of f at the nodes ` +
    `departs from f by up to ${interpolacja}, more than the data error (${dane}) and the rounding error ` +
    `(${zaokraglenie}).`,
  // `lebesgue` and `wzmocnienie` are '' when the constant is not known.
  'przewaga.dane': ({ czesc, delta, lebesgue, wzmocnienie, dane }) =>
    `The data error dominates${czesc}: the values at the nodes differ from f by at most ${delta}` +
    (lebesgue ? `, and the Lebesgue constant ${lebesgue} amplifies that up to ${wzmocnienie}` : '') +
    `; P therefore departs from the polynomial through the exact values of f by up to ${dane}.`,
  'przewaga.zaokraglenie': ({ czesc, zaokraglenie, dane, interpolacja }) =>
    `The rounding error dominates${czesc}: the arithmetic in float moves L away from P by up to ${zaokraglenie}, ` +
    `more than P departs from f through the data (${dane}) and the interpolation (${interpolacja}).`,
  'przewaga.znoszaSie': ({ razem }) =>
    ` The parts of the error have different signs and partly cancel: the total is ${razem}, less than the ` +
    'largest of them alone.',

  // f, P and the errors' parts at the argument, beside interp_eval's line.
  'argument.obok': ({ f, P, interpolacja, dane, zaokraglenie }) =>
    `f(x)=${f} P(x)=${P} interpolation |P_f(x) - f(x)|=${interpolacja} ` +
    `data |P(x) - P_f(x)|=${dane} rounding |L(x) - P(x)|=${zaokraglenie}`,

  // The note on a decimal comma in the argument.
  'argument.przecinek': ({ przeczytane, kropka }) =>
    `A comma is no decimal sign here: the program reads ${przeczytane} and stops at the comma. ` +
    `Did you mean ${kropka}? Type a point: ${kropka}`,

  // The Lebesgue constant when it is not computed; the picture's description
  // (also drawn in a saved PNG); the announcement. `bledy` is the read-out of
  // the largest errors, `przyczyna` the sentence on the causes or ''.
  'lebesgue.doWezlow': ({ n }) => `the Lebesgue constant is computed for up to ${liczba(n, 'node')}`,
  'wykres.stan': ({ wezly, bledy }) => `${liczba(wezly, 'node')}; largest errors: ${bledy}`,
  'wykres.opis': ({ wezly, wiersze, bledy, nieLiczby, przyczyna }) =>
    `Picture: ${liczba(wezly, 'node')}, ${liczba(wiersze, 'table row')}. Top: the function f, the polynomial L, ` +
    'the polynomial P and the nodes. Bottom: the errors at the rows on a logarithmic scale. ' +
    `Largest errors: ${bledy}. ` +
    `Rows that are not a number: ${nieLiczby}.` + (przyczyna ? ` ${przyczyna}.` : ''),
  // `komunikat` is the program's message.
  'wykres.opisBezTabeli': ({ komunikat }) => `Picture: the function f only, no table. ${komunikat}`,
  'ogloszenie.bledy': ({ bledy }) => `Largest errors: ${bledy}`,

  // What the picture shows (#co-widac).
  'coWidac.interpolacjaDaleko': ({ razy }) =>
    `Both other errors are over ${razy} times smaller: ` +
    'the accuracy here is decided by the nodes, their number and placement, not by the float precision.',
  'coWidac.czesc.dane': 'The data error',
  'coWidac.czesc.zaokraglenie': 'The rounding error',
  'coWidac.przyczyna.rachunek': 'the arithmetic in float begins to count',
  'coWidac.przyczyna.zapis': 'storing the values of f as float begins to count',
  'coWidac.przyczyna.wezly': ({ delta }) =>
    `the values at the nodes differ from f by at most ${delta}, more than storing them as float does`,
  // `czesc` is one of the parts' names above, `przyczyna` one of the causes.
  'coWidac.liczySie': ({ czesc, razy, przyczyna }) => `${czesc} is no longer ${razy} times smaller: ${przyczyna}.`,
  'coWidac.nieznana': ({ czesc }) => `${czesc} is a number at no row: how much smaller it is is not known.`,
  // `razy` is '' when the interpolation part is not that many times smaller.
  'coWidac.dane': ({ zapisFloat, interpolacja, razy }) =>
    'These values depart from f ' +
    (zapisFloat ? 'as much as storing them as float does.'
      : 'more than storing them as float does: a node moved off f.') +
    ` The interpolation error (${interpolacja}) is ${razy ? `over ${razy} times ` : ''}smaller.`,
  'coWidac.dno': ({ jednostki }) =>
    `This is the floor of float arithmetic: L - P is at most ${jednostki} units of float rounding (2^-24 of the ` +
    'largest |y|), which more nodes do not lift; it depends only on the nodes and the rounding, not on how well ' +
    'P approximates f.',
  'coWidac.nieDno': ({ jednostki }) =>
    `This is not the floor of float arithmetic: L - P is over ${jednostki} units of float rounding (2^-24 of the ` +
    'largest |y|), because these nodes amplify the rounding of the products and the sum.',
  // `reszta`: 'wszystkie' when every row overflowed, 'liczby' when the other rows are numbers, else ''.
  'coWidac.przepelnienie': ({ ile, wszystkie, reszta }) =>
    `At ${ile} of ${liczba(wszystkie, 'row')} L is not a number: a product in float, ` +
    'in the numerator of the differences p - x_j or in the denominator x_i - x_j, one factor for every other ' +
    'node, exceeded 3.4e38; the more nodes and the wider the interval, the more and the larger the factors. ' +
    (reszta === 'wszystkie' ? 'So it is at every row: L has no value here, the exactly computed P has.'
      : reszta === 'liczby' ? 'At the other rows the products fit in float and L is a number.' : ''),
  'coWidac.innaPrzyczyna': ({ ile, wszystkie }) =>
    `At ${ile} of ${liczba(wszystkie, 'row')} L is not a number for another cause (above).`,
  // `rodzina` after a count; `wynik`: 'inne', 'te', 'rowne' (which is more accurate) or 'nieLiczby'.
  'coWidac.porownanie': ({ rodzina, nazwa, inne, te, wynik }) =>
    `Comparison: as many ${rodzina} nodes on this interval give the largest total error ${inne}, these ` +
    `nodes ${te}` +
    { nieLiczby: '; at some rows L is not a number, so these errors cannot be compared.',
      inne: `: the ${nazwa} nodes are more accurate here.`, te: ': these nodes are more accurate here.',
      rowne: ': both families are equally accurate here.' }[wynik],

  // The lessons' descriptions.
  'lekcja.runge11.opis':
    'Runge\u2019s function 1/(1+25x^2): 11 equally spaced nodes on [-1, 1], and beside them L of 11 Chebyshev ' +
    'nodes. The panel of the error against n below shows how the interpolation error of both families changes ' +
    'with n.',
  'lekcja.runge21.opis':
    'Runge\u2019s function 1/(1+25x^2): 21 equally spaced nodes on [-1, 1], and beside them L of 21 Chebyshev ' +
    'nodes. Compare the errors near the ends of the interval with those for 11 nodes.',
  'lekcja.barycentryczna40.opis':
    '40 Chebyshev nodes on [-50, 50]: in the programs\' form the products exceed float at every row, ' +
    'and the barycentric form (chosen under the picture) gives a number at every one. Compare its rounding ' +
    'error with the interpolation and data errors in the lower panel.',
  'lekcja.modul21.opis':
    'The function 1-|x|, with no derivative at 0: 21 Chebyshev nodes on [-1, 1], and beside them 21 equally ' +
    'spaced. The panel of the error against n shows how fast the interpolation error falls for this function.',
  'lekcja.rownoodlegle11.opis':
    '11 equally spaced nodes on [-50, 50]. Compare the three parts of the error in the lower panel; ' +
    'move the slider n to see how they change.',
  'lekcja.czebyszew9.opis':
    '9 Chebyshev nodes on [-50, 50], denser near the ends of the interval, and beside them L and the error of ' +
    '9 equally spaced nodes (the comparison switch). Compare both errors in the lower panel, near the ends and ' +
    'in the middle.',
  'lekcja.dno21.opis':
    '21 Chebyshev nodes on [-50, 50]. See which part of the error is highest in the lower panel ' +
    'and whether more nodes (the slider) lower it.',
  'lekcja.dane31.opis':
    '31 equally spaced nodes on [-50, 50]. The values of f at the nodes stored as float, and the Lebesgue ' +
    'function of these nodes in the lower panel (axis on the right): where it is large, the data error grows. ' +
    'Compare its constant with the one for Chebyshev nodes: choose the kind Chebyshev and press Generate.',
  'lekcja.przepelnienie28.opis':
    '28 equally spaced nodes on [-50, 50]. The rows that are not a number stand in the grey bar under the axis; ' +
    'choose the kind Chebyshev and press Generate to see how many there are there.',

  // The panel of the error against n. `rodzina` is a family's name, `wartosci`
  // the set's five numbers as the study printed them.
  'zbieznosc.osN': 'number of nodes n',
  'zbieznosc.odNan': ({ n }) => `from n = ${n}: nan`,
  'zbieznosc.zbior': ({ rodzina, n, interpolacja, dane, zaokraglenie, razem, lebesgue }) =>
    `${rodzina}, n = ${n}: interpolation ${interpolacja}, data ${dane}, rounding ${zaokraglenie}, ` +
    `total ${razem}, Lebesgue constant ${lebesgue}`,
  'zbieznosc.nieLiczby': ({ ile, przyczyna }) =>
    `; ${ile} ${Number(ile) === 1 ? 'row is' : 'rows are'} not a number (rounding and total from the others): ` +
    `${przyczyna}`,
  'zbieznosc.biezacy': ' (current state)',
  'zbieznosc.naWezlach': ({ n, rodzina }) =>
    `At n = ${n} (${rodzina}) every table point lies at a node or right next to one ` +
    '(closer than a millionth of the interval): there P_f equals f or nearly, so the interpolation and data ' +
    'errors drop, hence the dip of the curves at this n.',
  // Each `m*`/`n*` is "n = 11: 3.1e-1", the set's n and its interpolation error.
  'zbieznosc.runge': ({ rownoM, rownoN, czebM, czebN }) =>
    `Runge\u2019s phenomenon: for equally spaced nodes the largest interpolation error grows with n (${rownoM}, ` +
    `${rownoN}), and for Chebyshev nodes it falls (${czebM}, ${czebN}).`,
  'zbieznosc.nRunge': ({ n, blad }) => `n = ${n}: ${blad}`,
  // `najlepszy`: the smallest total error or '' when no set has every row a number.
  'zbieznosc.rodzina': ({ rodzina, najlepszy, n, nan, przyczyna }) =>
    `${wielka(rodzina)} nodes: the smallest total error with every row a number, ${najlepszy || 'none'}` +
    (najlepszy ? ` at n = ${n}` : '') + (nan ? `; from n = ${nan} on, rows are not numbers (${przyczyna}).` : '.'),
  'zbieznosc.biezacyStan': ({ zbior }) => ` Current state: ${zbior}.`,
  'zbieznosc.brakBiezacego': ' The current state is none of these sets.',
  'zbieznosc.wybor': ({ zbior }) => `${zbior}. Enter makes this node set the current one.`,
};
