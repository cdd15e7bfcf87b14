#!/usr/bin/env python3
"""A text that tells the learner to press a button names one that the screen shows with that
word. The activities' check button is a bare ✓, so their hints say "the ✓ button"; the only
button labelled with a word for "done" is «БОЛЛОО» (the topic test's result, a teacher exam's
quiz, a duel's measure round), and a hint naming that word must come from a Mongolian text that
names «БОЛЛОО» too.

Reads the Mongolian texts of the code (assets/l10n/keys.json and keys_generated.json), every
interface table (assets/l10n/ui_<code>.json), the shipped content (assets/data) and the content's
translation sources (tools/content_l10n), and fails on a text that names such a button:

- the English word DONE, in a Mongolian text or a translation, unless the Mongolian text names
  «БОЛЛОО» (whose English label is DONE).

A text that is itself a label ("DONE!") names nothing, and in a text written all in capitals
("UNLOCKS WHEN DONE") the word is only a word.
"""
import glob
import json
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
L10N = os.path.join(ROOT, "assets", "l10n")
LABEL = "БОЛЛОО"


def load(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def strings(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, dict):
        for v in value.values():
            yield from strings(v)
    elif isinstance(value, list):
        for v in value:
            yield from strings(v)


def word(w):
    return re.compile(r"(?<![\w])" + re.escape(w) + r"(?![\w])")


def is_label(text, label):
    """The whole text is the label, with at most punctuation or a sign around it."""
    return re.sub(r"[\W_]+", " ", text).strip() == label


def names_button(text):
    """DONE set apart in capitals as a button's name, not the whole text."""
    if not word("DONE").search(text) or is_label(text, "DONE"):
        return False
    return any(c.islower() for c in text)


def source_names_label(source):
    return bool(word(LABEL).search(source)) and not is_label(source, LABEL)


def problems(sources, tables, content):
    """sources: the Mongolian texts; tables: {lang: {source: translation}}; content: (where,
    text) of the shipped content. Returns (where, text) of every fault."""
    found = []
    for source in sources:
        if names_button(source):
            found.append(("mn", source))
    for lang, table in sorted(tables.items()):
        for source, text in table.items():
            if isinstance(text, str) and not source_names_label(source) and names_button(text):
                found.append(("ui_%s.json: %s" % (lang, source), text))
    for where, text in content:
        if names_button(text):
            found.append((where, text))
    return found


def shipped():
    sources = list(load(os.path.join(L10N, "keys.json")))
    generated = os.path.join(L10N, "keys_generated.json")
    if os.path.exists(generated):
        sources += [s for s in strings(load(generated))]
    tables = {}
    for path in sorted(glob.glob(os.path.join(L10N, "ui_*.json"))):
        lang = os.path.basename(path)[3:-5]
        tables[lang] = load(path)
    content = []
    for path in sorted(glob.glob(os.path.join(ROOT, "assets", "data", "**", "*.json"), recursive=True)):
        rel = os.path.relpath(path, ROOT)
        for text in strings(load(path)):
            content.append((rel, text))
    for path in sorted(glob.glob(os.path.join(ROOT, "tools", "content_l10n", "*.json"))):
        for text in strings(load(path)):
            content.append((os.path.relpath(path, ROOT), text))
    return sources, tables, content


def self_check():
    """The rule on a small table of cases, so a loosened pattern cannot pass unseen."""
    tables = {
        "en": {LABEL: "DONE", "ДУУСГАСАН!": "DONE!", "Дууслаа": "Done",
               "ДУУСГАХАД НЭЭГДЭНЭ": "UNLOCKS WHEN DONE",
               "Бүгдийг байрлууллаа — ✓ товчийг дарж шалгаарай!": "All placed — press the ✓ button to check!",
               "Бэлэн бол БОЛЛОО дарна уу": "When ready, press DONE",
               "Хоёулаа бүсэндээ байна — DONE дараарай!": "Both are in their zones — press DONE!"},
        "ru": {LABEL: "ГОТОВО", "Исследование": "Исследование готово — нажмите кнопку ✓!",
               "Судалгаа хийгдлээ — DONE дараарай!": "Исследование готово — нажмите DONE!",
               "Хангалттай үзлээ": "Достаточно — нажмите DONE!"},
    }
    sources = ["Хоёулаа бүсэндээ байна — DONE дараарай!", "АЛГА БОЛЛОО", "Бэлэн бол БОЛЛОО дарна уу",
               "EESH_CONTEST_DONE"]
    content = [("content ru", "Нажмите DONE, чтобы проверить"), ("content en", "Well done!")]
    got = sorted(text for _, text in problems(sources, tables, content))
    want = sorted([
        "Хоёулаа бүсэндээ байна — DONE дараарай!",
        "Both are in their zones — press DONE!",
        "Исследование готово — нажмите DONE!",
        "Достаточно — нажмите DONE!",
        "Нажмите DONE, чтобы проверить",
    ])
    if got != want:
        print("the rule itself is wrong:\n  found %s\n  expected %s" % (got, want))
        return False
    return True


def main():
    if not self_check():
        return 1
    sources, tables, content = shipped()
    found = problems(sources, tables, content)
    for where, text in found[:40]:
        print("%s: %s" % (where, json.dumps(text, ensure_ascii=False)))
    if found:
        print("%d texts name a button no screen labels so (the activities' check is a bare ✓)" % len(found))
        return 1
    print("%d Mongolian texts, %d tables and %d content texts read: every button named is labelled so"
          % (len(sources), len(tables), len(content)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
