#!/usr/bin/env python3
"""Outside checks of the lungs lab on the numbers it computes and prints.

Reads one JSON object on stdin (written by ln_outside_test.cpp) and prints one JSON object.

Physiology is taken from a textbook table written in below, not from the lab:
Guyton and Hall, Textbook of Medical Physiology (14th ed.), "Pulmonary Ventilation": a tidal
volume of about 500 mL, a residual volume of about 1.2 L in a young man, a vital capacity of
about 4.6 L in a young man (school tables give 4.5 to 5 L) and 20 to 25 % less in a woman (school
tables give about 3.1 L), an anatomical dead space of about 150 mL, and a minute respiratory
volume of about 6 L/min at rest (school texts give 6 to 7.5 L/min).
"""
import json
import math
import re
import sys

import numpy

OUTSIDE = 101.3

# What the textbook allows, in litres and litres a minute: (low, high).
TEXTBOOK = {
    "tidal": (0.45, 0.55),
    "vitalMan": (4.5, 5.0),
    "vitalWoman": (3.0, 3.8),
    "residualMan": (1.1, 1.3),
    "residualWoman": (1.0, 1.2),
    "minuteAtRest": (6.0, 7.5),
    "deadSpace": (0.15, 0.15),
}


def numbers(text):
    """The numbers in a Mongolian text as a learner reads them (decimal comma, true minus)."""
    text = text.replace("\u2212", "-")
    return [float(n.replace(",", ".")) for n in re.findall(r"-?\d+(?:,\d+)?", text)]


def boyle(slices, amount, pressure, volume):
    """Largest relative miss of p·V = amount × 101.3 over all slices."""
    worst = 0.0
    for s in slices:
        pv = s[pressure] * s[volume]
        worst = max(worst, abs(pv - s[amount] * OUTSIDE) / (s[amount] * OUTSIDE))
    return worst


def main():
    data = json.load(sys.stdin)
    out = {}

    # Boyle's law after every slice of the jar (hole closed) and of the chest.
    jar = data["jarSlices"]
    for s in jar:
        s["jarSpace"] = s["V"] - s["balloonVolume"]
    out["boyleJarSpace"] = boyle(jar, "jarAir", "jarPressure", "jarSpace")
    out["boyleBalloons"] = boyle(jar, "balloonAir", "balloonPressure", "balloonVolume")
    out["boyleLungs"] = boyle(data["chestSlices"], "lungAir", "lungPressure", "V")
    # With the hole closed no air reaches the space round the balloons.
    out["jarAirDrift"] = max(abs(s["jarAir"] - 1.85) for s in jar)
    # Each balloon state balances the wall's recoil (20 kPa/L stretched, 0.5 slack) against the gases.
    worst = 0.0
    for s in jar:
        x = s["balloonVolume"]
        k = 20.0 if x >= 0.15 else 0.5
        worst = max(worst, abs(s["balloonPressure"] - s["jarPressure"] - k * (x - 0.15)))
    out["wallBalance"] = worst

    # The settled balloon: the balloons back at outside pressure, the jar gas squeezed by the wall.
    # (101.3 + 3 − 20x)(2.35 − x) = 1.85 × 101.3, expanded to 20x² − 151.3x + (104.3·2.35 − 187.405).
    poly = numpy.polymul([-20.0, OUTSIDE + 3.0], [-1.0, 2.35])
    poly = numpy.polysub(poly, [1.85 * OUTSIDE])
    roots = [r.real for r in numpy.roots(poly) if abs(r.imag) < 1e-12 and 0.15 < r.real < 2.35]
    x = roots[0]
    settled = data["settled"]
    out["rootBalloon"] = x
    out["balloonMiss"] = abs(settled["balloonVolume"] - x)
    out["jarPressureRoot"] = OUTSIDE + 3.0 - 20.0 * x
    out["jarPressureMiss"] = abs(settled["jarPressure"] - out["jarPressureRoot"])
    out["fillMiss"] = abs(settled["fill"] - (x - 0.15) / 0.25)

    # Lung volumes as the learner reads them.
    table = {}
    for person in ("woman", "man"):
        read = numbers(data["vitalSuccess"][person])
        total, residual, vital = read[0], read[1], read[2]
        table[person] = {"total": total, "residual": residual, "vital": vital, "sums": abs(total - residual - vital) < 1e-9}
    rest = [numbers(t) for t in data["minuteSteps"]["rest"]]
    exercise = [numbers(t) for t in data["minuteSteps"]["exercise"]]
    # Line 0: period, 60 ÷ period = rate; line 2: tidal × rate = minute; line 3: (tidal − dead) × rate = alveolar.
    def working(lines):
        period, _, sixty_over, rate = lines[0][0], lines[0][1], lines[0][2], lines[0][3]
        tidal, rate2, minute = lines[2]
        tidal3, dead, rate3, alveolar = lines[3]
        return {
            "period": period,
            "rate": rate,
            "tidal": tidal,
            "minute": minute,
            "dead": dead,
            "alveolar": alveolar,
            "arithmetic": abs(60 / sixty_over - rate) < 1e-9 and rate == rate2 == rate3 and tidal == tidal3
            and abs(tidal * rate - minute) < 1e-9 and abs((tidal - dead) * rate - alveolar) < 1e-9,
        }
    out["rest"] = working(rest)
    out["exercise"] = working(exercise)

    def within(name, value):
        lo, hi = TEXTBOOK[name]
        return lo - 1e-9 <= value <= hi + 1e-9
    out["textbook"] = {
        "tidal": within("tidal", out["rest"]["tidal"]),
        "vitalMan": within("vitalMan", table["man"]["vital"]),
        "vitalWoman": within("vitalWoman", table["woman"]["vital"]),
        "residualMan": within("residualMan", table["man"]["residual"]),
        "residualWoman": within("residualWoman", table["woman"]["residual"]),
        "minuteAtRest": within("minuteAtRest", out["rest"]["minute"]),
        "deadSpace": within("deadSpace", out["rest"]["dead"]),
    }
    out["table"] = table

    # Emphysema: one cavity of five alveoli's area and two intact ones, against seven intact.
    sacs = data["sacs"]
    healthy = sum(2 * math.pi * r for r in sacs["healthy"])
    damaged = sum(2 * math.pi * r for r in sacs["emphysema"])
    out["cavityAreas"] = max(sacs["emphysema"]) ** 2 / min(sacs["emphysema"]) ** 2
    out["surfaceFromSacs"] = damaged / healthy
    out["surfaceClosed"] = (math.sqrt(5) + 2) / 7
    out["ratioMiss"] = abs(data["ratio"] - out["surfaceClosed"])
    print(json.dumps(out))


if __name__ == "__main__":
    main()
