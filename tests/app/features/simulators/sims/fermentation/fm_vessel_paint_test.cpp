// The yeast flask drawing: its state-driven geometry, and what shows in the picture.
#include "app/features/simulators/sims/fermentation/view/fm_vessel_paint.h"

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <gtest/gtest.h>

namespace {

using namespace zirvel;
using namespace zirvel::fm;

TEST(FmFlaskDrawing, StateDrivenGeometry)
{
    EXPECT_EQ(fmFlaskHalfWidth(-96), 18);
    EXPECT_NEAR(fmFlaskHalfWidth(-25), 51, 0.01);
    EXPECT_EQ(fmFlaskHalfWidth(-200), 18);
    EXPECT_EQ(fmPlungerShift(0), 32);
    EXPECT_EQ(fmPlungerShift(10), 62);  // one long mark per 10 ml
    EXPECT_EQ(fmPlungerShift(50), 182);
    EXPECT_EQ(fmPlungerShift(80), 182);  // the 50 ml mark is the end
    const struct {
        int temp;
        QRgb colour;
        bool ice;
    } baths[] = {{4, 0xFFDDEBF7, true},   {5, 0xFFCFE6F7, false},  {20, 0xFFCFE6F7, false},
                 {21, 0xFFF7E1C4, false}, {59, 0xFFF7E1C4, false}, {60, 0xFFF6CDBF, false}};
    for (const auto& b : baths) {
        EXPECT_EQ(fmBathColour(b.temp), b.colour) << b.temp;
        EXPECT_EQ(fmBathIced(b.temp), b.ice) << b.temp;
    }
    EXPECT_EQ(fmBubbleCount(0.02), 0);
    EXPECT_EQ(fmBubbleCount(0.03), 2);
    EXPECT_EQ(fmBubbleCount(2), 10);
    EXPECT_EQ(fmBubbleCount(1.2), 7);
    EXPECT_EQ(fmSpeckCount(0.5), 6);
    EXPECT_EQ(fmSpeckCount(18), 12);
    EXPECT_EQ(fmSpeckCount(40), 12);
    // Bubbles stand still while the clock does, and wrap from the surface back to the base.
    EXPECT_EQ(fmBubblePhase(3, 10, 2, 1.5), fmBubblePhase(3, 10, 2, 1.5));
    EXPECT_NEAR(fmBubblePhase(0, 10, 2, 0.5), 0.325, 1e-12);
    EXPECT_NEAR(fmBubblePhase(5, 10, 2, 1), 0.15, 1e-12);
    EXPECT_GE(fmBubblePhase(9, 10, 2, 0.2), 0);
    EXPECT_LT(fmBubblePhase(9, 10, 2, 0.2), 1);
}

QImage drawn(const platform::ui::Painter& painter, QSize size = {200, 200})
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    painter.paint(p, QSizeF(size));
    return image;
}

TEST(FmFlaskDrawing, PictureFollowsTheFlask)
{
    const FmFlask flask;
    const FmFlaskPainter base(flask, 10, 2, 35, std::nullopt, false, 0.3);
    const QImage plain = drawn(base);
    // Something is drawn, and a zero-sized cell draws nothing.
    EXPECT_NE(plain, drawn(FmFlaskPainter(flask, 0, 0, 35, std::nullopt, false, 0)));
    QImage none(QSize(1, 1), QImage::Format_ARGB32);
    none.fill(Qt::white);
    QPainter p(&none);
    base.paint(p, QSizeF(0, 40));
    p.end();
    EXPECT_EQ(none.pixel(0, 0), qRgb(255, 255, 255));

    // Ice shows at 4 °C and not at 5 °C; a lime test adds its tube; a still clock, a still picture.
    EXPECT_NE(drawn(FmFlaskPainter(flask, 10, 2, 4, std::nullopt, false, 0.3)),
              drawn(FmFlaskPainter(flask, 10, 2, 5, std::nullopt, false, 0.3)));
    EXPECT_NE(drawn(FmFlaskPainter(flask, 10, 2, 35, FmLimeTest{5, 10}, false, 0.3)), plain);
    EXPECT_EQ(drawn(FmFlaskPainter(flask, 10, 2, 35, std::nullopt, false, 0.3)), plain);
    // Past 50 ml the plunger stands still.
    EXPECT_EQ(drawn(FmFlaskPainter(flask, 60, 0, 35, std::nullopt, false, 0)),
              drawn(FmFlaskPainter(flask, 90, 0, 35, std::nullopt, false, 0)));

    const FmFlaskPainter same(flask, 10, 2, 35, std::nullopt, false, 0.3);
    EXPECT_FALSE(same.shouldRepaint(base));
    EXPECT_TRUE(FmFlaskPainter(flask, 10, 2, 35, std::nullopt, false, 0.4).shouldRepaint(base));
    EXPECT_TRUE(
        FmFlaskPainter(flask, 10, 2, 35, FmLimeTest{5, 10}, false, 0.3).shouldRepaint(base));
}

}  // namespace

