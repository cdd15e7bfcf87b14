#include "app/features/simulators/sims/rutherford/view/ras_painter.h"

#include "platform/ui/paint/recording_device.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>

namespace zirvel {
namespace {

using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

TEST(RasPainter, NucleusSizeAndItsProtonsFollowTheNucleons)
{
    struct Case {
        int protons;
        double scale;
        int protonBalls;
    };
    // 79 protons with 118 neutrons is gold-197, 20 with 20 calcium-40, 100 with 157 fermium-257;
    // the clamp holds a bare proton.
    const Case cases[] = {{79, 1.0, 3}, {20, std::cbrt(40 / 197.0), 4}, {100, std::cbrt(257 / 197.0), 3},
                          {1, 0.55, 1}};
    for (const Case& c : cases) {
        const int neutrons = rasNeutrons(c.protons);
        EXPECT_NEAR(rasNucleusScale(c.protons + neutrons), c.scale, 1e-12) << c.protons;
        const auto balls = rasNucleusBalls(c.protons, neutrons, {100, 80}, 400);
        ASSERT_EQ(balls.size(), size_t(std::min(c.protons + neutrons, 7)));
        EXPECT_TRUE(balls.front().proton);
        EXPECT_EQ(std::count_if(balls.begin(), balls.end(), [](const RasBall& b) { return b.proton; }),
                  c.protonBalls)
            << c.protons;
    }
    EXPECT_DOUBLE_EQ(rasNucleusScale(10000), 1.35);
    EXPECT_TRUE(rasNucleusBalls(0, 0, {0, 0}, 100).empty());
}

TEST(RasPainter, EachRingHasNineteenDashes)
{
    EXPECT_EQ(rasRingDashStarts().size(), 19u);
}

TEST(RasPainter, DrawsTrailsOnlyWhereTheyHaveALineAndEveryAlphaOnTop)
{
    platform::app::ScriptedRandom random({0.5});
    RasSim sim(random);
    sim.add({0.3, 0.5}, {0, -0.4});                                   // no trail yet
    RasAlpha& trailed = sim.add({0.7, 0.6}, {0, -0.4});
    trailed.trail = {{0.7, 0.9}, {0.7, 0.8}, {0.7, 0.6}};
    RecordingDevice device(QSize(640, 400));
    {
        QPainter painter(&device);
        paintRasStage(painter, QSizeF(640, 400), sim, 79, 119);
    }
    const QColor pink = QColor::fromRgba(kRasAlpha);
    int trails = 0;
    int cores = 0;
    int coresAfterTrail = 0;
    for (const PaintRecord& r : device.records()) {
        if (r.stroked() && r.strokeColor().rgb() == pink.rgb()) {
            ++trails;
            EXPECT_TRUE(r.clipped) << "trails stay inside the stage";
            EXPECT_NEAR(r.bounds().top(), 0.6 * 400, 1.5);
            EXPECT_NEAR(r.bounds().bottom(), 0.9 * 400, 1.5);
        }
        if (r.kind == PaintRecord::Kind::Ellipse && r.filled() && r.fillColor() == pink
            && std::abs(r.rect.width() - 7.2) < 1e-9) {
            ++cores;
            coresAfterTrail += trails;
        }
    }
    EXPECT_EQ(trails, 1);
    EXPECT_EQ(cores, 2);
    EXPECT_EQ(coresAfterTrail, 2) << "alphas are drawn over the trails";
    // The stage's ink outline closes the picture, outside the clip.
    const PaintRecord& last = device.records().back();
    EXPECT_TRUE(last.stroked());
    EXPECT_FALSE(last.clipped);
    EXPECT_EQ(last.strokeColor(), QColor::fromRgba(0xFF2A1F1D));
}

// On an image the flight is drawn on a layer and cut to the rounded stage afterwards: what lies
// outside the stage keeps the page, the outline still lies over the trails, and a trail and an
// alpha come out as the stage's own shapes would draw them.
TEST(RasPainter, TheFlightOnItsLayerStaysInsideTheRoundedStageUnderItsOutline)
{
    platform::app::ScriptedRandom random({0.5});
    RasSim sim(random);
    const QSizeF size(400, 300);
    // One alpha just off the top-left corner with its trail running into it, one in the open
    // with a straight trail, one just launched below the stage.
    RasAlpha& corner = sim.add({0.01, 0.012}, {0, -0.4});
    corner.trail = {{0.2, 0.3}, {0.1, 0.15}, {0.01, 0.012}};
    RasAlpha& open = sim.add({0.3, 0.5}, {0, -0.4});
    open.trail = {{0.3, 0.9}, {0.3, 0.7}, {0.3, 0.5}};
    sim.add({0.7, 1.03}, {0, -0.4});

    const QRgb page = 0xFFFFF4E0;
    const auto draw = [&](bool viaShapes) {
        QImage image(size.toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(page);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // A full turn leaves every pixel where it was, but a turned painter gets no layer and
        // no kept images: the stage's own shapes under its clip.
        if (viaShapes)
            painter.rotate(360);
        paintRasStage(painter, size, sim, 79, 119);
        return image;
    };
    const QImage layered = draw(false);
    const QImage shapes = draw(true);
    const auto level = [](QRgb a, QRgb b) {
        return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                         std::abs(qBlue(a) - qBlue(b))});
    };
    EXPECT_EQ(layered.pixel(3, 3), page) << "outside the rounded corner";
    EXPECT_EQ(layered.pixel(0, 0), page);
    EXPECT_EQ(layered.pixel(120, 1), 0xFF2A1F1D) << "the outline";
    EXPECT_EQ(QColor(layered.pixel(120, 150)).rgb(), QColor::fromRgba(kRasAlpha).rgb()) << "an alpha's core";

    // Over the whole stage the layer gives the shapes' pixels, to a few levels at edges.
    int worst = 0;
    int apart = 0;
    for (int y = 0; y < layered.height(); ++y)
        for (int x = 0; x < layered.width(); ++x) {
            const int d = level(layered.pixel(x, y), shapes.pixel(x, y));
            worst = std::max(worst, d);
            apart += d > 2;
        }
    EXPECT_LE(worst, 20);
    EXPECT_LE(apart, 60);
}

}  // namespace
}  // namespace zirvel
