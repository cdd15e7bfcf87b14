#include "app/features/simulators/sims/water_cleanup/view/lake_painter.h"
#include "platform/ui/paint/cache_registry.h"
#include "platform/ui/paint/part_images.h"
#include "platform/ui/paint/recording_device.h"
#include "../eco_common/eco_recording.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::wc;
using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

namespace {

struct Picture {
    std::vector<PaintRecord> records;

    int count(const std::function<bool(const PaintRecord&)>& what) const
    {
        return int(std::count_if(records.begin(), records.end(), what));
    }
    int murk() const
    {
        return count([](const PaintRecord& r) {
            return r.kind == PaintRecord::Kind::Ellipse && r.filled() && r.fillColor().rgb() == QColor(0x3D3E18).rgb();
        });
    }
    int shafts() const
    {
        return count([](const PaintRecord& r) { return r.kind == PaintRecord::Kind::Polygon; });
    }
    // Bubbles and sparkles: small white filled dots.
    int whiteDots() const
    {
        return count([](const PaintRecord& r) {
            return r.kind == PaintRecord::Kind::Ellipse && r.filled() && r.fillColor().rgb() == QColor(Qt::white).rgb() &&
                   r.rect.width() < 12;
        });
    }
    int rings() const
    {
        return count([](const PaintRecord& r) { return r.kind == PaintRecord::Kind::Ellipse && r.stroked(); });
    }
    QStringList described() const
    {
        QStringList out;
        for (const PaintRecord& r : records)
            out << r.describe();
        return out;
    }
};

Picture draw(double pollution, QSizeF size = QSizeF(600, 400), WcSplashList splashes = wcNoSplashes(),
             double wave = 0.3)
{
    RecordingDevice device(QSize(1000, 1000));
    {
        QPainter painter(&device);
        LakePainter(wave, pollution, std::move(splashes)).paint(painter, size);
    }
    return {device.records()};
}

// The largest difference of two pictures in any colour, and how many pixels differ by more
// than a few levels.
struct Apart {
    int worst = 0;
    int pixels = 0;
};

Apart compare(const QImage& one, const QImage& other)
{
    Apart out;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x) {
            const QRgb a = one.pixel(x, y), b = other.pixel(x, y);
            const int m = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
            out.worst = std::max(out.worst, m);
            out.pixels += m > 4 ? 1 : 0;
        }
    return out;
}

WcSplashList splash(double t, bool ripple)
{
    return std::make_shared<const std::vector<WcSplashLook>>(std::vector<WcSplashLook>{{0.5, 0.3, t, ripple}});
}

}  // namespace

TEST(LakePainter, AnEmptyCanvasDrawsNothing)
{
    EXPECT_TRUE(draw(0.5, QSizeF(0, 300)).records.empty());
    EXPECT_TRUE(draw(0.5, QSizeF(300, 0)).records.empty());
    EXPECT_TRUE(draw(0.5, QSizeF(-5, -5)).records.empty());
}

// Which layers show at each pollution of a game of twelve items.
TEST(LakePainter, LayersAppearAsTheWaterClears)
{
    struct Case {
        double pollution;
        bool shafts;
        bool murk;
        bool dots;
    };
    const Case cases[] = {
        {1.0, false, true, false},        // all trash in: no light at all
        {11.0 / 12, false, true, true},   // one item out: bubbles
        {10.0 / 12, true, true, true},    // two out: shafts and sparkles too
        {1.0 / 12, true, true, true},     // the murk lasts to the last item
        {0.0, true, false, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.pollution);
        const Picture pic = draw(k.pollution);
        EXPECT_EQ(pic.shafts(), k.shafts ? 3 : 0);
        EXPECT_EQ(pic.murk(), k.murk ? 6 : 0);
        EXPECT_EQ(pic.whiteDots() > 0, k.dots);
    }
}

TEST(LakePainter, PollutionOutsideItsRangeDrawsAsItsEnds)
{
    EXPECT_EQ(draw(1.7).described(), draw(1.0).described());
    EXPECT_EQ(draw(-0.4).described(), draw(0.0).described());
}

TEST(LakePainter, ATouchIsOneSmallRingAndASortedItemThrowsDroplets)
{
    const int still = draw(0.5).rings();
    struct Case {
        double t;
        bool ripple;
        int rings;
        int droplets;
    };
    const Case cases[] = {
        {0.2, true, 1, 0},
        {0.9, true, 1, 0},
        {0.2, false, 1, 4},
        {0.25, false, 1, 4},
        {0.5, false, 2, 4},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.t) + (k.ripple ? " ripple" : " sorted"));
        const Picture pic = draw(0.5, QSizeF(600, 400), splash(k.t, k.ripple));
        EXPECT_EQ(pic.rings() - still, k.rings);
        const int dots = pic.whiteDots() - draw(0.5).whiteDots();
        EXPECT_EQ(dots, k.droplets);
    }
}

