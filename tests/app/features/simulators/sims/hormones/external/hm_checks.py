#!/usr/bin/env python3
"""Outside checks of the hormones lab, standard library only.

Reads one JSON object on standard input: the level series a loop run shows, the hormone target
table and the times the screen prints. Prints one JSON object with the findings.

1. Analytic decay. Each level of the thyroid loop relaxes to its target by the first-order step
   x <- x + k (target - x); with a constant target, x_n = target + (x_0 - target)(1 - k)^n.
2. Textbook facts (Guyton and Hall, Textbook of Medical Physiology, the endocrine chapters;
   Campbell Biology, the hormones chapter): the target organs of each hormone, the direction of
   TSH, thyroxine and the thyroid's size under iodine deficiency and under lost feedback, and the
   time scales of nerve and hormone signals.
"""
import json
import math
import re
import sys

ALL = {"pituitary", "thyroid", "heart", "lungs", "liver", "kidney", "muscle", "bone"}
# Target organs by the textbooks (restricted to the organs the lab shows).
TEXTBOOK_TARGETS = {
    "releasing": {"pituitary"},           # hypothalamic releasing hormone -> anterior pituitary
    "tsh": {"thyroid"},                   # TSH -> thyroid follicles
    "growth": {"bone", "muscle"},         # GH -> bone and muscle (with the liver's IGF-1)
    "thyroxine": ALL,                     # T4/T3 -> nearly all cells
    "adrenaline": {"heart", "lungs", "liver", "muscle"},
    "aldosterone": {"kidney"},            # distal tubule, collecting duct
    "insulin": {"liver", "muscle"},
    "glucagon": {"liver"},
}


def relax(x0, target, k, n):
    return target + (x0 - target) * (1 - k) ** n


def max_gap(series, x0, target, k):
    return max(abs(v - relax(x0, target, k, n)) for n, v in enumerate(series))


def half_life_steps(k):
    return math.log(2) / -math.log(1 - k)


def goitre_target(tsh):
    return 1.0 if tsh <= 1 else min(1 + 0.5 * (tsh - 1), 2.0)


def size_gap(tsh_series, size_series):
    size = size_series[0]
    worst = 0.0
    for n in range(1, len(size_series)):
        size += 0.015 * (goitre_target(tsh_series[n]) - size)
        worst = max(worst, abs(size - size_series[n]))
    return worst


def seconds(text):
    """A time as the screen prints it: '0,008 с', '3 с', '2 мин'."""
    m = re.match(r"^\s*([0-9]+(?:[.,][0-9]+)?)\s*(\S+)\s*$", text)
    value = float(m.group(1).replace(",", "."))
    return value * 60 if m.group(2) == "мин" else value


def direction(a, b):
    return "up" if b - a >= 0.15 else "down" if a - b >= 0.15 else "same"


def main():
    data = json.load(sys.stdin)
    low = data["iodineLow"]
    cut = data["feedbackCut"]
    out = {
        "t4LowGap": max_gap(low["t4"], low["t4"][0], 0.35, 0.1),
        "releasingCutGap": max_gap(cut["releasing"], cut["releasing"][0], 2.5, 0.2),
        "sizeLowGap": size_gap(low["tsh"], low["size"]),
        "sizeCutGap": size_gap(cut["tsh"], cut["size"]),
        "t4HalfLifeSteps": half_life_steps(0.1),
        "t4HalfLifeSeconds": half_life_steps(0.1) / 20,
        "releasingHalfLifeSteps": half_life_steps(0.2),
        "sizeHalfLifeSteps": half_life_steps(0.015),
        "t4After100": relax(1.0, 0.35, 0.1, 100),
    }
    wrong = []
    for hormone, organs in TEXTBOOK_TARGETS.items():
        if set(data["targets"][hormone]) != organs:
            wrong.append(hormone)
    out["targetsDiffer"] = wrong
    # Iodine deficiency: TSH up, thyroxine down, goitre. Lost feedback: TSH and thyroxine up.
    out["iodineLow"] = [direction(low["tsh"][0], low["tsh"][-1]),
                        direction(low["t4"][0], low["t4"][-1]),
                        low["size"][-1] >= 1.25]
    out["feedbackCut"] = [direction(cut["tsh"][0], cut["tsh"][-1]),
                          direction(cut["t4"][0], cut["t4"][-1])]
    nerve = seconds(data["nerveText"])
    hormone = seconds(data["hormoneText"])
    # A nerve acts in milliseconds, a hormone in seconds to minutes.
    out["nerveMilliseconds"] = 0.001 <= nerve < 0.05
    out["hormoneSeconds"] = 1 <= hormone <= 3600
    out["nerveSeconds"] = nerve
    out["hormoneSecondsValue"] = hormone
    print(json.dumps(out))


if __name__ == "__main__":
    main()
