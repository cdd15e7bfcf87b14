#!/usr/bin/env python3
"""Outside checks of the kidney lab, standard library only (fractions, math, json).

Reads one JSON object on standard input: the reabsorption shares and filtration chances the lab
uses, the fates its own draw code gave to many filtered particles, every step of its five
water-balance days and its dialysis at four hours. Prints one JSON object with the findings.

The water day is run here a second time from its rules alone (not from the lab's code), and its
balances are checked after every step.

Sources (textbook values, written here):
- Guyton and Hall, Textbook of Medical Physiology, the chapters on glomerular filtration and
  tubular reabsorption: GFR about 125 mL/min (180 L a day) against a renal plasma flow of about
  625 mL/min, so a filtration fraction of about 0.2; of the 180 L filtered a day about 1 to 2 L
  leave as urine (more than 99 % of water and sodium taken back); about half of the filtered
  urea is reabsorbed; the renal threshold of glucose lies near 180 mg/dL (10 mmol/L), above which
  the carriers are saturated and the excess is lost in the urine; the kidney makes urine from
  about 50 to 1200 mOsm/L.
- Daugirdas, Handbook of Dialysis: urea falls as exp(-K·t/V) in a single pool; Kt/V = 1 gives a
  urea reduction ratio of 1 - e^-1, about 63 %.
"""
import json
import math
import sys
from fractions import Fraction

GFR_ML_PER_MIN = 125
RENAL_PLASMA_FLOW_ML_PER_MIN = 625
URINE_RANGE_L = (1.0, 2.0)
URINE_CONC_RANGE = (50.0, 1200.0)
GLUCOSE_THRESHOLD_MG_DL = 180
GLUCOSE_MOLAR_MASS = 180.16
URR_AT_KTV_1 = 0.632

DRINK_LITRES = {"little": 0.5, "normal": 1.5, "much": 3.0}


def urine_share(shares):
    """The chance that a filtered particle reaches the urine under the lab's conditional draws."""
    rest = Fraction(1)
    reach = Fraction(1)
    for share in shares:
        f = Fraction(share)
        # Taken back here with chance f / rest of those still in the tubule.
        reach *= 1 - f / rest
        rest -= f
    return reach


def adh_for(c):
    return min(1.0, max(0.0, (c - 300) / 12 + 0.35))


def run_day(drink, hot, salty):
    """Ninety-six quarter hours from the day's rules, with the running balances."""
    water, solute, urine, urine_solute, hour = 25.0, 7500.0, 0.0, 0.0, 0.0
    water_in = food = fixed = sweat_water = 0.0
    sweat_steps = 0
    steps = []
    for _ in range(96):
        w = 0.0
        if hour < 16:
            add = (900 if salty else 700) / 16 * 0.25
            solute += add
            food += add
            w = (DRINK_LITRES[drink] + 0.8) / 16 * 0.25
            water_in += w
        w -= 0.8 / 96
        fixed += 0.8 / 96
        if hot and 4 <= hour < 10:
            solute -= 5
            sweat_steps += 1
            w -= 1.2 / 24
            sweat_water += 1.2 / 24
        a = adh_for(solute / water)
        e = max(0.0, ((solute - 7500) * 0.6 + 700) / 24 * 0.25)
        solute -= e
        u = e / (a * 1100 + 100)
        urine += u
        urine_solute += e
        water += w - u
        hour += 0.25
        steps.append({
            "hour": hour, "bodyWater": water, "solute": solute, "urineVolume": urine,
            "urineSolute": urine_solute, "stepConc": e / u if u > 0 else None,
            "soluteBalance": solute + urine_solute - (7500 + food - 5 * sweat_steps),
            "waterBalance": water + urine - (25 + water_in - fixed - sweat_water),
        })
    return steps


def close(a, b, rel=1e-9):
    return abs(a - b) <= rel * max(1.0, abs(a), abs(b))


def main():
    data = json.load(sys.stdin)
    out = {}

    shares = data["shares"]
    water = urine_share(shares["water"])
    salt = urine_share(shares["salt"])
    urea = urine_share(shares["urea"])
    out["waterToUrineGap"] = float(abs(water - Fraction(1, 180)))
    out["saltToUrineGap"] = float(abs(salt - Fraction(1, 180)))
    out["ureaToUrineGap"] = float(abs(urea - Fraction(25, 53)))
    out["waterReabsorbedPercent"] = round(float(1 - water) * 100, 1)

    # The lab's own draws: within four standard errors of the composed chance.
    drawn = data["drawn"]
    out["drawsAgree"] = {}
    for kind, want in (("water", water), ("salt", salt), ("urea", urea)):
        n, k = drawn[kind]["filtered"], drawn[kind]["toUrine"]
        p = float(want)
        out["drawsAgree"][kind] = abs(k / n - p) <= 4 * math.sqrt(p * (1 - p) / n)

    filtered_per_day = GFR_ML_PER_MIN * 60 * 24 / 1000
    urine_per_day = filtered_per_day * float(water)
    out["filteredLitresPerDay"] = filtered_per_day
    out["urineLitresPerDay"] = round(urine_per_day, 6)
    out["urineInTextbookRange"] = URINE_RANGE_L[0] <= urine_per_day <= URINE_RANGE_L[1]
    fraction = GFR_ML_PER_MIN / RENAL_PLASMA_FLOW_ML_PER_MIN
    out["filtrationChancesMatch"] = all(abs(c - fraction) < 1e-12 for c in data["filtrationChances"])

    threshold_mmol = GLUCOSE_THRESHOLD_MG_DL * 10 / GLUCOSE_MOLAR_MASS
    out["thresholdMmol"] = round(threshold_mmol, 2)
    losses_ok = True
    for row in data["glucose"]:
        g = row["mmol"]
        want = max(0.0, 1 - 10 / g)
        losses_ok = losses_ok and abs(row["lost"] - want) < 1e-12
    out["glucoseLossOk"] = losses_ok

    days_ok = {}
    invariants_ok = {}
    finals = {}
    for day in data["days"]:
        ours = run_day(day["drink"], day["hot"], day["salty"])
        lab = day["steps"]
        same = len(lab) == len(ours) == 96
        inv = True
        for a, b in zip(lab, ours):
            for key in ("hour", "bodyWater", "solute", "urineVolume", "urineSolute"):
                same = same and close(a[key], b[key])
            inv = inv and abs(b["soluteBalance"]) < 1e-6 and abs(b["waterBalance"]) < 1e-9
            c = b["stepConc"]
            inv = inv and c is not None and 100 - 1e-9 <= c <= 1200 + 1e-9
            inv = inv and URINE_CONC_RANGE[0] <= c <= URINE_CONC_RANGE[1]
        name = day["name"]
        days_ok[name] = same
        invariants_ok[name] = inv
        last = ours[-1]
        blood = [300.0] + [s["solute"] / s["bodyWater"] for s in ours]
        finals[name] = {
            "urine": round(last["urineVolume"], 3),
            "conc": round(last["urineSolute"] / last["urineVolume"], 1),
            "bloodMax": round(max(blood), 2),
        }
    out["daysAgree"] = days_ok
    out["invariants"] = invariants_ok
    out["finals"] = finals

    left = data["dialysisUreaLeft"]
    out["dialysisGap"] = abs(left - math.exp(-1))
    out["ureaReductionPercent"] = round((1 - left) * 100, 1)
    out["reductionMatchesKtV1"] = abs((1 - left) - URR_AT_KTV_1) < 0.001
    print(json.dumps(out))


if __name__ == "__main__":
    main()