TEST(LakePainter, RepaintsOnlyForANewWavePollutionOrSplashList)
{
    const WcSplashList list = splash(0.3, false);
    const LakePainter base(0.2, 0.5, list);
    EXPECT_FALSE(LakePainter(0.2, 0.5, list).shouldRepaint(base));
    EXPECT_TRUE(LakePainter(0.21, 0.5, list).shouldRepaint(base));
    EXPECT_TRUE(LakePainter(0.2, 0.4, list).shouldRepaint(base));
    EXPECT_TRUE(LakePainter(0.2, 0.5, splash(0.3, false)).shouldRepaint(base)) << "a new list, however alike";
    EXPECT_FALSE(LakePainter(0.2, 0.5, wcNoSplashes()).shouldRepaint(LakePainter(0.2, 0.5, nullptr)));
}

TEST(LakePainter, GradientsAreBuiltOnlyForANewPollutionOrSize)
{
    draw(0.37, QSizeF(500, 300));
    const int built = LakePainter::gradientBuilds();
    for (double wave : {0.1, 0.2, 0.7})
        draw(0.37, QSizeF(500, 300), wcNoSplashes(), wave);
    EXPECT_EQ(LakePainter::gradientBuilds(), built);
    draw(0.36, QSizeF(500, 300));
    EXPECT_EQ(LakePainter::gradientBuilds(), built + 1);
    draw(0.36, QSizeF(501, 300));
    EXPECT_EQ(LakePainter::gradientBuilds(), built + 2);
}

TEST(LakePainter, TheSurfaceComesBackToItsStartWhenTheWaveWraps)
{
    const LakePainter a(0.0, 0.5, nullptr);
    const LakePainter b(1.0, 0.5, nullptr);
    for (double x : {0.0, 37.0, 250.0})
        EXPECT_NEAR(a.surfaceY(x, 500, 60), b.surfaceY(x, 500, 60), 1e-9);
    EXPECT_GT(std::abs(LakePainter(0.25, 0.5, nullptr).surfaceY(37, 500, 60) - a.surfaceY(37, 500, 60)), 0.5);
}

TEST(LakePainter, TheStillWaterAndBedAreKeptAndTheFrameMatchesOneDrawnWhole)
{
    // Frame after frame with the wave moving, the water below the troughs and the bed are kept
    // as one image and what the waves move is drawn over it: the frame is the one drawn whole
    // (the two fills of the water meet on a device row without a seam), clean and murky, at a
    // size whose rows fall between pixels.
    // With rounded corners the still face ends in a block that is opaque but for the corners.
    struct Case {
        double pollution;
        QSize size;
        double corner = 0;
    };
    const Case cases[] = {{0.0, {640, 360}}, {0.7, {500, 317}}, {0.4, {900, 520}, kWcLakeCorner}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pollution);
        const auto kept = eco_test::keptAgainstFull([&](int i) {
            auto splashes = std::make_shared<std::vector<WcSplashLook>>();
            splashes->push_back({0.4, 0.5, std::fmod(i / 9.0, 1.0), i % 2 == 0});
            return std::make_shared<LakePainter>(i / 23.0, c.pollution, std::move(splashes), c.corner);
        }, c.size);
        EXPECT_TRUE(kept.fromFace);
        // The sun, the band's foot, the deep water, the bed and its five pebbles.
        EXPECT_GE(kept.faceSteps, 10);
        EXPECT_LE(kept.worst, 1);
    }
}

TEST(LakePainter, KeptShaftsAndMurkFollowThePollutionAndTheSize)
{
    // From their second frame on the light shafts, the murk and the currents come from kept
    // images: after frames of one pollution and size, a frame of another must look as it does
    // drawn afresh.
    struct Case {
        const char* name;
        double fromPollution;
        QSize fromSize;
        double pollution;
        QSize size;
    };
    const Case cases[] = {
        {"clearer water", 0.6, {640, 360}, 0.3, {640, 360}},
        {"a wider lake", 0.4, {640, 360}, 0.4, {700, 360}},
    };
    const auto paint = [](double pollution, QSize size) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        LakePainter(0.3, pollution, nullptr).paint(painter, QSizeF(size));
        return image;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::ui::CacheRegistry::clearAll();
        const QImage fresh = paint(c.pollution, c.size);
        platform::ui::CacheRegistry::clearAll();
        for (int i = 0; i < 3; ++i)
            paint(c.fromPollution, c.fromSize);
        paint(c.pollution, c.size);
        const unsigned blits = platform::ui::partsFromImages();
        const QImage kept = paint(c.pollution, c.size);
        EXPECT_GE(platform::ui::partsFromImages() - blits, 12u);  // three shafts, six clouds, three currents
        const int worst = compare(fresh, kept).worst;
        EXPECT_LE(worst, 2);
    }
}

