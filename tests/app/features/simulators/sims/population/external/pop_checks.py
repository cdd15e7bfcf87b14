#!/usr/bin/env python3
"""Outside checks of the population lab (Debian's python3 with python3-mpmath).

Reads one JSON object on standard input: the yearly counts of the pika population with births
and deaths on a pasture of 500, 1000 and 1500, with the growth factor per year, and every point
of an undisturbed grass–vole–buzzard run with its start. Prints one JSON object with the findings.

- Growth on a limited pasture is the discrete logistic of Beverton and Holt, whose closed form
  is N_t = K·N0 / (N0 + (K − N0)·λ^−t): the yearly counts are compared with it.
- The steppe's three equations (grass with logistic regrowth, voles that feed on it with a
  saturating response, buzzards that feed on voles with a saturating response) are solved again
  here with mpmath's Taylor-series solver at 20 digits, written from the equations alone, and
  compared with the lab's points.
"""
import json
import sys

import mpmath


def logistic(k, n0, lam, t):
    return k * n0 / (n0 + (k - n0) * lam ** (-t))


def growth_findings(runs):
    out = {}
    for run in runs:
        k, lam, counts = run["capacity"], run["lambda"], run["counts"]
        n0 = counts[0]
        worst = 0.0
        for t, n in enumerate(counts):
            exact = logistic(k, n0, lam, t)
            worst = max(worst, abs(n - exact) / exact)
        out[str(k)] = {
            "worstRelativeGap": worst,
            "last": counts[-1],
            "neverPassed": all(n < k for n in counts),
        }
    return out


def steppe(t, y):
    g, v, b = y
    r = g / (mpmath.mpf("0.2") + g)
    q = mpmath.mpf("0.05") * v / (mpmath.mpf("0.1") * v + 1)
    return [4 * g * (1 - g) - mpmath.mpf("1.5") * v * r,
            v * (mpmath.mpf("2.5") * r - 1) - q * b,
            b * (50 * q - mpmath.mpf("0.8"))]


def pred_findings(start, points):
    mpmath.mp.dps = 20
    solve = mpmath.odefun(steppe, 0, [mpmath.mpf(str(x)) for x in start])
    worst = 0.0
    for p in points:
        exact = solve(mpmath.mpf(str(p[0])))
        for i in range(3):
            worst = max(worst, abs(float(exact[i]) - p[1 + i]))
    end = solve(mpmath.mpf(str(points[-1][0])))
    return {"worstGap": worst, "end": [float(x) for x in end], "points": len(points)}


def main():
    data = json.loads(sys.stdin.read())
    print(json.dumps({
        "growth": growth_findings(data["growth"]),
        "predator": pred_findings(data["predatorStart"], data["predatorPoints"]),
    }))


if __name__ == "__main__":
    main()
