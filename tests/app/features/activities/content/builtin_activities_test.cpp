#include "app/features/activities/content/builtin_activities.h"
#include "app/features/activities/content/drag/match_game.h"
#include "app/features/activities/content/drag/sort_game.h"

#include "support/test_env.h"

#include <QGraphicsScene>
#include <cmath>
#include <cstdio>
#include <map>
#include <gtest/gtest.h>

namespace zirvel {
namespace {

TEST(BuiltInActivities, IdsMatchExactlyAndTheWaitingOnesAreListed)
{
    test_support::TestEnv env;
    registerBuiltInActivities();
    EXPECT_EQ(builtInActivityIds().size(), 14);
    const QString metals = QStringLiteral("c29795da-d04f-4460-b092-a2ea34d9c9f5");
    ASSERT_TRUE(builtInContentFor(metals));
    EXPECT_FALSE(builtInContentFor(metals.toUpper()));
    EXPECT_FALSE(builtInContentFor(QStringLiteral("act-states-quiz")));
    EXPECT_FALSE(registerBuiltInActivity(QStringLiteral("act-states-quiz"), {}));

    QGraphicsScene scene;
    int done = 0;
    auto* game = qobject_cast<MatchElementsActivity*>(
        (*builtInContentFor(metals))({false, false, [&] { ++done; }}, {}));
    ASSERT_TRUE(game);
    scene.addItem(game);
    EXPECT_EQ(game->board().pairs().size(), 5u);

    const QStringList waiting = waitingBuiltInActivityIds();
    EXPECT_FALSE(waiting.contains(metals));
    std::printf("%lld of 14 built-in activities still wait for their game:\n%s\n",
                static_cast<long long>(waiting.size()), qPrintable(waiting.join(' ')));
}

// Every set that plays now can be won: each pair links to its own name and each item has a bin
// under its key, so a slip in the built-in data leaves no set that could never be finished.
TEST(BuiltInActivities, EveryMatchingAndSortingSetCanBeWon)
{
    struct Row {
        const char* name;
        const char* id;
        size_t pairs;  // 0 for a sorting set
        size_t bins;
        size_t items;
    };
    const Row rows[] = {
        {"metals", "c29795da-d04f-4460-b092-a2ea34d9c9f5", 5, 0, 0},
        {"air", "8169ccfa-e041-428a-9704-7f0189c87557", 3, 0, 0},
        {"wood", "9280cbad-4c9b-4a77-b399-f6d653e10ea9", 3, 0, 0},
        {"plastic", "d91b5681-94de-4881-be43-63a601942008", 3, 0, 0},
        {"states", "6907c311-f80d-4762-8361-584d624bd74b", 0, 3, 8},
        {"magnet", "4af06aa4-37d6-4f7c-b2a6-c7e7adb40f0b", 0, 2, 6},
        {"substance", "106cbd10-91a5-4cf5-8e76-715dffe13ecd", 0, 2, 8},
    };
    test_support::TestEnv env;
    registerBuiltInActivities();
    QGraphicsScene scene;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const auto factory = builtInContentFor(QString::fromLatin1(r.id));
        ASSERT_TRUE(factory);
        ActivityGame* built = (*factory)({false, false, [] {}}, {});
        ASSERT_TRUE(built);
        scene.addItem(built);
        if (r.pairs) {
            auto* game = qobject_cast<MatchElementsActivity*>(built);
            ASSERT_TRUE(game);
            ASSERT_EQ(game->board().pairs().size(), r.pairs);
            for (const MatchPair& p : game->board().pairs()) {
                game->tapLeft(p.id);
                game->tapRight(p.id);
            }
            EXPECT_TRUE(game->board().allCorrect());
        } else {
            auto* game = qobject_cast<SortBinsGame*>(built);
            ASSERT_TRUE(game);
            ASSERT_EQ(game->board().bins().size(), r.bins);
            ASSERT_EQ(game->board().items().size(), r.items);
            // Bin by bin, so an item whose key names no bin stays in the tray.
            for (const content::SortBin& bin : game->board().bins())
                for (const content::SortItem& item : game->board().items())
                    if (item.correct == bin.key)
                        game->place(item.id, bin.key);
            EXPECT_TRUE(game->board().trayEmpty());
            EXPECT_TRUE(game->board().allCorrect());
        }
        EXPECT_FALSE(waitingBuiltInActivityIds().contains(QString::fromLatin1(r.id)));
    }
}

// The composition sets show each element's share of the mass of the material they name: wood as
// its cellulose (C₆H₁₀O₅), the plastic of a bottle as PET (C₁₀H₈O₄). Each share a learner matches
// lies within a point of the formula's, and the shares add up to 100.
TEST(BuiltInActivities, CompositionSharesAreThoseOfTheirFormula)
{
    const std::map<QString, double> mass = {{"C", 12.011}, {"H", 1.008}, {"O", 15.999}};
    struct Row {
        const char* name;
        const char* id;
        std::map<QString, int> formula;
    };
    const Row rows[] = {
        {"wood", "9280cbad-4c9b-4a77-b399-f6d653e10ea9", {{"C", 6}, {"H", 10}, {"O", 5}}},
        {"plastic", "d91b5681-94de-4881-be43-63a601942008", {{"C", 10}, {"H", 8}, {"O", 4}}},
    };
    test_support::TestEnv env;
    registerBuiltInActivities();
    QGraphicsScene scene;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        auto* game = qobject_cast<MatchElementsActivity*>(
            (*builtInContentFor(QString::fromLatin1(r.id)))({false, false, [] {}}, {}));
        ASSERT_TRUE(game);
        scene.addItem(game);
        double total = 0;
        for (const auto& [element, count] : r.formula)
            total += count * mass.at(element);
        int shown = 0;
        ASSERT_EQ(game->board().pairs().size(), r.formula.size());
        for (const MatchPair& p : game->board().pairs()) {
            ASSERT_TRUE(r.formula.contains(p.id)) << p.id.toStdString();
            ASSERT_TRUE(p.right.endsWith(u'%')) << p.right.toStdString();
            const int percent = p.right.chopped(1).toInt();
            shown += percent;
            EXPECT_NEAR(percent, 100 * r.formula.at(p.id) * mass.at(p.id) / total, 1.0) << p.id.toStdString();
        }
        EXPECT_EQ(shown, 100);
    }
}

}  // namespace
}  // namespace zirvel
