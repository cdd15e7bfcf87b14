// The measuring duel's cylinder, read from a recording paint device.
#include "app/features/duel/areas/measure_cylinder_painter.h"

#include "platform/ui/paint/recording_device.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <cmath>

namespace zirvel {
namespace {

using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

const QColor kLiquid = QColor::fromRgba(0xFF9AD6F2);
const QColor kSurface = QColor::fromRgba(0xFF3D8FC6);
const QColor kMine = QColor::fromRgba(0xFFF0662B);
const QColor kOpponent = QColor::fromRgba(0xFF3D84C6);

struct Drawing {
    std::unique_ptr<RecordingDevice> device;
    CylinderGeometry geometry;

    std::vector<const PaintRecord*> marks(double width) const
    {
        std::vector<const PaintRecord*> out;
        for (const PaintRecord* r : device->ofKind(PaintRecord::Kind::Line))
            if (r->strokeColor() == QColor::fromRgba(0xFF2A1F1D) && r->pen.widthF() == width)
                out.push_back(r);
        return out;
    }
    // Volumes at the heights of the marks of one width, lowest first.
    std::vector<double> markVolumes(double width) const
    {
        std::vector<double> out;
        for (const PaintRecord* r : marks(width))
            out.push_back(std::round((geometry.y0 - r->line.y1()) / geometry.g *
                                     geometry.capacity * 1000) / 1000);
        return out;
    }
    std::vector<const PaintRecord*> withFill(const QColor& colour) const
    {
        std::vector<const PaintRecord*> out;
        for (const PaintRecord& r : device->records())
            if (r.kind != PaintRecord::Kind::Text && r.filled() && r.fillColor() == colour)
                out.push_back(&r);
        return out;
    }
    std::vector<const PaintRecord*> strokedWith(const QColor& colour, double width) const
    {
        std::vector<const PaintRecord*> out;
        for (const PaintRecord& r : device->records())
            if (r.stroked() && r.strokeColor() == colour && r.pen.widthF() == width)
                out.push_back(&r);
        return out;
    }
};

Drawing draw(const CylinderInputs& in, QSizeF canvas = {184, 400})
{
    Drawing d{std::make_unique<RecordingDevice>(canvas.toSize()), cylinderGeometry(canvas, in)};
    QPainter painter(d.device.get());
    paintMeasureCylinder(&painter, canvas, in);
    return d;
}

std::vector<double> steps(double from, double to, double by)
{
    std::vector<double> out;
    for (double v = from; v <= to + 1e-9; v += by)
        out.push_back(std::round(v * 1000) / 1000);
    return out;
}

TEST(MeasureCylinder, FiftyDivisionsMarkedFromFiveWithLabelsEveryFiveOrTenAsRoomAllows)
{
    // 400 high: five divisions span 33.5 px, enough for 16 px labels.
    const Drawing tall = draw({.capacity = 50, .division = 1});
    EXPECT_EQ(cylinderScale(tall.geometry, 16).divisions, 50);
    EXPECT_EQ(tall.markVolumes(1.9), steps(5, 50, 5));
    EXPECT_TRUE(tall.marks(1.4).empty());
    EXPECT_EQ(tall.markVolumes(1.0).size(), 36u);  // 5..50 without the ten majors
    EXPECT_EQ(tall.device->texts(),
              QStringList({"5", "10", "15", "20", "25", "30", "35", "40", "45", "50"}));

    // 200 high: five divisions span 15.6 px, ten 31 px: labels every 10, middle marks at 5s.
    const Drawing low = draw({.capacity = 50, .division = 1}, {184, 200});
    EXPECT_EQ(low.markVolumes(1.9), steps(10, 50, 10));
    EXPECT_EQ(low.markVolumes(1.4), steps(5, 45, 10));
    EXPECT_EQ(low.device->texts(), QStringList({"10", "20", "30", "40", "50"}));
}

TEST(MeasureCylinder, LabelsEveryFiveDivisionsOnlyWhenFiveOfThemMakeAWholeNumber)
{
    const Drawing fifths = draw({.capacity = 10, .division = 0.2});
    EXPECT_EQ(fifths.device->texts(),
              QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    EXPECT_TRUE(fifths.marks(1.4).empty());

    const Drawing tenths3 = draw({.capacity = 15, .division = 0.3});
    EXPECT_EQ(tenths3.device->texts(), QStringList({"3", "6", "9", "12", "15"}));
    EXPECT_EQ(tenths3.markVolumes(1.4), std::vector<double>({1.5, 4.5, 7.5, 10.5, 13.5}));
    // Too little room for every tenth: every twentieth division.
    const Drawing low = draw({.capacity = 15, .division = 0.3}, {184, 150});
    EXPECT_EQ(low.device->texts(), QStringList({"6", "12"}));
}

TEST(MeasureCylinder, NoDivisionOrCapacityOfZeroOrLessIsUsedAsItCame)
{
    const auto reference = draw({.capacity = 50, .division = 1}).device->dump();
    for (auto [capacity, division] : {std::pair{50.0, 0.0}, {50.0, -1.0}, {0.0, 1.0},
                                      {-20.0, 0.0}, {NAN, NAN}})
        EXPECT_EQ(draw({.capacity = capacity, .division = division}).device->dump(), reference)
            << capacity << " / " << division;
    // A tiny division still ends: marks closer than a pixel are not drawn one by one.
    const Drawing fine = draw({.capacity = 50, .division = 1e-9});
    EXPECT_LT(fine.device->records().size(), 200u);
}

TEST(MeasureCylinder, OverfullLiquidLiesFlatAtTheTopAndRunsOutOverTheSpout)
{
    const Drawing over = draw({.capacity = 50, .division = 1, .volume = 60});
    const auto liquid = over.withFill(kLiquid);
    ASSERT_EQ(liquid.size(), 2u);  // the column and the puddle
    EXPECT_NEAR(liquid[0]->bounds().top(), over.geometry.yT, 1e-6);
    const auto surface = over.strokedWith(kSurface, 1.6);
    ASSERT_EQ(surface.size(), 1u);
    EXPECT_NEAR(surface[0]->bounds().height(), 0, 1e-6);  // no meniscus
    EXPECT_EQ(liquid[1]->kind, PaintRecord::Kind::Ellipse);
    EXPECT_EQ(over.strokedWith(kLiquid, 3.4).size(), 1u);  // the stream
    EXPECT_LT(over.strokedWith(kLiquid, 3.4)[0]->bounds().right(), over.geometry.xL);

    // Up to the tube's top: a meniscus and no overflow.
    const Drawing full = draw({.capacity = 50, .division = 1, .volume = 53});
    EXPECT_EQ(full.withFill(kLiquid).size(), 1u);
    EXPECT_TRUE(full.strokedWith(kLiquid, 3.4).empty());
    EXPECT_GT(full.strokedWith(kSurface, 1.6)[0]->bounds().height(), 2);

    const Drawing empty = draw({.capacity = 50, .division = 1, .volume = 0});
    EXPECT_TRUE(empty.withFill(kLiquid).empty());
    EXPECT_TRUE(empty.strokedWith(kSurface, 1.6).empty());
}

TEST(MeasureCylinder, TheOpponentsMarkStepsAsideOnlyWhenTheTwoWouldOverlap)
{
    struct Case {
        double mine, opp;
        bool aside;
    };
    // 50 ml over 335 px: 1.2 marks of 11.2 px are 2 ml.
    for (const Case c : {Case{25, 25.5, true}, Case{25, 23.2, true}, Case{25, 27.5, false},
                         Case{70, 55, true}}) {
        const Drawing d = draw({.capacity = 50, .division = 1, .volume = c.mine, .target = 26,
                                .mine = c.mine, .opponent = c.opp});
        const auto mine = d.withFill(kMine);
        const auto opp = d.withFill(kOpponent);
        ASSERT_EQ(mine.size(), 1u);
        ASSERT_EQ(opp.size(), 1u);
        const double z = readingMarkSize(80);
        EXPECT_NEAR(mine[0]->bounds().left(), d.geometry.xR + 4, 1e-6);
        EXPECT_NEAR(opp[0]->bounds().left(), d.geometry.xR + 4 + (c.aside ? z + 3 : 0), 1e-6)
            << c.mine << " / " << c.opp;
        // A reading above the tube's top is marked at the top.
        EXPECT_GE(mine[0]->bounds().center().y(), d.geometry.yT - 1e-6);
    }
    // Without the player's reading the opponent's mark stays at the tube.
    const Drawing alone = draw({.capacity = 50, .division = 1, .opponent = 25});
    EXPECT_NEAR(alone.withFill(kOpponent)[0]->bounds().left(), alone.geometry.xR + 4, 1e-6);
    EXPECT_TRUE(alone.withFill(kMine).empty());
}

TEST(MeasureCylinder, TheCapacityLabelSitsBelowTheLowestMarkWhenItFits)
{
    const Drawing d = draw({.capacity = 50, .division = 1, .capacityLabel = "50 мл"});
    const auto texts = d.device->texts();
    ASSERT_TRUE(texts.contains(u"50 мл"));
    for (const PaintRecord* r : d.device->ofKind(PaintRecord::Kind::Text))
        if (r->text == u"50 мл") {
            EXPECT_GT(r->position.y(), d.geometry.y(5));
            EXPECT_LT(r->position.y(), d.geometry.y0);
        }
}

// Frames while pouring look as the whole drawing does, with the still parts drawn once for a
// size and scale and again only when one of them or the scale's inputs change.
TEST(MeasureCylinder, FramesKeepTheStillPartsAndLookAsTheWholeDrawing)
{
    const QSize size(239, 520);
    const auto image = [&](const std::function<void(QPainter&)>& draw, const QTransform& t = {}) {
        QImage out(size * 2, QImage::Format_ARGB32_Premultiplied);
        out.fill(Qt::white);
        QPainter p(&out);
        p.setTransform(t);
        draw(p);
        return out;
    };
    // The share of pixels that differ by more than a little (edges blend once more).
    const auto differing = [](const QImage& a, const QImage& b) {
        int off = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                if (std::abs(qRed(p) - qRed(q)) > 8 || std::abs(qGreen(p) - qGreen(q)) > 8
                    || std::abs(qBlue(p) - qBlue(q)) > 8)
                    ++off;
            }
        return double(off) / (a.width() * a.height());
    };
    CylinderInputs in;
    in.tubeWidth = 104;
    in.capacityLabel = QStringLiteral("50 мл");
    in.target = 25;
    CylinderFrames frames;
    for (const QTransform& t : {QTransform(), QTransform::fromTranslate(10.4, 7).scale(1.5, 1.5)}) {
        for (double volume : {0.0, 24.5, 60.0}) {
            in.volume = volume;
            in.mine = volume > 0 ? std::optional<double>(volume) : std::nullopt;
            in.opponent = volume > 50 ? std::optional<double>(23) : std::nullopt;
            const QImage whole = image([&](QPainter& p) { paintMeasureCylinder(&p, size, in); }, t);
            const QImage framed = image([&](QPainter& p) { frames.paint(&p, size, in); }, t);
            EXPECT_LT(differing(whole, framed), 0.002) << volume << " at scale " << t.m11();
        }
    }
    EXPECT_EQ(frames.stillDraws(), 2);  // once for each scale
    in.division = 0.5;
    image([&](QPainter& p) { frames.paint(&p, size, in); });
    EXPECT_EQ(frames.stillDraws(), 3);
    image([&](QPainter& p) { frames.paint(&p, QSizeF(239, 400), in); });
    EXPECT_EQ(frames.stillDraws(), 4);
    // A turned painter gets the whole drawing, no images.
    QTransform turned;
    turned.rotate(10);
    const QImage whole = image([&](QPainter& p) { paintMeasureCylinder(&p, size, in); }, turned);
    const QImage framed = image([&](QPainter& p) { frames.paint(&p, size, in); }, turned);
    EXPECT_EQ(differing(whole, framed), 0.0);
    EXPECT_EQ(frames.stillDraws(), 4);
}

}  // namespace
}  // namespace zirvel
