# Reads lines "structure<TAB>structure" and writes, per line, both in RDKit's canonical form
# (empty where a side is empty or unreadable), so two strings of one molecule compare equal.
import sys

from rdkit import Chem, RDLogger

RDLogger.DisableLog("rdApp.*")


def canon(text):
    if not text:
        return ""
    mol = Chem.MolFromSmiles(text)
    return Chem.MolToSmiles(mol) if mol is not None else ""


for line in sys.stdin.read().split("\n"):
    if not line:
        continue
    left, _, right = line.partition("\t")
    print(canon(left) + "\t" + canon(right))
