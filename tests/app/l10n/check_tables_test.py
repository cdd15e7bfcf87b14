#!/usr/bin/env python3
"""Cases of the translation table rules: each row is (language, key, value, expected problems)."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_tables  # noqa: E402

CASES = [
    ("plain", "en", "Хадгалах", "Save", []),
    ("placeholders kept", "de", "{0} оноо", "{0} Punkte", []),
    ("placeholder lost", "de", "{0} оноо", "Punkte", ["placeholders differ"]),
    ("placeholder doubled", "fr", "{0}/{1}", "{0}/{0}", ["placeholders differ"]),
    ("emoji kept", "es", "Бэлэн! 🎉", "¡Listo! 🎉", []),
    ("emoji lost", "es", "Бэлэн! 🎉", "¡Listo!", ["emoji differ"]),
    ("line break lost", "pl", "Нэг\nХоёр", "Jeden Dwa", ["line breaks differ"]),
    ("upper case kept", "sv", "ХААХ", "STÄNG", []),
    ("upper case lost", "sv", "ХААХ", "Stäng", ["source is upper case"]),
    ("left in Mongolian", "ru", "Хаах", "Хаах", ["left in Mongolian"]),
    ("the same word in Russian", "ru", "азот", "азот", []),
    ("listed only for Cyrillic languages", "en", "азот", "азот", [
        "left in Mongolian", "Cyrillic letters in a Latin-script language"]),
    ("Mongolian letter in Russian", "ru", "Үргэлжлүүлэх", "Продолжить ү", ["Mongolian letters ө/ү"]),
    ("Kazakh has ө and ү", "kk", "Үргэлжлүүлэх", "Жалғастыру өү", []),
    ("Cyrillic in a Latin language", "uz", "Хаах", "Yopish х", [
        "Cyrillic letters in a Latin-script language"]),
    ("decimal comma", "de", "ΔH = +77.3 кЖ", "ΔH = +77,3 kJ", ["decimal comma"]),
    ("decimal point", "de", "ΔH = +77.3 кЖ", "ΔH = +77.3 kJ", []),
    ("locants are no decimals", "en", "1,2-дихлорэтан", "1,2-dichloroethane", []),
    ("three locants", "en", "2,2,4-триметил", "2,2,4-trimethyl", []),
    ("empty", "en", "Хаах", "  ", ["empty value"]),
    ("count forms", "en", "{0} сэдэв", "{0} topic|{0} topics", []),
    ("count forms, Russian", "ru", "{0} хэсэг", "{0} часть|{0} части|{0} частей", []),
    ("too few count forms", "ru", "{0} хэсэг", "{0} часть|{0} частей", ["2 count forms, the language has 3"]),
    ("forms in a one-form language", "kk", "{0} сэдэв", "{0} тақырып|{0} тақырыптар",
     ["2 count forms, the language has 1"]),
    ("a form without its count", "en", "{0} сэдэв", "one topic|{0} topics", ["placeholders differ"]),
]


class CheckValueTest(unittest.TestCase):
    def test_cases(self):
        for name, lang, key, value, expected in CASES:
            with self.subTest(name):
                same = frozenset({"азот"})
                self.assertEqual(check_tables.check_value(lang, key, value, same), expected)

    def test_table_missing_and_stale(self):
        problems = check_tables.check_table("en", {"Хаах": "Close", "Хуучин": "Old"},
                                            {"Хаах", "Нээх"})
        self.assertEqual(problems, ['en: missing "Нээх"', 'en: stale "Хуучин"'])


if __name__ == "__main__":
    unittest.main()
