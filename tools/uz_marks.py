#!/usr/bin/env python3
"""Writes the Uzbek tables with one mark for each use of the apostrophe: the turned comma ‘ (U+2018)
in o‘ and g‘, and the apostrophe ’ (U+2019) for the tutuq belgisi (ma’lumot, ta’sir) and before a
suffix (Zirvel’ning). Translators type ʻ, ʼ, ' or ` as well, and a learner then reads "o‘" on one
screen and "oʻ" on the next. The typographic pair rather than the modifier letters U+02BB/U+02BC:
the app's handwriting face has no U+02BB, so "oʻ" would be drawn with a glyph of another font.

  uz_marks.py          rewrites assets/l10n/ui_uz.json and tools/content_l10n/uz.json in place
  uz_marks.py --check  exits 1 when a text still uses another mark

After a rewrite run tools/content_l10n.py to write the Uzbek catalogue again."""
import json
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FILES = (os.path.join(ROOT, "assets", "l10n", "ui_uz.json"),
         os.path.join(ROOT, "tools", "content_l10n", "uz.json"))

OKINA = "\u2018"
TUTUQ = "\u2019"
# o‘ and g‘: any mark after o or g.
OG = re.compile(r"([oOgG])[\u02bb\u02bc\u2019'`]")
# The tutuq: a mark between two letters, other than after o or g.
BETWEEN = re.compile(r"(?<=[^\W\d_oOgG])[\u02bb\u02bc\u2018'`](?=[^\W\d_])")


def normalised(text):
    return BETWEEN.sub(TUTUQ, OG.sub(lambda m: m.group(1) + OKINA, text))


def walk(value):
    if isinstance(value, str):
        return normalised(value)
    if isinstance(value, dict):
        return {k: walk(v) for k, v in value.items()}
    if isinstance(value, list):
        return [walk(v) for v in value]
    return value


def main(argv):
    stale = []
    for path in FILES:
        with open(path, encoding="utf-8") as f:
            text = f.read()
        table = json.loads(text)
        fixed = walk(table)
        if fixed == table:
            continue
        if "--check" in argv:
            stale.append(os.path.relpath(path, ROOT))
            continue
        # Only the values change; the file keeps its layout line by line.
        out = []
        for line in text.split("\n"):
            key, sep, rest = line.partition('": ')
            out.append(key + sep + normalised(rest) if sep else line)
        new = "\n".join(out)
        if json.loads(new) != fixed:
            sys.exit("%s: a line holds more than one entry; rewrite it by hand" % path)
        with open(path, "w", encoding="utf-8") as f:
            f.write(new)
    for path in stale:
        print("%s: o‘, g‘ or the tutuq written with another mark (run tools/uz_marks.py)" % path)
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