TEST(LakePainter, WaterAndMarksWrittenOnLayersLookAsQtDrawsThem)
{
    // Where the view only moves and scales, the water under the surface is filled and the
    // splashes, bubbles and sparkles are written straight onto layers; a view turned by a hair
    // gets Qt's shapes. Both pictures must agree but for edge pixels: a ring of the wrong size,
    // a droplet out of place or a row of the wrong water colour shows as a line of pixels far
    // apart. Every kind of splash at the start, middle and end of its life, at whole and at
    // fractional places.
    auto splashes = std::make_shared<std::vector<WcSplashLook>>();
    const double ages[] = {0.02, 0.2, 0.45, 0.7, 0.9};
    for (int i = 0; i < 5; ++i) {
        splashes->push_back({0.1 + 0.18 * i, 0.3, ages[i], true});
        splashes->push_back({0.12 + 0.18 * i, 0.65, ages[i], false});
        splashes->push_back({0.15 + 0.18 * i, 0.165, ages[4 - i], false});
    }
    const LakePainter lake(0.37, 0.25, splashes);
    const auto paint = [&](QTransform transform) {
        platform::ui::CacheRegistry::clearAll();
        QImage image(600, 400, QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(234, 244, 251));
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setTransform(transform);
        lake.paint(painter, QSizeF(598, 398));
        return image;
    };
    for (const QPointF at : {QPointF(0, 0), QPointF(0.37, 0.61)}) {
        SCOPED_TRACE(at.x());
        const QTransform moved = QTransform::fromTranslate(at.x(), at.y());
        const QImage layered = paint(moved);
        const QImage shapes = paint(QTransform().rotate(1e-6) * moved);
        const auto [worst, apart] = compare(layered, shapes);
        EXPECT_LE(worst, 32);
        EXPECT_LE(apart, 1200) << "of " << 600 * 400 << " pixels";
    }
}

TEST(LakePainter, ARoundedLakeLooksAsTheSquareLakeClippedToItsRoundedBox)
{
    // The lake with corners is the lake the card used to clip: the still water and the bed round
    // their lower corners, and nothing that moves reaches into a corner, at the smallest lake the
    // screen gives, at a large one, and at a lake too small for that, which clips itself. Every
    // spot splashes (touched and sorted) and the wave runs; a part drawn across a corner, or a
    // corner rounded the wrong way, shows as a patch of pixels far apart.
    struct Case {
        const char* name;
        QSize size;
    };
    const Case cases[] = {{"the smallest the screen gives", {335, 280}},
                          {"a large lake", {1000, 560}},
                          {"a lake too small", {260, 150}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QSizeF size(c.size);
        const double r = std::min({kWcLakeCorner, size.width() / 2, 0.1 * size.height()});
        for (double wave : {0.0, 0.27, 0.61, 0.86}) {
            auto splashes = std::make_shared<std::vector<WcSplashLook>>();
            for (int s = 0; s < 12; ++s) {
                const WcSpot& spot = wcSpots()[size_t(s)];
                splashes->push_back({spot.x, spot.y, std::fmod(wave + s / 12.0, 1.0), s % 2 == 0});
            }
            const auto paint = [&](double corner, bool clipped) {
                QImage image(c.size, QImage::Format_ARGB32_Premultiplied);
                image.fill(QColor(234, 244, 251));
                QPainter painter(&image);
                painter.setRenderHint(QPainter::Antialiasing);
                if (clipped) {
                    QPainterPath box;
                    box.addRoundedRect(QRectF(QPointF(), size), r, r);
                    painter.setClipPath(box);
                }
                LakePainter(wave, 0.45, splashes, corner).paint(painter, size);
                return image;
            };
            const QImage rounded = paint(kWcLakeCorner, false);
            const auto [worst, apart] = compare(rounded, paint(0, true));
            EXPECT_LE(worst, 40) << wave;  // edge pixels of the arcs, smoothed as a fill or as a clip
            EXPECT_LE(apart, 24) << wave;
            // The corner pixel shows what lies under the lake; the middle of the foot is bed.
            EXPECT_EQ(rounded.pixel(0, c.size.height() - 1), QColor(234, 244, 251).rgb()) << wave;
            EXPECT_EQ(qAlpha(rounded.pixel(c.size.width() / 2, c.size.height() - 1)), 255) << wave;
        }
    }
}
