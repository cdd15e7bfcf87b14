#!/usr/bin/env python3
"""Checks the translation tables against the texts the code passes to tr().

  check_tables.py                      the key list against the code, then every table
  check_tables.py --table F --lang C   one table file against keys.json (translators at work)
  ... --generated                      the same against keys_generated.json
  ... --same F                         F: a JSON list of keys whose value may equal the key

Each table must hold exactly the extracted keys, and each value must keep its key's placeholders,
emoji and line breaks, keep upper case, not be empty, use the language's script, write
decimals with the language's separator (a point in English, a comma in the others), cite no page
of a book the app does not ship nor quote one (nor may a source text) and quote with the language's own
quotation marks. The catalogue's translation sources (tools/content_l10n/<code>.json) are held to
the quotation marks and the decimals too.

No text, source or translation, of the tables or of the catalogue, writes a decimal number into
its words: the number comes in through a placeholder the code fills in the reader's language
(numText), so a text reads like the readouts beside it in every language. A catalogue text carries
its number as a number mark, "{=0.5}", which the catalogue reader writes in the reader's language
(fillNumberMarks); a translation keeps its source's marks, each written as the reader reads it.
"""
import json
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
sys.path.insert(0, os.path.join(ROOT, "tools"))
import l10n_keys  # noqa: E402
import uz_marks  # noqa: E402

LANGS = ("ru", "kk", "uz", "ky", "en", "de", "fr", "es", "pl", "sv")
LATIN = {"uz", "en", "de", "fr", "es", "pl", "sv"}
# Kazakh and Kyrgyz Cyrillic have Ө and Ү; Russian has neither.
NO_MN_LETTERS = {"ru"} | LATIN

PLACEHOLDER = re.compile(r"\{\d+\}")
EMOJI = re.compile("[\U0001F000-\U0001FAFF\u2600-\u27BF\u2B00-\u2BFF]")
CYRILLIC = re.compile("[\u0400-\u04FF]")
MN_ONLY = re.compile("[өӨүҮ]")
# A decimal comma: digits, a comma, digits, not a run of locants ("1,2-di…", "2,2,4-…"). A case
# ending or a word after a hyphen ("0,5-аас", "5,6-ға", "98,5-prozentig") follows a decimal: a
# locant is followed by a name, longer than an ending.
DECIMAL_COMMA = re.compile(r"(?<![\d,])\d+,\d+(?:(?=[-\u2010\u2011](?:(?!di|ди|Di)[^\W\d_]{1,3}"
                           r"(?![^\W\d_])|pro[cz]ent))|(?![\d,]*[-\u2010\u2011]))")
# A decimal point: digits, a point, digits, not a chain of them (a version "1.2.3", a date
# "30.06.2026"); a point that ends the sentence after it ("…, pH 3.5.") is no chain.
DECIMAL_POINT = re.compile(r"(?<![\d.])\d+\.\d+(?!\.?\d)")
# A page of a book the app does not ship ("p. 389", "S. {0}", "97–98 хууд.", "{0}-бет"): the
# learner can open nothing there. Per language its abbreviations before or after the number.
_NUM = r"(?:\d|\{\d+\})"
PAGE_REFERENCE = {
    "mn": re.compile(r"(?<!\w)х\.\s?" + _NUM + r"|\d\s*хууд(?:\.|ас)"),
    "en": re.compile(r"(?<!\w)pp?\.\s?" + _NUM),
    "fr": re.compile(r"(?<!\w)pp?\.\s?" + _NUM),
    "es": re.compile(r"(?<!\w)(?:pp?|págs?)\.\s?" + _NUM),
    "de": re.compile(r"(?<!\w)S\.\s?" + _NUM),
    "ru": re.compile(r"(?<!\w)(?:с|стр)\.\s?" + _NUM),
    "pl": re.compile(r"(?<!\w)(?:s|str)\.\s?" + _NUM),
    "sv": re.compile(r"(?<!\w)(?:s|sid)\.\s?" + _NUM),
    "kk": re.compile(_NUM + r"-(?:б\.|бет)"),
    "ky": re.compile(_NUM + r"-(?:б\.|бет)"),
    "uz": re.compile(_NUM + r"-(?:b\.|bet)"),
}
# A book quoted as saying something (ном «C₅-аас эхлэн шингэн» гэдэг, "the textbook says"): a
# claim the learner is sent to a book the app does not ship for. Said of books in general
# ("textbooks simplify it") it is no reference.
BOOK_QUOTE = {
    "mn": re.compile(r"(?<!\w)(?:ном|сурах бичиг)\w*\s*«"),
    "en": re.compile(r"(?i)\bthe (?:text)?book (?:says|writes|states|calls)\b"),
}
# English writes a decimal point; the other languages a comma (platform::ui::usesDecimalComma).
POINT_LANGS = {"en"}
LETTERS = re.compile(r"[^\W\d_]")

