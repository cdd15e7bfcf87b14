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
    ("o‘ and the tutuq in Uzbek", "uz", "Ургамлын мэдээлэл", "O‘simlik ma’lumoti", []),
    ("oʻ with the modifier letter", "uz", "Ургамал", "Oʻsimlik", [
        "o‘, g‘ or the tutuq written with another mark (tools/uz_marks.py)"]),
    ("g‘ with an apostrophe", "uz", "Цэцэрлэг", "Bog'", [
        "o‘, g‘ or the tutuq written with another mark (tools/uz_marks.py)"]),
    ("the tutuq with the modifier letter", "uz", "Нөлөө", "Taʼsir", [
        "o‘, g‘ or the tutuq written with another mark (tools/uz_marks.py)"]),
    ("only Uzbek has the rule", "en", "Хүүкийн хууль", "Hooke's law", []),
    ("millilitres as the app writes them", "en", "50 мл ус", "50 ml of water", []),
    ("millilitres spelt mL", "fr", "50 мл ус", "50 mL d’eau", ["millilitres written mL, the app writes ml"]),
    ("mL inside a word is none", "en", "Хамар", "Nose mLine", []),
    ("decimal comma in German", "de", "ΔH = +77.3 кЖ", "ΔH = +77,3 kJ", []),
    ("decimal point in German", "de", "ΔH = +77.3 кЖ", "ΔH = +77.3 kJ",
     ["decimal point, the language writes a comma"]),
    ("decimal point in English", "en", "ΔH = +77.3 кЖ", "ΔH = +77.3 kJ", []),
    ("decimal comma in English", "en", "ΔH = +77.3 кЖ", "ΔH = +77,3 kJ",
     ["decimal comma, the language writes a point"]),
    ("a date is no decimal", "ru", "2026.06.30", "30.06.2026", []),
    ("a decimal point that ends the sentence", "fr", "бороо pH 3.5 болж.", "la pluie, pH 3.5.",
     ["decimal point, the language writes a comma"]),
    ("a version is no decimal", "de", "Qt 6.5.3 хувилбар", "Qt 6.5.3 Version", []),
    ("a page in English", "en", "{0} хууд.", "p. {0}", ["a page of a book the app does not ship"]),
    ("pages in German", "de", "97–98 хууд.", "S. 97–98", ["a page of a book the app does not ship"]),
    ("pages in Kazakh", "kk", "97–98 хууд.", "97–98-беттер", ["a page of a book the app does not ship"]),
    ("pages in Uzbek", "uz", "90 хууд.", "90-betlar", ["a page of a book the app does not ship"]),
    ("a page in Russian", "ru", "{0} хууд.", "с. {0}", ["a page of a book the app does not ship"]),
    ("seconds are no page", "sv", "{0} с", "{0} s. Sedan", []),
    ("a pH is no page", "en", "pH 7 хүчиллэг", "pH 7 acidic", []),
    ("a textbook quoted", "en", "Изомер", "the textbook says liquids start at C₅",
     ["a book the app does not ship quoted"]),
    ("textbooks in general are no reference", "en", "Оксид", "textbooks simplify it as an oxide", []),
    ("locants are no decimals", "en", "1,2-дихлорэтан", "1,2-dichloroethane", []),
    ("three locants", "en", "2,2,4-триметил", "2,2,4-trimethyl", []),
    ("empty", "en", "Хаах", "  ", ["empty value"]),
    ("count forms", "en", "{0} сэдэв", "{0} topic|{0} topics", []),
    ("count forms, Russian", "ru", "{0} хэсэг", "{0} часть|{0} части|{0} частей", []),
    ("too few count forms", "ru", "{0} хэсэг", "{0} часть|{0} частей", ["2 count forms, the language has 3"]),
    ("forms in a one-form language", "kk", "{0} сэдэв", "{0} тақырып|{0} тақырыптар",
     ["2 count forms, the language has 1"]),
    ("a form without its count", "en", "{0} сэдэв", "one topic|{0} topics", ["placeholders differ"]),
    ("English quotes", "en", "«Шалгах» дар", "Press “Check”", []),
    ("guillemets in English", "en", "«Шалгах» дар", "Press «Check»", [
        "quotation marks «», the language writes “…”"]),
    ("German quotes", "de", "«Шалгах» дар", "Drücke „Prüfen“", []),
    ("English closing mark in German", "de", "«Шалгах» дар", "Drücke „Prüfen”", [
        "quotation marks ”, the language writes „…“"]),
    ("Polish quotes", "pl", "«Шалгах» дар", "Naciśnij „Sprawdź”", []),
    ("German closing mark in Polish", "pl", "«Шалгах» дар", "Naciśnij „Sprawdź“", [
        "quotation marks “, the language writes „…”"]),
    ("Swedish quotes", "sv", "«Шалгах» дар", "Tryck på ”Kontrollera”", []),
    ("Swedish quote left open", "sv", "«Шалгах» дар", "Tryck på ”Kontrollera", [
        "quotation marks not paired"]),
    ("English quote closed first", "en", "«А» ба «Б»", "”A“ and “B”", [
        "quotation marks not paired"]),
    ("guillemets in Russian", "ru", "«Шалгах» дар", "Нажми «Проверить»", []),
    ("English quotes in French", "fr", "«Шалгах» дар", "Appuie sur “Vérifier”", [
        "quotation marks “”, the language writes «…»"]),
    ("a next sign is no quote", "en", "Дараах ›", "Next ›", []),
]

