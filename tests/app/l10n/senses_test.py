#!/usr/bin/env python3
"""Words that a translator can take in the wrong sense read in the sense the app means: the words
of two senses in docs/translations.md, each written as two source texts, and words whose nearest
neighbour in a language means something narrower. Each row is (source, language, translation).

A source text is translated once, so a word the code uses in two senses reads in one of them
everywhere. TWO_SENSES lists such words with the places of each sense but the first; every use of
the word must lie in the places of one sense, the others having texts of their own."""
import json
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
sys.path.insert(0, os.path.join(ROOT, "tools"))
import l10n_keys  # noqa: E402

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
    # a glossary term's level, not the chemistry's base
    ("Суурь түвшин", "ru", "Базовый"),
    ("Суурь түвшин", "de", "Grundlegend"),
    ("Суурь түвшин", "pl", "Podstawowy"),
    # the homeostasis lab's wind and clothes agree with «ветер» and «одежда»
    ("Сэвшээ", "ru", "Слабый"),
    ("Ширүүн", "ru", "Сильный"),
    ("Нимгэн", "ru", "Лёгкая"),
    ("Дунд зузаан", "ru", "Средняя"),
    ("Өвлийн", "ru", "Зимняя"),
    ("Ширүүн", "fr", "Fort"),
    # a weak or strong acid beside the homeostasis effector's force, which agrees with «siła»,
    # «сила» and «force»
    ("Хүчтэй", "fr", "Fort"),
    ("Хүчтэй", "pl", "Mocny"),
    ("Бага хүч", "pl", "Słaba"),
    ("Дунд хүч", "pl", "Średnia"),
    ("Их хүч", "pl", "Silna"),
    ("Бага хүч", "ru", "Слабая"),
    ("Их хүч", "fr", "Forte"),
    # the weak and strong acid («кислота») beside the nerve lab's weak and strong stimulus
    # («раздражитель», «bodziec»)
    ("Сул", "ru", "Слабая"),
    ("Сулхан", "ru", "Слабый"),
    ("Сулхан", "pl", "Słaby"),
    ("Хүчтэй", "ru", "Сильная"),
    ("Хүчтэйхэн", "ru", "Сильный"),
    ("Хүчтэйхэн", "pl", "Silny"),
]

HS = "app/features/simulators/sims/homeostasis/"
NR = "app/features/simulators/sims/nerve_reflex/"
# word: (its first sense, {another sense: [(path prefix, pattern of the code around the use)]})
TWO_SENSES = {
    "Суурь": ("a base (chemistry)", {"a term's level": [("app/data/glossary/", None),
                                                         ("app/features/glossary/", None)]}),
    "Сул": ("weak (an acid)", {"light (the wind)": [(HS, r"(?i)wind")],
                               "weak (the effector's force)": [(HS, r"(?i)strength")],
                               "weak (a stimulus)": [(NR, None)]}),
    "Хүчтэй": ("strong (an acid)", {"strong (the wind)": [(HS, r"(?i)wind")],
                                    "strong (the effector's force)": [(HS, r"(?i)strength")],
                                    "strong (a stimulus)": [(NR, None)]}),
    "Дунд": ("medium (a level, a speed)", {"medium (clothes)": [(HS, r"(?i)clothes")],
                                            "medium (the effector's force)": [(HS, r"(?i)strength")]}),
}


def sense_of(word, path, context):
    first, others = TWO_SENSES[word]
    for sense, places in others.items():
        for prefix, pattern in places:
            if path.startswith(prefix) and (pattern is None or re.search(pattern, context)):
                return sense
    return first


def sense_problems(uses):
    """Words of TWO_SENSES whose one source text stands for more than one sense."""
    seen = {}
    for path, line, value, _, context in uses:
        if value in TWO_SENSES:
            seen.setdefault(value, {}).setdefault(sense_of(value, path, context), []).append(
                "%s:%d" % (path, line))
    problems = []
    for word, senses in sorted(seen.items()):
        if len(senses) > 1:
            problems.append("«%s» is one text for %s: give each sense but the first its own text" % (
                word, "; ".join("%s at %s" % (sense, ", ".join(where[:3]))
                                for sense, where in sorted(senses.items()))))
    return problems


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
    problems += sense_problems(l10n_keys.uses())
    for p in problems:
        print(p)
    if problems:
        return 1
    print(f"{len(ROWS)} senses read right")
    return 0


if __name__ == "__main__":
    sys.exit(main())
