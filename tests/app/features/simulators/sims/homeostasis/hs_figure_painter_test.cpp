#include "app/features/simulators/sims/homeostasis/view/hs_figure_painter.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/bio_common/model/bk_shapes.h"
#include "platform/ui/paint/recording_device.h"
#include "support/ui/image_difference.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace zirvel::homeostasis {
namespace {

using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

template <class P>
std::vector<PaintRecord> record(const P& painter, QSizeF size)
{
    RecordingDevice device(size.toSize());
    {
        QPainter p(&device);
        painter.paint(p, size);
    }
    return device.records();
}

bool sameRgb(const QColor& c, QRgb rgb)
{
    return (c.rgb() & 0xFFFFFF) == (rgb & 0xFFFFFF);
}

int count(const std::vector<PaintRecord>& records, QRgb colour, bool stroke)
{
    int n = 0;
    for (const PaintRecord& r : records)
        if (r.kind != PaintRecord::Kind::Text && (stroke ? r.stroked() : r.filled())
            && sameRgb(stroke ? r.strokeColor() : r.fillColor(), colour))
            ++n;
    return n;
}

// The snow: one path of white discs, its subpaths counted.
int flakes(const std::vector<PaintRecord>& records)
{
    for (const PaintRecord& r : records)
        if (r.kind == PaintRecord::Kind::Path && r.stroked() && sameRgb(r.strokeColor(), kHsWindBlue)
            && r.pen.widthF() == 0.6) {
            int n = 0;
            for (int i = 0; i < r.path.elementCount(); ++i)
                n += r.path.elementAt(i).isMoveTo();
            return n;
        }
    return 0;
}

// Subpaths of the stroke in `colour` at `width` (streaks, movement lines).
int strokesOf(const std::vector<PaintRecord>& records, QRgb colour, double width)
{
    for (const PaintRecord& r : records)
        if (r.kind == PaintRecord::Kind::Path && r.stroked() && sameRgb(r.strokeColor(), colour)
            && std::abs(r.pen.widthF() - width) < 1e-9) {
            int n = 0;
            for (int i = 0; i < r.path.elementCount(); ++i)
                n += r.path.elementAt(i).isMoveTo();
            return n;
        }
    return 0;
}

TEST(HsFigurePainterTest, EveryShapeParsesInsideItsExtent)
{
    const bio::BkShapes& wear = hsWearShapes();
    ASSERT_EQ(wear.length(), 19);
    for (int i = 0; i < wear.length(); ++i)
        EXPECT_FALSE(wear[i].isEmpty()) << i;
    EXPECT_EQ(wear[1].boundingRect(), QRectF(QPointF(-40, -124), QPointF(40, -15.5)));
    EXPECT_EQ(wear[14].boundingRect(), QRectF(QPointF(-20, -246), QPointF(20, -229)));
    EXPECT_EQ(wear[13].boundingRect(), QRectF(QPointF(-60, -109), QPointF(60, -83)));
    const QRectF cap = hsCapShapes()[0].boundingRect();
    EXPECT_NEAR(cap.left(), 18, 0.01);
    EXPECT_NEAR(cap.right(), 42, 0.01);
    EXPECT_NEAR(cap.top(), -63.5, 0.01);
    EXPECT_NEAR(cap.bottom(), 52, 0.01);
}

TEST(HsFigurePainterTest, TheWeatherShowsInTheScene)
{
    struct Case {
        const char* name;
        double envC;
        HsWind wind;
        HsActivity activity;
        int flakes, streaks, lines;
        QRgb ground;
    };
    const Case cases[] = {
        {"−30 °C", -30, HsWind::none, HsActivity::rest, 16, 0, 0, 0xFFFFFFFF},
        {"−1 °C, light wind", -1, HsWind::light, HsActivity::walk, 1, 3, 2, 0xFFFFFFFF},
        {"0 °C, strong wind", 0, HsWind::strong, HsActivity::run, 0, 6, 4, kHsSand},
    };
    for (const Case& c : cases) {
        HsFigureInputs in;
        in.envC = c.envC;
        in.wind = c.wind;
        in.activity = c.activity;
        const auto records = record(HsFigurePainter(in), QSizeF(320, 250));
        EXPECT_EQ(flakes(records), c.flakes) << c.name;
        EXPECT_EQ(strokesOf(records, kHsWindBlue, 2), c.streaks) << c.name;
        EXPECT_EQ(strokesOf(records, 0xFF4A5560, 1.6), c.lines) << c.name;
        bool ground = false;
        for (const PaintRecord& r : records)
            ground |= r.kind == PaintRecord::Kind::Rect && sameRgb(r.fillColor(), c.ground)
                      && r.rect.top() == 222;
        EXPECT_TRUE(ground) << c.name;
    }

    // The same clock gives the same flakes: the generator starts afresh on every paint.
    HsFigureInputs cold;
    cold.envC = -20;
    cold.clock = 3.2;
    auto snow = [&] {
        for (const PaintRecord& r : record(HsFigurePainter(cold), {160, 250}))
            if (r.kind == PaintRecord::Kind::Path && r.stroked() && r.pen.widthF() == 0.6)
                return r.path;
        return QPainterPath();
    };
    const QPainterPath first = snow();
    EXPECT_FALSE(first.isEmpty());
    EXPECT_EQ(first, snow());
}

TEST(HsFigurePainterTest, SkinColourFollowsTheVessels)
{
    EXPECT_EQ(HsFigurePainter::skinColour(0), 0xFFE3EBF2u);
    const QColor flushed = QColor::fromRgba(HsFigurePainter::skinColour(1));
    EXPECT_NEAR(flushed.red(), 0xE3 + 0.35 * (0xE9 - 0xE3), 1);
    EXPECT_NEAR(flushed.green(), 0xEB + 0.35 * (0x62 - 0xEB), 1);
    const QColor pale = QColor::fromRgba(HsFigurePainter::skinColour(-1));
    EXPECT_NEAR(pale.red(), 0xE3 + 0.6 * (0xBF - 0xE3), 1);
    EXPECT_NEAR(pale.blue(), 0xF2 + 0.6 * (0xE8 - 0xF2), 1);
    EXPECT_EQ(HsFigurePainter::sceneColour(0), 0xFFDCE9F5u);
    EXPECT_EQ(HsFigurePainter::sceneColour(0.5), 0xFFEAF4ECu);
    EXPECT_EQ(HsFigurePainter::sceneColour(1), 0xFFFBD9B4u);
}

TEST(HsFigurePainterTest, WinterClothesAloneHaveMittensHatAndCoatSkirt)
{
    for (HsClothes clothes : {HsClothes::light, HsClothes::warm, HsClothes::winter}) {
        HsFigureInputs in;
        in.clothes = clothes;
        const auto records = record(HsFigurePainter(in), QSizeF(160, 250));
        // The top, mittens, hat, skirt and band are filled in the winter teal.
        EXPECT_EQ(count(records, kHsWinterTeal, false) >= 5, clothes == HsClothes::winter)
            << int(clothes);
        EXPECT_EQ(count(records, 0xFF3C6E8F, false) > 0, clothes == HsClothes::warm) << int(clothes);
        EXPECT_EQ(count(records, 0xFF2BB3A3, false) > 0, clothes == HsClothes::light) << int(clothes);
    }
}

TEST(HsFigurePainterTest, SweatAndShiverShowFromJustAboveTheirThreshold)
{
    const struct {
        double level;
        bool marks;
    } shiver[] = {{0.05, false}, {0.06, true}};
    for (const auto& c : shiver) {
        HsFigureInputs in;
        in.shiver = c.level;
        EXPECT_EQ(count(record(HsFigurePainter(in), {160, 250}), kHsShiverOrange, true) > 0, c.marks)
            << c.level;
    }

    // Drops on the figure and in the inset: the kit's drop is filled in the sweat blue.
    const struct {
        double sweat;
        int figure, skin;
    } sweat[] = {{0.01, 0, 0}, {0.1, 1, 1}, {1, 7, 3}};
    HsFigureInputs dry;
    HsSkinInputs dryInset;
    const int figureBase = count(record(HsFigurePainter(dry), {160, 250}), kHsSweatInk, false);
    const int skinBase = count(record(HsSkinPainter(dryInset), {86, 69}), kHsSweatInk, false);
    HsFigureInputs one;
    one.sweat = 0.1;
    const int perDrop = count(record(HsFigurePainter(one), {160, 250}), kHsSweatInk, false) - figureBase;
    ASSERT_GT(perDrop, 0);
    for (const auto& c : sweat) {
        HsFigureInputs in;
        in.sweat = c.sweat;
        HsSkinInputs inset;
        inset.sweat = c.sweat;
        EXPECT_EQ(count(record(HsFigurePainter(in), {160, 250}), kHsSweatInk, false) - figureBase,
                  c.figure * perDrop)
            << c.sweat;
        EXPECT_EQ(count(record(HsSkinPainter(inset), {86, 69}), kHsSweatInk, false) - skinBase,
                  c.skin * perDrop)
            << c.sweat;
    }
}

TEST(HsFigurePainterTest, TheCapillaryWidensWithTheVessels)
{
    EXPECT_DOUBLE_EQ(HsSkinPainter::capillaryWidth(-1), 3.4);
    EXPECT_DOUBLE_EQ(HsSkinPainter::capillaryWidth(0), 6.2);
    EXPECT_DOUBLE_EQ(HsSkinPainter::capillaryWidth(1), 9);
    EXPECT_DOUBLE_EQ(HsSkinPainter::capillaryWidth(3), 9);
}

TEST(HsFigurePainterTest, TheModelsStateReachesThePainters)
{
    HsThermo t({.envC = -20, .wind = HsWind::strong});
    t.advance(30);
    const HsFigureInputs in = HsFigureInputs::of(t, 1.5);
    EXPECT_EQ(in.envC, -20);
    EXPECT_EQ(in.wind, HsWind::strong);
    EXPECT_DOUBLE_EQ(in.vessel, t.vessel());
    EXPECT_DOUBLE_EQ(in.shiver, t.shiver());
    EXPECT_DOUBLE_EQ(in.sweat, t.sweat());
    EXPECT_DOUBLE_EQ(HsSkinInputs::of(t, 1.5).constrict, t.constrict());
    // A later clock repaints; the same inputs do not.
    EXPECT_TRUE(HsFigurePainter(HsFigureInputs::of(t, 1.6)).shouldRepaint(HsFigurePainter(in)));
    EXPECT_FALSE(HsFigurePainter(in).shouldRepaint(HsFigurePainter(in)));
}

}  // namespace
}  // namespace zirvel::homeostasis

