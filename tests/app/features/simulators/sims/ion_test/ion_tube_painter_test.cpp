#include "app/features/simulators/sims/ion_test/model/ion_tube.h"
#include "app/features/simulators/sims/ion_test/view/ion_tube_painter.h"
#include "platform/time/animation_controller.h"
#include "platform/time/curves.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/recording_device.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

using namespace zirvel;
using namespace zirvel::ion;
using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

namespace {

constexpr quint32 kPrecipitate = 0xFF64B5F6;
constexpr quint32 kGas = 0xFFE0F7FA;

std::shared_ptr<const IonTubeLook> lookOf(IonTubeScene scene)
{
    return std::make_shared<const IonTubeLook>(scene);
}

IonTubeScene tubeScene(bool precipitate, int bubbles)
{
    IonTubeScene s;
    s.liquid = 0xFF4FC3F7;
    if (precipitate)
        s.precipitate = kPrecipitate;
    s.bubbles = bubbles;
    s.gasColor = kGas;
    return s;
}

struct Picture {
    std::unique_ptr<RecordingDevice> device;
    const std::vector<PaintRecord>& records() const { return device->records(); }
    QString dump() const { return device->dump(); }
    // The ellipses filled with `c`, as drawn.
    std::vector<const PaintRecord*> dotsOf(QColor c) const
    {
        std::vector<const PaintRecord*> out;
        for (const PaintRecord* r : device->ofKind(PaintRecord::Kind::Ellipse))
            if (r->filled() && r->fillColor() == c)
                out.push_back(r);
        return out;
    }
};

Picture draw(const IonTubePainter& painter, QSizeF size)
{
    Picture pic{std::make_unique<RecordingDevice>(size.toSize() + QSize(2, 2))};
    QPainter p(pic.device.get());
    painter.paint(p, size);
    p.end();
    return pic;
}

Picture draw(const IonTubeScene& scene, QSizeF size, double reveal, double flick)
{
    return draw(IonTubePainter(lookOf(scene), reveal, flick), size);
}

QColor grainColour()
{
    return platform::ui::lerpColor(QColor::fromRgba(kPrecipitate), QColor::fromRgba(0xFF2A1F1D), 0.2);
}

QColor bubbleColour()
{
    return platform::ui::withAlpha(platform::ui::lerpColor(QColor::fromRgba(kGas), Qt::white, 0.25), 0.9);
}

// The tube's box, worked out here from its rules: b = min(0.42 W, max(0.13 H, 78)) and
// c = min(0.9 H, 4.2 b), centred.
struct Box {
    double b, c, top, bottom, liquidTop;
};
Box boxOf(QSizeF s)
{
    const double b = std::min(0.42 * s.width(), std::max(0.13 * s.height(), 78.0));
    const double c = std::min(0.9 * s.height(), 4.2 * b);
    const double top = (s.height() - c) / 2;
    return {b, c, top, top + c, top + 0.3 * c};
}

}  // namespace

TEST(IonTubePainter, NothingIsDrawnOnACanvasUnder24Pixels)
{
    IonTubeScene burner;
    burner.flameColor = 0xFFFFC61A;
    const struct {
        QSizeF size;
        bool drawn;
    } cases[] = {
        {{23, 300}, false}, {{300, 23}, false}, {{23.9, 23.9}, false}, {{24, 24}, true}, {{24, 300}, true},
    };
    for (const auto& c : cases) {
        for (const IonTubeScene& scene : {tubeScene(true, 9), burner}) {
            SCOPED_TRACE(QStringLiteral("%1×%2").arg(c.size.width()).arg(c.size.height()).toStdString());
            EXPECT_EQ(draw(scene, c.size, 1, 0.3).records().empty(), !c.drawn);
        }
    }
}

