#include "app/features/activities/content/explainer/metallic_build.h"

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

double distance(QPointF a, QPointF b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

TEST(MetallicScene, HeapLatticeIonsAndSeaComeOneStepAtATime)
{
    struct Row {
        const char* name;
        int step;
        double entrance;
        double lattice, ionised, sea;
    };
    const Row rows[] = {
        {"a loose heap", 0, 1, 0, 0, 0},
        {"the lattice settles", 1, 1, 1, 0, 0},
        {"the ions appear", 2, 1, 1, 1, 0},
        {"half way to the sea", 3, 0.5, 1, 1, 0.5},
        {"the finished metal", 4, 0, 1, 1, 1},
    };
    for (const Row& row : rows) {
        const MetallicScene s = metallicScene(kBox, 0.3, row.entrance, row.step);
        EXPECT_NEAR(s.lattice, row.lattice, 1e-9) << row.name;
        EXPECT_NEAR(s.ionised, row.ionised, 1e-9) << row.name;
        EXPECT_NEAR(s.sea, row.sea, 1e-9) << row.name;
    }
}

TEST(MetallicScene, TheLatticeIsThreeByThreeAndEachIonKeepsItsElectronUntilTheSea)
{
    const QPointF c(kBox.width() / 2, kBox.height() / 2);
    const MetallicScene s = metallicScene(kBox, 0.7, 1, 2);
    const double d = s.spacing;
    for (int i = 0; i < 9; ++i) {
        EXPECT_NEAR(s.ions[size_t(i)].x(), c.x() + (i % 3 - 1) * d, 1e-9) << i;
        EXPECT_NEAR(s.ions[size_t(i)].y(), c.y() + (i / 3 - 1) * d, 1e-9) << i;
        // Nine "+" ions, nine electrons, each just outside its own ion.
        EXPECT_NEAR(distance(s.electrons[size_t(i)], s.ions[size_t(i)]), 1.25 * s.ionRadius, 1e-9);
    }
    // The heap is not the lattice, and it wobbles with the loop.
    const MetallicScene heap = metallicScene(kBox, 0.1, 1, 0);
    EXPECT_GT(distance(heap.ions[0], s.ions[0]), 1);
    EXPECT_GT(distance(heap.ions[0], metallicScene(kBox, 0.35, 1, 0).ions[0]), 0.5);
    // In the sea the electrons leave their ions and wander.
    const MetallicScene sea = metallicScene(kBox, 0.7, 1, 4);
    int away = 0;
    for (int j = 0; j < 9; ++j)
        away += distance(sea.electrons[size_t(j)], sea.ions[size_t(j)]) > 1.3 * sea.ionRadius;
    EXPECT_GE(away, 5);
    EXPECT_EQ(sea.stars, 7);
    EXPECT_TRUE(metallicScene(kBox, 0, 1, 1).rings);
}

TEST(MetallicScene, HashIsAFixedFraction)
{
    for (int k = 0; k < 20; ++k) {
        EXPECT_GE(metallicHash(k), 0);
        EXPECT_LT(metallicHash(k), 1);
        EXPECT_EQ(metallicHash(k), metallicHash(k));
    }
}

TEST(MetallicBuild, UntouchedItWalksItsFiveSteps)
{
    test_support::TestEnv env;
    platform::time::FakeTime& time = env.fakeTime();  // before the frame starts its timers
    registerActivityKits();
    const ActivityContent content{QStringLiteral("metallic_build"), json::parse("{}").as_object()};
    auto* frame = qobject_cast<ExplainerFrame*>(
        buildActivityContent({QStringLiteral("act-metal"), {false, false, {}}, content, {}}));
    ASSERT_NE(frame, nullptr);
    frame->resize(1280, 720);
    qint64 now = 0;
    for (int k = 0; k < 5; ++k) {
        for (; now < 5200 * k + 2600; now += 50)
            time.advanceMs(50);
        EXPECT_EQ(frame->step(), k);
    }
    QImage image(kBox.toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    metallicPainter(0.2, 0.5, 3)->paint(painter, kBox);
    delete frame;
}

}  // namespace
}  // namespace zirvel::explainer