namespace {

TEST(FmVesselDrawings, ThermometerDoughLevelsAndBubbles)
{
    const struct {
        double temp;
        double column;
    } columns[] = {{20, 60}, {25, 101}, {30, 116}, {10, 6}, {13.4, 6}};
    for (const auto& c : columns)
        EXPECT_NEAR(fmThermoColumn(c.temp), c.column, 0.2) << c.temp;
    const struct {
        double volume;
        int bubbles;
    } doughs[] = {{81, 0}, {100, 5}, {120, 10}, {142, 16}, {250, 16}};
    for (const auto& d : doughs)
        EXPECT_EQ(fmDoughBubbleCount(d.volume), d.bubbles) << d.volume;
    EXPECT_EQ(fmDoughTop(100), -116);
    EXPECT_EQ(fmDoughTop(260), -216);
}

TEST(FmVesselDrawings, PicturesShowWhatDiffers)
{
    const auto same = [](const platform::ui::Painter& a, const platform::ui::Painter& b) {
        return drawn(a) == drawn(b);
    };
    // Microbes on unwashed peas; glass jar against thermos; past 26.8 °C the column stands still.
    EXPECT_FALSE(
        same(FmThermosPainter({true, true, true}, 22), FmThermosPainter({true, false, true}, 22)));
    EXPECT_FALSE(
        same(FmThermosPainter({true, true, true}, 22), FmThermosPainter({true, true, false}, 22)));
    EXPECT_TRUE(
        same(FmThermosPainter({true, true, true}, 28), FmThermosPainter({true, true, true}, 30)));
    // Hot milk (lid aside, steam) and cold milk (frost, snowflake) against warm milk.
    const FmMilkPainter warm(FmMilk{true, 42}, 6.6);
    EXPECT_TRUE(same(warm, FmMilkPainter(FmMilk{true, 20}, 6.6)));
    EXPECT_FALSE(same(warm, FmMilkPainter(FmMilk{true, 80}, 6.6)));
    EXPECT_FALSE(same(warm, FmMilkPainter(FmMilk{true, 4}, 6.6)));
    // Dough above 200 ml stays at the mark with its 16 bubbles.
    EXPECT_TRUE(same(FmDoughPainter({true, 35}, 230), FmDoughPainter({true, 35}, 260)));
    EXPECT_FALSE(same(FmDoughPainter({true, 35}, 150), FmDoughPainter({true, 35}, 180)));

    EXPECT_FALSE(FmMilkPainter(FmMilk{true, 42}, 6.6).shouldRepaint(warm));
    EXPECT_TRUE(FmMilkPainter(FmMilk{true, 42}, 6.5).shouldRepaint(warm));
    EXPECT_TRUE(FmDoughPainter({false, 35}, 100).shouldRepaint(FmDoughPainter({true, 35}, 100)));
}

}  // namespace

