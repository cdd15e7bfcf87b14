#include "journeys/journey_app.h"
#include "journeys/layout_check.h"

#include <QGraphicsObject>
#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

QString shownText(const JourneyApp& app, const QString& key)
{
    const QGraphicsObject* item = app.find(key);
    return item ? drawnText(item) : QString();
}

struct Visit {
    const char* language;
    QSize size;
};

void PrintTo(const Visit& visit, std::ostream* out)
{
    *out << visit.language << " " << visit.size.width() << "×" << visit.size.height();
}

class JourneyMoleculeShapes : public ::testing::TestWithParam<Visit> {};

// A learner opens the molecule shapes from the list, takes a bond away and adds a lone pair,
// draws the bonds double with the angle shown, puts the tetrahedron back with reset and leaves
// both ways; every text readable after each step.
TEST_P(JourneyMoleculeShapes, StepsToAPyramidAndBack)
{
    const Visit visit = GetParam();
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome(QString::fromLatin1(visit.language)));
    app.resizeView(visit.size);
    app.run(200);
    ASSERT_TRUE(app.openSimulator("sim-molecule-shapes", "molecule-shapes", "atom"));
    app.run(300);
    EXPECT_TRUE(shownText(app, "ms-bonds-count").endsWith(QStringLiteral(": 4")));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the tetrahedron")));

    const QString tetrahedron = shownText(app, "ms-shape");
    ASSERT_TRUE(app.click("ms-bonds-minus"));
    ASSERT_TRUE(app.click("ms-lones-plus"));
    ASSERT_TRUE(app.runUntil(
        [&] { return shownText(app, "ms-lones-count").endsWith(QStringLiteral(": 1")); }, 3000));
    EXPECT_NE(shownText(app, "ms-shape"), tetrahedron);
    app.run(1000);
    EXPECT_TRUE(expectReadable(app, QStringLiteral("the pyramid")));

    ASSERT_TRUE(app.click("ms-order-2"));
    ASSERT_TRUE(app.click("ms-show-angle"));
    app.run(200);
    EXPECT_TRUE(expectReadable(app, QStringLiteral("double bonds with the angle")));

    ASSERT_TRUE(app.click("sim-reset"));
    ASSERT_TRUE(app.runUntil([&] { return shownText(app, "ms-shape") == tetrahedron; }, 3000));
    EXPECT_TRUE(expectReadable(app, QStringLiteral("after reset")));

    ASSERT_TRUE(app.leavesSimulatorBothWays("sim-molecule-shapes", "molecule-shapes", "atom"));
}

INSTANTIATE_TEST_SUITE_P(
    , JourneyMoleculeShapes,
    ::testing::Values(Visit{"mn", QSize(1280, 720)}, Visit{"mn", QSize(854, 480)},
                      Visit{"mn", QSize(640, 400)}, Visit{"en", QSize(1280, 720)},
                      Visit{"en", QSize(854, 480)}, Visit{"en", QSize(640, 400)}),
    [](const auto& info) {
        return std::string(info.param.language) + "_" + std::to_string(info.param.size.width());
    });

}  // namespace
}  // namespace zirvel::journey
