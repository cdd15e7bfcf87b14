#include "app/features/activities/content/explainer/bond_build.h"

#include "shell_fill.h"
#include "support/test_env.h"

#include <QImage>
#include <QPainter>
#include <boost/json/parse.hpp>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace zirvel::explainer {
namespace {

namespace json = boost::json;

const QSizeF kBox(519, 568);

TEST(BondScene, SodiumGivesItsOneOuterElectronToChlorine)
{
    // Na (11) has one electron outside full shells, Cl (17) lacks one: one electron moves, and
    // after it each ion has full shells.
    EXPECT_EQ(shellFill(11), (std::vector<int>{2, 8, 1}));
    EXPECT_EQ(shellFill(17), (std::vector<int>{2, 8, 7}));
    EXPECT_EQ(shellFill(11 - 1), (std::vector<int>{2, 8}));
    EXPECT_EQ(shellFill(17 + 1), (std::vector<int>{2, 8, 8}));

    const BondScene before = bondScene(kBox, 0, 1, 2);
    const BondScene after = bondScene(kBox, 0, 1, 3);
    EXPECT_LT(std::abs(before.electron.x() - before.sodium.x()), 1.1 * before.unit);
    EXPECT_LT(std::hypot(after.electron.x() - after.chlorine.x(),
                         after.electron.y() - after.chlorine.y()),
              after.unit);
    EXPECT_EQ(before.badges, 0);
    EXPECT_NEAR(after.badges, 1, 1e-9);
}

TEST(BondScene, StepsPlaceTheAtomsRingsBadgesAndHop)
{
    const double W = kBox.width();
    struct Row {
        const char* name;
        int step;
        double e;
        int ring;
    };
    const Row rows[] = {{"intro", 0, 1, -1}, {"sodium", 1, 1, 0}, {"chlorine", 2, 1, 1}};
    for (const Row& row : rows) {
        const BondScene s = bondScene(kBox, 0, row.e, row.step);
        EXPECT_NEAR(s.chlorine.x() - s.sodium.x(), 0.54 * W, 1e-9) << row.name;
        EXPECT_EQ(s.ringOn, row.ring) << row.name;
        EXPECT_EQ(s.transfer, 0) << row.name;
    }
    // Badges only past d = 0.55, then fading in as (d − 0.55) / 0.45.
    for (double e : {0.2, 0.45, 0.6, 0.8}) {
        const BondScene s = bondScene(kBox, 0, e, 3);
        EXPECT_NEAR(s.badges, std::clamp((s.transfer - 0.55) / 0.45, 0.0, 1.0), 1e-9) << e;
    }
    // Half way through the hop the electron is 0.75 R above the straight line.
    BondScene mid;
    double e = 0;
    for (; e <= 1; e += 0.0005) {
        mid = bondScene(kBox, 0, e, 3);
        if (mid.transfer >= 0.5)
            break;
    }
    const QPointF start = mid.sodium + QPointF(1.02 * mid.unit, -0.15 * mid.unit);
    const QPointF end = mid.chlorine + QPointF(-0.28 * mid.unit, -0.08 * mid.unit);
    const QPointF line = start + (end - start) * mid.transfer;
    EXPECT_NEAR(line.y() - mid.electron.y(), 0.75 * mid.unit * std::sin(M_PI * mid.transfer), 1e-6);
    EXPECT_NEAR(line.y() - mid.electron.y(), 0.75 * mid.unit, 0.01 * mid.unit);

    // The ions close in from 0.54 W to 2.32 R apart.
    const BondScene joined = bondScene(kBox, 0, 1, 4);
    EXPECT_NEAR(joined.chlorine.x() - joined.sodium.x(), 2.32 * joined.unit, 1e-9);
    EXPECT_NEAR(bondScene(kBox, 0, 0, 4).chlorine.x() - bondScene(kBox, 0, 0, 4).sodium.x(),
                0.54 * W, 1e-9);
    EXPECT_TRUE(joined.glow);
    EXPECT_EQ(joined.stars, 7);
}

TEST(BondBuild, UntouchedItWalksItsFiveStepsAndPaintsEach)
{
    test_support::TestEnv env;
    platform::time::FakeTime& time = env.fakeTime();  // before the frame starts its timers
    registerActivityKits();
    const ActivityContent content{QStringLiteral("bond_build"), json::parse("{}").as_object()};
    auto* frame = qobject_cast<ExplainerFrame*>(
        buildActivityContent({QStringLiteral("act-salt"), {false, false, {}}, content, {}}));
    ASSERT_NE(frame, nullptr);
    frame->resize(1280, 720);
    qint64 now = 0;
    QImage image(kBox.toSize(), QImage::Format_ARGB32_Premultiplied);
    for (int k = 0; k < 5; ++k) {
        for (; now < 5200 * k + 2600; now += 50)
            time.advanceMs(50);
        EXPECT_EQ(frame->step(), k);
        image.fill(Qt::white);
        QPainter painter(&image);
        bondPainter(0.3, 0.5, k)->paint(painter, kBox);
        painter.end();
        const BondScene s = bondScene(kBox, 0.3, 0.5, k);
        EXPECT_EQ(QColor(image.pixel((s.sodium + QPointF(-0.3 * s.unit, 0.55 * s.unit)).toPoint())),
                  QColor(0x5B, 0x8D, 0xEF))
            << k;
    }
    delete frame;
}

}  // namespace
}  // namespace zirvel::explainer