namespace {

// A running flask repaints only where it says it changed, over the frame before: that must
// equal the frame drawn whole, so everything that moves lies in those areas.
TEST(FmFlaskDrawing, AFrameRenewedWhereItChangedEqualsTheFrameDrawnWhole)
{
    const auto whole = [](const FmFlaskPainter& painter, QSize size) {
        QImage img(size, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::white);
        QPainter p(&img);
        painter.paint(p, QSizeF(size));
        return img;
    };
    const FmFlask oil{FmYeast::live, FmSugar::more, FmAir::oil, {{0, 35}}};
    const struct {
        const char* name;
        FmFlask flask;
        double gas0, rate0, clock0, gas1, rate1, clock1;
        std::optional<FmLimeTest> lime;
        QSize size;
        int areas;
    } cases[] = {
        {"bubbles rise", FmFlask{}, 10, 1.5, 0.3, 10, 1.5, 0.32, std::nullopt, QSize(180, 260), 1},
        {"gas pushes the plunger", FmFlask{}, 10, 1.5, 0.3, 12.5, 1.6, 0.32, std::nullopt, QSize(180, 260), 2},
        {"foam starts", FmFlask{}, 0, 0, 0, 0.2, 0.4, 0.02, std::nullopt, QSize(300, 300), 2},
        {"under oil, lime tested, a small cell", oil, 30, 1, 1, 31, 1.1, 1.1, FmLimeTest{5, 10}, QSize(90, 120), 2},
        {"a still plunger past 50 ml, a still clock", FmFlask{}, 60, 1, 2, 62, 1, 2, std::nullopt, QSize(200, 200), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const FmFlaskPainter a(c.flask, c.gas0, c.rate0, 35, c.lime, false, c.clock0);
        const FmFlaskPainter b(c.flask, c.gas1, c.rate1, 35, c.lime, false, c.clock1);
        const auto areas = b.changedAreas(a, QSizeF(c.size));
        ASSERT_TRUE(areas);
        EXPECT_EQ(int(areas->size()), c.areas);
        QImage renewed = whole(a, c.size);
        {
            QPainter p(&renewed);
            // As the view repaints them: whole pixels, two to spare around each.
            for (const QRectF& exact : *areas) {
                const QRect area = exact.adjusted(-2, -2, 2, 2).toAlignedRect();
                p.save();
                p.setClipRect(area);
                p.fillRect(area, Qt::white);
                b.paint(p, QSizeF(c.size));
                p.restore();
            }
        }
        const QImage full = whole(b, c.size);
        QRegion repainted;
        for (const QRectF& exact : *areas)
            repainted += exact.adjusted(-2, -2, 2, 2).toAlignedRect();
        int inside = 0, outside = 0;
        for (int y = 0; y < c.size.height(); ++y)
            for (int x = 0; x < c.size.width(); ++x) {
                const QRgb u = renewed.pixel(x, y), v = full.pixel(x, y);
                const int d = std::max({std::abs(qRed(u) - qRed(v)), std::abs(qGreen(u) - qGreen(v)),
                                        std::abs(qBlue(u) - qBlue(v))});
                int& worst = repainted.contains(QPoint(x, y)) ? inside : outside;
                worst = std::max(worst, d);
            }
        // Outside the areas nothing moved. Inside, the bench and stand that the repaint's edge
        // cuts through come out of the rasteriser up to three levels apart from the whole frame,
        // which no eye sees (a long rim cut by the edge would be some 40 levels off, a seam).
        EXPECT_EQ(outside, 0);
        EXPECT_LE(inside, 3);
    }
    // A new bath or a lime test changes the whole rig.
    const FmFlaskPainter base(FmFlask{}, 10, 1, 35, std::nullopt, false, 0.3);
    EXPECT_FALSE(FmFlaskPainter(FmFlask{}, 10, 1, 4, std::nullopt, false, 0.3).changedAreas(base, QSizeF(100, 100)));
    EXPECT_FALSE(
        FmFlaskPainter(FmFlask{}, 10, 1, 35, FmLimeTest{5, 10}, false, 0.3).changedAreas(base, QSizeF(100, 100)));
}

}  // namespace
