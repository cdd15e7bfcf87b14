// Reads one colour and mark colour per line ("RRGGBB RRGGBB") and prints, per line, the relative
// luminance of the first as the relative-luminance package computes it and the WCAG contrast
// ratio of the pair as wcag-contrast computes it.
const luminance = require('relative-luminance');
const { hex } = require('wcag-contrast');
const lines = require('fs').readFileSync(0, 'utf8').split('\n').filter((l) => l.trim());
for (const l of lines) {
  const [c, m] = l.trim().split(/\s+/);
  const rgb = [0, 2, 4].map((i) => parseInt(c.substr(i, 2), 16));
  console.log(luminance(rgb).toFixed(6) + ' ' + hex('#' + c, '#' + m).toFixed(6));
}
