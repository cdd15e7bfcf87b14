// Reads one colour per line (RRGGBB) and prints, per line, its WCAG relative luminance as the
// `color` package works it out.
import Color from 'color';
import { readFileSync } from 'node:fs';

const lines = readFileSync(0, 'utf8').split('\n').filter((l) => l.trim());
for (const l of lines) console.log(Color('#' + l.trim()).luminosity().toPrecision(17));
