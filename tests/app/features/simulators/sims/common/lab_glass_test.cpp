#include "app/features/simulators/sims/common/model/lab_dropper_burette.h"
#include "app/features/simulators/sims/common/model/lab_glass.h"
#include "app/features/simulators/sims/common/model/lab_numerals.h"
#include "app/features/simulators/sims/common/view/lab_glass_layers.h"
#include "app/features/simulators/sims/common/view/lab_glass_paint.h"
#include "platform/ui/paint/recording_device.h"
#include "support/ui/image_difference.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <gtest/gtest.h>
#include <limits>

using namespace zirvel;
using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Strokes drawn at alpha 0.6: the scale ticks.
std::vector<const PaintRecord*> ticksOf(const RecordingDevice& device)
{
    std::vector<const PaintRecord*> out;
    for (const PaintRecord& r : device.records())
        if (r.stroked() && r.strokeColor().alpha() == 153)
            out.push_back(&r);
    return out;
}

template <typename Paint> void record(RecordingDevice& device, Paint paint)
{
    QPainter p(&device);
    paint(&p);
}

}  // namespace

TEST(LabGlass, BeakerGeometry)
{
    const LabGlass g(LabVessel::beaker, QRectF(0, 0, 118, 140));
    EXPECT_EQ(g.sx(), 1);
    EXPECT_EQ(g.sy(), 1);
    EXPECT_EQ(g.k(), 1);
    struct Level {
        double fraction, y;
    };
    for (const Level& l : {Level{0, 136}, Level{1, 0}, Level{0.5, 68}, Level{-1, 136}, Level{2, 0}})
        EXPECT_DOUBLE_EQ(g.levelY(l.fraction), l.y) << l.fraction;
    EXPECT_NEAR(g.halfWidthAt(100), 55, 1e-9);
    EXPECT_EQ(g.rim(), QRectF(0, -8, 118, 16));
    // Outside the cavity the width is measured at its top or its flat floor (the cavity is
    // sampled every half unit, so corners are cut by a fraction).
    EXPECT_NEAR(g.halfWidthAt(-50), 55, 0.3);
    EXPECT_NEAR(g.halfWidthAt(500), 41, 0.3);
    EXPECT_DOUBLE_EQ(g.interior().boundingRect().top(), -6);

    EXPECT_EQ(LabGlass(LabVessel::beaker, QRectF(0, 0, 236, 140)).k(), 1.6);
    EXPECT_EQ(LabGlass(LabVessel::beaker, QRectF(0, 0, 59, 140)).k(), 0.55);
}

TEST(LabGlass, EmptyRectangleDrawsNothing)
{
    for (const QRectF& r : {QRectF(0, 0, 0, 140), QRectF(0, 0, 118, -1), QRectF(0, 0, kNaN, 140)}) {
        const LabGlass g(LabVessel::beaker, r);
        EXPECT_EQ(g.halfWidthAt(50), 0);
        RecordingDevice device;
        bool called = false;
        record(device, [&](QPainter* p) {
            paintGlassBack(p, g, kLabLook);
            paintGlassInside(p, g, [&](QPainter*) { called = true; });
            paintGlassLiquid(p, g, Qt::blue, 10);
            paintGlassSurface(p, g, kLabLook, Qt::blue, 10);
            paintGlassFront(p, g, kLabLook, LabMarks::numbers);
        });
        EXPECT_FALSE(called);
        EXPECT_TRUE(device.records().empty()) << device.dump().toStdString();
    }
}

