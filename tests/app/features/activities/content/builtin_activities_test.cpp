#include "app/features/activities/content/builtin_activities.h"
#include "app/features/activities/content/match_game.h"

#include "support/test_env.h"

#include <QGraphicsScene>
#include <cstdio>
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

}  // namespace
}  // namespace zirvel
