#!/usr/bin/env python3
"""Outside checks of the plant transport lab's leaves, standard library only (json, math, decimal).

Reads one JSON object on standard input: the leaves the lab weighs (coat, mass at hour 0, loss
factor) with the balance readings it showed for hours 0 to 5, its temperature factors and its
capillary volumes. Prints one JSON object with the findings.

The water loss is worked out here again from its rule alone: a leaf loses at most 60 % of its
mass, approaching it as 0.6 (1 - e^(-k t / 0.6)), with k the sum of what its bare surfaces lose
per hour (0.0635 for a bare lower surface, else 0.0005 through the cuticle; 0.113 / 11 for a
bare upper one). The balance shows hundredths of a gram.

Sources (written here):
- The vaseline-leaf practical of school biology (e.g. Nuffield Foundation, Practical Biology,
  "Investigating transpiration"; Campbell Biology, the chapter on transport in vascular plants):
  most stomata lie on the lower surface, so a leaf whose lower surface is coated loses little
  more than one coated on both sides, a leaf coated on the upper surface loses nearly as much as
  an uncoated one, and the order of loss is none > upper coated > lower coated > both coated.
- The drying power of air at a steady relative humidity grows with the saturation vapour
  pressure of water, here from Buck's equation (A. L. Buck, J. Appl. Meteor. 20, 1527, 1981,
  as revised in the Buck Research CR-1A manual, 1996):
  e_s = 0.61121 exp((18.678 - T/234.5) (T / (257.14 + T))) kPa; its ratio over ten degrees, the
  Q10 of transpiration, is about 1.8-1.9 between 10 and 30 degrees C.
- The volume of a cylinder, V = pi r^2 L.
"""
import json
import math
import sys
from decimal import Decimal, ROUND_HALF_UP

LOWER_BARE = 0.0635
CUTICLE = 0.0005
UPPER_BARE = 0.113 / 11
MOST = 0.6
RADIUS_MM = 0.5

# The balance readings the lab's own leaves must show, hours 0 to 5.
DEFAULT_TABLE = {
    "both": (2.46, [2.46, 2.46, 2.46, 2.46, 2.46, 2.45]),
    "lower": (2.31, [2.31, 2.29, 2.26, 2.24, 2.21, 2.19]),
    "upper": (2.52, [2.52, 2.37, 2.23, 2.11, 2.00, 1.90]),
    "none": (2.38, [2.38, 2.21, 2.07, 1.94, 1.83, 1.72]),
}
DEFAULT_LOSS_AT_5 = {"both": 0, "lower": 5, "upper": 25, "none": 28}


def rate(coat):
    lower_bare = coat in ("upper", "none")
    upper_bare = coat in ("lower", "none")
    return (LOWER_BARE if lower_bare else CUTICLE) + (UPPER_BARE if upper_bare else 0.0)


def balance(x):
    """Hundredths of a gram, rounded on the exact binary value as a printed number is."""
    return float(format(x, ".2f"))


def readings(coat, mass, factor):
    k = rate(coat) * factor
    return [balance(mass * (1 - MOST * (1 - math.exp(-k * h / MOST)))) for h in range(6)]


def percent(first, now):
    return int(Decimal(repr((1 - now / first) * 100)).quantize(Decimal(1), rounding=ROUND_HALF_UP))


def main():
    data = json.load(sys.stdin)
    out = {}

    mismatches = []
    for leaf in data["leaves"]:
        mine = readings(leaf["coat"], leaf["mass"], leaf["factor"])
        if mine != leaf["weighed"]:
            mismatches.append({"leaf": leaf, "mine": mine})
        mine_pct = [percent(mine[0], w) for w in mine]
        if mine_pct != leaf["lossPercent"]:
            mismatches.append({"leaf": leaf, "minePercent": mine_pct})
    out["readingMismatches"] = mismatches

    table_ok = True
    for coat, (mass, shown) in DEFAULT_TABLE.items():
        mine = readings(coat, mass, 1.0)
        table_ok = table_ok and mine == shown
        table_ok = table_ok and percent(mine[0], mine[5]) == DEFAULT_LOSS_AT_5[coat]
    out["defaultTableOk"] = table_ok

    # The textbook order of loss over four hours, for any leaf of the same mass and factor.
    loss = {c: 1 - readings(c, 2.4, 1.0)[4] / 2.4 for c in ("both", "lower", "upper", "none")}
    out["lossOrderOk"] = loss["none"] > loss["upper"] > loss["lower"] > loss["both"]
    out["lowerSurfaceShare"] = round(LOWER_BARE / (LOWER_BARE + UPPER_BARE), 3)
    # The loss never passes 60 % of the mass.
    out["boundedOk"] = all(
        1 - MOST * (1 - math.exp(-rate(c) * 1.1 * h / MOST)) >= 1 - MOST
        for c in ("both", "lower", "upper", "none") for h in (0, 1, 10, 100, 1000))

    def buck(t):
        return 0.61121 * math.exp((18.678 - t / 234.5) * (t / (257.14 + t)))

    temp_gap = 0.0
    for t, f in data["tempFactors"]:
        temp_gap = max(temp_gap, abs(f - buck(t) / buck(20)) / f)
    out["tempFactorGap"] = temp_gap
    q10s = [b / a for (_, a), (_, b) in zip(data["tempFactors"], data["tempFactors"][2:])]
    out["q10s"] = q10s
    out["q10Ok"] = len(q10s) == 3 and all(1.75 <= q <= 1.95 for q in q10s)

    vol_gap = 0.0
    for mm, v in data["volumes"]:
        vol_gap = max(vol_gap, abs(v - math.pi * RADIUS_MM ** 2 * mm))
    out["volumeGap"] = vol_gap
    out["volumeOf12"] = round(math.pi * RADIUS_MM ** 2 * 12, 1)

    print(json.dumps(out))


if __name__ == "__main__":
    main()