// The glass is the first fill; its box is the tube's, wherever the width or the height caps it.
TEST(IonTubePainter, TubeSizeFollowsTheCanvas)
{
    const struct {
        QSizeF size;
        double b, c;
    } cases[] = {
        {{800, 300}, 78, 270},      // wide: the width is max(0.13 H, 78)
        {{100, 800}, 42, 176.4},    // tall and narrow: 0.42 W, the height capped at 4.2 b
        {{400, 600}, 78, 327.6},
        {{600, 1000}, 130, 546},    // 0.13 H
        {{1000, 200}, 78, 180},     // low: 0.9 H
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1×%2").arg(c.size.width()).arg(c.size.height()).toStdString());
        const Picture pic = draw(tubeScene(false, 0), c.size, 1, 0);
        ASSERT_FALSE(pic.records().empty());
        const QRectF glass = pic.records().front().bounds();
        EXPECT_NEAR(glass.width(), c.b, 1e-6);
        EXPECT_NEAR(glass.height(), c.c, 1e-6);
        EXPECT_NEAR(glass.center().x(), c.size.width() / 2, 1e-6);
        EXPECT_NEAR(glass.center().y(), c.size.height() / 2, 1e-6);
    }
}

// The layer grows to 30 % of the liquid column as the eased reveal runs; the flakes fall from
// where they were spread to 6 above its surface.
TEST(IonTubePainter, PrecipitateSettlesWithTheEasedReveal)
{
    const QSizeF size(400, 600);
    const Box box = boxOf(size);
    const double column = box.bottom - box.liquidTop;
    const Picture start = draw(tubeScene(true, 0), size, 0, 0);
    for (const double reveal : {0.0, 0.25, 0.5, 1.0}) {
        SCOPED_TRACE(reveal);
        const double t = platform::time::curves::easeOut(reveal);
        const double surface = box.bottom - 0.3 * column * t;
        const IonTubeGeometry g = ionTubeGeometry(size, reveal, 0, 0, true);
        EXPECT_NEAR(g.surface, surface, 1e-9);
        const Picture pic = draw(tubeScene(true, 0), size, reveal, 0);
        const auto dots = pic.dotsOf(grainColour());
        ASSERT_EQ(dots.size(), size_t(kIonGrains + kIonFlakes));
        const auto startDots = start.dotsOf(grainColour());
        for (int i = kIonGrains; i < kIonGrains + kIonFlakes; ++i) {
            const double y0 = startDots[size_t(i)]->rect.center().y();
            EXPECT_GE(y0, box.liquidTop + 6 - 1e-9);
            EXPECT_LE(y0, box.bottom - 18 + 1e-9);
            EXPECT_NEAR(dots[size_t(i)]->rect.center().y(), y0 + (surface - 6 - y0) * t, 1e-9);
        }
        for (int i = 0; i < kIonGrains; ++i)
            EXPECT_GE(dots[size_t(i)]->rect.center().y(), surface + 5 - 1e-9);
    }
    // Past the end the reveal is held at 1, before the start at 0.
    EXPECT_EQ(draw(tubeScene(true, 0), size, 1.4, 0).dump(), draw(tubeScene(true, 0), size, 1, 0).dump());
    EXPECT_EQ(draw(tubeScene(true, 0), size, -0.2, 0).dump(), start.dump());
    // Without a precipitate: glass, liquid, highlight, meniscus, outline and rim only.
    EXPECT_EQ(draw(tubeScene(false, 0), size, 1, 0).records().size(), 6u);
}

// Bubble i rises with the phase (i / n + flick) mod 1, from 8 above the bottom to the surface.
TEST(IonTubePainter, BubblesRiseOncePerCycleEvenlySpread)
{
    const QSizeF size(400, 600);
    const Box box = boxOf(size);
    const double column = box.bottom - box.liquidTop;
    for (const double flick : {0.0, 0.3, 0.95}) {
        SCOPED_TRACE(flick);
        const Picture pic = draw(tubeScene(false, kIonGasBubbles), size, 1, flick);
        const auto dots = pic.dotsOf(bubbleColour());
        ASSERT_EQ(dots.size(), size_t(kIonGasBubbles));
        for (int i = 0; i < kIonGasBubbles; ++i) {
            const double m = std::fmod(double(i) / kIonGasBubbles + flick, 1.0);
            EXPECT_NEAR(dots[size_t(i)]->rect.center().y(), box.bottom - 8 - m * (column - 6), 1e-9) << i;
        }
    }
    // A whole cycle later the picture is the same.
    EXPECT_EQ(draw(tubeScene(false, kIonGasBubbles), size, 1, 1.0).dump(),
              draw(tubeScene(false, kIonGasBubbles), size, 1, 0.0).dump());
}

