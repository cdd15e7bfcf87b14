// The kit's look and drawing calls, read back from a recording paint device: what colour, width,
// cap, join, brush and opacity each call draws with, the brush cache, and figure placement.
#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"
#include "platform/ui/paint/recording_device.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace zirvel::bio;
using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

namespace {

QPainterPath line(double length = 10)
{
    QPainterPath p;
    p.moveTo(0, 0);
    p.lineTo(length, 0);
    return p;
}

QPainterPath square()
{
    QPainterPath p;
    p.addRect(0, 0, 10, 10);
    return p;
}

TEST(BioKitLook, CopiesAndDefaults)
{
    const BioKitLook& look = BioKitLook::standard();
    EXPECT_EQ(look.ink(), 0xFF2A1F1Du);
    EXPECT_EQ(look.base().inkColor, zirvel::kLabLook.inkColor);
    EXPECT_FALSE(look.inkOverride().has_value());
    EXPECT_EQ(look.inkScale(), 1.0);
    EXPECT_EQ(look.alpha(), 1.0);

    EXPECT_EQ(look.faded(1), look);
    EXPECT_EQ(look.faded(0.5).faded(0.5).alpha(), 0.25);
    EXPECT_EQ(look.faded(2).alpha(), 1.0);
    EXPECT_EQ(look.faded(-1).alpha(), 0.0);
    const BioKitLook tinted = look.withInkScale(2).faded(0.5).tinted(0xFF0000FF);
    EXPECT_EQ(tinted.ink(), 0xFF0000FFu);
    EXPECT_EQ(tinted.baseInk(), 0xFF2A1F1Du);
    EXPECT_EQ(tinted.inkScale(), 2.0);
    EXPECT_EQ(tinted.alpha(), 0.5);

    EXPECT_EQ(bkA(0x80FF0000, 0.5), 0x40FF0000u);
    EXPECT_EQ(bkA(0x12345678, 1), 0x12345678u);
}

TEST(BioKitDraw, InkIsScaledAndFadedWithRoundEnds)
{
    RecordingDevice device;
    {
        QPainter p(&device);
        bkInk(p, BioKitLook().withInkScale(1.5).faded(0.5), line(), 2.4);
    }
    ASSERT_EQ(device.records().size(), 1u);
    const PaintRecord& r = device.records()[0];
    EXPECT_FLOAT_EQ(float(r.pen.widthF()), 3.6f);
    EXPECT_EQ(r.strokeColor().rgb(), QColor::fromRgba(0xFF2A1F1D).rgb());
    EXPECT_NEAR(r.strokeColor().alphaF(), 0.5, 1e-3);
    EXPECT_EQ(r.pen.capStyle(), Qt::RoundCap);
    EXPECT_EQ(r.pen.joinStyle(), Qt::RoundJoin);
    EXPECT_EQ(r.pen.miterLimit(), 4.0);
    EXPECT_FALSE(r.filled());
}

TEST(BioKitDraw, StyleBitsGiveCapAndJoin)
{
    struct Row {
        int style;
        Qt::PenCapStyle cap;
        Qt::PenJoinStyle join;
    };
    const Row rows[] = {{0, Qt::FlatCap, Qt::MiterJoin},   {1, Qt::RoundCap, Qt::MiterJoin},
                        {2, Qt::SquareCap, Qt::MiterJoin}, {3, Qt::FlatCap, Qt::MiterJoin},
                        {4, Qt::FlatCap, Qt::RoundJoin},   {8, Qt::FlatCap, Qt::BevelJoin},
                        {12, Qt::FlatCap, Qt::MiterJoin},  {5, Qt::RoundCap, Qt::RoundJoin}};
    for (const Row& row : rows) {
        RecordingDevice device;
        {
            QPainter p(&device);
            bkStroke(p, BioKitLook().withInkScale(3), line(), 0xFF00FF00, 2, row.style);
        }
        const PaintRecord& r = device.records().at(0);
        EXPECT_EQ(r.pen.capStyle(), row.cap) << row.style;
        EXPECT_EQ(r.pen.joinStyle(), row.join) << row.style;
        // A coloured stroke is as wide as given, whatever the ink scale.
        EXPECT_EQ(r.pen.widthF(), 2.0);
    }
    RecordingDevice device;
    {
        QPainter p(&device);
        bkStroke(p, BioKitLook(), line(), 0xFF00FF00, 2);
    }
    EXPECT_EQ(device.records().at(0).pen.capStyle(), Qt::FlatCap);
    EXPECT_EQ(device.records().at(0).pen.joinStyle(), Qt::MiterJoin);
}

TEST(BioKitDraw, FillsTakeTheLookAlphaAndInk)
{
    RecordingDevice device;
    {
        QPainter p(&device);
        const BioKitLook look = BioKitLook().faded(0.5).tinted(0xFF112233);
        bkFill(p, look, square(), 0x80FF0000);
        bkInkFill(p, look, square(), 0.5);
    }
    ASSERT_EQ(device.records().size(), 2u);
    EXPECT_NEAR(device.records()[0].fillColor().alphaF(), 0.25, 2e-3);
    EXPECT_EQ(device.records()[0].fillColor().rgb(), QColor(0xFF, 0, 0).rgb());
    EXPECT_NEAR(device.records()[1].fillColor().alphaF(), 0.25, 2e-3);
    EXPECT_EQ(device.records()[1].fillColor().rgb(), QColor::fromRgba(0xFF112233).rgb());
    EXPECT_FALSE(device.records()[0].stroked());
}

TEST(BioKitDraw, GradientsMapBoxUnitsOntoTheRectangle)
{
    static const BkGradient box{true, 0.5, 0.5, 0.5, 0, {0xFFFFFFFF, 0xFF000000}, {0, 1}};
    static const BkGradient user{false, 0, 0, 10, 0, {0xFFFFFFFF, 0xFF000000}, {0, 1}, true};
    RecordingDevice device;
    {
        QPainter p(&device);
        const BioKitLook look = BioKitLook().faded(0.5);
        bkGradFill(p, look, square(), box, QRectF(10, 20, 40, 10), 0.5);
        EXPECT_EQ(p.opacity(), 1.0);
        bkGradFill(p, look, square(), box, QRectF(10, 20, 0, 10));       // nothing
        bkGradFill(p, look, square(), user, QRectF());                   // drawn
        bkGradRect(p, look, QRectF(0, 0, 5, 5), user, 0);                // nothing
        bkGradRect(p, look, QRectF(0, 0, 0, 5), user);                   // nothing
        bkGradStroke(p, look, line(), box, QRectF(0, 0, 10, -1), 5, 2);  // nothing
        bkGradStroke(p, look, line(), box, QRectF(0, 0, 10, 2), 5, 2);
    }
    ASSERT_EQ(device.records().size(), 3u);
    const PaintRecord& radial = device.records()[0];
    EXPECT_NEAR(radial.opacity, 0.25, 1e-9);
    ASSERT_EQ(radial.brush.style(), Qt::RadialGradientPattern);
    // Box point (u, v) lands on (left + u·width, top + v·height): an ellipse over a wide box.
    EXPECT_EQ(radial.brush.transform().map(QPointF(0, 0)), QPointF(10, 20));
    EXPECT_EQ(radial.brush.transform().map(QPointF(1, 1)), QPointF(50, 30));
    EXPECT_EQ(device.records()[1].brush.transform(), QTransform());
    const PaintRecord& stroke = device.records()[2];
    EXPECT_EQ(stroke.pen.brush().style(), Qt::RadialGradientPattern);
    EXPECT_EQ(stroke.pen.widthF(), 2.0);
    EXPECT_NEAR(stroke.opacity, 0.5, 1e-9);
}

TEST(BioKitDraw, BrushCacheKeepsTheMostRecent256)
{
    // Gradients are compared by identity: 257 rectangles of one gradient object.
    static const BkGradient g{false, 0, 0, 1, 0, {0xFF000000, 0xFFFFFFFF}, {0, 1}};
    auto rect = [](int i) { return QRectF(i, 0, 10, 10); };
    for (int i = 0; i < 256; ++i)
        g.shaderFor(rect(i));
    EXPECT_EQ(bkShaderCacheSize(), 256u);
    const QBrush* first = &g.shaderFor(rect(0));  // a hit refreshes it
    g.shaderFor(rect(256));
    EXPECT_EQ(bkShaderCacheSize(), 256u);
    EXPECT_TRUE(bkShaderCached(g, rect(0)));
    EXPECT_FALSE(bkShaderCached(g, rect(1)));
    EXPECT_EQ(&g.shaderFor(rect(0)), first);
    // An equal gradient that is another object has brushes of its own.
    static const BkGradient twin = g;
    EXPECT_FALSE(bkShaderCached(twin, rect(0)));
}

TEST(BioKitPlace, InkScaleAndCanvasScale)
{
    EXPECT_DOUBLE_EQ(bioKitInkScale(0.25), 1.1 / 0.6);
    EXPECT_EQ(bioKitInkScale(1), 1.0);
    EXPECT_EQ(bioKitInkScale(0.5), 1.0);
    for (double s : {0.0, -1.0, std::nan(""), std::numeric_limits<double>::infinity()})
        EXPECT_EQ(bioKitInkScale(s), 1.0) << s;

    RecordingDevice device;
    QPainter p(&device);
    EXPECT_EQ(bioKitCanvasScale(p), 1.0);
    p.scale(-2, 3);
    EXPECT_DOUBLE_EQ(bioKitCanvasScale(p), std::sqrt(6.0));
    p.resetTransform();
    p.scale(0, 3);
    EXPECT_EQ(bioKitCanvasScale(p), 0.0);
    // The view's scale counts too: a window of half the device's size doubles everything.
    p.resetTransform();
    p.setWindow(0, 0, 500, 500);
    EXPECT_DOUBLE_EQ(bioKitCanvasScale(p), 2.0);
}

TEST(BioKitPlace, PlacesTurnsMirrorsAndRestores)
{
    std::vector<double> inkScales;
    const BioKitFigure figure = [&](QPainter& p, const BioKitLook& look) {
        inkScales.push_back(look.inkScale());
        bkInk(p, look, line(), 2.4);
    };
    RecordingDevice device;
    QPainter p(&device);
    const BioKitLook look = BioKitLook().withInkScale(7);
    for (double bad : {0.0, -1.0, std::nan(""), std::numeric_limits<double>::infinity()})
        bioKitPlace(p, look, {5, 5}, figure, bad);
    EXPECT_TRUE(device.records().empty());
    EXPECT_TRUE(inkScales.empty());

    bioKitPlace(p, look, {100, 50}, figure, 0.25, true);
    bioKitPlace(p, look, {100, 50}, figure, 1, false, M_PI / 2, 3.0);
    EXPECT_EQ(p.transform(), QTransform());
    ASSERT_EQ(inkScales.size(), 2u);
    // The look's own ink scale is replaced, not multiplied.
    EXPECT_DOUBLE_EQ(inkScales[0], 1.1 / 0.6);
    EXPECT_EQ(inkScales[1], 3.0);
    ASSERT_EQ(device.records().size(), 2u);
    EXPECT_EQ(device.records()[0].transform.map(QPointF(10, 0)), QPointF(97.5, 50));
    const QPointF turned = device.records()[1].transform.map(QPointF(10, 0));
    EXPECT_NEAR(turned.x(), 100, 1e-9);
    EXPECT_NEAR(turned.y(), 60, 1e-9);
}

}  // namespace
