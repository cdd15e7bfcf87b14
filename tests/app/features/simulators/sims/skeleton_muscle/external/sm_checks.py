#!/usr/bin/env python3
"""Outside checks of the skeleton and muscle lab on the numbers it computes and prints.

Reads one JSON object on stdin (written by sm_outside_test.cpp) and prints one JSON object.

The forearm is a third-class lever: the elbow is the fulcrum, the biceps pulls between the
fulcrum and the load. In balance, effort x effort arm = load x load arm, with the load's weight
m x g and g taken as 10 N/kg, as school books round it. The palm lies 30 cm from the elbow, so
each centimetre the muscle shortens moves the palm 30 / insertion centimetres.

The normal joint ranges are those of the American Academy of Orthopaedic Surgeons, "Joint
Motion: Method of Measuring and Recording" (AAOS, 1965), in degrees from the neutral position:
elbow flexion 150; wrist flexion 80 and extension 70; shoulder flexion 180 and extension 60.
"""
import json
import math
import re
import sys

G = 10.0
PALM_CM = 30.0

AAOS = {
    "elbowFlexion": 150,
    "wristFlexion": 80,
    "wristExtension": 70,
    "shoulderFlexion": 180,
    "shoulderExtension": 60,
}


def numbers(text):
    """The numbers in a Mongolian text as a learner reads them (decimal comma)."""
    return [float(n.replace(",", ".")) for n in re.findall(r"\d+(?:,\d+)?", text)]


def shown(x):
    """A value as the lab may show it: at most one decimal, halves away from zero."""
    return math.floor(abs(x) * 10 + 0.5) / 10 * (1 if x >= 0 else -1)


def lever(cases):
    bad = []
    for c in cases:
        m, e, l = c["massKg"], c["insertionCm"], c["loadCm"]
        effort = m * G * l / e
        where = "%d kg, %d cm, %g cm" % (m, e, l)
        if abs(c["force"] - effort) > 1e-9:
            bad.append("%s: force %g, moments give %g" % (where, c["force"], effort))
        if abs(effort * e - m * G * l) > 1e-9:
            bad.append("%s: moments do not balance" % where)
        balance, force_line, times_line = c["lines"]
        b = numbers(balance)
        if b != [e, m * G, l]:
            bad.append("%s: balance line %r" % (where, balance))
        if numbers(force_line) != [shown(effort)]:
            bad.append("%s: force line %r, expected %g" % (where, force_line, shown(effort)))
        if numbers(times_line) != [shown(l / e)]:
            bad.append("%s: times line %r, expected %g" % (where, times_line, shown(l / e)))
        travel = [n for n in numbers(c["hint"]) if n != 1]
        if travel != [shown(PALM_CM / e)]:
            bad.append("%s: palm travel %r, expected %g" % (where, c["hint"], shown(PALM_CM / e)))
    return bad


def muscles(rows):
    """Recomputes both muscle lengths from the arm's geometry (origins near the shoulder, the
    insertions fixed on the forearm, which turns about the elbow)."""
    worst = 0.0
    for r in rows:
        t = math.radians(r["angle"])
        ex, ey = 0.0, 30.0
        dx, dy = math.sin(t), math.cos(t)
        px, py = math.cos(t), -math.sin(t)
        bi = (ex + 4 * dx + 0.8 * px, ey + 4 * dy + 0.8 * py)
        tri = (ex - 1.5 * dx - 1.2 * px, ey - 1.5 * dy - 1.2 * py)
        b = math.hypot(bi[0] - 1.5, bi[1] - 2)
        tr = math.hypot(tri[0] + 1.5, tri[1] - 3)
        worst = max(worst, abs(b - r["biceps"]), abs(tr - r["triceps"]))
    monotonic = all(a["biceps"] > b["biceps"] and a["triceps"] < b["triceps"] for a, b in zip(rows, rows[1:]))
    return worst, monotonic


def ranges(lab):
    pairs = {
        "elbowFlexion": lab["hingeFlexMax"],
        "wristFlexion": lab["ellipsoidFlexMax"],
        "wristExtension": -lab["ellipsoidFlexMin"],
        "shoulderFlexion": lab["ballFlexMax"],
        "shoulderExtension": -lab["ballFlexMin"],
    }
    return {k: {"lab": v, "aaos": AAOS[k], "difference": v - AAOS[k]} for k, v in pairs.items()}


def main():
    data = json.load(sys.stdin)
    worst, monotonic = muscles(data["muscles"])
    out = {
        "leverProblems": lever(data["lever"]),
        "leverCases": len(data["lever"]),
        "muscleMiss": worst,
        "musclesMonotonic": monotonic,
        "ranges": ranges(data["ranges"]),
    }
    print(json.dumps(out))


if __name__ == "__main__":
    main()
