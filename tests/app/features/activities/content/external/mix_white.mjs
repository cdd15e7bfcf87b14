// Reads one colour and a share per line ("RRGGBB 0.22") and prints, per line, the colour mixed
// that share of the way toward white as the `color` package mixes it (RRGGBB).
import Color from 'color';
import { readFileSync } from 'node:fs';

const lines = readFileSync(0, 'utf8').split('\n').filter((l) => l.trim());
for (const l of lines) {
  const [c, w] = l.trim().split(/\s+/);
  console.log(Color('#' + c).mix(Color('#FFFFFF'), Number(w)).hex().slice(1));
}
