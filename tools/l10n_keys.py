#!/usr/bin/env python3
"""Lists every Mongolian source text that the app passes to tr()/trArgs().

Every string literal with Cyrillic letters in app/, platform/ and host/ is a source text: literal
calls, and the tables whose entries reach tr() at run time (substance names, kind tables, labels).
Adjacent literals are joined as the compiler joins them. What is not shown through the table is
left out explicitly: whole files listed in SOURCE_ONLY_FILES, and a literal on a line (or the line
after a line) carrying the comment `l10n: source only`.

  l10n_keys.py            prints the sorted key list as JSON
  l10n_keys.py --write    writes it to assets/l10n/keys.json
  l10n_keys.py --check    exits 1 when assets/l10n/keys.json differs from the code
"""
import json
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCAN = ("app", "platform", "host")
KEYS_FILE = os.path.join(ROOT, "assets", "l10n", "keys.json")
MARK = "l10n: source only"

# Files whose Mongolian literals are data in their own right, never looked up in the table.
SOURCE_ONLY_FILES = {
    # The organic namer builds names from per-language word tables of its own.
    "app/features/simulators/sims/organic/data/org_lang_tables.cpp",
    # The formula builder's ions and kind words; they reach the screen as whole compound names.
    "app/features/simulators/sims/formula_builder/data/fb_ion_tables.cpp",
    # The search fold and transliteration tables: letters, never shown.
    "app/core/search/search_text.cpp",
}

CYRILLIC = re.compile("[\u0400-\u04FF]")
PREFIX = re.compile(r'(?:u8|u|U|L)?$')


def _unescape(body):
    out = []
    i = 0
    raw = bytearray()

    def flush():
        if raw:
            out.append(raw.decode("utf-8", errors="replace"))
            raw.clear()

    while i < len(body):
        c = body[i]
        if c != "\\":
            flush()
            out.append(c)
            i += 1
            continue
        n = body[i + 1]
        i += 2
        simple = {"n": "\n", "t": "\t", "r": "\r", '"': '"', "'": "'", "\\": "\\", "?": "?",
                  "0": "\0", "a": "\a", "b": "\b", "f": "\f", "v": "\v"}
        if n == "u":
            flush()
            out.append(chr(int(body[i:i + 4], 16)))
            i += 4
        elif n == "U":
            flush()
            out.append(chr(int(body[i:i + 8], 16)))
            i += 8
        elif n == "x":
            m = re.match(r"[0-9a-fA-F]+", body[i:])
            raw.append(int(m.group(0), 16) & 0xFF)
            i += len(m.group(0))
        elif n in "01234567" and re.match(r"[0-7]", n):
            m = re.match(r"[0-7]{0,2}", body[i:])
            raw.append(int(n + m.group(0), 8) & 0xFF)
            i += len(m.group(0))
        else:
            flush()
            out.append(simple.get(n, n))
    flush()
    return "".join(out)


def _in_number(text, i):
    k = i
    while k > 0 and (text[k - 1].isalnum() or text[k - 1] in "_'."):
        k -= 1
    return k < i and text[k].isdigit()


def literals(text):
    """Yields (line, value) for each string literal, adjacent literals joined."""
    for line, value, _, _ in literal_spans(text):
        yield line, value


def literal_spans(text):
    """Yields (line, value, start, end) for each string literal, adjacent literals joined: start
    is the offset of its first quote (or raw-literal R), end the offset just past its last."""
    i = 0
    n = len(text)
    line = 1
    pending = None  # (line, [parts]) of a literal that a following one may continue
    while i < n:
        c = text[i]
        if c == "\n":
            line += 1
            i += 1
            continue
        if c in " \t\r\f\v":
            i += 1
            continue
        if text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
            continue
        if text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            line += text.count("\n", i, j)
            i = j
            continue
        if c == "#" and (i == 0 or text.rfind("\n", 0, i) == i - 1 or
                         text[text.rfind("\n", 0, i) + 1:i].strip() == ""):
            # Preprocessor lines (include paths are no texts); keep continuations together.
            j = i
            while True:
                j = text.find("\n", j)
                if j < 0:
                    j = n
                    break
                if text[j - 1] != "\\":
                    break
                j += 1
            line += text.count("\n", i, j)
            i = j
            continue
        m = re.match(r'(u8|u|U|L)?R"([^(\s]*)\(', text[i:])
        if m:
            end = text.find(")" + m.group(2) + '"', i + m.end())
            value = text[i + m.end():end]
            start_line = line
            line += text.count("\n", i, end)
            start = i
            i = end + len(m.group(2)) + 2
            if pending:
                pending[1].append(value)
                pending[3] = i
            else:
                pending = [start_line, [value], start, i]
            continue
        if c == '"':
            j = i + 1
            while text[j] != '"':
                j += 2 if text[j] == "\\" else 1
            value = _unescape(text[i + 1:j])
            if pending:
                pending[1].append(value)
                pending[3] = j + 1
            else:
                pending = [line, [value], i, j + 1]
            i = j + 1
            continue
        if c == "'" and _in_number(text, i):
            i += 1  # a digit separator (1'000)
        elif c == "'":
            j = i + 1
            while text[j] != "'":
                j += 2 if text[j] == "\\" else 1
            i = j + 1
        else:
            m = re.match(r"(u8|u|U|L)(?=[\"'R])", text[i:])
            if m:
                i += len(m.group(0))
                continue
            i += 1
        if pending:
            yield pending[0], "".join(pending[1]), pending[2], pending[3]
            pending = None
    if pending:
        yield pending[0], "".join(pending[1]), pending[2], pending[3]