# Words that are the same in a Cyrillic-script language as in Mongolian (азот, хлорид, Финал):
# per language, the keys whose value may equal the key.
SAME_FILE = os.path.join(ROOT, "assets", "l10n", "same_as_source.json")
CYRILLIC_LANGS = {"ru", "kk", "ky"}


# Names the code composes at run time (kept by a C++ test, see generated_keys_test.cpp).
GENERATED_FILE = os.path.join(ROOT, "assets", "l10n", "keys_generated.json")


def _counts(pattern, text):
    found = {}
    for m in pattern.findall(text):
        found[m] = found.get(m, 0) + 1
    return found


# How many forms a count text has in each language (trCount picks one by the count); a value with
# forms lists them split by "|". Languages not listed keep one form.
PLURAL_FORMS = {"en": 2, "de": 2, "fr": 2, "es": 2, "sv": 2, "ru": 3, "pl": 3}


# Each language's own quotation marks, opening and closing; the others write «…». Single angle
# quotes (‹ ›) are a "next" sign in buttons, not quotation marks, and are left alone.
OWN_QUOTES = {"en": ("“", "”"), "de": ("„", "“"), "pl": ("„", "”"), "sv": ("”", "”")}
GUILLEMETS = ("«", "»")
QUOTE_MARKS = set("«»“”„")


def quote_problems(lang, value):
    """The quotation-mark problems of one text: marks of another language, or a mark left open."""
    opening, closing = OWN_QUOTES.get(lang, GUILLEMETS)
    foreign = sorted(set(c for c in value if c in QUOTE_MARKS) - {opening, closing})
    if foreign:
        return ["quotation marks %s, the language writes %s…%s" % ("".join(foreign), opening, closing)]
    if opening == closing:
        balanced = value.count(opening) % 2 == 0
    else:
        depth = 0
        for c in value:
            if c == opening:
                depth += 1
            elif c == closing:
                depth -= 1
                if depth < 0:
                    break
        balanced = depth == 0
    return [] if balanced else ["quotation marks not paired"]


def check_value(lang, key, value, same=frozenset()):
    """Returns the problems of one entry as texts; `same` holds the keys that may stay as they are."""
    if isinstance(value, str) and "|" in value and "|" not in key:
        forms = value.split("|")
        if len(forms) != PLURAL_FORMS.get(lang, 1):
            return ["%d count forms, the language has %d" % (len(forms), PLURAL_FORMS.get(lang, 1))]
        problems = []
        for form in forms:
            for p in check_value(lang, key, form, same):
                if p not in problems:
                    problems.append(p)
        return problems
    problems = []
    if not isinstance(value, str) or not value.strip():
        return ["empty value"]
    if _counts(PLACEHOLDER, key) != _counts(PLACEHOLDER, value):
        problems.append("placeholders differ")
    if _counts(EMOJI, key) != _counts(EMOJI, value):
        problems.append("emoji differ")
    if key.count("\n") != value.count("\n"):
        problems.append("line breaks differ")
    letters = LETTERS.findall(key)
    if len(letters) > 1 and key == key.upper() and value != value.upper():
        problems.append("source is upper case")
    if value == key and not (lang in CYRILLIC_LANGS and key in same):
        problems.append("left in Mongolian")
    if lang in LATIN and CYRILLIC.search(value):
        problems.append("Cyrillic letters in a Latin-script language")
    if lang in NO_MN_LETTERS and MN_ONLY.search(value):
        problems.append("Mongolian letters ө/ү")
    problems += decimal_problems(lang, value)
    problems += page_problems(lang, value)
    problems += quote_problems(lang, value)
    problems += mark_problems(lang, value)
    problems += unit_problems(lang, value)
    return problems


