#!/usr/bin/env python3
"""The element families the periodic table's key lists (also the category of an element's card and
a duel's rule) read in one grammatical number in each language: all plural ("Alkali metals",
"Transition metals") or all singular ("Alkali metal", "Transition metal"), never a mix. The names
come from the category table of the code; each language's plural is told by its endings."""
import json
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
CATEGORIES = os.path.join(ROOT, "app", "data", "models", "element_categories.cpp")
# The category the key leaves out.
UNSHOWN = {"unknown"}

# Whether a translated family name is in the plural: the endings of each language's plural nouns
# (on the last word where the head noun ends a name, on the first where it starts one).
PLURAL = {
    "ru": re.compile(r"[ыи]$"),
    "kk": re.compile(r"(лар|лер|дар|дер|тар|тер)[ыі]?$"),
    "ky": re.compile(r"(лар|лер|дар|дер|тар|тер|лор|лөр|дор|дөр|тор|төр)[ыиуү]?$"),
    "uz": re.compile(r"lari?$"),
    "en": re.compile(r"(?<!ga)s$"),
    "de": re.compile(r"e$"),
    "sv": re.compile(r"er$"),
    "fr": re.compile(r"^(?!Gaz\b)\S*[sx]\b|s$"),
    "es": re.compile(r"^\S*(es|os)\b"),
    "pl": re.compile(r"^\S*[ey]\b"),
}


def family_names():
    with open(CATEGORIES, encoding="utf-8") as f:
        text = f.read()
    return [name for cid, name in re.findall(r'\{"(\w+)", 0x[0-9A-Fa-f]+, "([^"]+)"\}', text)
            if cid not in UNSHOWN]


def main():
    names = family_names()
    if len(names) < 10:
        print(f"found only {len(names)} family names in {CATEGORIES}")
        return 1
    problems = []
    for lang, plural in PLURAL.items():
        with open(os.path.join(ROOT, "assets", "l10n", f"ui_{lang}.json"), encoding="utf-8") as f:
            table = json.load(f)
        shown = [table.get(n, n) for n in names]
        many = [s for s in shown if plural.search(s)]
        one = [s for s in shown if not plural.search(s)]
        if many and one:
            problems.append(f"{lang}: plural {many} beside singular {one}")
    for p in problems:
        print(p)
    if problems:
        return 1
    print(f"{len(names)} family names read in one number in {len(PLURAL)} languages")
    return 0


if __name__ == "__main__":
    sys.exit(main())