# Texts and the decimal numbers written into them: a number a text carries in any language must
# come in through a placeholder, while locants, chains, dates, integer ranges, formulas and the
# number of a name are no decimals.
WRITTEN_DECIMALS = [
    ("a point", "C–H 0.109 нм · 413 кЖ/моль", ["0.109"]),
    ("a comma", "C–H 0,109 nm · 413 kJ/mol", ["0,109"]),
    ("a point that ends the sentence", "la pluie, pH 3.5.", ["3.5"]),
    ("after a minus sign", "ΔH° = −92.4 кЖ", ["92.4"]),
    ("two, in text order", "pH 5,6 … pH 3.5", ["5,6", "3.5"]),
    ("a range of decimals", "0,5–2 м/с", ["0,5"]),
    ("a Mongolian case ending", "0,5-аас 8 минут", ["0,5"]),
    ("a Kazakh case ending", "pH 5,6-ға дейін", ["5,6"]),
    ("a German compound", "98,5-prozentiger Säure", ["98,5"]),
    ("a placeholder", "{0} нм · {1} кЖ/моль", []),
    ("locants", "1,2-дибромэтан", []),
    ("three locants", "2,4,6-tribromfenol", []),
    ("locants before a short name", "1,2-диол", []),
    ("a date", "30.06.2026", []),
    ("a version", "Qt 6.5.3", []),
    ("a range of years", "1850–1900 он", []),
    ("a formula", "CuSO₄·5H₂O", []),
    ("the number of a name", "Нейлон-6,6 поликонденсаци", []),
]


class WrittenDecimalsTest(unittest.TestCase):
    def test_cases(self):
        for name, text, expected in WRITTEN_DECIMALS:
            with self.subTest(name):
                self.assertEqual(check_tables.written_decimals(text), expected)

    def test_a_table_names_the_translation(self):
        problems = check_tables.check_table("ru", {"{0} нм": "{0} нм", "pH {0}": "pH 3,5"},
                                            {"{0} нм", "pH {0}"}, frozenset({"{0} нм"}))
        self.assertEqual(problems, [
            'ru: placeholders differ: "pH {0}" → "pH 3,5"',
            "ru: a decimal written into the text (3,5), not filled in the reader's language: "
            '"pH {0}" → "pH 3,5"'])

    def test_catalogue_sources(self):
        sources = [{"shared": {"pH 3.5 бороо": "pH 3,5 дождь"}}, {"shared": {"pH 3.5 бороо": "pH 3.5 rain"}}]
        self.assertEqual(check_tables.catalogue_source_problems(sources), [
            "source: catalogue shared: a decimal written into the text (3.5), not filled in the "
            'reader\'s language: "pH 3.5 бороо"'])
        self.assertEqual(len(check_tables.check_catalogue_quotes("en", sources[1])), 1)


