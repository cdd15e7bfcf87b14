#!/usr/bin/env python3
"""Words that a translator can take in the wrong sense read in the sense the app means, on every
screen that shows them.

ROWS pins the translations of texts whose neighbour in a language means something narrower or
something else, each row (source, language, translation); CONTENT_ROWS does the same for a field
of the content in a language.

A source text is translated once, so a short text that two screens show reads alike on both: a
word that means one thing on one screen and another on the next («Хүч», an acid's strength and a
stimulus's) needs a text of its own on one of them, the word with its sense after " @" ("Хүч
@stimulus"), which Mongolian shows as the word alone. Which texts are shared is read from the
code: every source text of up to three words that two or more screens use. SHARED_FILE records
each of them with the screens it was read on, in every language, and found to mean one thing;
the check fails when the code shares a text the record does not hold, or on a screen it does not
name, until someone has read it there (`senses_test.py --probe TEXT` shows its translations beside
each screen's other texts that use the word) and either given the place a text of its own or
recorded the screen (`senses_test.py --write`).

  senses_test.py                 runs the check
  senses_test.py --write         records the shared texts as the code has them
  senses_test.py --probe [TEXT]  for each shared text (or TEXT), the screens whose own sentences
                                 in a language never use the text's translation where they use
                                 the word: where a reader is to look first
"""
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
    # the acid's strength beside the neuron's stimulus, whose hints say «intensidad», «intensité»,
    # «siła»
    ("Хүч", "es", "Fuerza"),
    ("Хүч", "pl", "Moc"),
    ("Хүч @stimulus", "es", "Intensidad"),
    ("Хүч @stimulus", "fr", "Intensité"),
    ("Хүч @stimulus", "pl", "Siła"),
    # the homeostasis lab's body heat beside the gas lab's heating; its strong shivering
    # («дрожь», «dreszcze», «frissons») beside the strong acid
    ("Дулаан @body", "ru", "Тепло"),
    ("Хүчтэй @shivering", "pl", "Silne"),
    ("Хүчтэй @shivering", "fr", "Forts"),
    # the threshold is one word in the nerve lab and the neuron lab
    ("Босгоос доош", "kk", "Табалдырықтан төмен"),
    ("Босгоос дээш", "kk", "Табалдырықтан жоғары"),
    ("Босгоос доош", "uz", "Bo‘sag‘adan past"),
    ("Босгоос дээш", "uz", "Bo‘sag‘adan yuqori"),
    # the virtual lab's beaker, the germination cups and the sorting game's tea cup (☕)
    ("Аяга", "fr", "Bécher"),
    ("Үрийн аяга", "en", "Cup"),
    ("Үрийн аяга", "fr", "Coupelle"),
    ("Цайны аяга", "fr", "Tasse"),
    ("Цайны аяга", "ru", "Чашка"),
    # the carbon cycle beside the blood's circulation
    ("Эргэлт", "en", "Cycle"),
    ("Эргэлт @blood", "en", "Circulation"),
    ("Эргэлт @blood", "ru", "Кровоток"),
    # the microscope's fine and coarse focus beside small and large molecules
    ("Жижиг @focus", "en", "Fine"),
    ("Том @focus", "en", "Coarse"),
    ("Жижиг @focus", "ru", "Микровинт"),
    # a reward badge beside an element's symbol; the kidney tubule's fluid beside the liquid
    # state; the lamp's brightness beside a vivid leaf colour; the homeostasis lab's actions
    # beside the exercise lab's activity
    ("Тэмдэг @badge", "en", "Badges"),
    ("Шингэн @tubule", "ru", "Жидкость"),
    # the homeostasis lab's humid air beside the microbe culture's moist agar
    ("Чийглэг", "en", "Humid"),
    ("Чийглэг @agar", "en", "Moist"),
    ("Тод @lamp", "en", "Brightness"),
    ("Тод @lamp", "de", "Helligkeit"),
    ("ҮЙЛДЭЛ @actions", "en", "ACTIONS"),
    # the tournament's button that opens the next match beside a lab's panel of views
    ("ХАРАХ", "ru", "ВИД"),
    ("ХАРАХ @open", "ru", "СМОТРЕТЬ"),
    ("ХАРАХ @open", "de", "ANSEHEN"),
    # the antibiotic discs' table head over each disc's verdict beside a lab's conclusion
    ("ДҮГНЭЛТ @verdict", "en", "RESULT"),
    ("ДҮГНЭЛТ @verdict", "de", "BEFUND"),
]

# A field of the content in a language: (file, record, path of the field, language, text).
CONTENT_ROWS = [
    # the gas graph's chalk lumps beside the atom's particles in the table of the same file
    ("activity_content.json", "act-types-plot-lines", ("chart", "series", 1, "label"), "en", "Lumps"),
    ("activity_content.json", "act-types-plot-lines", ("question", "options", 1), "en", "Lumps"),
    ("activity_content.json", "act-types-plot-lines", ("chart", "series", 1, "label"), "de", "Stücke"),
    ("activity_content.json", "act-types-plot-lines", ("question", "options", 1), "fr", "Morceaux"),
    ("activity_content.json", "act-types-plot-lines", ("chart", "series", 1, "label"), "ru", "Кусочки"),
    ("activity_content.json", "act-states-table-fill", ("header", 0), "en", "Particle"),
]

SHARED_FILE = os.path.join(ROOT, "tests", "app", "l10n", "shared_texts.json")
SENSE = " @"


