#include "app/features/simulators/sims/carbon_cycle/model/cc_model.h"
#include "app/features/simulators/sims/carbon_cycle/view/cc_paint.h"
#include "platform/ui/paint/recording_device.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <set>

namespace {

using namespace zirvel;
using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

QImage whiteImage(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

// The largest difference of any channel of any pixel, and the same inside and outside `area`.
struct Difference {
    int inside = 0;
    int outside = 0;
};
Difference differenceOf(const QImage& a, const QImage& b, const QRect& area = {})
{
    Difference d;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb u = a.pixel(x, y), v = b.pixel(x, y);
            const int off = std::max({std::abs(qRed(u) - qRed(v)), std::abs(qGreen(u) - qGreen(v)),
                                      std::abs(qBlue(u) - qBlue(v)), std::abs(qAlpha(u) - qAlpha(v))});
            int& side = area.contains(x, y) ? d.inside : d.outside;
            side = std::max(side, off);
        }
    return d;
}

// How many pixels differ by more than `levels` in any channel.
int pixelsApart(const QImage& a, const QImage& b, int levels)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb u = a.pixel(x, y), v = b.pixel(x, y);
            count += std::max({std::abs(qRed(u) - qRed(v)), std::abs(qGreen(u) - qGreen(v)),
                               std::abs(qBlue(u) - qBlue(v)), std::abs(qAlpha(u) - qAlpha(v))}) > levels;
        }
    return count;
}

