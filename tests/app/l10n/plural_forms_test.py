#!/usr/bin/env python3
"""Count texts in every language: each is shown at 0, 1, 2, 5 and 21 as trCount shows it, and
reads its language's form for the count, never a raw "|".

  plural_forms_test.py LANG     the count texts of one table
  plural_forms_test.py --calls  the texts with count forms reach the screen through a count call
  plural_forms_test.py          both, for every language (the ctest case)

A count text is a literal passed first to a count call (trCount, bioTextCount, gcTextCount, any
call whose name ends in "Count"), a literal on a line marked `l10n: count` (a table whose entries
reach such a call), or a key whose translation lists forms split by "|" in any table.
"""
import json
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
sys.path.insert(0, os.path.join(ROOT, "tools"))
import l10n_keys  # noqa: E402

LANGS = ("ru", "kk", "uz", "ky", "en", "de", "fr", "es", "pl", "sv")
COUNTS = (0, 1, 2, 5, 21)
COUNT_MARK = "l10n: count"

# The forms each language lists, in trCount's order; the others keep one form.
FORMS = {"en": ("one", "other"), "de": ("one", "other"), "es": ("one", "other"),
         "sv": ("one", "other"), "fr": ("one", "other"),
         "ru": ("one", "few", "many"), "pl": ("one", "few", "many")}

# Nouns that read the same for every count in a language (German "Kaninchen", Swedish "barn"):
# one form is right there. Keyed by language, then source text.
INVARIANT = {
    "de": {"{0} туулай", "{0} унага", "{0} үр", "{0} / {1} тэмдэг", "{0} · {1} тоглогч",
           "{0} тоглогч · үзэх"},
    "sv": {"{0} унага", "{0} хүүхэд", "{0} · {1} тоглогч", "{0} тоглогч · үзэх",
           "Буруу байна. Дахин оролдоно уу. ({0} оролдлого үлдлээ)",
           "Зорилго {0} / 100 · {1} оноо дутуу"},
}

# Unit symbols after a count read the same for every count ("5 min", "через 2 ч", "1 pkt").
UNITS = {"min", "h", "j", "d", "s", "pkt", "мин", "ч", "с"}

def category(lang, n):
    """The CLDR plural category of a whole number n in the language."""
    n = abs(n)
    last, last_two = n % 10, n % 100
    few = 2 <= last <= 4 and not 12 <= last_two <= 14
    if lang == "ru":
        return "one" if last == 1 and last_two != 11 else "few" if few else "many"
    if lang == "pl":
        return "one" if n == 1 else "few" if few else "many"
    if lang == "fr":
        return "one" if n <= 1 else "other"
    if lang in FORMS:
        return "one" if n == 1 else "other"
    return "other"


def count_texts(uses, tables):
    """The count texts: from the calls and marks of the code and the forms of the tables."""
    found = set()
    for _, _, value, call, context in uses:
        if (call or "").lower().endswith("count") or COUNT_MARK in context:
            found.add(value)
    for table in tables.values():
        for key, value in table.items():
            if isinstance(value, str) and "|" in value and "|" not in key:
                found.add(key)
    return found


def call_problems(uses, tables):
    """Texts whose translation has count forms but which reach the screen another way: trArgs
    would show the raw "form|form"."""
    with_forms = count_texts([], tables)
    problems = []
    for path, line, value, call, context in uses:
        if value not in with_forms:
            continue
        if (call or "").lower().endswith("count") or COUNT_MARK in context:
            continue
        how = "through %s" % call if call else "outside a call, without the mark `%s`" % COUNT_MARK
        problems.append("%s:%d: the count text %s is passed %s, not a count call" % (
            path, line, json.dumps(value, ensure_ascii=False), how))
    return problems


def _label_form(value):
    """Whether a single form reads right for any count: the count stands where no word follows
    it ("Тем: {0}", "Total {0}") or before an abbreviation ("{0} сек."). With more placeholders
    any of them may be the count ("{0} / {1} заданий")."""
    for m in re.finditer(r"\{\d+\}", value):
        rest = value[m.end():]
        word = re.match(r"\s*([^\W\d_]+)(\.?)", rest)
        if word and not word.group(2) and word.group(1) not in UNITS:
            return False
    return True


def shown(value, n):
    return value.replace("{0}", str(n))


def form_problems(lang, key, value):
    """What is wrong with a count text's translation in a language, as texts."""
    if not isinstance(value, str):
        return ["not a text"]
    names = FORMS.get(lang, ("other",))
    forms = value.split("|")
    problems = []
    if len(forms) not in (1, len(names)):
        return ["%d forms, the language has %d" % (len(forms), len(names))]
    if len(forms) == 1 and len(names) > 1 and not _label_form(value) \
            and key not in INVARIANT.get(lang, set()):
        problems.append("one form for every count, the language has %d (%s)" % (
            len(names), ", ".join(names)))
    for n in COUNTS:
        form = forms[names.index(category(lang, n))] if len(forms) > 1 else forms[0]
        text = shown(form, n)
        if "|" in text:
            problems.append("at %d reads the raw %s" % (n, text))
        if "{0}" in key and str(n) not in text:
            problems.append("at %d the count is missing: %s" % (n, text))
    return problems


def load_tables():
    tables = {}
    for lang in LANGS:
        with open(os.path.join(ROOT, "assets", "l10n", "ui_%s.json" % lang), encoding="utf-8") as f:
            tables[lang] = json.load(f)
    return tables


def main(argv):
    tables = load_tables()
    uses = list(l10n_keys.uses())
    problems = []
    langs = [a for a in argv if a in LANGS]
    if "--calls" in argv or not langs:
        problems += call_problems(uses, tables)
    if not langs and "--calls" not in argv:
        langs = list(LANGS)
    texts = count_texts(uses, tables)
    for lang in langs:
        for key in sorted(texts):
            if key not in tables[lang]:
                continue  # the table check reports missing keys
            for p in form_problems(lang, key, tables[lang][key]):
                problems.append("%s: %s → %s: %s" % (lang, json.dumps(key, ensure_ascii=False),
                                                    json.dumps(tables[lang][key], ensure_ascii=False), p))
    for p in problems:
        print(p)
    if problems:
        print("%d problems" % len(problems))
        return 1
    print("%d count texts read right" % len(texts))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