# Catalogue translations with number marks ("{=0.5}", filled by the catalogue reader): each row
# is (name, language, source, translation, expected problems). A mark is no written decimal in any
# language; a bare decimal beside one still is, and a translation keeps its source's marks.
NUMBER_MARKS = [
    ("a mark in a comma language", "ru", "{=0.5} моль NaCl", "{=0.5} моль NaCl", []),
    ("a mark in English", "en", "{=0.5} моль NaCl", "{=0.5} mol of NaCl", []),
    ("marks with case endings", "kk", "pH {=3.5}-аас {=5.6} хүртэл", "pH {=3.5}-тен {=5.6}-ға дейін", []),
    ("a whole number mark", "de", "{=12} г", "{=12} g", []),
    ("a bare decimal beside a mark", "fr", "{=3.5}-аас {=5.6}", "de {=3.5} à 5,6", [
        "a decimal written into the text (5,6), not filled in the reader's language",
        "number marks differ"]),
    ("a mark's number changed", "sv", "{=58.5} г/моль", "{=58.6} g/mol", ["number marks differ"]),
    ("a mark left out", "es", "{=0.5} моль", "0,5 mol", [
        "a decimal written into the text (0,5), not filled in the reader's language",
        "number marks differ"]),
    ("a mark written with a comma", "pl", "{=0.5} моль", "{=0,5} mola", [
        "a decimal written into the text (0,5), not filled in the reader's language",
        "1 number mark in the text the app cannot read (write {=0.5})", "number marks differ"]),
    ("a broken mark in the source", "en", "{= 0.5} моль", "{= 0.5} mol", [
        "a decimal written into the text (0.5), not filled in the reader's language",
        "1 number mark in the source the app cannot read (write {=0.5})",
        "1 number mark in the text the app cannot read (write {=0.5})"]),
]


class NumberMarksTest(unittest.TestCase):
    def test_cases(self):
        for name, lang, key, value, expected in NUMBER_MARKS:
            with self.subTest(name):
                problems = check_tables.check_catalogue_quotes(lang, {"shared": {key: value}})
                prefix = "%s: catalogue shared: " % lang
                self.assertEqual([p[len(prefix):p.index(": \"")] for p in problems], expected)

    def test_the_source_may_carry_marks_but_no_bare_decimal(self):
        sources = [{"simulators.json": {"pH {=3.5}-аас {=5.6} хүртэл": "pH de {=3.5} à {=5.6}",
                                        "pH {=3.5}-аас 5.6 хүртэл": "pH de {=3.5} à {=5.6}"}}]
        self.assertEqual(check_tables.catalogue_source_problems(sources), [
            "source: catalogue simulators.json: a decimal written into the text (5.6), not filled "
            'in the reader\'s language: "pH {=3.5}-аас 5.6 хүртэл"'])


class CheckValueTest(unittest.TestCase):
    def test_cases(self):
        for name, lang, key, value, expected in CASES:
            with self.subTest(name):
                same = frozenset({"азот"})
                self.assertEqual(check_tables.check_value(lang, key, value, same), expected)

    def test_source_page_references(self):
        for text, expected in (("х.{0}", True), ("97–98, 111–112 хууд.", True), ("90 хууд.", True),
                               ("3 хуудсыг бүгдийг нь үзээрэй", False), ("Хуудас", False),
                               ("ном «C₅-аас эхлэн шингэн» гэдэг ч", True),
                               ("сурах бичигт «оксид» гэж бичдэг", True),
                               ("сурах бичигт хялбарчилж оксид гэж бичдэг", False), ("Ном нэмэх", False)):
            with self.subTest(text):
                self.assertEqual(bool(check_tables.page_problems("mn", text)), expected)

    def test_table_missing_and_stale(self):
        problems = check_tables.check_table("en", {"Хаах": "Close", "Хуучин": "Old"},
                                            {"Хаах", "Нээх"})
        self.assertEqual(problems, ['en: missing "Нээх"', 'en: stale "Хуучин"'])

    def test_catalogue_quotes(self):
        source = {"shared": {"Нэг": "One"}, "bio/simulators.json": {"«Цааш» дар": "Press «Next»"}}
        self.assertEqual(check_tables.check_catalogue_quotes("en", source), [
            'en: catalogue bio/simulators.json: quotation marks «», the language writes “…”: '
            '"«Цааш» дар" → "Press «Next»"'])
        self.assertEqual(check_tables.check_catalogue_quotes("ru", source), [])


if __name__ == "__main__":
    unittest.main()
