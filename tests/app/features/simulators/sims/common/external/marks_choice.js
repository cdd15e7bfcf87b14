// Reads one liquid colour per line (RRGGBB) and prints, per line, which of the dark ink and
// white contrasts more with it by the WCAG ratio: "ink" (ties go to the ink) or "white".
const { hex } = require('wcag-contrast');
const lines = require('fs').readFileSync(0, 'utf8').split('\n').filter((l) => l.trim());
for (const l of lines) {
  const c = '#' + l.trim();
  console.log(hex(c, '#2A1F1D') >= hex(c, '#FFFFFF') ? 'ink' : 'white');
}
