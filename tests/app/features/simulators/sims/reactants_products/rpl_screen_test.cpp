#include "app/features/simulators/sims/sim_screen_host.h"
#include "app/features/simulators/sims/reactants_products/view/rpl_screen.h"

using namespace zirvel;
using namespace zirvel::rpl;

namespace {

QString textOf(const SimScreenHost& host, const QString& name)
{
    auto* t = host.find<FitText>(name);
    return t ? t->text() : QString();
}

}  // namespace

// Steps change the counts, the limiting mark follows the ratio, the ends disable their steps,
// and a tab (also the current one) or reset brings back the defaults.
TEST(ReactantsProductsScreen, StepsTabsAndReset)
{
    SimScreenHost host;
    auto* screen = host.show(new ReactantsProductsSimulator(Simulator{}), QSizeF(1280, 720));
    host.run(30);
    EXPECT_EQ(screen->amounts(), (std::vector<int>{5, 2}));
    EXPECT_TRUE(host.shown(QStringLiteral("rpl-limiting")));
    EXPECT_EQ(textOf(host, QStringLiteral("rpl-product-0")), QStringLiteral("× 2"));
    EXPECT_EQ(textOf(host, QStringLiteral("rpl-left-0")), QStringLiteral("× 1"));

    host.tap(QStringLiteral("rpl-amount-0-minus"));
    host.tap(QStringLiteral("rpl-amount-0-minus"));
    EXPECT_EQ(screen->amounts(), (std::vector<int>{3, 2}));
    EXPECT_EQ(textOf(host, QStringLiteral("rpl-product-0")), QStringLiteral("× 1"));
    EXPECT_EQ(textOf(host, QStringLiteral("rpl-left-1")), QStringLiteral("× 1"));

    // Water: 4 H₂ and 2 O₂ is an exact proportion.
    screen->selectReaction(1);
    host.tap(QStringLiteral("rpl-amount-0-minus"));
    EXPECT_EQ(screen->amounts(), (std::vector<int>{4, 2}));
    EXPECT_FALSE(host.shown(QStringLiteral("rpl-limiting")));
    EXPECT_EQ(textOf(host, QStringLiteral("rpl-product-0")), QStringLiteral("× 4"));

    for (int i = 0; i < 10; ++i)
        host.tap(QStringLiteral("rpl-amount-1-plus"));
    EXPECT_EQ(screen->amounts()[1], kMaxAmount);
    for (int i = 0; i < 6; ++i)
        host.tap(QStringLiteral("rpl-amount-0-minus"));
    EXPECT_EQ(screen->amounts()[0], 0);

    screen->reset();
    EXPECT_EQ(screen->amounts(), (std::vector<int>{5, 2}));
    EXPECT_EQ(screen->reactionIndex(), 1);
    host.tap(QStringLiteral("rpl-amount-0-plus"));
    screen->selectReaction(1);
    EXPECT_EQ(screen->amounts(), (std::vector<int>{5, 2}));
    screen->selectReaction(3);
    EXPECT_EQ(screen->amounts(), (std::vector<int>{3, 4}));
    EXPECT_EQ(textOf(host, QStringLiteral("rpl-product-1")), QStringLiteral("× 4"));
}
