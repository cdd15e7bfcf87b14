#!/usr/bin/env python3
"""Outside checks of the reaction-time lab, standard library only.

Reads one JSON object on standard input: the time the lab gives each fall distance 0-100 cm,
the median, kept mean, range text and verdict the lab computed for many lists of distances, the
lengths of its three signal routes, and the Bezier end and control points the routes are drawn
from. Prints one JSON object with the findings.

Sources (written here):
- Free fall from rest: d = g t^2 / 2, so t = sqrt(2 d / g). The school table uses g = 9.8 m/s^2
  and rounds to 0.01 s (halves up). Standard gravity g_n = 9.80665 m/s^2 (NIST, CODATA fundamental
  physical constants, "standard acceleration of gravity", exact by definition); at g_n the fall
  times are 5 cm 0.10 s, 10 cm 0.14 s, 20 cm 0.20 s, 30 cm 0.25 s to 0.01 s.
- Human simple visual reaction time: about 0.15-0.30 s in textbooks of physiology and
  psychology (e.g. Kosinski, A Literature Review on Reaction Time, Clemson University, 2013:
  mean visual reaction time of college-age people about 0.18-0.20 s).
- The anomaly rule the lab teaches: a value lies more than max(0.4 x median, 6 cm) from the
  median of all values; three values at least.
"""
import json
import math
import re
import statistics
import sys
from decimal import ROUND_HALF_UP, Decimal

G_SCHOOL = 9.8
G_STANDARD = 9.80665
STANDARD_ROWS = {5: 0.10, 10: 0.14, 20: 0.20, 30: 0.25}
TEXTBOOK_VISUAL = (0.15, 0.30)


def fall_time(cm, g):
    return math.sqrt(2 * (cm / 100.0) / g)


def round_half_up(x, places=2):
    return float(Decimal(repr(x)).quantize(Decimal(1).scaleb(-places), rounding=ROUND_HALF_UP))


def anomalies(values):
    if len(values) < 3:
        return set()
    m = statistics.median(values)
    limit = max(0.4 * m, 6)
    return {i for i, v in enumerate(values) if abs(v - m) > limit}


def kept(values):
    bad = anomalies(values)
    return [v for i, v in enumerate(values) if i not in bad]


def verdict(first, second):
    a, b = kept(first), kept(second)
    if not a or not b:
        return "unclear"
    # The ranges are compared as intervals: apart, or touching and overlapping.
    if min(b) > max(a):
        return "longer"
    if max(b) < min(a):
        return "shorter"
    return "unclear"


def range_ends(text):
    numbers = [float(x.replace(",", ".")) for x in re.findall(r"[0-9]+(?:[.,][0-9]+)?", text)]
    if len(numbers) == 1:
        return [numbers[0], numbers[0]]
    return numbers


def quad(a, b, c):
    pts = []
    for i in range(15):
        t = i / 14
        u = 1 - t
        pts.append((u * u * a[0] + 2 * u * t * b[0] + t * t * c[0], u * u * a[1] + 2 * u * t * b[1] + t * t * c[1]))
    return pts


def polyline_length(points):
    return sum(math.dist(points[i - 1], points[i]) for i in range(1, len(points)))


# The routes of the signal-path drawing in its 460 x 290 design frame: points, and quadratic
# Bezier curves (start, control, end) that continue a part without repeating its last point.
ROUTES = {
    "eye": [
        [("q", (164, 88), (140, 74), (118, 70))],
        [(118, 70), ("q", (112, 80), (96, 100), (94, 124)), (94, 164)],
        [("q", (94, 164), (150, 160), (196, 182)), ("q", (196, 182), (222, 196), (246, 198))],
    ],
    "ear": [
        [(112, 96), (114, 84), (118, 70)],
        [(118, 70), ("q", (112, 80), (96, 100), (94, 124)), (94, 164)],
        [("q", (94, 164), (150, 160), (196, 182)), ("q", (196, 182), (222, 196), (246, 198))],
    ],
    "reflex": [
        [(334, 178), ("q", (334, 178), (280, 214), (220, 206)), ("q", (220, 206), (170, 168), (96, 168))],
        [(96, 168), (88, 174), (96, 180)],
        [(96, 180), ("q", (96, 180), (170, 182), (246, 198))],
    ],
}
DESIGN_LENGTHS = {"eye": 307.2, "ear": 284.3, "reflex": 423.4}


def route_length(parts):
    total = 0.0
    for part in parts:
        points = []
        for item in part:
            if item[0] == "q":
                curve = quad(*item[1:])
                points.extend(curve if not points else curve[1:])
            else:
                points.append(item)
        total += polyline_length(points)
    return total


def main():
    data = json.load(sys.stdin)
    out = {}

    times = data["times"]  # index = cm
    out["schoolTableMismatch"] = [
        cm for cm, t in enumerate(times) if abs(round_half_up(fall_time(cm, G_SCHOOL)) - t) > 1e-9
    ]
    out["offStandardGravity"] = [
        cm for cm, t in enumerate(times) if abs(fall_time(cm, G_STANDARD) - t) > 0.005 + 1e-9
    ]
    # g = 9.8 against g_n moves a time by at most 0.00016 s (at 100 cm), on top of the rounding.
    out["offStandardGravityAndRounding"] = [
        cm for cm, t in enumerate(times) if abs(fall_time(cm, G_STANDARD) - t) > 0.005 + 0.0002
    ]
    out["worstGapStandard"] = max(abs(fall_time(cm, G_STANDARD) - t) for cm, t in enumerate(times))
    out["standardRowsMismatch"] = [
        cm for cm, t in STANDARD_ROWS.items() if abs(round(fall_time(cm, G_STANDARD), 2) - t) > 1e-9 or times[cm] != t
    ]
    lo, hi = TEXTBOOK_VISUAL
    out["typicalInTextbookRange"] = all(lo <= times[cm] <= hi for cm in range(15, 26))

    median_bad, mean_bad, range_bad, verdict_bad = [], [], [], []
    for i, case in enumerate(data["lists"]):
        values = case["values"]
        if abs(statistics.median(values) - case["median"]) > 1e-9:
            median_bad.append(i)
        k = kept(values)
        if abs((statistics.mean(k) if k else 0) - case["keptMean"]) > 1e-9:
            mean_bad.append(i)
        if k and range_ends(case["range"]) != [min(k), max(k)]:
            range_bad.append(i)
        if verdict(case["values"], case["other"]) != case["verdict"]:
            verdict_bad.append(i)
    out["lists"] = len(data["lists"])
    out["medianMismatch"] = median_bad
    out["meanMismatch"] = mean_bad
    out["rangeMismatch"] = range_bad
    out["verdictMismatch"] = verdict_bad
    out["verdictsSeen"] = sorted({c["verdict"] for c in data["lists"]})
    out["anomaliesSeen"] = sum(1 for c in data["lists"] if anomalies(c["values"]))

    routes = data["routes"]
    out["routeLengths"] = {name: round(route_length(parts), 1) for name, parts in ROUTES.items()}
    out["routeGaps"] = {name: abs(route_length(ROUTES[name]) - routes[name]) for name in ROUTES}
    out["designLengthGaps"] = {name: abs(route_length(ROUTES[name]) - DESIGN_LENGTHS[name]) for name in ROUTES}
    print(json.dumps(out))


if __name__ == "__main__":
    main()
