#include "app/features/simulators/sims/population/view/pop_chart_painter.h"

#include "../sim_screen_host.h"
#include "platform/ui/paint/cache_registry.h"

#include <cmath>

#include "app/features/simulators/sims/population/model/pop_models.h"
#include "platform/ui/paint/recording_device.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace zirvel::population {
namespace {

using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;
using K = PaintRecord::Kind;

constexpr QSizeF kBox(600, 300);

std::vector<PaintRecord> recorded(const PopChart& chart, QSizeF size = kBox)
{
    RecordingDevice device(QSize(1000, 800));
    {
        QPainter p(&device);
        PopChartPainter(chart).paint(p, size);
    }
    return device.records();
}

PopChart baseChart()
{
    PopChart c;
    c.font.setPixelSize(11);
    c.xMax = 20;
    c.yMax = 1200;
    return c;
}

std::vector<const PaintRecord*> ofKind(const std::vector<PaintRecord>& records, K kind)
{
    std::vector<const PaintRecord*> out;
    for (const PaintRecord& r : records)
        if (r.kind == kind)
            out.push_back(&r);
    return out;
}

const PaintRecord* textRecord(const std::vector<PaintRecord>& records, const QString& text)
{
    for (const PaintRecord& r : records)
        if (r.kind == K::Text && r.text == text)
            return &r;
    return nullptr;
}

TEST(PopChartAxes, TicksAndLabels)
{
    const std::vector<std::pair<double, std::vector<double>>> rows = {
        {20, {0, 5, 10, 15, 20}},         {40, {0, 10, 20, 30, 40}},     {30, {0, 10, 20, 30}},
        {60, {0, 20, 40, 60}},            {200, {0, 50, 100, 150, 200}}, {400, {0, 100, 200, 300, 400}},
        {1000, {0, 250, 500, 750, 1000}}, {1200, {0, 500, 1000}},        {1800, {0, 500, 1000, 1500}},
        {2000, {0, 500, 1000, 1500, 2000}}, {2.5, {0, 1, 2}},
    };
    for (const auto& [max, ticks] : rows)
        EXPECT_EQ(popTicks(max), ticks) << max;
    const QString nbsp(QChar(0x00A0));
    EXPECT_EQ(popTickText(1500), "1500");
    EXPECT_EQ(popTickText(10000), "10" + nbsp + "000");
    EXPECT_EQ(popTickText(249.6), "250");
}

TEST(PopChartPainter, ALineThatLeavesTheChartEndsInATriangleAboveIt)
{
    PopChart c = baseChart();
    c.series = {{{{0, 20}, {8, 1092}, {10, 5000}}, QColor(0xFFD9534F), 2.6, false},
                {{{0, 20}, {20, 998}}, QColor(0xFF3D84C6), 2.6, false},
                {{}, QColor(Qt::green), 2.6, false}};
    const auto records = recorded(c);
    const QRectF plot = popPlotRect(c, kBox);
    ASSERT_FALSE(plot.isEmpty());
    const auto triangles = ofKind(records, K::Polygon);
    ASSERT_EQ(triangles.size(), 1u);
    EXPECT_EQ(triangles[0]->fillColor(), QColor(0xFFD9534F));
    EXPECT_NEAR(triangles[0]->bounds().top(), plot.top() - 4, 1e-6);
    EXPECT_NEAR(triangles[0]->bounds().center().x(), plot.left() + 10.0 / 20 * plot.width(), 1e-6);
    const auto discs = ofKind(records, K::Ellipse);
    ASSERT_EQ(discs.size(), 1u) << "the empty series has no marker";
    EXPECT_NEAR(discs[0]->rect.width(), 6.6, 1e-9);
    EXPECT_NEAR(discs[0]->rect.center().y(), plot.bottom() - 998.0 / 1200 * plot.height(), 1e-6);
    // The red line is cut 2 px above the plot.
    for (const PaintRecord& r : records) {
        if (r.kind == K::Path && r.strokeColor() == QColor(0xFFD9534F)) {
            ASSERT_TRUE(r.clipped);
            EXPECT_NEAR(r.clip.boundingRect().top(), plot.top() - 2, 1e-6);
        }
    }
}

TEST(PopChartPainter, BarsBandLabelsAndTheRightAxis)
{
    PopChart c = baseChart();
    c.xMax = 40;
    c.yMax = 1200;
    c.bars = {{1, 60}, {2, 0}, {3, -1}, {4, 60}};
    c.band = {{0, 0.5}};
    c.hLines = {{1190, QColor(0xFF9E9E9E), "K", false}, {500, QColor(0xFFE05A24), "G", true}};
    c.vMarks = {{39.5, "R", QColor(0xFF1A936F)}};
    const QRectF plot = popPlotRect(c, kBox);
    auto records = recorded(c);
    int bars = 0;
    for (const PaintRecord& r : records)
        bars += r.kind == K::Rect && r.fillColor() == QColor(0xFFE9A23B);
    EXPECT_EQ(bars, 2) << "bars of 0 or less are not drawn";
    for (const PaintRecord& r : records)
        EXPECT_FALSE(r.kind == K::Path && r.fillColor() == QColor(0xFFCFE3A6)) << "a band of one point";
    const PaintRecord* k = textRecord(records, "K");
    ASSERT_TRUE(k);
    EXPECT_GT(k->position.y(), plot.bottom() - 1190.0 / 1200 * plot.height()) << "near the top: below its line";
    const PaintRecord* g = textRecord(records, "G");
    ASSERT_TRUE(g);
    EXPECT_LT(g->position.y(), plot.bottom() - 500.0 / 1200 * plot.height()) << "elsewhere above it";
    const PaintRecord* r = textRecord(records, "R");
    ASSERT_TRUE(r);
    EXPECT_LT(r->position.x() + r->textWidth, plot.left() + 39.5 / 40 * plot.width()) << "at the right edge: left of it";

    c.band = {{0, 0.5}, {40, 1.5}};
    c.rightMax = 50;
    c.series = {{{{0, 16}, {40, 25}}, QColor(0xFF7A6B63), 2.4, true}};
    const QRectF narrowed = popPlotRect(c, kBox);
    EXPECT_LT(narrowed.right(), plot.right());
    records = recorded(c);
    bool banded = false;
    for (const PaintRecord& rec : records) {
        if (rec.kind == K::Path && rec.fillColor() == QColor(0xFFCFE3A6)) {
            banded = true;
            EXPECT_NEAR(rec.bounds().top(), narrowed.bottom() - 0.16 * narrowed.height(), 1e-6) << "level clamped to 1";
        }
    }
    EXPECT_TRUE(banded);
    const auto discs = ofKind(records, K::Ellipse);
    ASSERT_EQ(discs.size(), 1u);
    EXPECT_NEAR(discs[0]->rect.center().y(), narrowed.bottom() - 25.0 / 50 * narrowed.height(), 1e-6)
        << "a right-axis series scales to its own maximum";
    int rightLabels = 0;
    for (const PaintRecord& rec : records)
        rightLabels += rec.kind == K::Text && rec.position.x() > narrowed.right();
    EXPECT_EQ(rightLabels, 3) << "0, 20 and 40 on the right axis";
}

TEST(PopChartPainter, ATinyBoxShowsOnlyTheTitles)
{
    PopChart c = baseChart();
    c.leftTitle = "L";
    c.series = {{{{0, 20}, {1, 33}}, QColor(Qt::blue), 2.6, false}};
    const auto records = recorded(c, QSizeF(40, 30));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].text, "L");
    // A title moves the plot down.
    c.leftTitle.clear();
    const double untitled = popPlotRect(c, kBox).top();
    c.rightTitle = "R";
    EXPECT_GT(popPlotRect(c, kBox).top(), untitled);
}

}  // namespace
}  // namespace zirvel::population