# Calls that only turn a literal into a string (QStringLiteral("…"), a file's own s("…")): the
# literal counts as an argument of the call around them.
WRAPPERS = {"QStringLiteral", "QString::fromUtf8", "QString::fromUtf16", "QLatin1String",
            "QString", "QStringView", "s", "src", "u", "S", "txt", "str"}
IDENT_TAIL = re.compile(r"[A-Za-z_][A-Za-z0-9_]*(?:::[A-Za-z_][A-Za-z0-9_]*)*$")


def call_of(text, start, end):
    """The name of the call a literal at text[start:end] is the first argument of, looking through
    WRAPPERS; None when it stands elsewhere (an entry of a table, a later argument)."""
    while True:
        i = start
        prefix = re.search(r"(?:u8|u|U|L)$", text[max(0, i - 2):i])
        if prefix and not re.match(r"[A-Za-z0-9_]", text[i - len(prefix.group(0)) - 1:i - len(prefix.group(0))] or " "):
            i -= len(prefix.group(0))
        k = i
        while k > 0 and text[k - 1].isspace():
            k -= 1
        if k == 0 or text[k - 1] != "(":
            return None
        j = k - 1
        while j > 0 and text[j - 1].isspace():
            j -= 1
        m = IDENT_TAIL.search(text[max(0, j - 200):j])
        if not m:
            return None
        name = m.group(0)
        if name not in WRAPPERS:
            return name
        close = end
        while close < len(text) and text[close].isspace():
            close += 1
        if close >= len(text) or text[close] != ")":
            return name
        start, end = j - len(name), close + 1


def sources(root=ROOT):
    """Yields (path relative to root, text) of every scanned source file."""
    for top in SCAN:
        for folder, _, files in os.walk(os.path.join(root, top)):
            for name in sorted(files):
                if not name.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(folder, name)
                rel = os.path.relpath(path, root).replace(os.sep, "/")
                if rel in SOURCE_ONLY_FILES:
                    continue
                with open(path, encoding="utf-8") as f:
                    yield rel, f.read()


def uses(root=ROOT):
    """Yields (path, line, text, call, line text) for each source text in the code: call is the
    function it is the first argument of (see call_of), or None."""
    for rel, text in sources(root):
        yield from uses_in(rel, text)


def uses_in(rel, text):
    """uses() of one file's text."""
    lines = text.split("\n")
    for line, value, start, end in literal_spans(text):
        if not CYRILLIC.search(value):
            continue
        here = lines[line - 1]
        before = lines[line - 2] if line > 1 else ""
        if MARK in here or MARK in before:
            continue
        yield rel, line, value, call_of(text, start, end), here + "\n" + before


def extract(root=ROOT):
    keys = set()
    for top in SCAN:
        for folder, _, files in os.walk(os.path.join(root, top)):
            for name in files:
                if not name.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(folder, name)
                rel = os.path.relpath(path, root).replace(os.sep, "/")
                if rel in SOURCE_ONLY_FILES:
                    continue
                with open(path, encoding="utf-8") as f:
                    text = f.read()
                lines = text.split("\n")
                for line, value in literals(text):
                    if not CYRILLIC.search(value):
                        continue
                    here = lines[line - 1]
                    before = lines[line - 2] if line > 1 else ""
                    if MARK in here or MARK in before:
                        continue
                    keys.add(value)
    return sorted(keys)


def main(argv):
    keys = extract()
    dumped = json.dumps(keys, ensure_ascii=False, indent=1) + "\n"
    if "--write" in argv:
        with open(KEYS_FILE, "w", encoding="utf-8") as f:
            f.write(dumped)
        return 0
    if "--check" in argv:
        try:
            with open(KEYS_FILE, encoding="utf-8") as f:
                stored = json.load(f)
        except (OSError, ValueError):
            stored = []
        missing = sorted(set(keys) - set(stored))
        stale = sorted(set(stored) - set(keys))
        for k in missing:
            print("not in assets/l10n/keys.json: " + json.dumps(k, ensure_ascii=False))
        for k in stale:
            print("no longer in the code: " + json.dumps(k, ensure_ascii=False))
        if missing or stale:
            print("run tools/l10n_keys.py --write, then translate the new keys in every table")
            return 1
        return 0
    sys.stdout.write(dumped)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
