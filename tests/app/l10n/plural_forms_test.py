#!/usr/bin/env python3
"""Count texts in every language: each is shown at 0, 1, 2, 5 and 21 as trCount shows it, and
reads its language's form for the count, never a raw "|".

  plural_forms_test.py LANG     the count texts of one table
  plural_forms_test.py --calls  the texts with count forms reach the screen through a count call,
                                and the app's texts that count things are count texts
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
    "de": {"уралдаан",  # das Rennen, die Rennen
           "{0} туулай", "{0} унага", "{0} үр", "{0} / {1} тэмдэг", "{0} · {1} тоглогч",
           "{0} тоглогч · үзэх", "{0} · {1} ХҮН НЭГ LOBBY", "{0} тоглогч · {1}/{2} дууссан",
           "{0} халбага элсэн чихэр",
           # "-mal" after the count
           "Задардаггүй бодис түвшин дамжих бүрд төвлөрнө: {0} хялганаас {1} дахин их."},
    # "choix": the same word for one and more; "fois", the same for one time and more
    "fr": {"Өрсөлдөгч: {0} товшилт", "{0} удаа", "Дахиад {0} удаа хэмж", "Сэгсэрсэн: {0} удаа",
           "Задардаггүй бодис түвшин дамжих бүрд төвлөрнө: {0} хялганаас {1} дахин их."},
    "sv": {"{0} унага", "{0} хүүхэд", "{0} · {1} тоглогч", "{0} тоглогч · үзэх",
           "Буруу байна. Дахин оролдоно уу. ({0} оролдлого үлдлээ)",
           "Зорилго {0} / 100 · {1} оноо дутуу",
           # "djur", "år", "dygn", "slag", "prov": neuter nouns, one form in the plural too
           "{0}/{1} дээжийг зөв таньлаа",
           "1\u00a0дүрс = {0}\u00a0мал",
           "{0} Гарсан цохилт {1} байсан — дахин тоолоод үз.",
           "{0} ЖИЛИЙН ДАРАА",
           "{0} ЖИЛИЙН ДАРАА · {1} МАЛ",
           "{0} жил",
           "{0}/{1}\u00a0жил — үргэлжлүүл.",
           "{0}\u00a0жил явуулах",
           "{0}\u00a0мал",
           "«{0}», {1}\u00a0мал, {2}\u00a0жил: А хагасын нөмрөг {3}, Б хагасынх {4}, үндэс дунджаар {5}, намрын тарга {6}. {7}",
           "Зун: {0}\u00a0мал ургасан өвсний {1}-ийг идэж байна — {2}.",
           "Хоосон — төлөвлөгөө сонгоод «{0}\u00a0жил явуулах».",
           "Цуу · {0} хоног",
           "Чи {0} тоолсон, {1} цохилт байв — дахин тоол.",
           "Өвөл: {0}\u00a0мал хорогдлоо.",
           "{0}\u00a0мал зуны өвсний {1}-ийг идэв — {2}.",
           "Зудад {0}\u00a0мал хорогдож, хавар төл +{1}.",
           "Өвөлд {0}\u00a0мал хорогдож, хавар төл +{1}.",
           "өмнөх тоондоо {0} жилийн дараа хүрнэ",
           "{0} · {1} ХҮН НЭГ LOBBY", "{0} тоглогч · {1}/{2} дууссан", "Өрсөлдөгч: {0} товшилт",
           "{0} нөхцөл ялгаатай — аль нь нөлөөлснийг мэдэх боломжгүй",
           "{0} нөхцөл ялгаатай — {1} сонго.", "{0} нөхцөл өөр",
           # "poäng", "prov": one form in the plural too
           "{0} ОНОО ДУТУУ", "Мини шалгалт {0} удаа", "≈{0} ЭЕШ оноо", "Өмнөхөөс {0}{1} оноо",
           # "par"; "poäng", "lopp", "prov" beside a number
           "оноо", "уралдаан", "шалгалт", "мини",
           "{0} хос", "{0} хос хромосом", "{0} хос хромосомтой бол"},
    # "ударов было {1}", "uderzeń było {1}": the count after its noun, as a label
    "ru": {"{0} Гарсан цохилт {1} байсан — дахин тоолоод үз."},
    "pl": {"{0} Гарсан цохилт {1} байсан — дахин тоолоод үз."},
}

# Unit symbols after a count read the same for every count ("5 min", "через 2 ч", "1 pkt", "1 p").
UNITS = {"min", "h", "j", "d", "s", "pkt", "p", "мин", "ч", "с"}

# In the app, a text whose English translation writes a count before one of these nouns
# ("{0} beetles") counts things: shown through trArgs it reads "1 beetles" and «1 жуков».
COUNTED_NOUNS = {
    "animals", "beetles", "bushes", "cells", "chromosomes", "concentrations", "cones", "days",
    "differences", "drops", "electrons", "foods", "gametes", "generations", "moths", "neurons",
    "people", "pikas", "pupils", "quadrats", "samples", "seeds", "temperatures", "weeks", "years",
    "beats", "characters",
    "colours", "conditions", "groups", "minutes", "parts", "players", "questions", "spoons",
    "squares", "stars", "taps", "tasks", "topics", "wins",
    "exams", "kinds", "molecules", "offspring", "pairs", "points", "pts", "times", "traps", "units",
    "young", "activities",
}
# Words that may stand between a count and its noun ("{0} chromosome pairs", "{0} more times").
COUNT_MODIFIERS = {"new", "more", "different", "mini", "pitfall", "chromosome", "glucose", "fat",
                   "exam"}
COUNTED_IN = "app/"
# Such texts whose number before the noun is no count of whole things.
NOT_COUNTS = {
    "{0} {1} зөвхөн {2} гамет өгнө — {3} бүрийн шинж шалгаж буй бодгалийн гаметыг харуулна.",  # a genotype
    "{0} лонхонцор хариулж",  # the names of cones
    "{0} лонхонцор сул хариулж",
    "{0} лонхонцор хүчтэй, {1} нь сул хариулж",
    "{0} лонхонцор ажиллахгүй: тархи зөвхөн {1}, хөх лонхонцрын хариугаар өнгө ялгана — улаан, шар, "
    "ногоон гэрэл зөвхөн тод бүдгээрээ ялгагдана.",
    "Хоёр эс үүснэ: {0} хромосомтой. Хромосом бүр хоёр хроматидтай.",  # a list of counts
    "Дөрвөн эс: {0} хромосомтой — {1} ба {2} гамет гарлаа.",  # a list of counts
    "Сар шувууны оргил оготныхоос {0} жил хоцорлоо: хоол элбэгшсэний дараа махчин олширдог.",  # a decimal
    "Албан ёсны шалгалт биш. {0}–{1} оны ЭЕШ-ийн бүтцээр бэлдсэн бэлтгэл.",  # years
    "Гарц оновчтойгоос {0} нэгжээр их — үнэтэй нөхцөл.",  # a decimal
    "Гарц оновчтойгоос {0} нэгжээр бага.",  # a decimal
    "Нэг долгион {0} с: 60 ÷ {1} = {2} удаа",  # a decimal
    "Тайван: {0} л/мин, дасгалын дараа: {1} л/мин — {2} дахин их. Дасгалын дараа амьсгал түргэн, гүн болдог.",  # a ratio, a decimal
    "Ачаанаас {0} дахин их",  # a ratio, a decimal
    "хавар төл +{0}",  # the count after its label
    "35 °C-д хамгийн их хий ялгарав. 60 °C-д {1} минутын дараа зогсов, 4 °C-д бараг гарсангүй — "
    "хөрөнгө мөөгийн энзим бүлээнд хамгийн хурдан ажиллана.",  # a decimal
    "5-аар бүлэг",  # groups of five: a size, no count of groups
    # axis titles and captions over lists of numbers: the things in general
    "жил", "өдөр", "хромосом", "лонхонцор",
    "хоног",  # the unit alone; a number of days goes through «{0} хоног»
    "янз",  # after a box where the learner types the number
}
# Count texts still shown through trArgs, to be given their forms; a text mended is taken off.
OPEN_COUNTS = set()
_COUNT = re.compile(r"\{\d\}")
_WORD = re.compile(r"[\s\u00a0]+([A-Za-z]+)(\(s\))?(?![A-Za-z])")


def counted_in_english(english):
    """Whether an English translation writes a count before a counted noun, or before a noun
    with a plural ending in brackets ("{0} electron(s)", a form for every count)."""
    if not isinstance(english, str):
        return False
    for m in _COUNT.finditer(english):
        at = m.end()
        for _ in range(3):
            word = _WORD.match(english, at)
            if not word:
                break
            at = word.end()
            if english.startswith("/", at):  # a rate: "{0} beats/min"
                break
            if word.group(2) or word.group(1).lower() in COUNTED_NOUNS:
                return True
            if word.group(1).lower() not in COUNT_MODIFIERS:
                break
    return False


_LEAD = re.compile(r"([a-z]+)(?![A-Za-z])")


def counted_after_number(english):
    """Whether an English translation starts with a counted noun in lower case: the text goes
    beside a number the screen draws apart ("days in a row!" under a big 5), so it is that
    number's noun and needs its form ("1 days in a row!" otherwise)."""
    if not isinstance(english, str):
        return False
    at = 0
    for _ in range(3):
        word = _LEAD.match(english, at)
        if not word:
            return False
        if word.group(1) in COUNTED_NOUNS:
            return True
        if word.group(1) not in COUNT_MODIFIERS:
            return False
        at = word.end()
        while at < len(english) and english[at] in " \u00a0":
            at += 1
    return False


