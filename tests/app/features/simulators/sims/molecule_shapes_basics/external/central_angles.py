#!/usr/bin/env python3
"""Reads lines "label SMILES" and prints for each "label angle neighbours lonepairs": the UFF
bond angle in degrees at the molecule's first atom between its first two neighbours, its
neighbour count, and its lone pairs as (valence electrons - bond orders) / 2."""
import sys

from rdkit import Chem
from rdkit.Chem import AllChem, rdMolTransforms

VALENCE = {"B": 3, "C": 4, "N": 5, "O": 6}

for line in sys.stdin:
    line = line.strip()
    if not line:
        continue
    label, smiles = line.split()
    mol = Chem.AddHs(Chem.MolFromSmiles(smiles))
    AllChem.EmbedMolecule(mol, randomSeed=7)
    AllChem.UFFOptimizeMolecule(mol, maxIters=2000)
    centre = mol.GetAtomWithIdx(0)
    neighbours = [n.GetIdx() for n in centre.GetNeighbors()]
    angle = rdMolTransforms.GetAngleDeg(mol.GetConformer(), neighbours[0], 0, neighbours[1])
    orders = sum(b.GetBondTypeAsDouble() for b in centre.GetBonds())
    lone = (VALENCE[centre.GetSymbol()] - orders - centre.GetFormalCharge()) / 2
    print("%s %.2f %d %g" % (label, angle, len(neighbours), lone))
