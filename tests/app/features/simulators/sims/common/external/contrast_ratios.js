// Reads one pair of colours per line ("RRGGBB RRGGBB") and prints, per line, their WCAG contrast
// ratio as the wcag-contrast package computes it.
const { hex } = require('wcag-contrast');
const lines = require('fs').readFileSync(0, 'utf8').split('\n').filter((l) => l.trim());
for (const l of lines) {
  const [a, b] = l.trim().split(/\s+/);
  console.log(hex('#' + a, '#' + b).toFixed(6));
}
