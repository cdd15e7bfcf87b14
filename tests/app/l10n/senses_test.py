#!/usr/bin/env python3
"""Words that a translator can take in the wrong sense read in the sense the app means: the words
of two senses in docs/translations.md, each written as two source texts, and words whose nearest
neighbour in a language means something narrower. Each row is (source, language, translation)."""
import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))

ROWS = [
    # genetics: the cross with the recessive parent, beside the kidney lab's urine test
    ("Шинжилгээ", "en", "Test cross"),
    ("Шинжилгээ", "ru", "Анализирующее скрещивание"),
    ("Шинжилгээ", "kk", "Талдаушы будандастыру"),
    ("Шинжилгээ", "uz", "Tahliliy chatishtirish"),
    ("Шинжилгээ", "ky", "Талдоочу"),
    ("Шээсний шинжилгээ", "en", "Urine test"),
    ("Хүнд", "en", "Heavy"),
    ("Хүний хувьд", "en", "In humans"),
    ("Даалгавар", "en", "Task"),
    # the simulators' field chip: science as a whole, biology included, not the exact sciences
    ("ШИНЖЛЭХ УХААН", "pl", "NAUKA"),
    ("ШИНЖЛЭХ УХААН", "ru", "НАУКА"),
    ("ШИНЖЛЭХ УХААН", "en", "SCIENCE"),
]


def main():
    tables = {}
    problems = []
    for source, lang, expected in ROWS:
        if lang not in tables:
            with open(os.path.join(ROOT, "assets", "l10n", f"ui_{lang}.json"), encoding="utf-8") as f:
                tables[lang] = json.load(f)
        got = tables[lang].get(source)
        if got != expected:
            problems.append(f"{lang}: «{source}» reads {got!r}, meant {expected!r}")
    for p in problems:
        print(p)
    if problems:
        return 1
    print(f"{len(ROWS)} senses read right")
    return 0


if __name__ == "__main__":
    sys.exit(main())