# Millilitres are "ml" in every language written in Latin letters, as most of the app has them.
MILLILITRES_OTHERWISE = re.compile(r"(?<![A-Za-z])mL(?![A-Za-z])")


def unit_problems(lang, value):
    """A unit spelt otherwise than the app spells it."""
    if lang in LATIN and MILLILITRES_OTHERWISE.search(value):
        return ["millilitres written mL, the app writes ml"]
    return []


def mark_problems(lang, value):
    """Uzbek writes o‘ and g‘ with ‘ (U+2018) and the tutuq with ’ (U+2019), never ʻ, ʼ, ' or `."""
    if lang == "uz" and uz_marks.normalised(value) != value:
        return ["o‘, g‘ or the tutuq written with another mark (tools/uz_marks.py)"]
    return []


def page_problems(lang, value):
    """A page of, or a quotation from, a book the app does not ship."""
    if PAGE_REFERENCE[lang].search(value):
        return ["a page of a book the app does not ship"]
    if lang in BOOK_QUOTE and BOOK_QUOTE[lang].search(value):
        return ["a book the app does not ship quoted"]
    return []


def decimal_problems(lang, value):
    """A decimal written with another language's separator."""
    if lang in POINT_LANGS and DECIMAL_COMMA.search(value):
        return ["decimal comma, the language writes a point"]
    if lang not in POINT_LANGS and DECIMAL_POINT.search(value):
        return ["decimal point, the language writes a comma"]
    return []


# A number mark of a catalogue text: digits, a point and decimals, filled in the reader's language
# by the catalogue reader (fillNumberMarks); "{=" that opens anything else is shown as it stands.
NUMBER_MARK = re.compile(r"\{=\d+(?:\.\d+)?\}")
MARK_OPENING = "{="


def without_number_marks(text):
    """The text with its number marks taken out, for the rules on numbers written into it."""
    return NUMBER_MARK.sub("{n}", text)


def number_mark_problems(key, value):
    """A translation's number marks against its source's: the same marks, each one readable."""
    problems = []
    for text, whose in ((key, "the source"), (value, "the text")):
        broken = without_number_marks(text).count(MARK_OPENING)
        if broken:
            problems.append("%d number mark%s in %s the app cannot read (write {=0.5})" % (
                broken, "" if broken == 1 else "s", whose))
    if _counts(NUMBER_MARK, key) != _counts(NUMBER_MARK, value):
        problems.append("number marks differ")
    return problems


# A name with a number after a hyphen ("нейлон-6,6", "nylon-6,6") is no decimal.
NAMED_NUMBER = re.compile(r"(?<=[^\W\d_]-)\d+[.,]\d+")


def written_decimals(text):
    """The decimal numbers written into a text, with either separator: not locants ("1,2-di…"),
    chains ("1.2.3", "30.06.2026") or the number of a name ("нейлон-6,6")."""
    named = {m.start() for m in NAMED_NUMBER.finditer(text)}
    found = []
    for pattern in (DECIMAL_POINT, DECIMAL_COMMA):
        found += [(m.start(), m.group()) for m in pattern.finditer(text) if m.start() not in named]
    return [number for _, number in sorted(found)]


def written_decimal_problems(value):
    """A decimal number written into a text instead of coming in through a placeholder."""
    numbers = written_decimals(value)
    if numbers:
        return ["a decimal written into the text (%s), not filled in the reader's language"
                % ", ".join(numbers)]
    return []


