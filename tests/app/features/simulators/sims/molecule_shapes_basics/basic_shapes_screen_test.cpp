#include "app/features/simulators/sims/molecule_shapes_basics/view/basic_shapes_screen.h"
#include "app/features/simulators/sims/sim_screen_host.h"

#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::msb;

namespace {

struct Host : SimScreenOf<MoleculeShapesBasicsSimulator> {
    Host()
    {
        Simulator record;
        record.kind = QStringLiteral("molecule_shapes_basics");
        record.title = QStringLiteral("Молекулын хэлбэр: үндэс");
        record.accentHex = QStringLiteral("#8E5CD4");
        open(QSizeF(1280, 720), [record] { return new MoleculeShapesBasicsSimulator(record); });
    }
    void taps(const QStringList& keys)
    {
        for (const QString& key : keys) {
            tap(key);
            run(500);
        }
    }
};

struct TapCase {
    const char* what;
    QStringList keys;
    int bonds;
    int lones;
    QString angle;
};

// Taps on the steppers and examples, disabled buttons among them, and what the card then says.
TEST(BasicShapesScreen, TapsReachTheCountsAndTheCardNamesTheirShape)
{
    const std::vector<TapCase> cases = {
        {"opens tetrahedral", {}, 4, 0, QStringLiteral("109.5°")},
        {"bond plus is disabled at four", {"msb-bonds-plus"}, 4, 0, QStringLiteral("109.5°")},
        {"lone plus is disabled at four domains",
         {"msb-lones-plus"},
         4,
         0,
         QStringLiteral("109.5°")},
        {"one bond fewer", {"msb-bonds-minus"}, 3, 0, QStringLiteral("120°")},
        {"then a lone pair", {"msb-bonds-minus", "msb-lones-plus"}, 3, 1, QStringLiteral("≈107°")},
        {"water example", {"msb-example-H₂O"}, 2, 2, QStringLiteral("≈104.5°")},
        {"from water only the lone minus works",
         {"msb-example-H₂O", "msb-bonds-plus", "msb-lones-plus", "msb-bonds-minus"},
         2,
         2,
         QStringLiteral("≈104.5°")},
        {"from water one lone pair fewer",
         {"msb-example-H₂O", "msb-lones-minus"},
         2,
         1,
         QStringLiteral("≈118°")},
        {"carbon dioxide then bond plus",
         {"msb-example-CO₂", "msb-bonds-plus"},
         3,
         0,
         QStringLiteral("120°")},
        {"reset goes back to four bonds",
         {"msb-example-NH₃", "sim-reset"},
         4,
         0,
         QStringLiteral("109.5°")},
    };
    for (const TapCase& c : cases) {
        SCOPED_TRACE(c.what);
        Host host;
        host.taps(c.keys);
        EXPECT_EQ(host.screen->state().bonds(), c.bonds);
        EXPECT_EQ(host.screen->state().lones(), c.lones);
        EXPECT_EQ(host.textOf(QStringLiteral("msb-angle")), c.angle);
        EXPECT_EQ(host.textOf(QStringLiteral("msb-shape")), host.screen->state().shape().name);
        EXPECT_DOUBLE_EQ(host.screen->progress(), 1.0);
        EXPECT_TRUE(sameAngles(host.screen->shownAngles(), host.screen->state().target()));
    }
}

// The card shows the new shape at once while the domains glide there over the frames.
TEST(BasicShapesScreen, ACountChangeGlidesOverTheFramesAndStopsAtItsTarget)
{
    Host host;
    const std::vector<double> before = host.screen->shownAngles();
    host.tap(QStringLiteral("msb-bonds-minus"));
    EXPECT_EQ(host.textOf(QStringLiteral("msb-angle")), QStringLiteral("120°"));
    EXPECT_DOUBLE_EQ(host.screen->progress(), 0.0);
    // Nothing jumps: the first three bonds start where they were shown.
    EXPECT_TRUE(sameAngles(host.screen->shownAngles(),
                           std::vector<double>(before.begin(), before.begin() + 3)));
    host.run(200);
    const double halfway = host.screen->progress();
    EXPECT_GT(halfway, 0.0);
    EXPECT_LT(halfway, 1.0);
    EXPECT_FALSE(sameAngles(host.screen->shownAngles(), host.screen->state().target()));
    host.run(300);
    EXPECT_DOUBLE_EQ(host.screen->progress(), 1.0);
    EXPECT_TRUE(sameAngles(host.screen->shownAngles(), host.screen->state().target()));
}

// A change during a glide takes the angles over from where they are shown.
TEST(BasicShapesScreen, AChangeDuringAGlideStartsFromTheShownAngles)
{
    Host host;
    host.tap(QStringLiteral("msb-example-CO₂"));
    host.run(150);
    const std::vector<double> shown = host.screen->shownAngles();
    host.tap(QStringLiteral("msb-bonds-plus"));
    const std::vector<double> now = host.screen->shownAngles();
    ASSERT_EQ(now.size(), 3u);
    EXPECT_TRUE(sameAngles(std::vector<double>(now.begin(), now.begin() + 2), shown));
}

// The shown example is not animated again; reset at rest restarts without any motion.
TEST(BasicShapesScreen, TheShownExampleAndResetAtRestMoveNothing)
{
    Host host;
    host.tap(QStringLiteral("msb-example-CH₄"));
    EXPECT_DOUBLE_EQ(host.screen->progress(), 1.0);
    const std::vector<double> rest = host.screen->shownAngles();
    host.tap(QStringLiteral("sim-reset"));
    EXPECT_DOUBLE_EQ(host.screen->progress(), 0.0);
    host.run(200);
    EXPECT_TRUE(sameAngles(host.screen->shownAngles(), rest));
}

}  // namespace
