#include "app/features/labs/kit/lab_kit.h"

#include "../simulators/sims/sim_screen_host.h"

#include <QtMath>
#include <gtest/gtest.h>

using namespace zirvel;

TEST(LabKit, ScaleFollowsTheHeightOnly)
{
    struct Case {
        double height, scale;
    } cases[] = {{300, 1.0}, {400, 1.0}, {560, 1.4}, {680, 1.7}, {1000, 1.7}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(labScaleFor(c.height), c.scale) << c.height;

    SimScreenHost host;
    QSizeF seen;
    auto* scaled = new LabScaled([&](double w) {
        auto* content = new QGraphicsWidget;
        seen = {w, 0};
        return content;
    });
    host.show(scaled, QSizeF(1280, 700));
    EXPECT_DOUBLE_EQ(scaled->scale(), 1.7);
    EXPECT_NEAR(seen.width(), 752.94, 0.01);
    ASSERT_TRUE(scaled->content());
    EXPECT_NEAR(scaled->content()->size().width(), 752.94, 0.01);
    EXPECT_NEAR(scaled->content()->size().height(), 411.76, 0.01);
    // Another width at the same height: same scale, another design width.
    host.resize(scaled, QSizeF(900, 700));
    EXPECT_DOUBLE_EQ(scaled->scale(), 1.7);
    EXPECT_NEAR(seen.width(), 900 / 1.7, 1e-9);
}

TEST(LabKit, StepperMarksDoneCurrentAndLaterSteps)
{
    SimScreenHost host;
    host.show(labStepper({"A", "B", "C", "D"}, 2), QSizeF(600, 40));
    const char* states[] = {"done", "done", "current", "later"};
    for (int i = 0; i < 4; ++i) {
        auto* pill = host.find(QStringLiteral("lab-step-%1").arg(i));
        ASSERT_TRUE(pill) << i;
        EXPECT_EQ(pill->data(0).toString(), states[i]) << i;
    }
    EXPECT_EQ(firstTextIn(host.find("lab-step-2")), "3");
    EXPECT_EQ(firstTextIn(host.find("lab-step-3")), "4");
}

TEST(LabKit, StarsCarryTheirKeysAndSizes)
{
    SimScreenHost host;
    host.show(labStars({true, false, true}, "soda"), QSizeF(300, 44));
    const struct {
        const char* key;
        double side;
    } stars[] = {{"soda-star-0-true", 36}, {"soda-star-1-false", 44}, {"soda-star-2-true", 36}};
    for (const auto& s : stars) {
        auto* star = host.find(QString::fromLatin1(s.key));
        ASSERT_TRUE(star) << s.key;
        EXPECT_DOUBLE_EQ(star->size().width(), s.side) << s.key;
    }

    const QPainterPath path = labStarPath(QSizeF(100, 100));
    ASSERT_EQ(path.elementCount(), 11);  // ten points and the closing line
    for (int k = 0; k < 10; ++k) {
        const QPointF p = path.elementAt(k);
        const QPointF d = p - QPointF(50, 54);
        EXPECT_NEAR(std::hypot(d.x(), d.y()), k % 2 ? 22.56 : 47, 1e-9) << k;
        EXPECT_NEAR(std::remainder(qRadiansToDegrees(std::atan2(d.y(), d.x())) - (k * 36 - 90), 360),
                    0, 1e-9)
            << k;
    }
}

TEST(LabKit, MeterArrowAndDetectors)
{
    EXPECT_EQ(labMeterFill(-0.2), 0);
    EXPECT_EQ(labMeterFill(0.5), 0.5);
    EXPECT_EQ(labMeterFill(1.3), 1);
    EXPECT_FALSE(labNextShowsArrow(119.9));
    EXPECT_TRUE(labNextShowsArrow(120));

    int shakes = 0, tilts = 0;
    ShakeDetector shake([&] { ++shakes; });
    TiltDetector tilt([&](bool) { ++tilts; });
    for (int i = 0; i < 3; ++i) {
        shake.stop();
        shake.start();
        tilt.start();
        tilt.stop();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(shakes, 0);
    EXPECT_EQ(tilts, 0);
}
