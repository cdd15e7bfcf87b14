#include "../../simulators/sims/eco_common/eco_recording.h"
#include "../lab_window_frames.h"

#include "app/features/labs/bio_yogurt/view/bio_yogurt_painters.h"
#include "platform/ui/paint/part_images.h"

#include <QImage>
#include <QPainter>
#include <cmath>

#include <gtest/gtest.h>

using namespace zirvel::labs::bio_yogurt;

namespace {

constexpr QSize kStage(459, 343);

BioYogurtScene tipped(double theta, double slosh, double level, double pour)
{
    BioYogurtScene s;
    s.step = BioYogurtStep::tilt;
    s.temp = BioYogurtTemp::warm;
    s.starter = true;
    s.theta = theta;
    s.slosh = slosh;
    s.level = level;
    s.pour = pour;
    return s;
}

}  // namespace

// The tipped jar's glass is kept as an image for its angle; the milk, the stream and the puddle
// move over and beside it. The last frame must be the one drawn in full: while the jar holds its
// angle, when it tips further on the last frame (the kept glass must not stay at the old angle),
// and with set yogurt standing upright.
TEST(BioYogurtStagePainter, AKeptFrameIsTheFrameDrawnInFull)
{
    struct Case {
        const char* name;
        std::function<BioYogurtScene(int)> scene;
        bool fromFace = true;  // whether the last frame still starts from the kept face
    };
    const Case cases[] = {
        {"held at its angle, pouring",
         [](int i) { return tipped(0.75, 0.08 * std::sin(0.7 * i), 0.72 - 0.012 * i, 0.4 + 0.03 * i); }},
        {"tipping further on the last frame",
         [](int i) { return tipped(i == 12 ? 0.62 : 0.4, 0.02 * i, 0.7, i == 12 ? 0.2 : 0); },
         false},
        {"set yogurt upright",
         [](int i) {
             BioYogurtScene s = tipped(0, 0, kBioYogurtStartLevel, 0);
             s.set = true;
             s.thickness = std::min(1.0, 0.1 * i);
             return s;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const unsigned before = platform::ui::partsFromImages();
        const auto kept = eco_test::keptAgainstFull(
            [&](int i) {
                const BioYogurtScene s = c.scene(i);
                return std::make_shared<BioYogurtStagePainter>(BioYogurtGeo(kStage.width(), kStage.height(), s.step), s,
                                                               0.07 * i);
            },
            kStage);
        EXPECT_LE(kept.worst, 1);
        EXPECT_EQ(kept.fromFace, c.fromFace);
        EXPECT_GT(platform::ui::partsFromImages(), before);
    }
}

// The jar is drawn lidded only while it waits: opened for the tilt its mouth is an open rim (an
// ellipse), so the stage shows through beside the middle of the rim, where a closed band across the
// mouth used to stand and read as a lid the milk poured through.
TEST(BioYogurtStagePainter, OnlyTheWaitingJarIsLidded)
{
    // Whether the point 61 units left of the middle and 10 above the jar's top edge (on a
    // band across the mouth, outside the rim's ellipse) shows the stage behind the jar, as a
    // point at the stage's left edge on the same height does.
    const auto openBesideTheRim = [](BioYogurtStep step) {
        BioYogurtScene s = tipped(0, 0, kBioYogurtStartLevel, 0);
        s.step = step;
        s.lid = step == BioYogurtStep::wait;
        const BioYogurtGeo geo(kStage.width(), kStage.height(), step);
        QImage image(kStage, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        BioYogurtStagePainter(geo, s, 0, true, false).paint(p, QSizeF(kStage));
        p.end();
        const int y = int(std::lround(geo.floorTop - 130 * geo.u));
        return image.pixel(QPoint(int(std::lround(geo.cx - 61 * geo.u)), y)) == image.pixel(QPoint(3, y));
    };
    EXPECT_TRUE(openBesideTheRim(BioYogurtStep::tilt));
    EXPECT_FALSE(openBesideTheRim(BioYogurtStep::wait));
}

// In the window the stage repaints only the tipping jar, its stream and its puddle: after the jar
// tips, pours, spills and comes back upright, nothing is left over from an earlier frame.
TEST(BioYogurtStagePainter, TheWindowRepaintsAllThatMovedAndNoMore)
{
    const int worst = lab_kit_test::windowAgainstWhole(
        [](int i) {
            const double theta = i < 8 ? 0.1 * i : i < 20 ? 0.75 : std::max(0.0, 0.75 - 0.2 * (i - 20));
            const double pour = theta > 0.12 && i < 20 ? 0.2 + 0.04 * i : 0;
            const BioYogurtScene s = tipped(theta, 0.1 * std::sin(0.9 * i), 0.72 - 0.008 * std::min(i, 20), pour);
            return std::make_shared<BioYogurtStagePainter>(BioYogurtGeo(kStage.width(), kStage.height(), s.step), s,
                                                           0.07 * i);
        },
        kStage, 26);
    EXPECT_LE(worst, 1);
}