TEST(LabGlass, DefaultMarksBySize)
{
    struct Row {
        LabVessel vessel;
        double width;
        LabMarks marks;
    };
    const std::vector<Row> rows = {
        {LabVessel::beaker, 59.9, LabMarks::none},   {LabVessel::beaker, 60, LabMarks::ticks},
        {LabVessel::beaker, 124.9, LabMarks::ticks}, {LabVessel::beaker, 125, LabMarks::numbers},
        {LabVessel::flask, 300, LabMarks::ticks},    {LabVessel::cylinder, 17, LabMarks::none},
        {LabVessel::cylinder, 18, LabMarks::ticks},  {LabVessel::cylinder, 300, LabMarks::ticks},
        {LabVessel::testTube, 500, LabMarks::none},  {LabVessel::gasJar, 500, LabMarks::none},
        {LabVessel::trough, 500, LabMarks::none},
    };
    for (const Row& r : rows)
        EXPECT_EQ(labDefaultMarks(r.vessel, QRectF(0, 0, r.width, 200)), r.marks)
            << int(r.vessel) << " " << r.width;
}

TEST(LabGlass, NumeralsAllOrNone)
{
    struct Row {
        const char* name;
        QRectF rect;
        std::optional<LabMarks> marks;
        QStringList texts;
        size_t ticks;
    };
    const std::vector<Row> rows = {
        {"wide beaker", QRectF(0, 0, 300, 356), std::nullopt, {"50", "150", "250"}, 5},
        {"too short: boxes overlap", QRectF(0, 0, 300, 40), std::nullopt, {}, 5},
        {"ticks asked for", QRectF(0, 0, 300, 356), LabMarks::ticks, {}, 5},
        {"none asked for", QRectF(0, 0, 300, 356), LabMarks::none, {}, 0},
        {"narrow beaker: no default numerals", QRectF(0, 0, 100, 120), std::nullopt, {}, 5},
        {"narrow beaker: numerals cross the wall", QRectF(0, 0, 30, 120), LabMarks::numbers, {}, 5},
    };
    for (const Row& r : rows) {
        const LabGlass g(LabVessel::beaker, r.rect);
        RecordingDevice device;
        record(device, [&](QPainter* p) { paintGlassFront(p, g, kLabLook, r.marks); });
        EXPECT_EQ(device.texts(), r.texts) << r.name;
        EXPECT_EQ(ticksOf(device).size(), r.ticks) << r.name;
    }
}

TEST(LabGlass, TicksUnderTheLiquidTakeTheMarksColour)
{
    const LabGlass g(LabVessel::beaker, QRectF(0, 0, 118, 140));
    const double top = g.levelY(0.5);  // 68: ticks at 110, 88 lie under it
    auto colours = [&](std::optional<quint32> behind, std::optional<double> liquidTop) {
        RecordingDevice device;
        record(device, [&](QPainter* p) {
            paintGlassFront(p, g, kLabLook, std::nullopt, behind, liquidTop);
        });
        std::vector<QRgb> out;
        for (const PaintRecord* t : ticksOf(device))
            out.push_back(t->strokeColor().rgb());
        return out;
    };
    const QRgb ink = QColor::fromRgba(0xFF2A1F1D).rgb(), white = qRgb(255, 255, 255);
    EXPECT_EQ(colours(0xFF3060D0, top), (std::vector<QRgb>{white, white, ink, ink, ink}));
    EXPECT_EQ(colours(std::nullopt, top), (std::vector<QRgb>(5, ink)));
    EXPECT_EQ(colours(0xFF3060D0, std::nullopt), (std::vector<QRgb>(5, ink)));
}

TEST(LabGlass, InsideIsClippedToTheCavity)
{
    const LabGlass g(LabVessel::flask, QRectF(10, 20, 116, 150));
    RecordingDevice device;
    record(device, [&](QPainter* p) {
        paintGlassInside(p, g,
                         [&](QPainter* q) { paintGlassLiquid(q, g, Qt::red, g.levelY(0.4)); });
    });
    const auto rects = device.ofKind(PaintRecord::Kind::Rect);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_TRUE(rects[0]->clipped);
    EXPECT_EQ(rects[0]->clip.boundingRect(), g.interior().boundingRect());
    EXPECT_EQ(rects[0]->rect.top(), g.levelY(0.4));
    EXPECT_NEAR(rects[0]->fillColor().alphaF(), 0.85, 0.01);
}