namespace zirvel::homeostasis {
namespace {

QImage drawScene(const HsFigureInputs& in, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    HsFigurePainter(in).paint(p, QSizeF(size));
    return image;
}

// The dressed figure is replayed from a kept picture; it must look as the figure drawn in full.
TEST(HsFigurePainterTest, TheKeptFigureLooksAsTheFigureDrawnInFull)
{
    struct Case {
        const char* name;
        HsClothes clothes;
        double vessel, shiver, clock;
    };
    const Case cases[] = {{"light, flushed", HsClothes::light, 0.8, 0, 0.4},
                          {"warm", HsClothes::warm, 0, 0, 1.1},
                          {"winter, pale, shivering", HsClothes::winter, -0.7, 0.6, 2.37}};
    for (const Case& c : cases) {
        HsFigureInputs in;
        in.envC = -12;
        in.clothes = c.clothes;
        in.vessel = c.vessel;
        in.shiver = c.shiver;
        in.clock = c.clock;
        HsFigurePainter::keepDressedFigure(false);
        const QImage full = drawScene(in, {330, 540});
        HsFigurePainter::keepDressedFigure(true);
        drawScene(in, {330, 540});  // keeps the picture
        const QImage kept = drawScene(in, {330, 540});
        // The figure is kept as premultiplied images and its skin blended between them: where
        // the smoothed outline meets the translucent garment shading a few pixels round twice or
        // three times and land 2 or 3 levels off.
        EXPECT_LE(largestDifference(full, kept, test_support::Alpha::compared), 3) << c.name;
        int over = 0;
        for (int y = 0; y < full.height(); ++y)
            for (int x = 0; x < full.width(); ++x) {
                const QRgb a = full.pixel(x, y), b = kept.pixel(x, y);
                over += std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b))})
                        > 1;
            }
        EXPECT_LE(over, 40) << c.name;  // of 178,200
    }
}