def screen_of(path):
    """The screen a source file belongs to: a simulator, a lab or a feature folder, else the
    folder below app/ or platform/."""
    parts = path.split("/")
    if parts[:4] == ["app", "features", "simulators", "sims"] and len(parts) > 5:
        return "sims/" + parts[4]
    if parts[:3] == ["app", "features", "labs"] and len(parts) > 4:
        return "labs/" + parts[3]
    if parts[:2] == ["app", "features"] and len(parts) > 3:
        return parts[2]
    if parts[0] == "app":
        parts = parts[1:]
    return "/".join(parts[:2]) if len(parts) > 2 else parts[0]


def words_of(text):
    return text.split(SENSE)[0].split()


def shared_texts(uses):
    """{source text of up to three words: sorted screens} for those two or more screens use."""
    screens = {}
    for path, _, value, _, _ in uses:
        if len(words_of(value)) <= 3:
            screens.setdefault(value, set()).add(screen_of(path))
    return {text: sorted(s) for text, s in sorted(screens.items()) if len(s) > 1}


def record_problems(shared, recorded):
    problems = []
    for text, screens in shared.items():
        read = recorded.get(text)
        if read is None:
            problems.append("«%s» is shown by %s: read it in every language beside each of them; "
                            "give a screen whose sense differs a text of its own («%s @sense»), "
                            "then record the rest (senses_test.py --write)" % (
                                text, ", ".join(screens), text.split(SENSE)[0]))
        elif set(screens) - set(read):
            problems.append("«%s», read on %s, is now also shown by %s: read it there in every "
                            "language, then give it a text of its own or record it" % (
                                text, ", ".join(read), ", ".join(sorted(set(screens) - set(read)))))
    for text in sorted(set(recorded) - set(shared)):
        problems.append("«%s» is no longer shared by two screens: record the texts anew "
                        "(senses_test.py --write)" % text)
    for text in sorted(set(recorded) & set(shared)):
        if set(recorded[text]) - set(shared[text]):
            problems.append("«%s» is no longer shown by %s: record the texts anew" % (
                text, ", ".join(sorted(set(recorded[text]) - set(shared[text])))))
    return problems


def probe(shared, uses, tables, only=None):
    """Screens whose own longer texts use the word of a shared text but, in a language, never its
    translation, while another screen's do: the likeliest places of a second sense."""
    by_screen = {}
    for path, _, value, _, _ in uses:
        by_screen.setdefault(screen_of(path), set()).add(value)
    lines = []
    for text, screens in shared.items():
        if only is not None and text != only:
            continue
        word = re.sub(r"\{\d+\}", "", text.split(SENSE)[0]).strip().lower()
        if len(word) < 3:
            continue
        used = re.compile(r"(?<!\w)" + re.escape(word) + r"\w{0,3}(?!\w)", re.I)
        for lang, table in sorted(tables.items()):
            shown = table.get(text, "")
            stems = [w[:max(3, len(w) - 2)] for w in re.findall(r"\w{3,}", shown.lower())]
            if not stems or "|" in shown:
                continue
            verdict = {}
            for screen in screens:
                near = [k for k in by_screen[screen] if k != text and len(k) > len(text) + 3 and used.search(k)]
                if near:
                    verdict[screen] = any(st in table.get(k, "").lower() for k in near for st in stems)
            if any(verdict.values()) and not all(verdict.values()):
                lines.append("%s «%s» = «%s»: not so in %s" % (
                    lang, text, shown, ", ".join(s for s, ok in sorted(verdict.items()) if not ok)))
    return lines


def content_value(lang, file, record, path):
    with open(os.path.join(ROOT, "assets", "data", lang, file), encoding="utf-8") as f:
        value = json.load(f)[record]
    for step in path:
        value = value[step]
    return value


def load_tables(langs):
    tables = {}
    for lang in langs:
        with open(os.path.join(ROOT, "assets", "l10n", f"ui_{lang}.json"), encoding="utf-8") as f:
            tables[lang] = json.load(f)
    return tables


def main(argv):
    uses = list(l10n_keys.uses())
    shared = shared_texts(uses)
    if "--write" in argv:
        with open(SHARED_FILE, "w", encoding="utf-8") as f:
            f.write(json.dumps(shared, ensure_ascii=False, indent=1) + "\n")
        return 0
    if "--probe" in argv:
        rest = argv[argv.index("--probe") + 1:]
        langs = ["ru", "kk", "uz", "ky", "en", "de", "fr", "es", "pl", "sv"]
        for line in probe(shared, uses, load_tables(langs), rest[0] if rest else None):
            print(line)
        return 0
    tables = load_tables(sorted({lang for _, lang, _ in ROWS}))
    problems = []
    for source, lang, expected in ROWS:
        got = tables[lang].get(source)
        if got != expected:
            problems.append(f"{lang}: «{source}» reads {got!r}, meant {expected!r}")
    for file, record, path, lang, expected in CONTENT_ROWS:
        got = content_value(lang, file, record, path)
        if got != expected:
            problems.append(f"{lang}: {file} {record} {path} reads {got!r}, meant {expected!r}")
    try:
        with open(SHARED_FILE, encoding="utf-8") as f:
            recorded = json.load(f)
    except (OSError, ValueError):
        recorded = {}
    problems += record_problems(shared, recorded)
    for p in problems:
        print(p)
    if problems:
        return 1
    print(f"{len(ROWS) + len(CONTENT_ROWS)} senses read right; {len(shared)} short texts shared "
          f"by two or more screens, each read on its screens")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
