#!/usr/bin/python3
"""An independent rewrite of the plant growth labs' random numbers, seeds, germination counts and
stem lengths, in the standard library only. Prints one JSON object that the C++ test compares
with the app's own values."""
import json
import math

MASK = 0xFFFFFFFF


def rand(seed, *indexes):
    h = (seed ^ 0x9E3779B9) & MASK
    for v in indexes:
        t = (v + 0x7F4A7C15) & MASK
        x = ((h ^ t) * 0x85EBCA6B) & MASK
        x ^= x >> 13
        x = (x * 0xC2B2AE35) & MASK
        h = x ^ (x >> 16)
    return (h & 0xFFFFFF) / 16777216.0


PLACES = [(0.18, 0.4), (0.34, 0.22), (0.5, 0.12), (0.66, 0.22), (0.82, 0.4),
          (0.26, 0.62), (0.42, 0.5), (0.58, 0.5), (0.74, 0.62), (0.5, 0.78)]


def seeds(seed, cup, repeat):
    out = []
    for i, (bx, by) in enumerate(PLACES):
        r = [rand(seed, cup, repeat, i, k) for k in range(5)]
        out.append({"x": bx + (r[1] - 0.5) * 0.06, "y": by + (r[2] - 0.5) * 0.06,
                    "viable": r[3] < 0.9, "germDays": r[4] * 2 + 1.5})
    return out


# The start cups: (water, fridge)
START_CUPS = [("moist", False), ("dry", False), ("flooded", False), ("moist", True)]


def germ_day(seed, water, fridge):
    if not seed["viable"] or water != "moist":
        return None
    return seed["germDays"] * (3.5 if fridge else 1)


STEMS = {
    "full": [3, 7, 12, 18, 24], "noN": [3, 5, 6, 8, 9], "noP": [3, 5, 7, 9, 11],
    "noK": [3, 6, 10, 14, 18], "noMg": [3, 6, 9, 12, 15], "noFe": [3, 6, 9.5, 12.5, 16],
    "water": [3, 4, 5, 5, 5], "excess": [3, 4, 4.5, 4.5, 4.5],
}


def stem_mean(solution, day):
    t = STEMS[solution]
    w = min(max(day / 7, 0), 4)
    i = min(max(math.floor(w), 0), 3)
    return t[i] + (t[i + 1] - t[i]) * (w - i)


def main():
    out = {"rand": rand(7, 0, 0, 0, 1), "seeds": {}, "counts": {}, "stems": {}}
    for run in range(3):
        seed = run * 101 + 7
        for cup, (water, fridge) in enumerate(START_CUPS):
            for rep in range(3):
                out["seeds"]["%d,%d,%d" % (run, cup, rep)] = seeds(seed, cup, rep)
            for day in (0, 1.5, 2, 3, 4, 5, 6, 7):
                counts = []
                for rep in range(3):
                    days = [germ_day(s, water, fridge) for s in seeds(seed, cup, rep)]
                    counts.append(sum(1 for g in days if g is not None and g <= day))
                out["counts"]["%d,%d,%g" % (run, cup, day)] = counts
        for jar in range(5):
            for solution in STEMS:
                for day in (0, 10.5, 28):
                    stems = [(stem_mean(solution, day) - 3) * (1 + (2 * rand(seed, jar, p, 0, 9) - 1) * 0.06) + 3
                             for p in range(3)]
                    out["stems"]["%d,%d,%s,%g" % (run, jar, solution, day)] = stems
    print(json.dumps(out))


if __name__ == "__main__":
    main()