namespace zirvel::population {

// A growing pair of lines drawn with their finished stretches from kept images gives the
// picture of each line drawn whole, at each length (the images made for a shorter line serve
// the longer one), on a box placed off whole pixels as a view places it.
TEST(PopChartPainter, KeptStretchesOfAGrowingLineMatchTheWholeLine)
{
    platform::ui::CacheRegistry::clearAll();
    for (const int n : {20, 49, 50, 73, 97, 98, 180, 401}) {
        SCOPED_TRACE(n);
        PopChart c;
        c.font.setPixelSize(11);
        c.xMax = 40;
        c.yMax = 2;
        c.rightMax = 20;
        PopSeries voles{{}, QColor(0xFF8D7B68), 2.6, false};
        PopSeries buzzards{{}, QColor(0xFFE98A3B), 2.6, true};
        for (int i = 0; i < n; ++i) {
            const double t = i / 10.0;
            voles.points.emplace_back(t, 1 + 0.9 * std::sin(t * 0.84));
            buzzards.points.emplace_back(t, 10 + 8 * std::sin(t * 0.84 - 1.1));
        }
        c.series = {voles, buzzards};
        c.band = {{0, 0.9}, {(n - 1) / 10.0, 0.5}};
        EXPECT_LE(keptPartsDifference(PopChartPainter(c), QSizeF(640, 330), {0.4, 0.7}, popKeepChartParts, 2), 2);
    }
}

}  // namespace zirvel::population