// While the body adapts the skin changes colour step by step: each step is blended from the
// figure kept in the clothes, never drawn again, and still looks as the figure drawn in full,
// also at a place between pixels (a figure nudged by the shake) and in a window at twice the
// pixels.
TEST(HsFigurePainterTest, EachSkinStepIsBlendedFromTheKeptFigureAndLooksAsDrawnInFull)
{
    struct Case {
        const char* name;
        HsClothes clothes;
        double shiver, clock, ratio;
    };
    const Case cases[] = {{"winter, shivering", HsClothes::winter, 0.6, 2.37, 1},
                          {"light, still", HsClothes::light, 0, 0.4, 1},
                          {"warm, twice the pixels", HsClothes::warm, 0, 1.1, 2}};
    const auto draw = [](const HsFigureInputs& in, double ratio) {
        QImage image((QSizeF(330, 540) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        QPainter p(&image);
        HsFigurePainter(in).paint(p, QSizeF(330, 540));
        return image;
    };
    for (const Case& c : cases) {
        HsFigureInputs in;
        in.envC = -12;
        in.clothes = c.clothes;
        in.shiver = c.shiver;
        in.clock = c.clock;
        in.vessel = -1;
        draw(in, c.ratio);  // keeps the figure
        const int renders = bio::bkPictureImageRenders();
        const int blends = bio::bkTintBlends();
        int steps = 0;
        for (double vessel : {-0.9, -0.4, 0.0, 0.3, 0.7, 1.0}) {
            in.vessel = vessel;
            const QImage kept = draw(in, c.ratio);
            ++steps;
            HsFigurePainter::keepDressedFigure(false);
            const QImage full = draw(in, c.ratio);
            HsFigurePainter::keepDressedFigure(true);
            EXPECT_LE(largestDifference(full, kept, test_support::Alpha::compared), 3)
                << c.name << " at " << vessel;
        }
        EXPECT_EQ(bio::bkPictureImageRenders(), renders) << c.name;
        EXPECT_EQ(bio::bkTintBlends(), blends + steps) << c.name;
    }
}

}  // namespace
}  // namespace zirvel::homeostasis
