#!/usr/bin/env python3
"""Reads the mechanism catalogue's structures and formulas on stdin and prints, per line, what an
independent toolkit says about them.

  S <structure> <atoms>       a structure and, per atom of the kit's molecule, "<implicit H>/"
                              and the hydrogens bonded to it (comma separated); a bracket atom
                              gets the kit's count written in (the kit counts implicit hydrogens
                              on "[C+]", RDKit reads none), then RDKit gives the formula
  N <structure> <atoms> <smiles>
                              the same structure beside a SMILES string read from its English
                              name; prints the formula of the name's structure when both are one
                              molecule, otherwise "DIFF <kit's> <name's>" in canonical SMILES
  F <formula>                 a display formula read with python3-periodictable, charges,
                              ↓, bond marks and a polymer's ₙ left out

Each output line is "C:6 H:6 ..." sorted by element, or "ERR <message>".
"""
import re
import sys

from rdkit import Chem
from rdkit.Chem.rdMolDescriptors import CalcMolFormula
import periodictable

TOKEN = re.compile(r"\[[^\]]+\]|Cl|Br|[BCNOSPFIcnos]|[-=#().\d]|%\d\d")
SUB = str.maketrans("₀₁₂₃₄₅₆₇₈₉", "0123456789")


def counts_of_formula(text):
    out = {}
    for el, n in re.findall(r"([A-Z][a-z]?)(\d*)", text):
        out[el] = out.get(el, 0) + (int(n) if n else 1)
    return out


def with_kit_hydrogens(structure, atoms):
    """atoms: per kit atom (implicit H, [indices of bonded hydrogens])."""
    written_count = sum(1 for tok in TOKEN.findall(structure)
                        if tok.startswith("[") or re.fullmatch(r"Cl|Br|[BCNOSPFIcnos]", tok))
    hydrogens = [imp + sum(1 for n in nbrs if n >= written_count) for imp, nbrs in atoms]
    out = []
    written = 0
    for tok in TOKEN.findall(structure):
        if tok.startswith("[") or re.fullmatch(r"Cl|Br|[BCNOSPFIcnos]", tok):
            if tok.startswith("["):
                m = re.fullmatch(r"\[([A-Z][a-z]?|[cnos])(H\d*)?([+-]\d*)?\]", tok)
                if not m:
                    raise ValueError("bracket atom " + tok)
                h = hydrogens[written]
                tok = "[%s%s%s]" % (m.group(1), ("H%d" % h) if h else "", m.group(3) or "")
            written += 1
        out.append(tok)
    return "".join(out)


def line_of(counts):
    return " ".join("%s:%d" % (k, counts[k]) for k in sorted(counts) if counts[k])


for raw in sys.stdin:
    raw = raw.rstrip("\n")
    if not raw:
        continue
    kind, _, rest = raw.partition(" ")
    try:
        if kind == "N":
            structure, atom_list, named = rest.split(" ")
            atoms = []
            for a in atom_list.split("|"):
                imp, _, nbrs = a.partition("/")
                atoms.append((int(imp), [int(n) for n in nbrs.split(",") if n]))
            kit = Chem.MolFromSmiles(with_kit_hydrogens(structure, atoms))
            other = Chem.MolFromSmiles(named)
            if kit is None or other is None:
                raise ValueError("RDKit cannot read " + (structure if kit is None else named))
            a = Chem.MolToSmiles(Chem.RemoveHs(kit))
            b = Chem.MolToSmiles(Chem.RemoveHs(other))
            if a != b:
                print("DIFF %s %s" % (a, b))
            else:
                print(line_of(counts_of_formula(re.sub(r"[+-]\d*$", "", CalcMolFormula(other)))))
        elif kind == "S":
            structure, atom_list = rest.split(" ")
            atoms = []
            for a in atom_list.split("|"):
                imp, _, nbrs = a.partition("/")
                atoms.append((int(imp), [int(n) for n in nbrs.split(",") if n]))
            smiles = with_kit_hydrogens(structure, atoms)
            mol = Chem.MolFromSmiles(smiles)
            if mol is None:
                raise ValueError("RDKit cannot read " + smiles)
            formula = re.sub(r"[+-]\d*$", "", CalcMolFormula(mol))
            print(line_of(counts_of_formula(formula)))
        else:
            text = rest.translate(SUB)
            text = re.sub(r"[⁰¹²³⁴⁵⁶⁷⁸⁹⁺⁻↓–=≡ₙ]", "", text)
            text = text.replace("[", "(").replace("]", ")")
            formula = periodictable.formula(text)
            print(line_of({str(el): int(n) for el, n in formula.atoms.items()}))
    except Exception as error:  # reported per line, so one bad row does not hide the others
        print("ERR " + str(error).replace("\n", " "))
