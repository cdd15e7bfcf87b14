#include "app/features/duel/duel_lobby_layout.h"

#include "../simulators/sims/shipped_language.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <gtest/gtest.h>

using namespace zirvel;

TEST(DuelLobbyLayout, ScaleCompactAndPanelSteps)
{
    const std::tuple<double, double, double, bool> rows[] = {
        {800, 360, 1.0, false},  {1280, 720, 1.4, false}, {1120, 504, 1.4, false},
        {960, 432, 1.2, false},  {854, 480, 1.0675, false}, {1920, 400, 1.1111, false},
        {600, 290, 1.0, true},
    };
    for (const auto& [w, h, s, compact] : rows) {
        const DuelLobbyMetrics m = duelLobbyMetrics(w, h);
        EXPECT_NEAR(m.scale, s, 1e-3) << w << "x" << h;
        EXPECT_EQ(m.compact, compact) << w << "x" << h;
    }
    EXPECT_EQ(duelPanelStep(164.9), DuelPanelStep::tight);
    EXPECT_EQ(duelPanelStep(165), DuelPanelStep::shortened);
    EXPECT_EQ(duelPanelStep(210), DuelPanelStep::full);
    EXPECT_FALSE(duelPanelShowsChips(duelPanelStep(150)));
    EXPECT_TRUE(duelPanelShowsChips(duelPanelStep(180)));
}

TEST(DuelLobbyLayout, BiologyLocksEveryTileOutsideItsEightModes)
{
    const QString bio = QStringLiteral("bio");
    QList<DuelMode> playable;
    int tiles = 0;
    for (const DuelLobbyGroup& g : duelVisibleGroups(false)) {
        EXPECT_FALSE(g.modes.contains(DuelMode::eesh));
        for (const DuelLobbyItem& item : duelLobbyItems(g.modes, true)) {
            ++tiles;
            if (duelLobbyAvailable(item, bio))
                playable.append(*item.mode);
        }
    }
    EXPECT_EQ(tiles, 18);  // 17 modes and the dice race
    const QList<DuelMode> expected{DuelMode::quizBlitz, DuelMode::compare, DuelMode::riddle,
                                   DuelMode::tug,       DuelMode::guessWho, DuelMode::sort,
                                   DuelMode::puzzle,    DuelMode::memory};
    EXPECT_EQ(playable, expected);
    const DuelLobbyItem race{DuelLobbyItem::Kind::race, std::nullopt};
    EXPECT_FALSE(duelLobbyAvailable(race, bio));
    EXPECT_TRUE(duelLobbyAvailable(race, QStringLiteral("chem")));
    // Choosing a group selects its first biology mode.
    EXPECT_EQ(duelLobbyFirstOf(duelLobbyItems(duelLobbyGroups()[1].modes, true), bio),
              DuelLobbyItem::ofMode(DuelMode::guessWho));
    EXPECT_EQ(duelLobbyFirstOf(duelLobbyItems(duelLobbyGroups()[0].modes, true),
                               QStringLiteral("chem")),
              DuelLobbyItem::ofMode(DuelMode::elementName));
}

TEST(DuelLobbyLayout, GroupsHoldAtMostSixTilesAndTheContestOnlyWhenAllowed)
{
    ASSERT_EQ(duelVisibleGroups(true).size(), 4);
    for (const DuelLobbyGroup& g : duelLobbyGroups())
        EXPECT_LE(duelLobbyItems(g.modes, true).size(), 6);
    const QList<DuelLobbyItem> fun = duelLobbyItems(duelLobbyGroups()[2].modes, true);
    EXPECT_EQ(fun.last().key(), QStringLiteral("lobby-race-card"));
    EXPECT_FALSE(fun.last().isNew());
    const QList<DuelMode> exam = duelLobbyGroups()[3].modes;
    EXPECT_EQ(duelLobbyItems(exam, true).size(), 2);
    EXPECT_TRUE(duelLobbyItems(exam, true).last().isNew());
    EXPECT_EQ(duelLobbyItems(exam, false).size(), 1);
    EXPECT_EQ(DuelLobbyItem::ofMode(DuelMode::quizBlitz).key(), QStringLiteral("lobby-mode-quiz_blitz"));
}