// On a raster device the inside is painted on an image of its own and the rim cut out of it:
// the pixels must be those of painting under the cavity clip.
TEST(LabGlass, InsideOnARasterMatchesTheClippedDrawing)
{
    struct Case {
        const char* name;
        double ratio;
        QPointF offset;
        double opacity;
    };
    const Case cases[] = {{"whole pixels", 1, {0, 0}, 1},
                          {"fractional place", 1, {0.4, 0.7}, 1},
                          {"high-density device", 2, {0.25, 0.5}, 1},
                          {"translucent painter", 1, {0, 0}, 0.6}};
    const LabGlass g(LabVessel::flask, QRectF(10, 20, 116, 150));
    auto inside = [&](QPainter* q) {
        q->fillRect(QRectF(-50, -50, 300, 300), QColor(200, 30, 40, 220));
        q->setPen(QPen(QColor(20, 60, 200), 6));
        q->drawLine(QPointF(0, 60), QPointF(140, 160));
    };
    for (const Case& c : cases) {
        auto paint = [&](bool direct) {
            QImage out(QSize(150, 200) * c.ratio, QImage::Format_ARGB32_Premultiplied);
            out.setDevicePixelRatio(c.ratio);
            out.fill(QColor(250, 246, 236));
            QPainter p(&out);
            p.setRenderHint(QPainter::Antialiasing);
            p.setOpacity(c.opacity);
            p.translate(c.offset);
            if (direct) {
                p.setClipPath(g.interior());
                inside(&p);
            } else {
                paintGlassInside(&p, g, inside);
            }
            return out;
        };
        const QImage want = paint(true), got = paint(false);
        int worst = 0, off = 0;
        for (int y = 0; y < want.height(); ++y)
            for (int x = 0; x < want.width(); ++x) {
                const QRgb a = want.pixel(x, y), b = got.pixel(x, y);
                const int d =
                    std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b))});
                worst = std::max(worst, d);
                off += d > 3 ? 1 : 0;
            }
        // Where the line crosses the rim the image's cut is the truer one: under a clip each
        // shape's rim pixel lets the one below show through.
        EXPECT_LE(off, 32 * c.ratio) << c.name;
        EXPECT_LE(worst, 60) << c.name;
    }
}

TEST(LabGlass, SurfaceFollowsTheCavityWidth)
{
    const LabGlass g(LabVessel::flask, QRectF(0, 0, 116, 150));
    for (double y : {-40.0, 80.0, 400.0}) {
        RecordingDevice device;
        record(device, [&](QPainter* p) { paintGlassSurface(p, g, kLabLook, Qt::green, y); });
        const auto ovals = device.ofKind(PaintRecord::Kind::Ellipse);
        ASSERT_EQ(ovals.size(), 3u) << y;  // colour, sheen, ink
        EXPECT_NEAR(ovals[0]->rect.width(), 2 * g.halfWidthAt(y), 1e-9);
        EXPECT_NEAR(ovals[0]->rect.height(), 0.272 * g.halfWidthAt(y), 1e-9);
    }
    // Above the rim: the neck's width (13); below the floor: the floor's.
    EXPECT_NEAR(g.halfWidthAt(-40), 13, 0.3);
    EXPECT_NEAR(g.halfWidthAt(400), 39, 0.3);
}

TEST(LabGlass, FactoryKeepsTheSixteenMostRecentlyAsked)
{
    clearLabGlassCache();
    auto rect = [](int i) { return QRectF(0, 0, 100 + i, 100); };
    const auto first = labGlass(LabVessel::beaker, rect(0));
    const auto second = labGlass(LabVessel::beaker, rect(1));
    for (int i = 2; i < 16; ++i)
        labGlass(LabVessel::beaker, rect(i));
    EXPECT_EQ(labGlass(LabVessel::beaker, rect(0)), first);  // asked again: now the newest
    labGlass(LabVessel::beaker, rect(16));
    EXPECT_EQ(labGlassCacheSize(), 16);
    EXPECT_EQ(labGlass(LabVessel::beaker, rect(0)), first);
    EXPECT_NE(labGlass(LabVessel::beaker, rect(1)), second);  // it was the one dropped
    EXPECT_NE(labGlass(LabVessel::flask, rect(0)), first);    // the vessel is part of the key
    // A renderer the cache dropped stays whole for its holder.
    EXPECT_FALSE(second->interior().isEmpty());
}

