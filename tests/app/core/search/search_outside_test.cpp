// Outside checks of the text forms and the Mongolian order: Python's unicodedata for the fold
// table's letters and for lower-casing, and ICU's Mongolian collation for the order of letters.
#include "app/core/search/mn_order.h"
#include "app/core/search/search_text.h"

#include "support/outside_peer.h"

#include <QCollator>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QSet>
#include <algorithm>
#include <gtest/gtest.h>
#include <random>

namespace zirvel::search {
namespace {

const QString kPython = QStringLiteral("/usr/bin/python3");

// Runs a Python program with `input` on its standard input; its standard output as UTF-8 lines.
QStringList python(const QString& program, const QString& input)
{
    QProcess p;
    p.start(kPython, {QStringLiteral("-c"), program});
    p.write(input.toUtf8());
    p.closeWriteChannel();
    p.waitForFinished(60000);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The letters of the fold table other than the apostrophes.
const QString kFoldLetters = QString::fromUtf16(
    u"ёйіәғқңұһáàâäãåąāçćčéèêëęēíìîïıłñńóòôöõøōśšşßúùûüūýÿźżžğ");

TEST(SearchOutside, FoldTableAgreesWithDecomposition)
{
    ZIRVEL_REQUIRE_PEER(QFile::exists(kPython), "/usr/bin/python3");
    const QList<uint> letters = kFoldLetters.toUcs4();
    ASSERT_EQ(letters.size(), 56);
    // One base letter per input line: the first character of the canonical decomposition.
    const QStringList bases = python(QStringLiteral(
        "import sys, unicodedata\n"
        "for line in sys.stdin.read().split('\\n'):\n"
        "    if line: print(unicodedata.normalize('NFD', line)[0])\n"), [&] {
            QString lines;
            for (uint c : letters)
                lines += QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1) + u'\n';
            return lines;
        }());
    ASSERT_EQ(bases.size(), letters.size());
    // Letters whose replacement is no accent-stripped base: Kazakh and other Cyrillic letters of
    // their own, dotless i, ł, ø and ß.
    const QString exceptions = QString::fromUtf16(u"іәғқңұһıłøß");
    int agree = 0;
    for (int i = 0; i < letters.size(); ++i) {
        const QString letter = QString::fromUcs4(reinterpret_cast<const char32_t*>(&letters[i]), 1);
        const bool same = searchFold(letter) == bases[i];
        agree += same;
        EXPECT_EQ(same, !exceptions.contains(letter)) << letter.toStdString() << " folds to "
                                                       << searchFold(letter).toStdString();
    }
    EXPECT_EQ(agree, 45);
}

TEST(SearchOutside, CyrillicLowerCaseAgreesWithPython)
{
    ZIRVEL_REQUIRE_PEER(QFile::exists(kPython), "/usr/bin/python3");
    QString input;
    QStringList uppers;
    for (char16_t c = 0x400; c <= 0x4FF; ++c) {
        if (QChar(c).isUpper()) {
            uppers << QString(QChar(c));
            input += QChar(c) + QStringLiteral("\n");
        }
    }
    ASSERT_TRUE(uppers.contains(QString::fromUtf16(u"Ө")));
    ASSERT_TRUE(uppers.contains(QString::fromUtf16(u"Ү")));
    ASSERT_TRUE(uppers.contains(QString::fromUtf16(u"Ё")));
    const QStringList lowers = python(QStringLiteral(
        "import sys\n"
        "for line in sys.stdin.read().split('\\n'):\n"
        "    if line: print(line.lower())\n"), input);
    ASSERT_EQ(lowers.size(), uppers.size());
    for (int i = 0; i < uppers.size(); ++i) {
        EXPECT_EQ(uppers[i].toLower(), lowers[i]) << uppers[i].toStdString();
        EXPECT_EQ(searchFold(uppers[i]), searchFold(lowers[i])) << uppers[i].toStdString();
        EXPECT_EQ(mnSortKey(uppers[i]), mnSortKey(lowers[i])) << uppers[i].toStdString();
    }
}

// ICU ranks "ё" as a variant of "е"; the glossary order gives it a place of its own, so the
// random words leave it out.
TEST(SearchOutside, OrderAgreesWithIcuMongolianCollation)
{
    const QLocale mongolian(QLocale::Mongolian, QLocale::Mongolia);
    QCollator icu(mongolian);
    icu.setCaseSensitivity(Qt::CaseSensitive);
    ZIRVEL_REQUIRE_PEER(icu.compare(QString::fromUtf16(u"өвс"), QString::fromUtf16(u"паренхим")) < 0
                            && icu.compare(QString::fromUtf16(u"овог"), QString::fromUtf16(u"өвс")) < 0,
                        "Qt with ICU's Mongolian collation");
    const QString letters = QString::fromUtf16(u"абвгдежзийклмноөпрстуүфхцчшщъыьэюя ");
    std::mt19937 rng(60111);
    std::vector<QString> words;
    for (int i = 0; i < 600; ++i) {
        QString w;
        const int n = 1 + int(rng() % 7);
        for (int k = 0; k < n; ++k)
            w += letters.at(int(rng() % letters.size()));
        w = w.trimmed();  // ICU and the glossary disagree only on texts that start with a space
        if (!w.isEmpty() && !w.contains(QStringLiteral("  ")))
            words.push_back(w);
    }
    std::vector<QString> byIcu = words, byKey = words;
    std::stable_sort(byIcu.begin(), byIcu.end(),
                     [&](const QString& a, const QString& b) { return icu.compare(a, b) < 0; });
    std::stable_sort(byKey.begin(), byKey.end(), [](const QString& a, const QString& b) {
        return compareMnKeys(mnSortKey(a), mnSortKey(b)) < 0;
    });
    ASSERT_EQ(byIcu.size(), byKey.size());
    for (size_t i = 0; i < byIcu.size(); ++i)
        ASSERT_EQ(byIcu[i], byKey[i]) << "at " << i;
}

}  // namespace
}  // namespace zirvel::search
