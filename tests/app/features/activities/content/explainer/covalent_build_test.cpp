#include "app/features/activities/content/explainer/covalent_build.h"

#include "support/test_env.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <boost/json/parse.hpp>
#include <cmath>
#include <gtest/gtest.h>

namespace zirvel::explainer {
namespace {

namespace json = boost::json;

const QSizeF kBox(519, 568);

double apart(const CovalentScene& s)
{
    return std::abs(s.atoms[1].x() - s.atoms[0].x());
}

TEST(CovalentScene, TheAtomsComeTogetherInTwoStretches)
{
    struct Row {
        const char* name;
        int step;
        double entrance;
        double closeness;
    };
    const Row rows[] = {
        {"apart at the start", 0, 1, 0},
        {"apart while highlighted", 1, 0.5, 0},
        {"the approach starts apart", 2, 0, 0},
        {"the approach ends part way", 2, 1, 0.6},
        {"the overlap starts part way", 3, 0, 0.6},
        {"the overlap ends joined", 3, 1, 1},
        {"joined throughout the molecule", 4, 0, 1},
    };
    for (const Row& row : rows)
        EXPECT_NEAR(covalentCloseness(row.step, row.entrance), row.closeness, 1e-9) << row.name;
    // Half way into a stretch the atoms are between its two levels.
    const double half = covalentCloseness(3, 0.5);
    EXPECT_GT(half, 0.6);
    EXPECT_LT(half, 1);
}

TEST(CovalentScene, ApartTheElectronsAreOutsideAndJoinedTheyAreSharedInTheMiddle)
{
    const double W = kBox.width();
    const CovalentScene first = covalentScene(kBox, 0, 1, 0);
    EXPECT_NEAR(apart(first), 0.52 * W, 1e-9);
    EXPECT_LT(first.electrons[0].x(), first.atoms[0].x());
    EXPECT_GT(first.electrons[1].x(), first.atoms[1].x());
    EXPECT_FALSE(first.rings);
    EXPECT_TRUE(covalentScene(kBox, 0, 1, 1).rings);

    const CovalentScene joined = covalentScene(kBox, 0.3, 1, 3);
    EXPECT_NEAR(apart(joined), 1.44 * joined.unit, 1e-9);
    const QPointF middle(W / 2, kBox.height() / 2);
    // H₂ shares its two electrons: both circle the middle, opposite each other.
    for (const QPointF& e : joined.electrons)
        EXPECT_LT(std::hypot(e.x() - middle.x(), e.y() - middle.y()), 0.5 * joined.unit + 1e-9);
    EXPECT_NEAR(joined.electrons[0].x() - middle.x(), middle.x() - joined.electrons[1].x(), 1e-9);

    // At g = 0.6 each electron is 60 percent of the way from its own place.
    const CovalentScene part = covalentScene(kBox, 0, 1, 2);
    EXPECT_NEAR(part.closeness, 0.6, 1e-9);
    EXPECT_TRUE(part.glow);
    EXPECT_EQ(covalentScene(kBox, 0, 1, 4).stars, 7);
}

TEST(CovalentScene, EveryStepPaints)
{
    QImage image(kBox.toSize(), QImage::Format_ARGB32_Premultiplied);
    for (int step = 0; step < 5; ++step) {
        image.fill(Qt::white);
        QPainter painter(&image);
        covalentPainter(0.2, 0.5, step)->paint(painter, kBox);
        painter.end();
        // Inside the left atom, clear of its letter and highlight.
        const CovalentScene s = covalentScene(kBox, 0.2, 0.5, step);
        const QPointF inside = s.atoms[0] + QPointF(-0.3 * s.unit, 0.55 * s.unit);
        EXPECT_EQ(QColor(image.pixel(inside.toPoint())), QColor(0x17, 0xB6, 0xA6)) << step;
    }
}

TEST(CovalentBuild, UntouchedItWalksItsFiveSteps)
{
    test_support::TestEnv env;
    platform::time::FakeTime& time = env.fakeTime();  // before the frame starts its timers
    registerActivityKits();
    const ActivityContent content{QStringLiteral("covalent_build"), json::parse("{}").as_object()};
    auto* frame = qobject_cast<ExplainerFrame*>(
        buildActivityContent({QStringLiteral("act-h2"), {false, false, {}}, content, {}}));
    ASSERT_NE(frame, nullptr);
    frame->resize(1280, 720);
    qint64 now = 0;
    for (int k = 0; k < 5; ++k) {
        for (; now < 5200 * k + 2600; now += 50)
            time.advanceMs(50);
        EXPECT_EQ(frame->step(), k);
    }
    delete frame;
}

}  // namespace
}  // namespace zirvel::explainer
