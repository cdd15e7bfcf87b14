#include "journeys/journey_app.h"
#include "journeys/layout_check.h"

#include "app/features/activities/content/chem_build/formula_build_game.h"
#include "app/features/activities/content/round/element_passport.h"
#include "app/features/activities/content/round/round_game_frame.h"
#include "app/shell/zirvel_app.h"
#include "platform/router/router.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

void openActivity(JourneyApp& app, const QString& location)
{
    ASSERT_TRUE(app.openRoute(location)) << "no app";
}

RoundGame* roundGame(JourneyApp& app, const QString& key)
{
    return qobject_cast<RoundGame*>(app.find(key));
}

// Plays each round by its taps, waiting for the game to move on after a right round.
void playRounds(JourneyApp& app, const QString& gameKey, const std::vector<QStringList>& rounds)
{
    RoundGame* game = roundGame(app, gameKey);
    ASSERT_TRUE(game);
    for (size_t i = 0; i < rounds.size(); ++i) {
        ASSERT_TRUE(app.runUntil([&] { return game->roundIndex() == int(i); }, 4000)) << i;
        for (const QString& key : rounds[i])
            ASSERT_TRUE(app.click(key)) << key.toStdString();
        ASSERT_TRUE(game->currentSolved()) << i;
    }
}

void finishToStar(JourneyApp& app)
{
    app.click("round-done");
    ASSERT_TRUE(app.runUntil([&] { return app.visibleTexts().join(' ').contains("⭐"); }))
        << app.visibleTexts().join(" | ").toStdString();
}

// A new learner finds the passport on the shells topic's page and fills in four elements.
TEST(JourneyRoundGames, ThePassportIsFilledFromTheTopicPageToItsStar)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    app.click("home-tile/groups");
    ASSERT_TRUE(app.waitFor("group-row:atom"));
    app.click("group-row:atom");
    ASSERT_TRUE(app.waitFor("topic-row:elektron-burhuul"));
    app.click("topic-row:elektron-burhuul");
    const QString tile = QStringLiteral("activity-tile:act-shells-passport");
    ASSERT_TRUE(app.waitFor(tile));
    app.click(tile);
    ASSERT_TRUE(app.waitFor("element-passport"));
    EXPECT_TRUE(app.visibleTexts().contains("Элементийн паспорт"));
    auto chips = [](const char* z, const char* period, const char* group, const char* valence) {
        return QStringList{QStringLiteral("passport-chip/0/") + z,
                           QStringLiteral("passport-chip/1/") + period,
                           QStringLiteral("passport-chip/2/") + group,
                           QStringLiteral("passport-chip/3/") + valence};
    };
    playRounds(app, "element-passport",
               {chips("11", "3", "IA", "1"), chips("12", "3", "IIA", "2"),
                chips("17", "3", "VIIA", "7"), chips("8", "2", "VIA", "6")});
    finishToStar(app);
}

TEST(JourneyRoundGames, TheLewisIonAndFormulaGamesPlayToTheStar)
{
    struct Row {
        const char* id;
        const char* key;
        std::vector<QStringList> rounds;
    };
    const QString zone = QStringLiteral("lewis-zone/%1");
    const Row rows[] = {
        {"act-shells-lewis",
         "lewis-build",
         {{zone.arg(0)},
          {zone.arg(0), zone.arg(2)},
          {zone.arg(0), zone.arg(1), zone.arg(2), zone.arg(3), zone.arg(0), zone.arg(1),
           zone.arg(2)},
          {zone.arg(0), zone.arg(1), zone.arg(2), zone.arg(3), zone.arg(3), zone.arg(1)}}},
        {"act-shells-ion",
         "ion-lewis",
         {{"ion-less"}, {"ion-less", "ion-less"}, {"ion-more"}, {"ion-more", "ion-more"}}},
        // Carbonic acid from H⁺ and HCO₃⁻ is the asked compound too.
        {"act-shells-formula",
         "formula-build",
         {{"bank/cation/0", "bank/anion/0"},
          {"bank/cation/0", "bank/anion/0"},
          {"bank/cation/0", "bank/anion/1"}}},
        {"act-shells-compose", "formula-compose", {{"bank/cation/1", "bank/anion/1", "round-done"}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        JourneyApp app;
        ASSERT_TRUE(app.firstRunToHome());
        openActivity(app, QStringLiteral("/activity/") + row.id);
        ASSERT_TRUE(app.waitFor(row.key));
        playRounds(app, row.key, row.rounds);
        finishToStar(app);
    }
}

// A wrong formula is named, the small window keeps every panel in view, and Escape leaves.
TEST(JourneyRoundGames, AWrongPairIsNamedInTheSmallWindowAndEscapeLeaves)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    app.resizeView({854, 480});
    openActivity(app, "/activity/act-shells-formula");
    ASSERT_TRUE(app.waitFor("formula-build"));
    for (const char* key : {"bank/cation/0", "bank/anion/0", "bank/cation/2", "bank/anion/2",
                            "formula-centre", "round-done", "round-progress"})
        EXPECT_FALSE(app.keyedItemsOutsideView().contains(key)) << key;
    app.click("bank/cation/2");  // Ca²⁺
    app.click("bank/anion/0");   // Cl⁻
    app.run(100);
    auto* game = roundGame(app, "formula-build");
    ASSERT_TRUE(game);
    EXPECT_FALSE(game->currentSolved());
    // Ions are placed, so Escape asks before the answers are dropped.
    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.waitFor("activity-leave-confirm-yes", 3000));
    EXPECT_TRUE(app.shown("formula-build"));
    app.click("activity-leave-confirm-yes");
    ASSERT_TRUE(app.runUntil([&] { return !app.shown("formula-build"); }, 3000));
}

