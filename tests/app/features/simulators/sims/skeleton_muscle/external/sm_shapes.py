#!/usr/bin/env python3
"""Outside checks of the skeleton and muscle lab's pictures, on what they draw.

Reads one JSON object on stdin (written by sm_outside_shapes_test.cpp) and prints one JSON object.

The lever: the forearm is a third-class lever about the elbow, effort x effort arm = load x load
arm, the load's weight m x g with g = 10 N/kg as school books round it. The red arrow is
clamp(F / 150, 0.08, 1) of its full length, the blue one 0.8 cm per kilogram plus 0.6 cm.

The forearm's skin edge and the broken bone's halves are measured with Shapely (Debian
python3-shapely, GEOS underneath) on the outlines as the app flattens them.

The composition: "carbonated hydroxyapatite accounts for approximately 70 % of the weight of bone
... roughly one-third of the weight of bone is composed of the organic matter, which is primarily
type I collagen" (Wang et al., "Mechanical properties of bone", Table 2, PMC4709372); anatomy
references give the mineral as 60-70 % (e.g. Orthobullets, "Bone matrix": inorganic 60 % of the
dry weight). School books round this to two thirds mineral and one third collagen.
"""
import json
import math
import re
import sys

from shapely.geometry import Point, Polygon
from shapely.ops import unary_union

G = 10.0
FOREARM_SCALE = 135.0 / 124.0


def shown(x):
    return math.floor(abs(x) * 10 + 0.5) / 10 * (1 if x >= 0 else -1)


def mn(x):
    """A number as the lab writes it in Mongolian: one decimal at most, a decimal comma."""
    v = shown(x)
    if abs(v - round(v)) < 1e-9:
        return "%d" % round(v)
    return ("%.1f" % v).replace(".", ",")


def lever(cases):
    bad = []
    for c in cases:
        m, e, l = c["massKg"], c["insertionCm"], c["loadCm"]
        where = "%d kg, %d cm, %g cm" % (m, e, l)
        effort = m * G * l / e
        if abs(effort * e - m * G * l) > 1e-9 or abs(c["force"] - effort) > 1e-9:
            bad.append("%s: force %g, the moments give %g" % (where, c["force"], effort))
        lines = c["lines"]
        want_f = "F = %s Н" % mn(effort)
        want_w = "%s Н" % mn(m * G)
        if want_f not in lines:
            bad.append("%s: no %r among %r" % (where, want_f, lines))
        if want_w not in lines:
            bad.append("%s: no %r among %r" % (where, want_w, lines))
        share = min(max(effort / 150.0, 0.08), 1.0)
        if abs(c["redLength"] - share * c["fullLength"]) > 1e-6:
            bad.append("%s: red arrow %g, expected %g" % (where, c["redLength"], share * c["fullLength"]))
        k = c["k"]
        if abs(c["blueLength"] - (0.8 * k * m + 0.6 * k)) > 1e-6:
            bad.append("%s: blue arrow %g" % (where, c["blueLength"]))
    return bad


def ruler(sizes):
    bad = []
    for s in sizes:
        w, h = s["w"], s["h"]
        k = min((w - 40) / 33.5, h / 12.0)
        ex = 0.9 * k + 18
        for cm, x, back in s["marks"]:
            if abs(x - (ex + cm * k)) > 1e-9 or abs(back - cm) > 1e-9:
                bad.append("%gx%g: %d cm at x %g, read back %g" % (w, h, cm, x, back))
    return bad


def region(polygons, odd_even):
    shapes = [Polygon(p).buffer(0) for p in polygons if len(p) >= 3]
    if not shapes:
        return Polygon()
    if not odd_even:
        return unary_union(shapes)
    out = shapes[0]
    for s in shapes[1:]:
        out = out.symmetric_difference(s)
    return out


def skin(data):
    sil = region(data["polygons"], data["oddEven"])
    worst = 0.0
    bad = []
    for cm, app in enumerate(data["edges"]):
        x = cm * 5 / FOREARM_SCALE
        if not sil.contains(Point(x, 0)):
            bad.append("%d cm: no skin on the axis" % cm)
            continue
        outside, inside = -40.0, 0.0
        for _ in range(22):
            mid = (outside + inside) / 2
            if sil.contains(Point(x, mid)):
                inside = mid
            else:
                outside = mid
        edge = inside * FOREARM_SCALE / 5
        if abs(edge - app) > 0.002:
            bad.append("%d cm: the skin edge is %.4f cm, the app has %.4f" % (cm, edge, app))
        worst = max(worst, abs(edge - app))
    return worst, bad


def halves(data):
    whole = region(data["outline"], data["oddEven"])
    top = region(data["top"], data["oddEven"])
    bottom = region(data["bottom"], data["oddEven"])
    return {
        "whole": whole.area,
        "top": top.area,
        "bottom": bottom.area,
        "overlap": top.intersection(bottom).area,
        "missing": whole.difference(unary_union([top, bottom])).area,
    }


def main():
    data = json.load(sys.stdin)
    worst, skin_bad = skin(data["skin"])
    out = {
        "leverCases": len(data["lever"]),
        "leverProblems": lever(data["lever"]),
        "reach": sorted(set(data["reach"])),
        "rulerProblems": ruler(data["ruler"]),
        "skinMiss": worst,
        "skinProblems": skin_bad,
        "halves": halves(data["bone"]),
        "composition": {
            "mineral": data["composition"]["mineral"],
            "collagen": data["composition"]["collagen"],
            "publishedMineral": [0.60, 0.70],
            "publishedOrganic": [0.30, 0.40],
        },
    }
    print(json.dumps(out))


if __name__ == "__main__":
    main()
