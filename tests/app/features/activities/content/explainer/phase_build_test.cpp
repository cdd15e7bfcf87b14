#include "app/features/activities/content/explainer/phase_build.h"

#include "support/test_env.h"

#include <QImage>
#include <QPainter>
#include <boost/json/parse.hpp>
#include <cmath>
#include <gtest/gtest.h>

namespace zirvel::explainer {
namespace {

namespace json = boost::json;

const QSizeF kBox(519, 568);

TEST(PhaseScene, TheThermometerAndTheShakingRiseWithTheState)
{
    struct Row {
        const char* name;
        int step;
        double entrance;
        double state, fill, jiggle;  // jiggle in particle radii
    };
    const Row rows[] = {
        {"the swirl", 0, 1, 0, 0.12, 0},
        {"solid", 1, 1, 0, 0.16, 0.28},
        {"melting starts from the solid", 2, 0, 0, 0.16, 0.28},
        {"liquid", 2, 1, 1, 0.48, 0.95},
        {"boiling starts from the liquid", 3, 0, 1, 0.48, 0.95},
        {"gas", 3, 1, 2, 0.80, 2.4},
        {"still gas at the end", 4, 0, 2, 0.80, 2.4},
    };
    for (const Row& row : rows) {
        const PhaseScene s = phaseScene(kBox, 0.4, row.entrance, row.step);
        EXPECT_NEAR(s.state, row.state, 1e-9) << row.name;
        EXPECT_NEAR(s.thermometerFill, row.fill, 1e-9) << row.name;
        EXPECT_NEAR(s.jiggle, row.jiggle * s.particleRadius, 1e-9) << row.name;
    }
}

TEST(PhaseScene, SolidIsABlockOnTheFloorLiquidAHeapBelowAndGasEverywhere)
{
    const PhaseScene solid = phaseScene(kBox, 0, 1, 1);
    const double r = solid.particleRadius;
    const QRectF box = solid.container;
    for (int i = 0; i < 16; ++i) {
        const QPointF h = solid.homes[size_t(i)];
        EXPECT_NEAR(h.x(), box.center().x() + (i % 4 - 1.5) * 2.35 * r, 1e-9);
        EXPECT_NEAR(h.y(), box.bottom() - 2.4 * r - (3 - i / 4) * 2.35 * r, 1e-9);
    }
    const PhaseScene liquid = phaseScene(kBox, 0, 1, 2);
    const PhaseScene gas = phaseScene(kBox, 0, 1, 3);
    double gasTop = box.bottom();
    for (int i = 0; i < 16; ++i) {
        EXPECT_GE(liquid.homes[size_t(i)].y(), box.top() + 0.48 * box.height() - 1e-9);
        gasTop = std::min(gasTop, gas.homes[size_t(i)].y());
    }
    EXPECT_LT(gasTop, box.top() + 0.48 * box.height());
    // Half way into melting the particles are between the block and the heap.
    const PhaseScene melting = phaseScene(kBox, 0, 0.5, 2);
    EXPECT_GT(melting.state, 0);
    EXPECT_LT(melting.state, 1);
}

TEST(PhaseScene, NoParticleComesWithinItsRadiusOfAWall)
{
    for (int step = 1; step < 5; ++step)
        for (double t = 0; t < 1; t += 0.013) {
            const PhaseScene s = phaseScene(kBox, t, 1, step);
            const QRectF inner = s.container.adjusted(s.particleRadius, s.particleRadius,
                                                      -s.particleRadius, -s.particleRadius);
            for (const QPointF& p : s.particles)
                ASSERT_TRUE(inner.adjusted(-1e-9, -1e-9, 1e-9, 1e-9).contains(p))
                    << step << " " << t;
        }
}

TEST(PhaseBuild, UntouchedItWalksItsFiveStepsAndPaintsEach)
{
    test_support::TestEnv env;
    platform::time::FakeTime& time = env.fakeTime();  // before the frame starts its timers
    registerActivityKits();
    const ActivityContent content{QStringLiteral("phase_build"), json::parse("{}").as_object()};
    auto* frame = qobject_cast<ExplainerFrame*>(
        buildActivityContent({QStringLiteral("act-phase"), {false, false, {}}, content, {}}));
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
        phasePainter(0.3, 0.5, k)->paint(painter, kBox);
        painter.end();
        const PhaseScene s = phaseScene(kBox, 0.3, 0.5, k);
        // The first particle is drawn where the scene says.
        const QPointF inside = s.particles[0] + QPointF(0.3 * s.particleRadius, 0.4 * s.particleRadius);
        EXPECT_NE(image.pixel(inside.toPoint()), qRgb(255, 255, 255)) << k;
    }
    delete frame;
}

}  // namespace
}  // namespace zirvel::explainer