// Every frame is the picture of its two values alone, however fast the screen ticks: at 30, 60
// and 144 Hz each frame of a reveal (with the 2-second flick running) equals a fresh painting of
// its (reveal, flick), and a pair met twice gives one picture.
TEST(IonTubePainter, OnePicturePerRevealAndFlickAtAnyFrameRate)
{
    const QSizeF size(320, 360);
    for (const IonTubeScene& scene : {tubeScene(true, kIonGasBubbles), [] {
             IonTubeScene s;
             s.flameColor = 0xFFB06CE8;
             return s;
         }()}) {
        std::map<int, QString> endPictures;
        for (const int hz : {30, 60, 144}) {
            SCOPED_TRACE(hz);
            test_support::TestEnv env;
            env.fakeTime()->setFrameRate(hz);
            platform::time::AnimationController reveal(std::chrono::milliseconds(700), 1);
            platform::time::AnimationController flick(std::chrono::milliseconds(2000));
            const auto look = lookOf(scene);
            std::map<std::pair<double, double>, QString> seen;
            int frames = 0;
            auto frame = [&] {
                const IonTubePainter painter(look, reveal.value(), flick.value());
                const QString dump = draw(painter, size).dump();
                const auto [it, added] = seen.emplace(std::make_pair(reveal.value(), flick.value()), dump);
                EXPECT_EQ(it->second, dump);
                EXPECT_EQ(dump, draw(scene, size, reveal.value(), flick.value()).dump());
                ++frames;
            };
            reveal.addListener(frame);
            flick.repeat();
            reveal.forward(0);
            while (reveal.isAnimating())
                env.fakeTime().advanceMs(5);
            EXPECT_GE(frames, 700 * hz / 1000 / 2);
            EXPECT_EQ(reveal.value(), 1);
            flick.setValue(0.4);
            endPictures[hz] = draw(IonTubePainter(look, reveal.value(), flick.value()), size).dump();
        }
        EXPECT_EQ(endPictures[30], endPictures[60]);
        EXPECT_EQ(endPictures[60], endPictures[144]);
    }
}

// The burner scene: the body, the flame at its nozzle and the wire whose glowing bead sits in
// the flame, for every flame test (the burner's own orange when the sample colours nothing).
TEST(IonTubePainter, BurnerHoldsTheBeadInTheFlame)
{
    const QSizeF size(400, 360);
    for (const quint32 flame : {0xFFFFC61Au, 0xFFFF9E2Cu}) {
        IonTubeScene scene;
        scene.flameColor = flame;
        scene.precipitate = kPrecipitate;  // a burner shows no tube, whatever else is set
        const Picture pic = draw(scene, size, 1, 0.2);
        const QColor bead = platform::ui::lerpColor(QColor::fromRgba(flame), Qt::white, 0.5);
        const auto beads = pic.dotsOf(bead);
        ASSERT_EQ(beads.size(), 1u);
        const IonBurnerGeometry g = ionBurnerGeometry(size);
        EXPECT_NEAR(beads.front()->rect.center().x(), size.width() / 2 + 2, 1e-9);
        EXPECT_LT(beads.front()->rect.center().y(), g.flameBase.y());
        EXPECT_GT(beads.front()->rect.center().y(), g.flameBase.y() - g.fh);
        EXPECT_TRUE(pic.dotsOf(grainColour()).empty());
    }
    // Its sizes: body min(0.44 W, 84) × min(0.26 H, 54) standing at 0.95 H; flame 20…200 high.
    const struct {
        QSizeF size;
        double a, bh, fh;
    } cases[] = {{{400, 360}, 84, 54, 187.2}, {{100, 100}, 44, 26, 49}, {{400, 1000}, 84, 54, 200}};
    for (const auto& c : cases) {
        const IonBurnerGeometry g = ionBurnerGeometry(c.size);
        EXPECT_NEAR(g.a, c.a, 1e-9);
        EXPECT_NEAR(g.bh, c.bh, 1e-9);
        EXPECT_NEAR(g.body.bottom(), 0.95 * c.size.height(), 1e-9);
        EXPECT_NEAR(g.fh, c.fh, 1e-9);
    }
}
