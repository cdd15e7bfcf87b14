#include "../eco_common/eco_recording.h"
#include "app/features/simulators/sims/air_cycle/view/air_city_painter.h"
#include "platform/ui/paint/blur.h"
#include "platform/ui/paint/cache_registry.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

using namespace zirvel::eco;
using eco_test::draw;
using Kind = eco_test::PaintRecord::Kind;

namespace {

constexpr QSizeF kSize{900, 500};

AirCityInputs at(double pollution, std::array<int, 4> status = {0, 0, 0, 0})
{
    AirCityInputs in;
    in.pollution = pollution;
    in.status = status;
    return in;
}

eco_test::Picture paint(const AirCityInputs& in, QSizeF size = kSize)
{
    return draw(AirCityPainter(in), size);
}

// The sun's disc is the one ellipse in its yellow with an ink outline (drawn again wherever the
// rays or a cloud move behind the skyline).
size_t sunDiscs(const eco_test::Picture& pic)
{
    std::vector<QRectF> seen;
    for (const auto* r : pic.of(Kind::Ellipse, 0xFFD84D))
        if (r->stroked() && std::find(seen.begin(), seen.end(), r->rect) == seen.end())
            seen.push_back(r->rect);
    return seen.size();
}

// The largest difference of a colour channel between two pictures of one size.
int worst(const QImage& a, const QImage& b)
{
    int out = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb u = a.pixel(x, y), v = b.pixel(x, y);
            out = std::max({out, std::abs(qRed(u) - qRed(v)), std::abs(qGreen(u) - qGreen(v)),
                            std::abs(qBlue(u) - qBlue(v))});
        }
    return out;
}

}  // namespace

TEST(AirCityPainter, TheSkyClearsStepByStep)
{
    // The puzzle's pollution levels, from the first move on: the sun shows from 0.74, clouds and
    // birds from 0.44, the smog goes at 0.
    struct Case {
        double pollution;
        bool sun, clouds, birds, smog;
    };
    const Case cases[] = {
        {1.0, false, false, false, true},  {0.86, false, false, false, true},
        {0.74, true, false, false, true},  {0.54, true, false, false, true},
        {0.44, true, true, true, true},    {0.03, true, true, true, true},
        {0.02, true, true, true, false},   {0.0, true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pollution);
        const auto pic = paint(at(c.pollution, {1, 1, 1, 1}));
        EXPECT_EQ(sunDiscs(pic), c.sun ? 1u : 0u);
        EXPECT_EQ(pic.distinct(Kind::Ellipse, 0xFFFFFF), c.clouds ? 8u : 0u);
        EXPECT_EQ(pic.device->ofKind(Kind::Image).size(), c.smog ? 1u : 0u);
        // The wash covers the whole canvas (and again each box redrawn for the sun or a cloud).
        const auto washes = pic.of(Kind::Rect, 0x8D8073);
        EXPECT_EQ(
            std::any_of(washes.begin(), washes.end(),
                        [](const auto* r) { return r->rect == QRectF(QPointF(0, 0), kSize); }),
            c.smog);
        EXPECT_EQ(washes.empty(), !c.smog);
        // Birds are the ink strokes of width 1.7.
        size_t birdStrokes = 0;
        for (const auto& r : pic.records())
            if (r.stroked() && (r.strokeColor().rgb() & 0xFFFFFF) == 0x2A1F1D
                && std::abs(r.pen.widthF() - 1.7) < 1e-9)
                ++birdStrokes;
        EXPECT_EQ(birdStrokes > 0, c.birds);
    }
}

TEST(AirCityPainter, OnlyRunningSourcesSmokeAndOnlyFixedOnesWearABadge)
{
    struct Case {
        std::array<int, 4> status;
        size_t puffs, badges;
    };
    const Case cases[] = {
        {{0, 0, 0, 0}, 20, 0},
        {{1, 0, 0, 0}, 15, 0},
        {{2, 1, 0, 2}, 5, 2},
        {{2, 2, 2, 2}, 0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.status));
        const auto pic = paint(at(0.5, c.status));
        EXPECT_EQ(pic.count(Kind::Ellipse, 0x574C42), c.puffs);
        // A badge: the solid green disc with its ink ring.
        size_t discs = 0;
        for (const auto* r : pic.of(Kind::Ellipse, 0x1A936F))
            discs += r->stroked() && r->fillColor().alpha() == 255;
        EXPECT_EQ(discs, c.badges);
    }
    // A fixed house keeps its body and adds three briquettes and a green chimney cap; a fixed
    // fire is a truck, its heap and flames gone (in clean air, where no wash tints them).
    const auto fixed = paint(at(0.0, {2, 2, 2, 2}));
    EXPECT_EQ(fixed.count(Kind::Path, 0x3A332E), 3u);
    EXPECT_EQ(fixed.count(Kind::Path, 0xF0873A), 0u);
    const auto running = paint(at(0.0));
    EXPECT_EQ(running.count(Kind::Path, 0xF0873A), 1u);
    EXPECT_EQ(running.count(Kind::Path, 0x3A332E), 0u);
    // The house's window: dark while the stove runs, lit once it stops.
    EXPECT_EQ(running.count(Kind::Rect, 0x5B5048), 1u);
    EXPECT_EQ(paint(at(0.0, {1, 0, 0, 0})).count(Kind::Rect, 0xFFE3A0), 1u);
}

