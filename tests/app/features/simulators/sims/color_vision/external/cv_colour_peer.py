#!/usr/bin/env python3
"""Outside figures for the colour vision lab, from Debian's colour science packages.

Reads one JSON request per line on standard input and prints one JSON answer per line:
  {"hue": [r, g, b]}            the HSV hue in degrees (colorsys), or null for a grey
  {"dominant": [R, G, B]}       8-bit sRGB: CIE 1931 2° chromaticity (python3-colormath, D65),
                                the dominant wavelength in nm, or "purple" when the colour lies
                                on the non-spectral side, and the distance from the white point
  {"lms": [R, G, B]}            8-bit sRGB: cone answers L, M, S (Hunt-Pointer-Estevez, the
                                von Kries matrix of python3-colormath, on D65 XYZ)
  {"cvd": [R, G, B], "type": t} 8-bit sRGB seen by a dichromat (python3-colorspacious,
                                severity 100): CIECAM02 hue h and lightness J
"""
import colorsys
import json
import math
import sys

import numpy as np
import colorspacious
from colormath import spectral_constants as sc
from colormath.color_constants import ADAPTATION_MATRICES
from colormath.color_conversions import convert_color
from colormath.color_objects import XYZColor, sRGBColor, xyYColor

D65 = (0.31271, 0.32902)


def locus():
    """The spectral locus of the 2° observer, 380-700 nm, every 0.5 nm (linear between the
    tabulated 10 nm rows)."""
    waves = np.arange(340, 840, 10)
    fine = np.arange(380, 700.5, 0.5)
    x = np.interp(fine, waves, sc.STDOBSERV_X2)
    y = np.interp(fine, waves, sc.STDOBSERV_Y2)
    z = np.interp(fine, waves, sc.STDOBSERV_Z2)
    s = x + y + z
    return fine, x / s, y / s


WAVES, LX, LY = locus()


def chromaticity(rgb):
    c = convert_color(sRGBColor(*rgb, is_upscaled=True), xyYColor, target_illuminant="d65")
    return c.xyy_x, c.xyy_y


def dominant(rgb):
    x, y = chromaticity(rgb)
    dx, dy = x - D65[0], y - D65[1]
    dist = math.hypot(dx, dy)
    if dist < 1e-3:
        return {"x": x, "y": y, "white": dist, "nm": None}
    ang = math.atan2(dy, dx)
    angles = np.arctan2(LY - D65[1], LX - D65[0])
    # The locus point in the colour's direction seen from white; if none lies within a degree,
    # the direction crosses the purple line.
    diff = np.abs((angles - ang + math.pi) % (2 * math.pi) - math.pi)
    i = int(np.argmin(diff))
    nm = float(WAVES[i]) if diff[i] < math.radians(1) else "purple"
    return {"x": x, "y": y, "white": dist, "nm": nm}


def lms(rgb):
    xyz = convert_color(sRGBColor(*rgb, is_upscaled=True), XYZColor, target_illuminant="d65")
    m = np.array(ADAPTATION_MATRICES["von_kries"])
    return list(m.dot([xyz.xyz_x, xyz.xyz_y, xyz.xyz_z]))


def cvd(rgb, kind):
    space = {"name": "sRGB1+CVD", "cvd_type": kind, "severity": 100}
    seen = np.clip(colorspacious.cspace_convert(np.array(rgb) / 255.0, space, "sRGB1"), 0, 1)
    jch = colorspacious.cspace_convert(seen, "sRGB1", "JCh")
    return {"J": float(jch[0]), "C": float(jch[1]), "h": float(jch[2])}


def main():
    for line in sys.stdin:
        line = line.strip()
        if not line:
            continue
        q = json.loads(line)
        if "hue" in q:
            r, g, b = q["hue"]
            h, s, v = colorsys.rgb_to_hsv(r, g, b)
            out = {"hue": h * 360 if s > 0 else None}
        elif "dominant" in q:
            out = dominant(q["dominant"])
        elif "lms" in q:
            out = {"lms": lms(q["lms"])}
        else:
            out = cvd(q["cvd"], q["type"])
        print(json.dumps(out))


if __name__ == "__main__":
    main()
