#!/usr/bin/python3
"""Gives the handwriting face's small barred l («ł») a slanted stroke.

Shantell Sans draws «ł» as its «l» crossed by a nearly level bar at the height of the «t»'s bar,
and its «l» ends in the same hook as its «t»: in a word the two read alike («Ptuca» for «Płuca»).
This turns the bar to a steeper slant, shortens it a little and lowers it onto the middle of the
stem, as «ł» is written by hand, in every weight and style shipped under assets/fonts. The
glyph's advance is kept, so no text takes more or less room than before; only the stroke moves.

The fonts are under the SIL Open Font License 1.1 (assets/fonts/OFL-ShantellSans.txt), which
names no reserved font name and allows modified versions under the same licence. A changed file
says so in its version string, and running this again leaves it as it is.

Run: /usr/bin/python3 scripts/fonts/slant_barred_l.py [font.ttf ...]
(default: every ShantellSans_*.ttf under assets/fonts; fontTools comes from python3-fonttools).
"""

import glob
import math
import os
import sys

from fontTools.ttLib import TTFont

MARK = "; slanted barred l"
GLYPH = "lslash"
# The stroke's slant above the horizontal, its length against the drawn one, and how far its
# middle moves down (font units of a 1000-unit em; the stem is 760 high).
ANGLE = 56.0
LENGTH = 0.8
LOWER = 70


def contours(glyph):
    start = 0
    for end in glyph.endPtsOfContours:
        yield start, end
        start = end + 1


def slant(font):
    glyf = font["glyf"]
    glyph = glyf[GLYPH]
    if glyph.isComposite() or glyph.numberOfContours != 2:
        raise SystemExit(f"{GLYPH}: expected a stem and a bar, found {glyph.numberOfContours} contours")
    points = glyph.coordinates

    def height(contour):
        ys = [points[i][1] for i in range(contour[0], contour[1] + 1)]
        return max(ys) - min(ys)

    # The bar is the short contour; the stem runs from the baseline to the ascender.
    first, last = min(contours(glyph), key=height)
    bar = [points[i] for i in range(first, last + 1)]
    cx = sum(p[0] for p in bar) / len(bar)
    cy = sum(p[1] for p in bar) / len(bar)
    # The bar's direction: the main axis of its outline's points.
    sxx = sum((x - cx) ** 2 for x, _ in bar)
    syy = sum((y - cy) ** 2 for _, y in bar)
    sxy = sum((x - cx) * (y - cy) for x, y in bar)
    drawn = 0.5 * math.atan2(2 * sxy, sxx - syy)
    turn = math.radians(ANGLE) - drawn
    along = (math.cos(drawn), math.sin(drawn))
    for i in range(first, last + 1):
        x, y = points[i][0] - cx, points[i][1] - cy
        # Shortened along the bar's own axis, keeping its thickness, then turned.
        u = (x * along[0] + y * along[1]) * LENGTH
        v = -x * along[1] + y * along[0]
        x, y = u * along[0] - v * along[1], u * along[1] + v * along[0]
        x, y = x * math.cos(turn) - y * math.sin(turn), x * math.sin(turn) + y * math.cos(turn)
        points[i] = (round(cx + x), round(cy - LOWER + y))
    glyph.recalcBounds(glyf)
    advance, _ = font["hmtx"][GLYPH]
    font["hmtx"][GLYPH] = (advance, glyph.xMin)


def main(paths):
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    paths = paths or sorted(glob.glob(os.path.join(root, "assets", "fonts", "ShantellSans_*.ttf")))
    for path in paths:
        font = TTFont(path, recalcTimestamp=False)
        names = [r for r in font["name"].names if r.nameID == 5]
        if any(MARK in r.toUnicode() for r in names):
            print(f"{os.path.basename(path)}: already slanted")
            continue
        slant(font)
        for record in names:
            font["name"].setName(record.toUnicode() + MARK, 5, record.platformID,
                                 record.platEncID, record.langID)
        font.save(path)
        print(f"{os.path.basename(path)}: slanted")


if __name__ == "__main__":
    main(sys.argv[1:])