TEST(AirCityPainter, TheBurstRunsOnlyDuringTheEffect)
{
    struct Case {
        int index, kind;
        double progress;
        size_t rings, sparks;
    };
    const Case cases[] = {
        {-1, 1, 0.5, 0, 0}, {2, 1, 0.0, 0, 0}, {2, 1, 1.0, 0, 0},
        {2, 1, 0.5, 1, 6},  {2, 0, 0.5, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        AirCityInputs in = at(0.5, {1, 1, 1, 1});
        in.fxIndex = c.index;
        in.fxKind = c.kind;
        in.fxProgress = c.progress;
        const auto pic = paint(in);
        const quint32 ring = c.kind == 1 ? 0x1A936F : 0x8D8073;
        EXPECT_EQ(pic.count(Kind::Ellipse, ring, true), c.rings);
        EXPECT_EQ(pic.distinct(Kind::Ellipse, 0xFFD166) - (sunDiscs(pic) ? 1 : 0), c.sparks);
    }
}

TEST(AirCityPainter, MarksKeepTheirSizeOnSmallCanvases)
{
    EXPECT_DOUBLE_EQ(airMarkRadius({300, 100}), 6);
    EXPECT_DOUBLE_EQ(airMarkRadius({900, 500}), 17);
    const auto pic = paint(at(0.5, {2, 2, 2, 2}), {200, 120});
    for (const auto* r : pic.of(Kind::Ellipse, 0x1A936F))
        if (r->fillColor().alpha() == 255)
            EXPECT_NEAR(r->rect.width() / 2, 6, 1e-9);
    // Exhaust points only while running; the mark always.
    EXPECT_TRUE(airSourcePoints(1, 0, kSize).exhaust.has_value());
    EXPECT_FALSE(airSourcePoints(1, 1, kSize).exhaust.has_value());
    EXPECT_FALSE(airSourcePoints(3, 2, kSize).exhaust.has_value());
    EXPECT_EQ(airSourcePoints(3, 2, kSize).mark, QPointF(0.565 * 900, 0.713 * 500));
    EXPECT_TRUE(paint(at(1), {0, 0}).records().empty());
    EXPECT_TRUE(paint(at(1), {640, -1}).records().empty());
}

TEST(AirCityPainter, WhatMovesIsDrawnOverTheKeptLandscape)
{
    // Frame after frame with the clock moving, the landscape behind the street (the towers and
    // their windows among it) is kept as one image and the frame drawn from it is the frame
    // drawn in full, in dirty air and in clean air, where the rays and clouds pass behind the
    // towers: nothing cut, nothing drawn twice. The kept image rounds one row of the sky's
    // gradient a level apart.
    for (double pollution : {1.0, 0.0}) {
        SCOPED_TRACE(pollution);
        const auto kept = eco_test::keptAgainstFull([&](int i) {
            AirCityInputs in = at(pollution, {0, 1, 2, 0});
            in.phase = i / 17.0;
            return std::make_shared<AirCityPainter>(in);
        }, {640, 360});
        EXPECT_TRUE(kept.fromFace);
        // More steps than the ten towers' windows.
        EXPECT_GT(kept.faceSteps, 240);
        EXPECT_LE(kept.worst, 1);
    }
}

TEST(AirCityPainter, TheSmogOfEachPhaseIsKeptForItsCanvasSize)
{
    // The smog is blurred once per phase step and canvas size: the same frame again after a
    // frame at another size, at full or fainter pollution, or at a phase just short of a whole
    // loop (the loop's first step), gives what a fresh blur gives, not a stale image (the cars
    // and trees, blitted from their kept images once seen, round a level apart).
    const auto render = [](double pollution, double phase, QSize size) {
        AirCityInputs in = at(pollution, {1, 1, 1, 1});
        in.phase = phase;
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, true);
        AirCityPainter(in).paint(p, QSizeF(size));
        return image;
    };
    const QSize big(640, 360), small(320, 200);
    struct Case {
        double pollution, phase;
    };
    const Case cases[] = {{1.0, 0.25}, {0.5, 0.25}, {1.0, 0.999}, {0.3, 0.6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pollution << " at " << c.phase);
        platform::ui::CacheRegistry::clearAll();
        const QImage fresh = render(c.pollution, c.phase, big);
        render(1.0, c.phase, small);
        render(1.0, c.phase, big);
        EXPECT_LE(worst(render(c.pollution, c.phase, big), fresh), 2);
    }
}

