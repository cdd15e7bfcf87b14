// Reads one colour per line (RRGGBB) and prints, per line, its hue in degrees (0 … 360) as the
// `color` package works it out.
import Color from 'color';
import { readFileSync } from 'node:fs';

const lines = readFileSync(0, 'utf8').split('\n').filter((l) => l.trim());
for (const l of lines) console.log(Color('#' + l.trim()).hue().toPrecision(17));