def uncounted_problems(uses, tables):
    """Texts that count things but reach the screen through a call with no count."""
    counted = count_texts(uses, tables)
    problems, seen = [], set()
    for path, line, value, call, _ in uses:
        if not path.startswith(COUNTED_IN) or value in counted or value in NOT_COUNTS:
            continue
        english = tables.get("en", {}).get(value)
        if not counted_in_english(english) and not counted_after_number(english):
            continue
        if value in OPEN_COUNTS:
            seen.add(value)
            continue
        problems.append("%s:%d: %s counts things but goes through %s, not a count call" % (
            path, line, json.dumps(value, ensure_ascii=False), call or "no call"))
    problems += ["%s is no longer an open count text: take it off OPEN_COUNTS" % json.dumps(
        v, ensure_ascii=False) for v in sorted(OPEN_COUNTS - seen)]
    return problems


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


def _label_form(value, english=None):
    """Whether a single form reads right for any count: the count stands where no word follows
    it ("Тем: {0}", "Total {0}") or before an abbreviation ("{0} сек."). With more placeholders
    any of them may be the count ("{0} / {1} заданий"). A text with none whose English has forms
    is the noun a screen writes beside its number ("days in a row" under a big 5): it needs every
    form too."""
    if not re.search(r"\{\d+\}", value):
        return not (isinstance(english, str) and "|" in english)
    for m in re.finditer(r"\{\d+\}", value):
        rest = value[m.end():]
        word = re.match(r"\s*([^\W\d_]+)(\.?)", rest)
        if word and not word.group(2) and word.group(1) not in UNITS:
            return False
    return True


def shown(value, n):
    return value.replace("{0}", str(n))


def form_problems(lang, key, value, english=None):
    """What is wrong with a count text's translation in a language, as texts."""
    if not isinstance(value, str):
        return ["not a text"]
    names = FORMS.get(lang, ("other",))
    forms = value.split("|")
    problems = []
    if len(forms) not in (1, len(names)):
        return ["%d forms, the language has %d" % (len(forms), len(names))]
    if len(forms) == 1 and len(names) > 1 and not _label_form(value, english) \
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
        problems += uncounted_problems(uses, tables)
    if not langs and "--calls" not in argv:
        langs = list(LANGS)
    texts = count_texts(uses, tables)
    for lang in langs:
        for key in sorted(texts):
            if key not in tables[lang]:
                continue  # the table check reports missing keys
            for p in form_problems(lang, key, tables[lang][key], tables["en"].get(key)):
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