def check_table(lang, table, keys, same=frozenset()):
    problems = []
    if not isinstance(table, dict):
        return ["%s: not a JSON object" % lang]
    for key in keys:
        if key not in table:
            problems.append("%s: missing %s" % (lang, json.dumps(key, ensure_ascii=False)))
    for key, value in table.items():
        if key not in keys:
            problems.append("%s: stale %s" % (lang, json.dumps(key, ensure_ascii=False)))
            continue
        for p in check_value(lang, key, value, same) + written_decimal_problems(
                value if isinstance(value, str) else ""):
            problems.append("%s: %s: %s → %s" % (lang, p, json.dumps(key, ensure_ascii=False),
                                                json.dumps(value, ensure_ascii=False)))
    return problems


def load(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


CATALOGUE_SOURCES = os.path.join(ROOT, "tools", "content_l10n")


def check_catalogue_quotes(lang, source):
    """The quotation marks and decimals of one language's catalogue translations
    ({section: {text: value}}); a translation may write no decimal number into its words (the
    Mongolian texts are read once, by catalogue_source_problems), only its source's number marks."""
    problems = []
    for section, texts in source.items():
        for key, value in texts.items():
            words = without_number_marks(value)
            for p in (quote_problems(lang, value) + decimal_problems(lang, words)
                      + mark_problems(lang, value) + unit_problems(lang, value)
                      + written_decimal_problems(words) + number_mark_problems(key, value)):
                problems.append("%s: catalogue %s: %s: %s → %s" % (
                    lang, section, p, json.dumps(key, ensure_ascii=False),
                    json.dumps(value, ensure_ascii=False)))
    return problems


def catalogue_source_problems(sources):
    """The Mongolian catalogue texts of every language's source that write a decimal number
    instead of a number mark."""
    texts = sorted({(section, key) for source in sources for section, t in source.items() for key in t})
    return ["source: catalogue %s: %s: %s" % (section, p, json.dumps(key, ensure_ascii=False))
            for section, key in texts for p in written_decimal_problems(without_number_marks(key))]


def main(argv):
    problems = []
    if "--table" in argv:
        path = argv[argv.index("--table") + 1]
        lang = argv[argv.index("--lang") + 1]
        keys = set(load(l10n_keys.KEYS_FILE))
        if "--generated" in argv:
            keys = set(load(GENERATED_FILE))
        same = frozenset(load(argv[argv.index("--same") + 1])) if "--same" in argv else frozenset()
        problems = check_table(lang, load(path), keys, same)
    else:
        code = l10n_keys.extract()
        stored = load(l10n_keys.KEYS_FILE)
        if code != stored:
            missing = sorted(set(code) - set(stored))
            stale = sorted(set(stored) - set(code))
            problems += ["keys.json lacks %s" % json.dumps(k, ensure_ascii=False) for k in missing]
            problems += ["keys.json still has %s" % json.dumps(k, ensure_ascii=False) for k in stale]
        keys = set(code) | set(load(GENERATED_FILE))
        problems += ["source: %s: %s" % (page_problems("mn", k)[0], json.dumps(k, ensure_ascii=False))
                     for k in sorted(keys) if page_problems("mn", k)]
        problems += ["source: %s: %s" % (p, json.dumps(k, ensure_ascii=False))
                     for k in sorted(keys) for p in written_decimal_problems(k)]
        same_by_lang = load(SAME_FILE)
        catalogues = []
        for lang in LANGS:
            path = os.path.join(ROOT, "assets", "l10n", "ui_%s.json" % lang)
            try:
                table = load(path)
            except (OSError, ValueError) as e:
                problems.append("%s: %s" % (lang, e))
                continue
            same = frozenset(same_by_lang.get(lang, []))
            problems += ["%s: same_as_source.json lists a key the code lacks: %s" % (
                lang, json.dumps(k, ensure_ascii=False)) for k in sorted(same - keys)]
            problems += check_table(lang, table, keys, same)
            source = os.path.join(CATALOGUE_SOURCES, "%s.json" % lang)
            if os.path.exists(source):
                catalogues.append(load(source))
                problems += check_catalogue_quotes(lang, catalogues[-1])
        problems += catalogue_source_problems(catalogues)
    for p in problems:
        print(p)
    if problems:
        print("%d problems. New texts: run tools/l10n_keys.py --write and translate the new keys "
              "in every assets/l10n/ui_<code>.json." % len(problems))
        return 1
    print("translation tables complete")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