TEST(AirCityPainter, TheSmogIsItsBandsBlurred)
{
    // The smog matches its three waving bands drawn on a quarter of the canvas and blurred with
    // σ 9 (2.25 there), to within that blur's own approximation, at phases across the loop and
    // on a large and a small canvas.
    const auto bandsBlurred = [](QSizeF size, double t) {
        const double W = size.width(), H = size.height(), margin = 27;
        const QRectF target(-margin, 0.1348 * H - margin, W + 2 * margin,
                            (0.545 - 0.1348) * H + 2 * margin);
        QImage image(int(std::ceil(target.width() / 4)), int(std::ceil(target.height() / 4)),
                     QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter q(&image);
        q.setRenderHint(QPainter::Antialiasing, true);
        q.scale(0.25, 0.25);
        q.translate(-target.topLeft());
        q.setPen(Qt::NoPen);
        const auto wave = [](double v) { return std::sin(2 * M_PI * v); };
        for (int i = 0; i < 3; ++i) {
            const double x0 = -0.05 * W, y0 = (0.16 + 0.15 * i) * H, m = (0.018 + 0.01 * i) * H;
            QPainterPath band;
            for (int j = 0; j <= 14; ++j) {
                const QPointF at(x0 + 1.1 * W * j / 14,
                                 y0 + m * wave(3.0 * j / 14 + t + 0.37 * i)
                                     + 0.4 * m * wave(7.0 * j / 14 - 2 * t + i));
                j == 0 ? band.moveTo(at) : band.lineTo(at);
            }
            band.lineTo(1.05 * W, y0 + 0.085 * H);
            band.lineTo(x0, y0 + 0.085 * H);
            band.closeSubpath();
            q.setBrush(QColor::fromRgbF(0.48f, 0.43f, 0.38f, float(0.3 - 0.05 * i)));
            q.drawPath(band);
        }
        q.end();
        platform::ui::gaussianBlur(image, 9 * 0.25);
        return image;
    };
    for (QSizeF size : {QSizeF(1280, 720), QSizeF(480, 270)})
        for (double phase : {0.0, 0.3, 0.75}) {
            SCOPED_TRACE(testing::Message() << size.width() << " at " << phase);
            AirCityInputs in = at(1.0);
            in.phase = phase;
            const auto pic = draw(AirCityPainter(in), size);
            const auto images = pic.device->ofKind(Kind::Image);
            ASSERT_EQ(images.size(), 1u);
            const QImage smog = images[0]->image.convertToFormat(QImage::Format_ARGB32);
            const QImage want = bandsBlurred(size, phase).convertToFormat(QImage::Format_ARGB32);
            ASSERT_EQ(smog.size(), want.size());
            // The blur fades the drawing at the image's sides, which lie in the margin outside
            // the canvas: compared over the canvas's columns.
            int off = 0, peak = 0;
            for (int y = 0; y < want.height(); ++y)
                for (int x = 7; x < want.width() - 7; ++x) {
                    off = std::max(off,
                                   std::abs(qAlpha(smog.pixel(x, y)) - qAlpha(want.pixel(x, y))));
                    peak = std::max(peak, qAlpha(smog.pixel(x, y)));
                }
            // The box blurs approximate a Gaussian within a few percent: up to 5 levels where
            // the smog's densest is 77.
            EXPECT_LE(off, 6);
            EXPECT_GE(peak, 60);
        }
}

TEST(AirCityPainter, TheSmogOfTheLastFrameIsNotShownForAnother)
{
    // The smog with its wash is kept from one frame for the next (it takes a new phase every
    // other frame). A frame after one at another phase, pollution or painter opacity draws what
    // it draws on a fresh start.
    const auto render = [](double pollution, double phase, double opacity) {
        AirCityInputs in = at(pollution, {0, 1, 0, 1});
        in.phase = phase;
        QImage image(480, 270, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setOpacity(opacity);
        AirCityPainter(in).paint(p, QSizeF(image.size()));
        return image;
    };
    struct Frame {
        double pollution, phase, opacity;
    };
    struct Case {
        Frame before, after;
    };
    const Case cases[] = {
        {{1.0, 0.25, 1.0}, {1.0, 0.26, 1.0}},
        {{1.0, 0.25, 1.0}, {0.7, 0.25, 1.0}},
        {{1.0, 0.25, 1.0}, {1.0, 0.25, 0.5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.after.pollution << " at " << c.after.phase << ", "
                                        << c.after.opacity);
        platform::ui::CacheRegistry::clearAll();
        const QImage fresh = render(c.after.pollution, c.after.phase, c.after.opacity);
        platform::ui::CacheRegistry::clearAll();
        render(c.before.pollution, c.before.phase, c.before.opacity);
        // The cars and trees, blitted from their kept images once seen, round a level apart.
        EXPECT_LE(worst(render(c.after.pollution, c.after.phase, c.after.opacity), fresh), 1);
    }
}

TEST(AirCityPainter, WhatIsDrawnOverTheLandscapeLiesUnderTheWash)
{
    // The wash is laid with the landscape and what is drawn after it takes the colours it would
    // have under the wash: the bus's body and the house's wall (opaque, clear of smoke and smog)
    // show their tone mixed toward the wash's grey by the wash's opacity, 0.26 × pollution, as
    // if the wash were laid over them, neither missed nor laid twice.
    const auto mixed = [](QColor c, double pollution) {
        const double w = pollution > 0.02 ? std::lround(255 * 0.26 * pollution) / 255.0 : 0;
        const QColor grey = QColor::fromRgb(0x8D8073);
        return QColor::fromRgbF(float(c.redF() + (grey.redF() - c.redF()) * w),
                                float(c.greenF() + (grey.greenF() - c.greenF()) * w),
                                float(c.blueF() + (grey.blueF() - c.blueF()) * w));
    };
    const auto near = [](QRgb got, const QColor& want) {
        return std::abs(qRed(got) - want.red()) <= 2 && std::abs(qGreen(got) - want.green()) <= 2
               && std::abs(qBlue(got) - want.blue()) <= 2;
    };
    const double W = kSize.width(), H = kSize.height();
    const QPoint bus(int(0.285 * W + 0.0625 * W), int(0.86 * H + 0.65 * 0.082 * H));
    const QPoint wall(int(0.045 * W + 0.75 * 0.095 * W), int(0.728 * H + 0.8 * 0.15 * H));
    for (double pollution : {1.0, 0.5, 0.03, 0.0}) {
        SCOPED_TRACE(pollution);
        AirCityInputs in = at(pollution);
        in.phase = 0.3;
        QImage image(kSize.toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, true);
        AirCityPainter(in).paint(p, kSize);
        p.end();
        const QColor busTone = mixed(airTone(0xFFE0A83C, 0), pollution);
        const QColor wallTone = mixed(airTone(0xFFDCC49C, 0), pollution);
        EXPECT_TRUE(near(image.pixel(bus), busTone))
            << std::hex << image.pixel(bus) << " against " << busTone.rgb();
        EXPECT_TRUE(near(image.pixel(wall), wallTone))
            << std::hex << image.pixel(wall) << " against " << wallTone.rgb();
    }
}

TEST(AirCityPainter, TonesAndRepaints)
{
    EXPECT_EQ(airTone(0xFFE0A83C, 2).rgba(), 0xFFE0A83C);
    const QColor stopped = airTone(0xFFFFFFFF, 1);
    EXPECT_NEAR(stopped.red(), 255 + (0xA7 - 255) * 0.45, 1);
    const QColor running = airTone(0xFFFFFFFF, 0);
    EXPECT_NEAR(running.red(), 255 + (0x47 - 255) * 0.34, 1);
    const AirCityPainter base(at(0.5));
    EXPECT_FALSE(AirCityPainter(at(0.5)).shouldRepaint(base));
    EXPECT_TRUE(AirCityPainter(at(0.5, {0, 0, 1, 0})).shouldRepaint(base));
    AirCityInputs moved = at(0.5);
    moved.phase = 0.1;
    EXPECT_TRUE(AirCityPainter(moved).shouldRepaint(base));
}

TEST(AirDashedFrame, DashesSixOnFiveOffAroundTheOutline)
{
    const auto pic = draw(AirDashedFrame(QColor::fromRgba(0xFFEAB308)), {100, 60});
    const auto dashes = pic.of(Kind::Path, 0xEAB308, true);
    ASSERT_EQ(dashes.size(), 1u);
    EXPECT_EQ(dashes.front()->pen.widthF(), 2);
    EXPECT_EQ(dashes.front()->pen.capStyle(), Qt::RoundCap);
    // One piece per 11 px of the outline's length, the last one cut at the end.
    const double perimeter = 2 * (100 - 32) + 2 * (60 - 32) + 2 * 3.14159265 * 16;
    int pieces = 0;
    const QPainterPath& path = dashes.front()->path;
    for (int i = 0; i < path.elementCount(); ++i)
        pieces += path.elementAt(i).isMoveTo();
    EXPECT_EQ(pieces, int(std::ceil(perimeter / 11)));
    EXPECT_FALSE(AirDashedFrame(Qt::red).shouldRepaint(AirDashedFrame(Qt::red)));
    EXPECT_TRUE(AirDashedFrame(Qt::red).shouldRepaint(AirDashedFrame(Qt::blue)));
}