class DuelWordSafeLabel : public ::testing::Test {
protected:
    static QFont font(double size)
    {
        QFont f;
        f.setPointSizeF(size);
        return f;
    }
    static double widest(const QString& text, double size)
    {
        QFont f = font(size);
        const QFontMetricsF m(f);
        double w = 0;
        for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            w = std::max(w, m.horizontalAdvance(word));
        return w;
    }
    static int lines(const QString& text, double size, double width)
    {
        QFont f = font(size);
        const QFontMetricsF m(f);
        return int(std::lround(
            m.boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, text).height()
            / m.lineSpacing()));
    }
};

TEST_F(DuelWordSafeLabel, AWideWordShrinksUntilItFitsOnOneLine)
{
    const QString word = QString::fromUtf8("Тэнцвэржүүлэлтийнхээрээ");
    const double width = widest(word, 15) * 0.6;
    const double size = duelWordSafeFontSize(word, font(15), width);
    EXPECT_LT(size, 15);
    EXPECT_GE(size, 6);
    EXPECT_LE(widest(word, size), width);
    // A text that fits keeps its size.
    EXPECT_DOUBLE_EQ(duelWordSafeFontSize(QStringLiteral("Ab"), font(15), 500), 15.0);
    // A word that fits nowhere stops at 6.
    EXPECT_DOUBLE_EQ(duelWordSafeFontSize(word, font(15), 1), 6.0);
    // No font size given: starts at 13.
    EXPECT_DOUBLE_EQ(duelWordSafeFontSize(QStringLiteral("Ab"), QFont(), 500), QFont().pointSizeF() > 0 ? QFont().pointSizeF() : 13.0);
}

// A hyphenated word may end a line at its hyphen («Questions-/réponses»), so it keeps the size
// at which each of its parts fits instead of shrinking until the whole compound does.
TEST_F(DuelWordSafeLabel, AHyphenatedWordBreaksAtItsHyphenRatherThanShrinking)
{
    const QString word = QStringLiteral("Questions-réponses");
    const double width = widest(QStringLiteral("Questions-"), 15) + 2;
    ASSERT_GT(widest(word, 15), width);
    EXPECT_DOUBLE_EQ(duelWordSafeFontSize(word, font(15), width), 15.0);
}

TEST_F(DuelWordSafeLabel, ALongTextShrinksByHalvesUntilTwoLinesWhileAboveEight)
{
    const QString text = QString::fromUtf8("Хоёр элементээс атомын дугаар эсвэл масс нь их");
    const double width = widest(text, 15) * 1.3;
    ASSERT_GT(lines(text, 15, width), 2);
    const double size = duelWordSafeFontSize(text, font(15), width);
    EXPECT_LT(size, 15);
    EXPECT_TRUE(lines(text, size, width) <= 2 || size <= 8) << size;
    // Steps of a half from where the words fit.
    EXPECT_DOUBLE_EQ(std::fmod(15.0 - size, 0.5), 0.0);
    EXPECT_LE(widest(text, size), width);
}

// The contest's rule counts the tasks the server says a contest holds, in the count's own form,
// and a whole contest of 9 while it has not said.
TEST(DuelLobbyLayout, TheContestsRuleCountsItsTasks)
{
    const DuelLobbyItem contest{DuelLobbyItem::Kind::contest, std::nullopt};
    const QString chem = QStringLiteral("chem");
    const std::tuple<const char*, std::optional<int>, const char*> rows[] = {
        {"mn", std::nullopt, "Бүгдэд ижил 9 даалгавар, 20 минут. Тусдаа хуудсанд нээгдэнэ."},
        {"mn", 0, "Бүгдэд ижил 9 даалгавар, 20 минут. Тусдаа хуудсанд нээгдэнэ."},
        {"mn", 7, "Бүгдэд ижил 7 даалгавар, 20 минут. Тусдаа хуудсанд нээгдэнэ."},
        {"en", 1, "The same tasks for everyone: 1 task, 20 minutes. Opens on its own page."},
        {"en", 5, "The same tasks for everyone: 5 tasks, 20 minutes. Opens on its own page."},
        {"ru", 3, "Задания у всех одинаковые: 3 задания, 20 минут. Открывается на отдельной странице."},
    };
    for (const auto& [language, said, rule] : rows) {
        ShippedLanguage shipped(language);
        EXPECT_EQ(duelLobbyRule(contest, chem, said), QString::fromUtf8(rule)) << language;
    }
}