// In English, a wrong pair in the formula game is named and leaves the round open; the right
// pairs then play every round to the star.
TEST(JourneyRoundGames, InEnglishAWrongPairLeavesTheRoundOpenAndTheRightOnesEarnTheStar)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome(QStringLiteral("en")));
    openActivity(app, "/activity/act-shells-formula");
    ASSERT_TRUE(app.waitFor("formula-build"));
    expectReadable(app, QStringLiteral("the formula game"));
    auto* game = roundGame(app, "formula-build");
    ASSERT_TRUE(game);
    auto* build = qobject_cast<FormulaBuildGame*>(game);
    ASSERT_TRUE(build);
    app.click("bank/cation/2");  // Ca²⁺
    app.click("bank/anion/0");   // Cl⁻
    app.run(100);
    EXPECT_TRUE(build->wrong());
    EXPECT_FALSE(game->currentSolved());
    // The compound made is named, in English.
    EXPECT_FALSE(hasCyrillic(build->verdictLine())) << build->verdictLine().toStdString();
    EXPECT_FALSE(app.visibleTexts().join(' ').contains("⭐"));
    // The wrong pair clears after its time and the round stays to be played.
    ASSERT_TRUE(app.runUntil([&] { return !build->wrong(); }, 6000));
    EXPECT_EQ(game->roundIndex(), 0);
    playRounds(app, "formula-build",
               {{"bank/cation/0", "bank/anion/0"},
                {"bank/cation/0", "bank/anion/0"},
                {"bank/cation/0", "bank/anion/1"}});
    finishToStar(app);
}

// In English, a passport filled with a wrong period marks that field and leaves the round open
// with no star; the right period then solves it, and the right chips play every round to the star.
TEST(JourneyRoundGames, InEnglishAWrongFieldLeavesThePassportOpenAndTheRightOnesEarnTheStar)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome(QStringLiteral("en")));
    openActivity(app, "/activity/act-shells-passport");
    ASSERT_TRUE(app.waitFor("element-passport"));
    expectReadable(app, QStringLiteral("the element passport"));
    auto* passport = qobject_cast<ElementPassportGame*>(app.find("element-passport"));
    ASSERT_TRUE(passport);
    for (const char* key : {"passport-chip/0/11", "passport-chip/1/2", "passport-chip/2/IA",
                            "passport-chip/3/1"})
        ASSERT_TRUE(app.click(QString::fromLatin1(key))) << key;
    EXPECT_TRUE(passport->isWrong(PassportRound::period));
    EXPECT_FALSE(passport->isWrong(PassportRound::z));
    EXPECT_FALSE(passport->currentSolved());
    EXPECT_FALSE(app.visibleTexts().join(' ').contains("⭐"));
    expectReadable(app, QStringLiteral("the wrong period"));
    // The wrong chip is taken off after its moment; the rest stay.
    ASSERT_TRUE(app.runUntil([&] { return !passport->isWrong(PassportRound::period); }));
    EXPECT_FALSE(passport->choice(PassportRound::period));
    EXPECT_TRUE(passport->choice(PassportRound::z));
    ASSERT_TRUE(app.click("passport-chip/1/3"));
    ASSERT_TRUE(passport->currentSolved());
    auto chips = [](const char* z, const char* period, const char* group, const char* valence) {
        return QStringList{QStringLiteral("passport-chip/0/") + z,
                           QStringLiteral("passport-chip/1/") + period,
                           QStringLiteral("passport-chip/2/") + group,
                           QStringLiteral("passport-chip/3/") + valence};
    };
    const QStringList rest[] = {chips("12", "3", "IIA", "2"), chips("17", "3", "VIIA", "7"),
                                chips("8", "2", "VIA", "6")};
    for (int round = 1; round <= 3; ++round) {
        ASSERT_TRUE(app.runUntil([&] { return passport->roundIndex() == round; })) << round;
        for (const QString& key : rest[round - 1])
            ASSERT_TRUE(app.click(key)) << key.toStdString();
        ASSERT_TRUE(passport->currentSolved()) << round;
    }
    finishToStar(app);
}

}  // namespace
}  // namespace zirvel::journey