// The landscape is drawn once into the kit's picture cache and replayed from an image of it: on
// its first sighting and on the ones after, that image must be the landscape drawn in full.
TEST(CcSteppeTest, TheKeptLandscapeIsTheLandscapeDrawnInFull)
{
    struct Case {
        const char* name;
        QSize size;
        CcSteppe steppe;
    };
    const Case cases[] = {
        {"the design box, steppe at rest", {530, 300}, {ccTreeCount(1), ccGrassCount(1), ccLitterRows(1), true, false}},
        {"the stage at 1280x720 under burning", {736, 440}, {ccTreeCount(1), ccGrassCount(1), ccLitterRows(1), true, true}},
        {"the compact stage, no decomposers", {452, 262}, {ccTreeCount(1.2), ccGrassCount(1.2), ccLitterRows(2.5), false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage full = whiteImage(c.size);
        {
            QPainter p(&full);
            ccPaintSteppe(p, QSizeF(c.size), c.steppe, false);
        }
        for (int sighting = 0; sighting < 2; ++sighting) {
            QImage kept = whiteImage(c.size);
            {
                QPainter p(&kept);
                ccPaintSteppe(p, QSizeF(c.size), c.steppe, true);
            }
            // Every pixel within a level of rounding, also along the soil's and the coal's
            // smoothed clip outlines, where a replayed recording blends apart (63 levels).
            EXPECT_EQ(pixelsApart(kept, full, 1), 0) << "sighting " << sighting;

        }
    }
}

std::vector<double> climbing(int years)
{
    std::vector<double> ppm;
    for (int i = 0; i <= years; ++i)
        ppm.push_back(280 + 2.1 * i + 0.004 * i * i);
    return ppm;
}

// A year of the balance run repaints only around the line's new end; repainted there over the
// last frame it gives the chart drawn anew.
TEST(CcChartPainterTest, ANewYearRepaintsOnlyAroundTheLinesNewEnd)
{
    const QSize size(380, 190);
    const QString ref = QStringLiteral("2025: 427");
    const auto draw = [&](const CcChartPainter& chart) {
        QImage image = whiteImage(size);
        {
            QPainter p(&image);
            chart.paint(p, QSizeF(size));
        }
        return image;
    };
    for (const auto& [from, to] : {std::pair{0, 2}, std::pair{10, 12}, std::pair{58, 60}, std::pair{98, 100}}) {
        SCOPED_TRACE(to);
        const CcChartPainter before(climbing(from), 600, 11, ref);
        const CcChartPainter after(climbing(to), 600, 11, ref);
        const auto areas = after.changedAreas(before, QSizeF(size));
        ASSERT_TRUE(areas.has_value());
        ASSERT_EQ(areas->size(), 1u);
        const QRectF area = areas->front();
        EXPECT_LT(area.width(), 30);
        QImage renewed = draw(before);
        {
            QPainter p(&renewed);
            p.setClipRect(area);
            p.fillRect(area, Qt::white);
            after.paint(p, QSizeF(size));
        }
        const Difference d = differenceOf(renewed, draw(after), area.toAlignedRect());

        EXPECT_EQ(d.outside, 0);
        EXPECT_LE(d.inside, 1);
    }

    // Anything but years added at the end is a new picture; the same years are no change.
    const CcChartPainter base(climbing(10), 500, 11, ref);
    const struct {
        const char* name;
        CcChartPainter next;
        std::optional<std::size_t> areas;
    } others[] = {
        {"the same years", CcChartPainter(climbing(10), 500, 11, ref), 0},
        {"the scale grows to 600", CcChartPainter(climbing(12), 600, 11, ref), std::nullopt},
        {"a new run starts", CcChartPainter(climbing(0), 500, 11, ref), std::nullopt},
        {"an earlier year differs", CcChartPainter([] { auto v = climbing(12); v[3] += 1; return v; }(), 500, 11, ref),
         std::nullopt},
        {"another text size", CcChartPainter(climbing(12), 500, 12.1, ref), std::nullopt},
    };
    for (const auto& o : others) {
        const auto areas = o.next.changedAreas(base, QSizeF(size));
        EXPECT_EQ(areas.has_value(), o.areas.has_value()) << o.name;
        if (areas && o.areas)
            EXPECT_EQ(areas->size(), *o.areas) << o.name;
    }
}

// What the chart shows: one tick label a hundred ppm apart from 200 to its top, the time labels,
// the 427 ppm reference dashed in grey with its label, and the line in the air's colour with a dot
// on its last year.
TEST(CcChartPainterTest, TheChartShowsItsScaleTheReferenceAndTheRunsLine)
{
    const QSizeF size(380, 190);
    struct Case {
        double top;
        int years;
        QStringList ticks;
    };
    for (const Case& c : {Case{500, 30, {"200", "300", "400", "500"}}, Case{600, 100, {"200", "300", "400", "500", "600"}},
                          Case{500, -1, {"200", "300", "400", "500"}}}) {
        SCOPED_TRACE(c.top);
        RecordingDevice device(size.toSize());
        {
            QPainter p(&device);
            CcChartPainter(c.years < 0 ? std::vector<double>{} : climbing(c.years), c.top, 11,
                           QStringLiteral("2025: 427"))
                .paint(p, size);
        }
        const QStringList texts = device.texts();
        for (const QString& tick : c.ticks)
            EXPECT_TRUE(texts.contains(tick)) << tick.toStdString();
        EXPECT_EQ(texts.contains(QStringLiteral("600")), c.top == 600);
        EXPECT_TRUE(texts.contains(QStringLiteral("0")));
        EXPECT_TRUE(texts.contains(QStringLiteral("50")));
        EXPECT_TRUE(texts.contains(QStringLiteral("2025: 427")));

        int dashes = 0;
        std::optional<double> refY;
        for (const PaintRecord* r : device.ofKind(PaintRecord::Kind::Line))
            if (r->strokeColor() == QColor::fromRgba(0xFF9E9E9E)) {
                ++dashes;
                refY = r->line.y1();
            }
        EXPECT_GT(dashes, 30);
        ASSERT_TRUE(refY);

        const auto lines = device.ofKind(PaintRecord::Kind::Polygon);
        const auto runLine = std::find_if(lines.begin(), lines.end(), [](const PaintRecord* r) {
            return r->strokeColor() == QColor::fromRgba(0xFF8D7B68);
        });
        const auto dots = device.ofKind(PaintRecord::Kind::Ellipse);
        if (c.years < 0) {
            EXPECT_EQ(runLine, lines.end());
            EXPECT_TRUE(dots.empty());
            continue;
        }
        ASSERT_NE(runLine, lines.end());
        EXPECT_DOUBLE_EQ((*runLine)->pen.widthF(), 2.8);
        EXPECT_EQ((*runLine)->points.size(), c.years + 1);
        ASSERT_EQ(dots.size(), 1u);
        EXPECT_EQ(dots.front()->fillColor(), QColor::fromRgba(0xFF8D7B68));
        EXPECT_NEAR(dots.front()->rect.width(), 6.8, 1e-9);
        EXPECT_EQ(dots.front()->rect.center(), (*runLine)->points.back());
        // The line starts at 280 ppm, below the reference, and climbs towards the top.
        EXPECT_GT((*runLine)->points.front().y(), *refY);
        EXPECT_LT((*runLine)->points.back().y(), (*runLine)->points.front().y());
    }
}

// The walked atom is a carbon disc with a white rim and a white "C" while it is shown, nothing when
// it is not; offered flows have their heads outlined in ink.
// A hop moves the atom and its end lights other arrows: repainted in its changed areas over the
// last frame, the cycle picture is the picture drawn anew. Anything else is a new picture.
TEST(CcCyclePainterTest, AHopRepaintsOnlyTheAtomsPlacesAndTheArrowsItRelights)
{
    const QSize size(736, 440);
    const CcRates rates = CcBox(kCcDefaultLevers).rates();
    const auto draw = [&](const CcCyclePainter& cycle) {
        QImage image = whiteImage(size);
        {
            QPainter p(&image);
            cycle.paint(p, QSizeF(size));
        }
        return image;
    };
    const auto cycle = [&](std::optional<QPointF> atom, std::set<CcFlow> lit) {
        return CcCyclePainter(rates, std::move(lit), atom, 1, 1, 11);
    };
    const std::set<CcFlow> fromAir{CcFlow::photosynthesis, CcFlow::dissolve};
    const std::set<CcFlow> fromPlants{CcFlow::plantResp, CcFlow::feeding, CcFlow::plantDeath};
    const QPointF air = ccStorePoint(CcStore::air);
    const QPointF plants = ccStorePoint(CcStore::plants);
    const QPointF between = ccAlong(ccAtomPath(CcFlow::photosynthesis), 0.5);
    const struct {
        const char* name;
        CcCyclePainter before, after;
        std::size_t areas;
    } hops[] = {
        {"the atom sets off", cycle(air, fromAir), cycle(air, {}), 2},
        {"the atom halfway", cycle(air, {}), cycle(between, {}), 2},
        {"the atom lands, the plants' arrows light", cycle(between, {}), cycle(plants, fromPlants), 5},
        {"nothing moves", cycle(plants, fromPlants), cycle(plants, fromPlants), 0},
    };
    for (const auto& h : hops) {
        SCOPED_TRACE(h.name);
        const auto areas = h.after.changedAreas(h.before, QSizeF(size));
        ASSERT_TRUE(areas.has_value());
        EXPECT_EQ(areas->size(), h.areas);
        QRegion region;
        for (const QRectF& area : *areas)
            region |= area.adjusted(-2, -2, 2, 2).toAlignedRect();
        QImage renewed = draw(h.before);
        {
            QPainter p(&renewed);
            p.setClipRegion(region);
            p.fillRect(QRect(QPoint(), size), Qt::white);
            h.after.paint(p, QSizeF(size));
        }
        EXPECT_LE(differenceOf(renewed, draw(h.after)).outside, 1);
    }

    const CcCyclePainter base = cycle(plants, fromPlants);
    const struct {
        const char* name;
        CcCyclePainter next;
    } others[] = {
        {"the run hides the atom", cycle(std::nullopt, {})},
        {"the rates move with the run", CcCyclePainter(CcBox(CcLevers{.burn = 10}).rates(), fromPlants, plants, 1, 1, 11)},
        {"the plants grow", CcCyclePainter(rates, fromPlants, plants, 1, 1.3, 11)},
        {"the soil fills", CcCyclePainter(rates, fromPlants, plants, 2.5, 1, 11)},
        {"the compact letter size", CcCyclePainter(rates, fromPlants, plants, 1, 1, 14)},
    };
    for (const auto& o : others)
        EXPECT_FALSE(o.next.changedAreas(base, QSizeF(size)).has_value()) << o.name;
}

TEST(CcCyclePainterTest, TheAtomAndTheOfferedFlowsAreDrawnOnlyWhenShown)
{
    // k is 1.2 here, and no outline of the landscape is 1.4 k wide.
    const QSizeF size(600, 300);
    const double k = ccArrowScale(size);
    ASSERT_DOUBLE_EQ(k, 1.2);
    const CcRates rates = CcBox(kCcDefaultLevers).rates();
    struct Case {
        const char* name;
        std::optional<QPointF> atom;
        std::set<CcFlow> offered;
    };
    const Case cases[] = {
        {"the atom in the air, two flows offered", QPointF(0.2, 0.1), {CcFlow::photosynthesis, CcFlow::dissolve}},
        {"no atom after a run", std::nullopt, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingDevice device(size.toSize());
        {
            QPainter p(&device);
            CcCyclePainter(rates, c.offered, c.atom, 1, 1, 11).paint(p, size);
        }
        int discs = 0;
        for (const PaintRecord* r : device.ofKind(PaintRecord::Kind::Ellipse))
            if (std::abs(r->rect.width() - 17 * k) < 1e-6 && c.atom) {
                ++discs;
                EXPECT_EQ(r->rect.center(), QPointF(c.atom->x() * size.width(), c.atom->y() * size.height()));
            }
        EXPECT_EQ(discs, c.atom ? 1 : 0);
        EXPECT_EQ(device.texts().contains(QStringLiteral("C")), c.atom.has_value());
        int outlinedHeads = 0;
        for (const PaintRecord* r : device.ofKind(PaintRecord::Kind::Path))
            if (r->stroked() && r->strokeColor() == QColor::fromRgba(kCcInk) &&
                std::abs(r->pen.widthF() - 1.4 * k) < 1e-9)
                ++outlinedHeads;
        EXPECT_EQ(outlinedHeads, int(c.offered.size()));
    }
}

}  // namespace
