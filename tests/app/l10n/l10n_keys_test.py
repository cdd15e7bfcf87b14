#!/usr/bin/env python3
"""The key extractor reads the literal forms the code uses, as the compiler joins them."""
import os
import sys
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
sys.path.insert(0, os.path.join(ROOT, "tools"))
import l10n_keys  # noqa: E402

CASES = [
    ("QStringLiteral", 'tr(QStringLiteral("Хаах"));', ["Хаах"]),
    ("utf-16 literal", 't(u"Нэгдэх урвал")', ["Нэгдэх урвал"]),
    ("adjacent literals join", 'tr(QStringLiteral("Нэг "\n    "хоёр"))', ["Нэг хоёр"]),
    ("escapes", r'"Мөр\nдараагийн \"ишлэл\" \u2212"', ['Мөр\nдараагийн "ишлэл" \u2212']),
    ("utf-8 bytes", r'"\xd0\x90"', ["А"]),
    ("line comment", '// "Хаах"\n"Нээх"', ["Нээх"]),
    ("block comment between joins", '"А" /* "Б" */ "В"', ["АВ"]),
    ("char literal with quote", "c == '\"' ? \"Тийм\" : \"Үгүй\"", ["Тийм", "Үгүй"]),
    ("digit separator", "int n = 1'000; \"Мянга\"", ["Мянга"]),
    ("utf-16 char literal", "u'0' + \"Тоо\"", ["Тоо"]),
    ("include line", '#include "app/core.h"\n"Текст"', ["Текст"]),
    ("raw literal", 'R"(Түүхий "текст")"', ['Түүхий "текст"']),
]


class LiteralsTest(unittest.TestCase):
    def test_cases(self):
        for name, code, expected in CASES:
            with self.subTest(name):
                found = [v for _, v in l10n_keys.literals(code)]
                self.assertEqual([v for v in found if l10n_keys.CYRILLIC.search(v)], expected)

    def test_line_numbers(self):
        found = list(l10n_keys.literals('x\n\n  "Нэг"\n"Хоёр";'))
        self.assertEqual(found, [(3, "НэгХоёр")])


if __name__ == "__main__":
    unittest.main()
