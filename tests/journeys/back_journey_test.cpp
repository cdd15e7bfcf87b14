#include "journeys/journey_app.h"

#include "app/features/auth/account_gate.h"

#include <QGraphicsObject>
#include <algorithm>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

enum class Way { backButton, escape, mouseBack };

// The back controls of the pages a home control can open.
const QStringList kBackKeys = {"not-built-back",     "auth-back", "page-back",       "back",
                               "profile-back",       "sim-back",  "sim-detail-back", "min-age-back",
                               "sim-not-found-back", "topic-back", "periodic-back",
                               "search-back"};

QStringList homeControls(const JourneyApp& app)
{
    QStringList keys;
    for (QGraphicsItem* item : app.view()->scene()->items()) {
        QGraphicsObject* o = item->toGraphicsObject();
        if (o && o->isVisible() && o->objectName().startsWith(QLatin1String("home-tile/")))
            keys << o->objectName();
    }
    keys.sort();
    return keys << "home-start"
                << "home-login"
                << "search-pill";
}

// A walk takes one way back over every other control (its share is 0 or 1), so each test stays
// short on a busy machine and the two shares of a way together walk every control.
struct Walk {
    Way way;
    int share;
};

// Whether a guest with no connection is answered by the "signing in needs a connection" dialog.
bool gatedOffline(const QString& control)
{
    const QString prefix = QStringLiteral("home-tile");
    return control.startsWith(prefix) &&
           accountGateFor(control.mid(prefix.size()), false, true) == AccountGate::offline;
}

class JourneyBack : public ::testing::TestWithParam<Walk> {};

// Every tile and header button of home opens a page that leads back home, by its own back
// control, by Escape and by the mouse's back button. A tile that needs an account answers the
// guest (offline here) with a dialog saying that signing in needs a connection; it closes the
// same three ways.
TEST_P(JourneyBack, EveryHomeControlLeadsBack)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    const QStringList all = homeControls(app);
    ASSERT_GE(all.size(), 8);
    // The duel, friends, chats and leaderboard tiles at least.
    EXPECT_GE(std::count_if(all.begin(), all.end(), gatedOffline), 4);
    for (int i = GetParam().share; i < all.size(); i += 2) {
        const QString& control = all[i];
        SCOPED_TRACE(control.toStdString());
        ASSERT_TRUE(app.waitFor(control));
        app.click(control);
        ASSERT_TRUE(app.runUntil(
            [&] { return !app.reachable("home") || app.shown("account-offline"); }, 3000));
        app.run(600);
        const bool gate = app.shown("account-offline");
        EXPECT_EQ(gate, gatedOffline(control));
        EXPECT_FALSE(app.shown("account-needed"));  // offline, never "sign in" alone
        const QStringList page = app.visibleTexts();
        switch (GetParam().way) {
        case Way::backButton: {
            QString back;
            for (const QString& key : kBackKeys)
                if (app.shown(key))
                    back = key;
            if (gate)
                back = QStringLiteral("account-offline-no");
            ASSERT_FALSE(back.isEmpty()) << "no way back on: " << page.join(" | ").toStdString();
            app.click(back);
            break;
        }
        case Way::escape:
            app.pressKey(Qt::Key_Escape);
            break;
        case Way::mouseBack:
            app.clickAt(app.view()->viewport()->rect().center(), Qt::BackButton);
            break;
        }
        ASSERT_TRUE(app.waitFor("home", 3000)) << page.join(" | ").toStdString();
        if (gate)
            ASSERT_TRUE(app.runUntil([&] { return !app.shown("account-offline"); }, 3000));
    }
}

INSTANTIATE_TEST_SUITE_P(, JourneyBack,
                         ::testing::Values(Walk{Way::backButton, 0}, Walk{Way::backButton, 1},
                                           Walk{Way::escape, 0}, Walk{Way::escape, 1},
                                           Walk{Way::mouseBack, 0}, Walk{Way::mouseBack, 1}),
                         [](const auto& info) {
                             const std::string half = info.param.share == 0 ? "1" : "2";
                             switch (info.param.way) {
                             case Way::backButton:
                                 return "ByBackButton" + half;
                             case Way::escape:
                                 return "ByEscape" + half;
                             case Way::mouseBack:
                                 return "ByMouseBackButton" + half;
                             }
                             return std::string();
                         });

}  // namespace
}  // namespace zirvel::journey
