#!/usr/bin/env python3
"""Outside check of the pollination lab's run model, standard library only (fractions, json).

Reads one JSON object on standard input: for every design the lab was asked about, its wind
traits and, for the bee and the wind, the efficiency and the count of pollinated flowers the lab
gave. The run rules are applied here a second time, once in exact fractions and once in floating
point multiplied in the order the rules give, and the lab's figures are compared with both.
Prints one JSON object with the findings.

The rules: the bee comes for large bright petals and for scent and nectar (0.45 each on top of
0.1); wind-form anthers reach its body half as well, light dry pollen sticks to it at 0.3, and a
feathery stigma outside the flower takes half as much. The wind needs hanging anthers (else 0.3),
many light grains (else 0.1) and a feathery stigma (else 0.3), and ignores petals and scent. Of ten
flowers, efficiency x 10 rounded with halves up receive pollen.
"""
import json
import sys
from fractions import Fraction as F

TRAITS = ["petals", "scent", "anthers", "stigma", "pollen"]


def bee(wind, num):
    attraction = num("0.1") + (0 if "petals" in wind else num("0.45")) + (0 if "scent" in wind else num("0.45"))
    anther = num("0.5") if "anthers" in wind else num(1)
    pollen = num("0.3") if "pollen" in wind else num(1)
    stigma = num("0.5") if "stigma" in wind else num(1)
    return attraction * (anther * pollen) * stigma


def wind_run(wind, num):
    anther = num(1) if "anthers" in wind else num("0.3")
    pollen = num(1) if "pollen" in wind else num("0.1")
    stigma = num(1) if "stigma" in wind else num("0.3")
    return anther * pollen * stigma


def round_half_up(x):
    """Nearest integer, halves away from zero (all values here are >= 0)."""
    whole = int(x)
    return whole + 1 if x - whole >= F(1, 2) else whole


def exact_count(eff):
    return max(0, min(10, round_half_up(F(eff) * 10)))


def float_count(eff):
    x = eff * 10.0
    whole = int(x)
    return max(0, min(10, whole + 1 if x - whole >= 0.5 else whole))


def main():
    data = json.load(sys.stdin)
    rows = []
    all_agree = True
    for design in data["designs"]:
        wind = set(design["wind"])
        for agent, rule, key in (("bee", bee, "bee"), ("wind", wind_run, "windRun")):
            exact = rule(wind, F)
            floating = rule(wind, float)
            lab = design[key]
            agree = (
                abs(F(lab["efficiency"]) - exact) < F(1, 10**12)
                and lab["efficiency"] == floating
                and lab["pollinated"] == exact_count(exact) == float_count(floating)
            )
            all_agree = all_agree and agree
            rows.append({"wind": sorted(wind), "agent": agent, "exact": str(exact),
                         "pollinated": exact_count(exact), "agree": agree})
    # The wind ignores petals and scent: flipping them never changes its efficiency.
    ignores = all(
        wind_run(set(w), F) == wind_run(set(w) ^ {t}, F)
        for w in ([], ["anthers"], ["anthers", "stigma", "pollen"])
        for t in ("petals", "scent")
    )
    print(json.dumps({"rows": rows, "allAgree": all_agree, "windIgnoresPetalsAndScent": ignores}))


main()