TEST(LabDropperBurette, TapGeometry)
{
    EXPECT_EQ(labBuretteTapCenter({100, 400}, 300), QPointF(100, 360));
    struct Row {
        double height;
        QRectF want;
    };
    for (const Row& r : {Row{300, QRectF(QPointF(68, 336), QPointF(110, 377))},
                         Row{150, QRectF(QPointF(83.95, 367.95), QPointF(105.05, 388.55))},
                         Row{0, QRectF(100, 400, 0, 0)}, Row{-5, QRectF(100, 400, 0, 0)},
                         Row{kInf, QRectF(100, 400, 0, 0)}, Row{kNaN, QRectF(100, 400, 0, 0)}}) {
        const QRectF got = labBuretteTapBounds({100, 400}, r.height);
        EXPECT_NEAR(got.left(), r.want.left(), 1e-9) << r.height;
        EXPECT_NEAR(got.top(), r.want.top(), 1e-9) << r.height;
        EXPECT_NEAR(got.right(), r.want.right(), 1e-9) << r.height;
        EXPECT_NEAR(got.bottom(), r.want.bottom(), 1e-9) << r.height;
    }
    EXPECT_EQ(labBuretteMeniscus(1), -280);
    EXPECT_EQ(labBuretteMeniscus(0), -80);
    EXPECT_EQ(labBuretteMeniscus(7), -280);
}

TEST(LabDropperBurette, DropperOutlineKeepsItsPixelWeight)
{
    struct Row {
        double size, outline;  // outline width in pixels
    };
    for (const Row& r : {Row{88, 2}, Row{44, 1.1}, Row{176, 3.2}}) {
        RecordingDevice device;
        record(device, [&](QPainter* p) {
            paintLabDropper(p, kLabLook, Qt::blue, {50, 100}, r.size);
        });
        const double s = r.size / 88;
        // The glass outline is the first ink stroke of full opacity.
        const PaintRecord* outline = nullptr;
        for (const PaintRecord& rec : device.records())
            if (rec.stroked() && rec.strokeColor().rgba() == 0xFF2A1F1D) {
                outline = &rec;
                break;
            }
        ASSERT_NE(outline, nullptr);
        EXPECT_NEAR(outline->pen.widthF() * s, r.outline, 1e-6) << r.size;
        EXPECT_NEAR(outline->deviceBounds().bottom(), 100, 1e-9) << r.size;  // the tip
    }
    for (double bad : {0.0, -3.0, kNaN}) {
        RecordingDevice device;
        record(device, [&](QPainter* p) { paintLabDropper(p, kLabLook, Qt::blue, {5, 5}, bad); });
        EXPECT_TRUE(device.records().empty()) << bad;
    }
}

TEST(LabDropperBurette, BuretteMarksBySize)
{
    struct Row {
        double height;
        size_t ticks;
        QStringList texts;
    };
    const QStringList all{"0", "10", "20", "30", "40", "50"};
    for (const Row& r : {Row{300, 26, all}, Row{250, 26, {}}, Row{140, 0, {}}, Row{0, 0, {}}}) {
        RecordingDevice device(QSize(1000, 1000));
        record(device, [&](QPainter* p) {
            paintLabBurette(p, QColor(0xFF3060D0), false, {100, 400}, QRectF(0, 0, 1000, 1000),
                            r.height);
        });
        EXPECT_EQ(ticksOf(device).size(), r.ticks) << r.height;
        EXPECT_EQ(device.texts(), r.texts) << r.height;
        if (r.height == 300) {
            for (const PaintRecord* t : device.ofKind(PaintRecord::Kind::Text))
                EXPECT_NEAR(t->font.pointSizeF() * 96 / 72, 12.5, 0.01);
        }
    }
}

