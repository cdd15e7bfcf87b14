// Answers judged by their text are judged in the learner's language: a translated activity's
// answers name its own translated options, so a learner who picks the English or Russian word
// is right and one who picks the Mongolian word is not.
#include "app/core/json/json_text.h"
#include "app/data/catalogue/static_data.h"
#include "app/features/activities/content/bio_kit/bio_activity_kit_numbers.h"
#include "app/features/activities/content/chart/data_plot_model.h"
#include "app/features/activities/content/fill/fill_slots_def.h"

#include "support/test_env.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <gtest/gtest.h>
#include "zirvel_source_dir.h"

namespace zirvel::biokit {
namespace {

// The built-in activity content of a language, as the app reads it.
std::optional<boost::json::object> contentOf(const QString& language)
{
    QFile file(QStringLiteral(ZIRVEL_SOURCE_DIR "/")
               + StaticData::pathFor(language, QStringLiteral("activity_content.json")));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return jsonf::parseObject(QString::fromUtf8(file.readAll()));
}

const boost::json::object& activity(const boost::json::object& all, const char* id)
{
    static const boost::json::object none;
    const auto* v = all.if_contains(id);
    return v && v->is_object() ? v->get_object() : none;
}

struct LanguageCase {
    const char* language;
    const char* mostDone;            // the bar the chart question wants
    std::vector<const char*> words;  // the fill-in sentence's answers, slot by slot
    const char* distractor;
};

const LanguageCase kCases[] = {
    {"mn", "Орлох", {"хайлж", "уур", "конденсацлагдаж"}, "хөлдөж"},
    {"en", "Displacement", {"melts", "steam", "condenses"}, "freezes"},
    {"ru", "Замещение", {"плавится", "пар", "конденсируется"}, "замерзает"},
};

TEST(TranslatedAnswers, ABarChartAnswerNamesTheBarInItsOwnLanguage)
{
    test_support::TestEnv env;
    for (const LanguageCase& c : kCases) {
        SCOPED_TRACE(c.language);
        const auto all = contentOf(QString::fromLatin1(c.language));
        ASSERT_TRUE(all);
        const auto def = DataPlotDef::tryParse(activity(*all, "act-types-plot-bars"));
        ASSERT_TRUE(def);
        const PickXQuestion* pick = def->question.pickX();
        ASSERT_TRUE(pick);
        ASSERT_TRUE(pick->category);
        const QStringList& bars = def->chart.x.categories;
        const int wanted = int(bars.indexOf(QString::fromUtf8(c.mostDone)));
        ASSERT_GE(wanted, 0) << bars.join(u'|').toStdString();
        EXPECT_EQ(*pick->category, wanted);
        EXPECT_TRUE(pick->check(wanted, std::nullopt));
        EXPECT_FALSE(pick->check((wanted + 1) % int(bars.size()), std::nullopt));
    }
}

TEST(TranslatedAnswers, FillInWordsAreTheLanguagesOwnWords)
{
    test_support::TestEnv env;
    for (const LanguageCase& c : kCases) {
        SCOPED_TRACE(c.language);
        const auto all = contentOf(QString::fromLatin1(c.language));
        ASSERT_TRUE(all);
        const auto def = FillSlotsDef::tryParse(activity(*all, "act-states-fill"));
        ASSERT_TRUE(def);
        ASSERT_EQ(def->slots.size(), c.words.size());
        std::vector<std::optional<QString>> right, withDistractor, inMongolian;
        for (std::size_t i = 0; i < c.words.size(); ++i) {
            const QString word = QString::fromUtf8(c.words[i]);
            EXPECT_TRUE(def->bank.contains(word)) << c.words[i];
            right.push_back(word);
            withDistractor.push_back(i == 0 ? QString::fromUtf8(c.distractor) : word);
            inMongolian.push_back(QString::fromUtf8(kCases[0].words[i]));
        }
        EXPECT_TRUE(def->bank.contains(QString::fromUtf8(c.distractor)));
        EXPECT_EQ(def->check(right), std::vector<bool>(c.words.size(), true));
        EXPECT_EQ(def->check(withDistractor).front(), false);
        // With other capitals and stray blanks the word still counts.
        EXPECT_TRUE(def->slots[0].isCorrect(QStringLiteral("  ") + right[0]->toUpper()
                                            + QStringLiteral(" ")));
        if (QLatin1String(c.language) != QLatin1String("mn")) {
            EXPECT_EQ(def->check(inMongolian), std::vector<bool>(c.words.size(), false));
        }
    }
}

// Every translated file's chart questions and fill-in slots still find their answers among the
// options of the same file.
TEST(TranslatedAnswers, EveryTranslatedFileFindsItsAnswers)
{
    test_support::TestEnv env;
    const QDir data(QStringLiteral(ZIRVEL_SOURCE_DIR "/assets/data"));
    int files = 0;
    for (const QString& language : data.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const auto all = contentOf(language);
        if (!all)
            continue;
        ++files;
        for (const auto& [id, value] : *all) {
            SCOPED_TRACE(language.toStdString() + "/" + std::string(id.data(), id.size()));
            if (!value.is_object())
                continue;
            const boost::json::object& content = value.get_object();
            const QString kind = bioStr(content.if_contains("kind"));
            if (kind == u"data_plot") {
                EXPECT_EQ(validateDataPlotContent(content), QStringList{});
            } else if (kind == u"fill_slots") {
                const auto def = FillSlotsDef::tryParse(content);
                ASSERT_TRUE(def);
                for (const FillSlot& slot : def->slots) {
                    if (slot.numeric())
                        continue;
                    EXPECT_TRUE(
                        std::any_of(def->bank.begin(), def->bank.end(),
                                    [&](const QString& chip) { return slot.isCorrect(chip); }))
                        << slot.answer->toStdString();
                }
            }
        }
    }
    EXPECT_GE(files, 2);
}

}  // namespace
}  // namespace zirvel::biokit
