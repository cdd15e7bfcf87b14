// Reads one structure string per line and writes, per line, what an independent chemistry
// library makes of it: molecular formula, hydrogens per heavy atom and a canonical code.
const OCL = require('openchemlib');
const lines = require('fs').readFileSync(0, 'utf8').split('\n');
if (lines.length && lines[lines.length - 1] === '') lines.pop();
for (const line of lines) {
  try {
    const m = OCL.Molecule.fromSmiles(line);
    const hs = [];
    for (let i = 0; i < m.getAllAtoms(); i++) {
      if (m.getAtomicNo(i) !== 1) hs.push(m.getAllHydrogens(i));
    }
    console.log(JSON.stringify({ formula: m.getMolecularFormula().formula, hs, idcode: m.getIDCode() }));
  } catch (e) {
    console.log(JSON.stringify({ error: String(e) }));
  }
}