TEST(LabDropperBurette, BuretteTickColoursAndVisibleArea)
{
    auto tickColours = [](std::optional<QColor> colour) {
        RecordingDevice device;
        record(device, [&](QPainter* p) {
            paintLabBurette(p, colour, true, {100, 400}, QRectF(0, 0, 1000, 1000), 300);
        });
        std::vector<QRgb> out;
        for (const PaintRecord* t : ticksOf(device))
            out.push_back(t->strokeColor().rgb());
        return out;
    };
    const QRgb ink = QColor::fromRgba(0xFF2A1F1D).rgb();
    const auto coloured = tickColours(QColor(0xFF3060D0));  // white marks read best on it
    ASSERT_EQ(coloured.size(), 26u);
    EXPECT_EQ(coloured[0], ink);  // the zero tick is not under the liquid
    for (size_t i = 1; i < coloured.size(); ++i)
        EXPECT_EQ(coloured[i], qRgb(255, 255, 255)) << i;
    EXPECT_EQ(tickColours(std::nullopt), std::vector<QRgb>(26, ink));

    // A numeral whose box reaches the visible area's bottom edge is skipped, the others stay.
    const QRectF twenty =
        labNumeralBox(QStringLiteral("20"), 0xFF2A1F1D, 12.5, 113, false, 400 - 197.5);
    auto shown = [](double visibleBottom) {
        RecordingDevice device;
        record(device, [&](QPainter* p) {
            paintLabBurette(p, std::nullopt, false, {100, 400}, QRectF(0, 0, 1000, visibleBottom),
                            300);
        });
        return device.texts();
    };
    EXPECT_EQ(shown(twenty.bottom()), (QStringList{"0", "10"}));
    EXPECT_EQ(shown(twenty.bottom() + 0.01), (QStringList{"0", "10", "20"}));
}

