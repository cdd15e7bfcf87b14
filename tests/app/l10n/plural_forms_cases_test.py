#!/usr/bin/env python3
"""Cases of the count-text check: which calls may show a text with forms, and which single forms
read right for every count."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import plural_forms_test as pf  # noqa: E402
import l10n_keys  # noqa: E402

TABLES = {"en": {"{0} од": "{0} star|{0} stars"}}

CALLS = [
    ("a count call", 'trCount(QStringLiteral("{0} од"), n);', 0),
    ("a simulator's count door", 'bioTextCount(QStringLiteral("{0} од"), n, {bioInt(n)});', 0),
    ("trArgs shows the raw forms", 'zirvel::trArgs(QStringLiteral("{0} од"), {QString::number(n)});', 1),
    ("a lab's own door to trArgs", 'fmTextArgs("{0} од", {QString::number(n)});', 1),
    ("a table entry without the mark", '{s("од"), s("{0} од")},', 1),
    ("a table entry with the mark", '{s("од"), s("{0} од")}, // l10n: count', 0),
    ("a text without forms", 'trArgs(QStringLiteral("{0} оноо"), {n});', 0),
]

FORMS = [
    ("forms", "en", "{0} од", "{0} star|{0} stars", []),
    ("a plural noun for every count", "en", "+{0} од", "+{0} stars", ["one form"]),
    ("the count after a label", "ru", "{0} од", "Звёзд: {0}", []),
    ("an abbreviation", "ru", "{0} секунд", "{0} сек.", []),
    ("a unit symbol", "fr", "{0} минутын дараа", "dans {0} min", []),
    ("a noun that does not change", "de", "{0} туулай", "{0} Kaninchen", []),
    ("the count in a later placeholder", "en", "{0} / {1} даалгавар", "{0} / {1} activities",
     ["one form"]),
    ("two forms where the language has three", "ru", "{0} хэсэг", "{0} часть|{0} частей",
     ["2 forms"]),
    ("one form in a language without forms", "kk", "{0} од", "{0} жұлдыз", []),
    ("a form that lost its count", "en", "{0} од", "one star|{0} stars", ["the count is missing"]),
]

# Simulator texts that count things: (name, path, code, problems).
COUNTED_TABLES = {"en": {"{0} цох барилаа.": "{0} beetles caught.", "{0} цох": "{0} beetle|{0} beetles",
                         "Дөл {0} өнгөтэй.": "Flame: {0}.",
                         "Дахин {0} удаа оролд": "Try {0} more times",
                         "{0} хос бөөм": "{0} chromosome pairs",
                         "{0} электрон өгөв": "gave {0} electron(s)",
                         "{0} ион дөлийг будна": "The {0} ion colours the flame",
                         "{0} найзаас хасах уу?": "Remove {0} from friends?",
                         "{0} цохилт/мин": "{0} beats/min"}}
COUNTED = [
    ("a count of beetles through trArgs", "app/features/simulators/sims/x/x.cpp",
     'fsTextArgs("{0} цох барилаа.", {QString::number(n)});', 1),
    ("the same through the count call", "app/features/simulators/sims/x/x.cpp",
     'fsTextCount("{0} цох барилаа.", n, {QString::number(n)});', 0),
    ("a text with forms", "app/features/simulators/sims/x/x.cpp", 'fsTextCount("{0} цох", n);', 0),
    ("no counted noun", "app/features/simulators/sims/x/x.cpp", 'trArgs(QStringLiteral("Дөл {0} өнгөтэй."), {c});', 0),
    ("a screen outside the simulators", "app/features/home/x.cpp",
     'trArgs(QStringLiteral("{0} цох барилаа."), {QString::number(n)});', 1),
    ("the same through the count call there", "app/features/home/x.cpp",
     'trCount(QStringLiteral("{0} цох барилаа."), n);', 0),
    ("a count of times, after a modifier", "app/features/x.cpp", 'trArgs(QStringLiteral("Дахин {0} удаа оролд"), {n});', 1),
    ("a noun after the noun it counts", "app/features/x.cpp", 'trArgs(QStringLiteral("{0} хос бөөм"), {n});', 1),
    ("a plural in brackets", "app/features/x.cpp", 'trArgs(QStringLiteral("{0} электрон өгөв"), {n});', 1),
    ("a verb of the same spelling", "app/features/x.cpp", 'trArgs(QStringLiteral("{0} ион дөлийг будна"), {ion});', 0),
    ("a name before a preposition", "app/features/x.cpp", 'trArgs(QStringLiteral("{0} найзаас хасах уу?"), {name});', 0),
    ("a rate", "app/features/x.cpp", 'trArgs(QStringLiteral("{0} цохилт/мин"), {n});', 0),
    ("outside the app", "platform/ui/x.cpp",
     'trArgs(QStringLiteral("{0} цох барилаа."), {QString::number(n)});', 0),
]

# (language, count, category): the counts where the rules part.
CATEGORIES = [
    ("ru", 1, "one"), ("ru", 21, "one"), ("ru", 11, "many"), ("ru", 22, "few"), ("ru", 12, "many"),
    ("ru", 0, "many"), ("pl", 1, "one"), ("pl", 21, "many"), ("pl", 22, "few"), ("pl", 0, "many"),
    ("fr", 0, "one"), ("fr", 2, "other"), ("en", 0, "other"), ("en", 1, "one"), ("kk", 1, "other"),
]


class PluralFormsCases(unittest.TestCase):
    def test_calls(self):
        for name, code, expected in CALLS:
            with self.subTest(name):
                uses = list(l10n_keys.uses_in("x.cpp", code))
                self.assertEqual(len(pf.call_problems(uses, TABLES)), expected)

    def test_forms(self):
        for name, lang, key, value, expected in FORMS:
            with self.subTest(name):
                problems = pf.form_problems(lang, key, value)
                self.assertEqual(len(problems), len(expected), problems)
                for p, e in zip(problems, expected):
                    self.assertIn(e, p)

    def test_counted_nouns(self):
        for name, path, code, expected in COUNTED:
            with self.subTest(name):
                uses = list(l10n_keys.uses_in(path, code))
                problems = [p for p in pf.uncounted_problems(uses, COUNTED_TABLES) if "OPEN_COUNTS" not in p]
                self.assertEqual(len(problems), expected, problems)

    def test_categories(self):
        for lang, n, expected in CATEGORIES:
            with self.subTest("%s %d" % (lang, n)):
                self.assertEqual(pf.category(lang, n), expected)


if __name__ == "__main__":
    unittest.main()
