#include "app/core/search/search_text.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <gtest/gtest.h>
#include "zirvel_source_dir.h"

namespace zirvel::search {
namespace {

QString q(const char16_t* s)
{
    return QString::fromUtf16(s);
}

// The worked examples of the three forms; a row with several spellings of one word lists each
// spelling as an input of its own, with the same skeleton.
TEST(SearchText, FormsOfTheWorkedExamples)
{
    struct Case {
        const char16_t* input;
        const char16_t* fold;
        QStringList skeletons;
        QStringList consonants;
    };
    const Case cases[] = {
        {u"  Хлорофилл-a! ", u"хлорофилл a", {"hlorofil a"}, {"hlrfl a"}},
        {u"Үелэх хүснэгт", u"үелэх хүснэгт", {"ueleh husnegt"}, {"ulh hsngt"}},
        {u"Хими", u"хими", {"himi"}, {"hm"}},
        {u"khimi", u"khimi", {"himi"}, {"hm"}},
        {u"ximi", u"ximi", {"himi"}, {"hm"}},
        {u"Цэцэг", u"цэцэг", {"ceceg"}, {"ccg"}},
        {u"tsetseg", u"tsetseg", {"ceceg"}, {"ccg"}},
        {u"витамин", u"витамин", {"witamin"}, {"wtmn"}},
        {u"vitamin", u"vitamin", {"uitamin", "witamin"}, {"utmn", "wtmn"}},
        {u"Қазақша", u"казакша", {"kazaksha"}, {"kzksh"}},
        {u"Нүүрсхүчлийн хий", u"нүүрсхүчлиин хии", {"nurshuchlin hi"}, {"nrshchln h"}},
        {u"Straße", u"strasse", {"strase"}, {"strs"}},
        {u"CO₂", u"co", {"co"}, {"c"}},
        {u"H2O", u"h2o", {"h2o"}, {"h2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(q(c.input).toStdString());
        EXPECT_EQ(searchFold(q(c.input)), q(c.fold));
        const QStringList skeletons = searchSkeletonVariants(q(c.input));
        EXPECT_EQ(skeletons, c.skeletons);
        QStringList consonants;
        for (const QString& s : skeletons)
            consonants << searchConsonants(s);
        EXPECT_EQ(consonants, c.consonants);
    }
}

TEST(SearchText, SeparatorsApostrophesAndVariants)
{
    struct Case {
        const char16_t* input;
        const char16_t* fold;
        const char16_t* skeleton;
    };
    const Case cases[] = {
        {u"", u"", u""},
        {u"!!!", u"", u""},
        {u"   ", u"", u""},
        {u"-", u"", u""},
        // Apostrophes vanish without splitting the word; other separators split it once.
        {u"O'zbekcha", u"ozbekcha", u"ozbekcha"},
        {u"Oʻzbek’cha", u"ozbekcha", u"ozbekcha"},
        // The marks Uzbek writers use for oʻ and gʻ besides U+02BB: the turned comma quote and
        // the backtick of a keyboard without it.
        {u"O‘simlik", u"osimlik", u"osimlik"},
        {u"o`simlik", u"osimlik", u"osimlik"},
        {u"β-каротин", u"каротин", u"karotin"},
        {u"хлор/натри", u"хлор натри", u"hlor natri"},
        {u"эс🌱хана", u"эс хана", u"es hana"},
        // Upper case folds like lower case; variants of one letter meet.
        {u"ХИМИ", u"хими", u"himi"},
        {u"ёс", u"ес", u"es"},
        {u"ӘЙ", u"аи", u"ai"},
        {u"өвс", u"өвс", u"ows"},
        {u"үс", u"үс", u"us"},
        // Digits are never collapsed; Latin "y" is dropped, also after folding "ý".
        {u"1000", u"1000", u"1000"},
        {u"ya", u"ya", u"a"},
        {u"ýa", u"ya", u"a"},
        {u"аллели", u"аллели", u"aleli"},
        // Ligatures and raised letters fold to the letters a keyboard types.
        {u"Cœur et circulation", u"coeur et circulation", u"coeur et circulation"},
        {u"ŒUF", u"oeuf", u"oeuf"},
        {u"Cæsium", u"caesium", u"caesium"},
        {u"halogénation (1ʳᵉ étape)", u"halogenation 1re etape", u"halogenation 1re etape"},
        {u"2ⁿ", u"2n", u"2n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(q(c.input).toStdString());
        EXPECT_EQ(searchFold(q(c.input)), q(c.fold));
        EXPECT_EQ(searchSkeleton(q(c.input)), q(c.skeleton));
        EXPECT_EQ(searchConsonants(searchSkeleton(q(c.input))).isEmpty(), q(c.skeleton).isEmpty());
    }
    // "ө" and "о" fold apart but share the skeleton letter.
    EXPECT_NE(searchFold(q(u"өвс")), searchFold(q(u"овс")));
    EXPECT_EQ(searchSkeleton(q(u"өвс")), searchSkeleton(q(u"овс")));
    // Only a Latin "v" gives a second skeleton.
    EXPECT_EQ(searchSkeletonVariants(q(u"витамин")).size(), 1);
    EXPECT_EQ(searchSkeletonVariants(q(u"vitamin")).size(), 2);
    EXPECT_EQ(searchSkeletonVariants(q(u"himi")).size(), 1);
}

// Every letter the shipped texts write in the eleven languages (the interface tables and the
// catalogue in each language) folds to letters a learner's keyboard has: plain Latin, or the
// Russian Cyrillic letters with «ө» and «ү», which the fold keeps apart. A letter that stays as
// written («œ» of «Cœur») is found only by one who can type it.
TEST(SearchText, EveryLetterOfTheShippedTextsFoldsToATypedLetter)
{
    QMap<char32_t, QString> letters;  // letter → a file that writes it
    const auto collect = [&letters](const QJsonValue& v, const QString& file, const auto& self) -> void {
        if (v.isString()) {
            for (char32_t c : v.toString().toUcs4()) {
                const QChar::Script script = QChar::script(c);
                if (QChar::isLetter(c) && (script == QChar::Script_Latin || script == QChar::Script_Cyrillic))
                    letters.insert(c, file);
            }
        } else if (v.isArray()) {
            for (const QJsonValue& item : v.toArray())
                self(item, file, self);
        } else if (v.isObject()) {
            const QJsonObject o = v.toObject();
            for (auto it = o.begin(); it != o.end(); ++it) {
                self(QJsonValue(it.key()), file, self);
                self(it.value(), file, self);
            }
        }
    };
    int files = 0;
    for (const QString& folder : {QStringLiteral("/assets/l10n"), QStringLiteral("/assets/data")}) {
        QDirIterator it(QStringLiteral(ZIRVEL_SOURCE_DIR) + folder, {QStringLiteral("*.json")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
            const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
            collect(doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object()), path, collect);
            ++files;
        }
    }
    ASSERT_GT(files, 20);
    // The shipped texts write Polish, German, French, Kazakh and Mongolian letters at least.
    for (const char16_t* sample : {u"ł", u"ß", u"é", u"қ", u"ө"})
        EXPECT_TRUE(letters.contains(QString::fromUtf16(sample).toUcs4().front()));
    const auto typed = [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= u'a' && u <= u'z') || (u >= 0x430 && u <= 0x44F && u != 0x439) || u == 0x4E9
            || u == 0x4AF;
    };
    for (auto it = letters.begin(); it != letters.end(); ++it) {
        const QString letter = QString::fromUcs4(&it.key(), 1);
        const QString fold = searchFold(letter);
        EXPECT_TRUE(!fold.isEmpty() && std::all_of(fold.begin(), fold.end(), typed))
            << "«" << letter.toStdString() << "» (U+" << QString::number(it.key(), 16).toUpper().toStdString()
            << ", in " << it.value().toStdString() << ") folds to «" << fold.toStdString() << "»";
    }
}

TEST(SearchText, StartsWordAt)
{
    const QString text = QStringLiteral("ueleh husnegt");
    EXPECT_TRUE(startsWordAt(text, QStringLiteral("hus")));
    EXPECT_TRUE(startsWordAt(text, QStringLiteral("uel")));
    EXPECT_FALSE(startsWordAt(text, QStringLiteral("snegt")));
    EXPECT_FALSE(startsWordAt(text, QString()));
    EXPECT_FALSE(startsWordAt(QString(), QString()));
    // A later word start counts even when an earlier occurrence is mid-word.
    EXPECT_TRUE(startsWordAt(QStringLiteral("ahus hus"), QStringLiteral("hus")));
}

}  // namespace
}  // namespace zirvel::search