namespace {

QImage stage(double dpr, const QTransform& view, bool cached, double level)
{
    setLabGlassLayerCacheEnabled(cached);
    QImage image(int(260 * dpr), int(240 * dpr), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setTransform(view);
    const auto g = labGlass(LabVessel::beaker, QRectF(30.3, 20.6, 150, 178));
    const QColor liquid(0xFF3D84C6);
    const double top = g->levelY(level);
    paintGlassBack(&p, *g, kLabLook);
    paintGlassInside(&p, *g, [&](QPainter* q) { paintGlassLiquid(q, *g, liquid, top); });
    paintGlassFront(&p, *g, kLabLook, LabMarks::numbers, liquid.rgba(), top);
    p.end();
    setLabGlassLayerCacheEnabled(true);
    return image;
}

}  // namespace

// The still layers kept as images draw what the shapes draw, at any ratio, zoom and sub-pixel
// offset, and a changed level is a new image rather than the old one.
TEST(LabGlassLayers, ImagesMatchTheShapes)
{
    clearLabGlassLayerCache();
    struct Row {
        const char* name;
        double dpr;
        QTransform view;
    };
    const std::vector<Row> rows = {
        {"plain", 1, QTransform()},
        {"sub-pixel offset", 1, QTransform::fromTranslate(0.37, 0.81)},
        {"zoomed", 1, QTransform::fromScale(1.25, 1.25)},
        {"high density", 2, QTransform::fromTranslate(0.5, 0.25)},
    };
    for (const Row& r : rows) {
        const QImage direct = stage(r.dpr, r.view, false, 0.4);
        EXPECT_LE(largestDifference(stage(r.dpr, r.view, true, 0.4), direct,
                                    test_support::Alpha::compared),
                  2)
            << r.name;
        // The second frame comes from the kept images.
        EXPECT_LE(largestDifference(stage(r.dpr, r.view, true, 0.4), direct,
                                    test_support::Alpha::compared),
                  2)
            << r.name;
    }
    const QImage other = stage(1, QTransform(), false, 0.7);
    EXPECT_LE(
        largestDifference(stage(1, QTransform(), true, 0.7), other, test_support::Alpha::compared),
        2);
    EXPECT_GT(
        largestDifference(stage(1, QTransform(), true, 0.4), other, test_support::Alpha::compared),
        50);
}

// A glass filling up keeps its front as one image while the surface stays between two marks,
// and each mark the surface passes takes the liquid's colour in the kept picture as drawn afresh.
TEST(LabGlassLayers, FillingGlassKeepsItsFrontUntilAMarkIsPassed)
{
    for (double level = 0.05; level < 0.95; level += 0.0125) {
        const QImage direct = stage(1, QTransform(), false, level);
        EXPECT_LE(largestDifference(stage(1, QTransform(), true, level), direct,
                                    test_support::Alpha::compared),
                  2)
            << level;
        EXPECT_LE(largestDifference(stage(1, QTransform(), true, level), direct,
                                    test_support::Alpha::compared),
                  2)
            << level;
    }
    clearLabGlassLayerCache();
    stage(1, QTransform(), true, 0.400);
    stage(1, QTransform(), true, 0.401);
    EXPECT_EQ(labGlassLayerCacheSize(), 2);  // the back and one front
    stage(1, QTransform(), true, 0.9);
    EXPECT_EQ(labGlassLayerCacheSize(), 3);
}

// The burette's body is kept as an image: each frame of a sequence that changes its liquid, tap,
// place, size or zoom matches the body drawn afresh, kept images reused or not.
TEST(LabGlassLayers, KeptBuretteFollowsWhatItShows)
{
    clearLabGlassLayerCache();
    struct Frame {
        const char* name;
        std::optional<QColor> color;
        bool open;
        QPointF base;
        double height;
        double dpr;
        QTransform view;
    };
    const QColor blue(0xFF3D84C6), red(0xFFD0403A);
    const Frame frames[] = {
        {"first", blue, false, {100, 230}, 200, 1, {}},
        {"again, from the kept image", blue, false, {100, 230}, 200, 1, {}},
        {"another liquid", red, false, {100, 230}, 200, 1, {}},
        {"tap open", red, true, {100, 230}, 200, 1, {}},
        {"empty", std::nullopt, false, {100, 230}, 200, 1, {}},
        {"moved by a fraction", red, true, {100.4, 230.7}, 200, 1, {}},
        {"taller", red, true, {100, 230}, 220, 1, {}},
        {"zoomed", red, true, {100, 230}, 200, 1, QTransform::fromScale(1.2, 1.2)},
        {"high density", red, true, {100, 230}, 200, 2, {}},
    };
    auto paint = [](const Frame& f, bool cached) {
        setLabGlassLayerCacheEnabled(cached);
        QImage image(int(220 * f.dpr), int(300 * f.dpr), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(f.dpr);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setTransform(f.view);
        paintLabBurette(&p, f.color, f.open, f.base, QRectF(0, 0, 220, 300), f.height);
        p.end();
        setLabGlassLayerCacheEnabled(true);
        return image;
    };
    for (const Frame& f : frames)
        EXPECT_LE(largestDifference(paint(f, true), paint(f, false), test_support::Alpha::compared),
                  2)
            << f.name;
}

TEST(LabGlassLayers, TurnedOrRecordedPaintersDrawShapes)
{
    clearLabGlassLayerCache();
    const auto g = labGlass(LabVessel::beaker, QRectF(0, 0, 118, 140));
    QImage image(300, 300, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter p(&image);
        p.rotate(10);
        paintGlassBack(&p, *g, kLabLook);
    }
    EXPECT_EQ(labGlassLayerCacheSize(), 0);
    RecordingDevice device;
    {
        QPainter p(&device);
        paintGlassBack(&p, *g, kLabLook);
    }
    EXPECT_EQ(labGlassLayerCacheSize(), 0);
    EXPECT_FALSE(device.ofKind(PaintRecord::Kind::Path).empty());
    {
        QPainter p(&image);
        paintGlassBack(&p, *g, kLabLook);
        paintGlassBack(&p, *g, kLabLook);
    }
    EXPECT_EQ(labGlassLayerCacheSize(), 1);
}
