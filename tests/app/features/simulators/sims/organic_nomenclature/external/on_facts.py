# Reads one structure string a line and writes, per line, RDKit's Hill formula, its canonical
# form and the functional groups found by SMARTS (comma-separated), tab-separated; three empty
# fields for a line RDKit cannot read.
import sys

from rdkit import Chem, RDLogger
from rdkit.Chem import rdMolDescriptors

RDLogger.DisableLog("rdApp.*")

# The eight groups as a school book tells them, each oxygen read once: acid and ester oxygens
# are not also alcohols or ethers.
GROUPS = [
    ("acid", "[CX3](=O)[OX2H1]"),
    ("ester", "[CX3](=O)[OX2H0][#6]"),
    ("aldehyde", "[CX3;H1,H2;!$(C[OX2])]=O"),
    ("ketone", "[#6][CX3;H0;!$(C[OX2])](=O)[#6]"),
    ("alcohol", "[OX2H1][#6;!$(C=O)]"),
    ("amine", "[NX3;+0]"),
    ("ether", "[OX2H0]([#6;!$(C=O)])[#6;!$(C=O)]"),
    ("halogen", "[F,Cl,Br,I]"),
]
PATTERNS = [(name, Chem.MolFromSmarts(s)) for name, s in GROUPS]

for line in sys.stdin.read().split("\n"):
    if not line:
        continue
    mol = Chem.MolFromSmiles(line.strip())
    if mol is None:
        print("\t\t")
        continue
    found = [name for name, p in PATTERNS if mol.HasSubstructMatch(p)]
    print(rdMolDescriptors.CalcMolFormula(mol) + "\t" + Chem.MolToSmiles(mol) + "\t" + ",".join(found))
