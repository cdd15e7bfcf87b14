#!/usr/bin/env python3
"""Writes the built-in content in every language from the Mongolian files and one translation
source per language.

A text field is a string of a Mongolian file (assets/data/<file>) that holds a Cyrillic letter;
everything else (ids, slugs, numbers, formulas, symbols, colours, names written in Latin letters)
is copied as it stands, and so are the fields that tools/content_l10n/keys.json names: Mongolian
words the app finds a record by, never shown. Each language's source, tools/content_l10n/<code>.json, maps Mongolian
texts to their translations:

  {"shared": {"Устөрөгч": "Hydrogen"},
   "periodic_table.json": {"Үелэх систем": "Periodic table"}}

A text is looked up in the section of its file first, then in "shared". A Mongolian word with two
senses in one file gets the sense of a field by an entry "<text> @<field>" (the field's name, or
its parent's and its own, "bins.label"), looked up before the plain text:

  {"activity_content.json": {"Хий": "Газ", "Хий @options": "Газообразное"}}
 A number in a text is
a number mark, "{=0.5}": the source and its translation both keep it as it stands, and the app's
catalogue reader writes it in the reader's language (docs/translations.md). The translations are keyed
by the Mongolian text itself, so a Mongolian text that changes has no translation until one is
written for its new wording: it shows as missing, never as a stale translation. A language has a
file when its source has a section of that file's name (an empty section will do when every text
comes from "shared"); a text without translation is written in Mongolian, and the content test
fails on it.

  content_l10n.py                 writes assets/data/<code>/<file> for every language
  content_l10n.py --check         exits 1 when a written file is out of date or a text is missing
  content_l10n.py --missing CODE  prints the texts CODE's files still lack, as a section to fill
  content_l10n.py --stats         counts the translated text fields of each language
"""
import json
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DATA = os.path.join(ROOT, "assets", "data")
SOURCES = os.path.join(ROOT, "tools", "content_l10n")
LANGUAGES = ("en", "ru", "kk", "ky", "de", "es", "fr", "pl", "sv", "uz")
SHARED = "shared"
CYRILLIC = re.compile("[\u0400-\u04FF]")


def key_fields():
    """{file: field names whose Mongolian values are keys, not texts}."""
    return {f: set(names) for f, names in load(os.path.join(SOURCES, "keys.json")).items()}


def mongolian_files():
    """The Mongolian data files that hold text, as paths relative to assets/data."""
    out = []
    for name in sorted(os.listdir(DATA)):
        path = os.path.join(DATA, name)
        if name.endswith(".json") and os.path.isfile(path):
            out.append(name)
        elif name == "bio" and os.path.isdir(path):
            out += ["bio/" + n for n in sorted(os.listdir(path)) if n.endswith(".json")]
    return [f for f in out if texts_of(load(os.path.join(DATA, f)), f)]


def load(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def is_text(value):
    return isinstance(value, str) and CYRILLIC.search(value) is not None


def texts_of(value, file, keys=None):
    """The text fields of a decoded file, in order."""
    if keys is None:
        keys = key_fields().get(file, set())
    if isinstance(value, dict):
        return [t for k, v in value.items() if k not in keys for t in texts_of(v, file, keys)]
    if isinstance(value, list):
        return [t for v in value for t in texts_of(v, file, keys)]
    return [value] if is_text(value) else []


CONTEXT = " @"


def translate(value, lookup, missing, keys, fields=()):
    if isinstance(value, dict):
        return {k: v if k in keys else translate(v, lookup, missing, keys, fields + (k,))
                for k, v in value.items()}
    if isinstance(value, list):
        return [translate(v, lookup, missing, keys, fields) for v in value]
    if not is_text(value):
        return value
    found = None
    # The most particular sense first: "<text> @parent.field", "<text> @field", "<text>".
    for context in (".".join(fields[-2:]), fields[-1] if fields else None):
        if context and found is None:
            found = lookup(value + CONTEXT + context)
    if found is None:
        found = lookup(value)
    if found is None:
        missing.append(value)
        return value
    return found


def source_of(code):
    path = os.path.join(SOURCES, code + ".json")
    return load(path) if os.path.exists(path) else {}


def build(code):
    """{file: (text written, missing texts)} for every file the language's source covers, and
    the source entries no file uses."""
    source = source_of(code)
    shared = source.get(SHARED, {})
    used = set()
    out = {}
    for file in mongolian_files():
        if file not in source:
            continue
        own = source[file]

        def lookup(text):
            for section, table in ((file, own), (SHARED, shared)):
                if text in table:
                    used.add((section, text))
                    return table[text]
            return None

        missing = []
        doc = translate(load(os.path.join(DATA, file)), lookup, missing,
                        key_fields().get(file, set()))
        out[file] = (json.dumps(doc, ensure_ascii=False, indent=1) + "\n", missing)
    unused = [(s, t) for s, table in source.items() for t in table if (s, t) not in used]
    return out, unused


def target(code, file):
    return os.path.join(DATA, code, file)


def main(argv):
    check = "--check" in argv
    if "--missing" in argv:
        code = argv[argv.index("--missing") + 1]
        files = build(code)[0]
        todo = {}
        for file in mongolian_files():
            texts = files[file][1] if file in files else texts_of(load(os.path.join(DATA, file)), file)
            if texts:
                todo[file] = {t: "" for t in dict.fromkeys(texts)}
        print(json.dumps(todo, ensure_ascii=False, indent=1))
        return 0
    if "--stats" in argv:
        for code in LANGUAGES:
            files = build(code)[0]
            done = sum(len(texts_of(load(os.path.join(DATA, f)), f)) - len(m)
                       for f, (_, m) in files.items())
            print(f"{code}: {done} text fields in {len(files)} files")
        return 0

    status = 0
    for code in LANGUAGES:
        files, unused = build(code)
        for file, (text, missing) in files.items():
            for m in dict.fromkeys(missing):
                print(f"{code}/{file}: no translation of {m!r}", file=sys.stderr)
                status = 1
            path = target(code, file)
            current = open(path, encoding="utf-8").read() if os.path.exists(path) else None
            if current == text:
                continue
            if check:
                print(f"{code}/{file} is out of date: run tools/content_l10n.py", file=sys.stderr)
                status = 1
            else:
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, "w", encoding="utf-8") as f:
                    f.write(text)
        for section, text in unused:
            # A Mongolian text that changed leaves its old translation behind.
            print(f"{code}: unused translation in {section}: {text!r}", file=sys.stderr)
            if check:
                status = 1
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
