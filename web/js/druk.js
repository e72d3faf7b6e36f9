// Taking the page's results away: the table copied exactly as interp_table
// prints it, and the picture saved as a PNG at twice the screen's resolution
// with its legend and the state (node count, largest errors) drawn in it.
// Reads the state; touches only what it makes.

import { lista, uklad } from './lista.js';
import { objasnienia } from './objasnienia.js';
import { opcjeListy, widokTeraz } from './plotno.js';
import { GRUBOSC, KOLOR, KRESKI, maluj, znacznik } from './rysunek.js';
import { strona } from './stan.js';

const SKALA_PNG = 2;

// The legend as drawn in a saved picture: a line (colour and dash pattern
// of rysunek.js) or a marker, and its words.
const LEGENDA_PNG = [
  { linia: 'f', tekst: 'funkcja f' },
  { linia: 'L', tekst: 'wielomian L (float)' },
  { linia: 'P', tekst: 'wielomian P (dokladny)' },
  { znak: 'wezel', tekst: 'wezly' },
  { znak: 'wiersz', tekst: 'wiersze tabeli' },
  { linia: 'blad', tekst: 'blad razem |L - f|' },
  { linia: 'interpolacja', tekst: 'interpolacja |P_f - f|' },
  { linia: 'dane', tekst: 'dane |P - P_f|' },
  { linia: 'zaokraglenie', tekst: 'zaokraglenia |L - P|' },
  { znak: 'zero', tekst: 'blad 0' },
  { znak: 'nieskonczony', tekst: 'nie liczba' },
];
const WIERSZ_LEGENDY = 18;  // CSS pixels

async function kopiujTabele() {
  const tekst = document.getElementById('tabela').textContent;
  let ok = true;
  try {
    await navigator.clipboard.writeText(tekst);
  } catch {
    ok = false;
  }
  document.getElementById('skopiowano').textContent =
      ok ? 'Skopiowano tabele.' : 'Nie udalo sie skopiowac: zaznacz tabele i skopiuj ja.';
}

// Where each legend entry and the state's lines go in a band of width w:
// entries flow in rows, the state's lines follow. Returns the band's height.
function ukladLegendy(ctx, w, linie) {
  let x = 10;
  let y = 6;
  const miejsca = LEGENDA_PNG.map((p) => {
    const szerokosc = 34 + ctx.measureText(p.tekst).width;
    if (x + szerokosc > w - 10 && x > 10) {
      x = 10;
      y += WIERSZ_LEGENDY;
    }
    const miejsce = { ...p, x, y };
    x += szerokosc + 14;
    return miejsce;
  });
  y += WIERSZ_LEGENDY;
  const wiersze = linie.map((tekst) => {
    const wiersz = { tekst, y };
    y += WIERSZ_LEGENDY;
    return wiersz;
  });
  return { miejsca, wiersze, wysokosc: y + 4 };
}

function malujLegende(ctx, { miejsca, wiersze }, gora) {
  ctx.textAlign = 'left';
  ctx.textBaseline = 'middle';
  for (const p of miejsca) {
    const y = gora + p.y + WIERSZ_LEGENDY / 2;
    if (p.linia) {
      ctx.strokeStyle = KOLOR[p.linia];
      ctx.lineWidth = GRUBOSC[p.linia];
      ctx.setLineDash(KRESKI[p.linia]);
      ctx.beginPath();
      ctx.moveTo(p.x, y);
      ctx.lineTo(p.x + 28, y);
      ctx.stroke();
      ctx.setLineDash([]);
    } else {
      znacznik(ctx, { rodzaj: p.znak, px: p.x + 14, py: y });
    }
    ctx.fillStyle = KOLOR.tekst;
    ctx.fillText(p.tekst, p.x + 34, y);
  }
  for (const w of wiersze)
    ctx.fillText(w.tekst, 10, gora + w.y + WIERSZ_LEGENDY / 2);
}

// The picture as on screen, with the legend and the state under it, in a
// canvas of twice the on-screen canvas's CSS size.
function obrazDoZapisu() {
  const w = strona.szerokosc;
  const h = strona.wysokosc;
  const canvas = document.createElement('canvas');
  canvas.width = Math.round(w * SKALA_PNG);
  canvas.height = Math.round(h * SKALA_PNG);
  const ctx = canvas.getContext('2d');
  ctx.setTransform(SKALA_PNG, 0, 0, SKALA_PNG, 0, 0);
  ctx.font = '12px system-ui, sans-serif';
  const linie = [objasnienia.stanWykresu, document.getElementById('przyczyna').textContent,
                 document.getElementById('komunikat').textContent].filter(Boolean);
  const legenda = ukladLegendy(ctx, w, linie);
  const wysokosc = Math.max(h - legenda.wysokosc, 120);
  ctx.fillStyle = '#fff';
  ctx.fillRect(0, 0, w, h);
  maluj(ctx, lista(strona.dane, uklad(w, wysokosc, strona.dane, widokTeraz()), opcjeListy()));
  malujLegende(ctx, legenda, wysokosc);
  return canvas;
}

function zapiszObraz() {
  if (strona.dane === null)
    return;
  obrazDoZapisu().toBlob((blob) => {
    const url = URL.createObjectURL(blob);
    const a = document.createElement('a');
    a.href = url;
    a.download = 'wykres.png';
    a.click();
    setTimeout(() => URL.revokeObjectURL(url), 0);
  }, 'image/png');
}

export function podlaczDruk() {
  document.getElementById('kopiuj-tabele').addEventListener('click', kopiujTabele);
  document.getElementById('zapisz-png').addEventListener('click', zapiszObraz);
}
