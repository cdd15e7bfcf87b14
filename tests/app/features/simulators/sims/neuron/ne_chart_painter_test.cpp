#include "../sim_screen_host.h"
#include "app/features/simulators/sims/neuron/view/ne_chart_painter.h"

#include "platform/ui/paint/recording_device.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace zirvel::neuron {
namespace {

using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

std::vector<PaintRecord> record(const NeChartPainter& painter, QSizeF size)
{
    RecordingDevice device(size.toSize());
    {
        QPainter p(&device);
        painter.paint(p, size);
    }
    return device.records();
}

QStringList texts(const std::vector<PaintRecord>& records)
{
    QStringList out;
    for (const PaintRecord& r : records) {
        if (r.kind == PaintRecord::Kind::Text)
            out << r.text;
    }
    return out;
}

bool sameRgb(const QColor& c, QRgb rgb)
{
    return (c.rgb() & 0xFFFFFF) == (rgb & 0xFFFFFF);
}

// A finished sweep of a long stimulus, its spikes moved as a case needs.
NeSweep sweepOf(double strength, bool isLong, bool finish = true)
{
    NeLab lab;
    lab.setStrength(strength);
    lab.longStim = isLong;
    lab.stimulate();
    for (int i = 0; i < 2000 && lab.sweepRunning() && (finish || lab.sweep->t < 4); ++i)
        lab.advance(1.0 / 60);
    return *lab.sweep;
}

const QSizeF kSize(700, 260);

TEST(NeChartPainter, AnEmptyChartShowsItsScaleAndLevels)
{
    EXPECT_TRUE(record(NeChartPainter(std::nullopt, std::nullopt, 9.5), QSizeF(59, 100)).empty());
    EXPECT_TRUE(record(NeChartPainter(std::nullopt, std::nullopt, 9.5), QSizeF(100, 39)).empty());
    const auto records = record(NeChartPainter(std::nullopt, std::nullopt, 9.5), kSize);
    const QStringList shown = texts(records);
    for (const char* t : {"+40", "0", "\u221280", "2", "12", "14 мс", "тайван −70", "босго −55"})
        EXPECT_TRUE(shown.contains(QString::fromUtf8(t))) << t;
    EXPECT_FALSE(shown.contains(QString::fromUtf8("\u221240")));
    int rest = 0, threshold = 0;
    for (const PaintRecord& r : records) {
        if (r.kind != PaintRecord::Kind::Line)
            continue;
        rest += sameRgb(r.pen.color(), kNeRestGrey) && r.pen.widthF() == 1.3;
        threshold += sameRgb(r.pen.color(), kNeThresholdAmber);
    }
    EXPECT_GT(rest, 20) << "dashed";
    EXPECT_GT(threshold, 20) << "dashed";
}

TEST(NeChartPainter, SpikeWindowsAndPlateausStopAtTheEndOfTheSweep)
{
    NeSweep s = sweepOf(20, true, false);
    s.spikes = {13};
    s.stims.front().t = 5;
    const NeChartGeom g(kSize, 9.5);
    const auto records = record(NeChartPainter(s, std::nullopt, 9.5), kSize);
    bool window = false, plateau = false;
    for (const PaintRecord& r : records) {
        const QRectF b = r.bounds();
        if (r.kind == PaintRecord::Kind::Rect && r.fillColor().alphaF() < 0.1 && r.fillColor().alphaF() > 0.05) {
            window = true;
            EXPECT_NEAR(b.left(), g.x(13), 0.01);
            EXPECT_NEAR(b.right(), g.x(14), 0.01);
        }
        if (r.filled() && sameRgb(r.fillColor(), kNeStimYellow) && b.width() > 50) {
            plateau = true;
            EXPECT_NEAR(b.left(), g.x(5), 1.5);
            EXPECT_NEAR(b.right(), g.x(14), 1.5);
        }
    }
    EXPECT_TRUE(window);
    EXPECT_TRUE(plateau);
}

TEST(NeChartPainter, TheLiveDotAndTheFaintCopy)
{
    struct Case {
        const char* name;
        bool finished;
        bool withLast;
    } cases[] = {{"running, first sweep", false, false}, {"finished", true, false}, {"second sweep", false, true}};
    for (const Case& c : cases) {
        const NeSweep now = sweepOf(20, false, c.finished);
        std::optional<NeSweep> last;
        if (c.withLast)
            last = sweepOf(10, false);
        const auto records = record(NeChartPainter(now, last, 9.5), kSize);
        int dots = 0, faint = 0;
        std::vector<QPolygonF> stretches;
        for (const PaintRecord& r : records) {
            dots += r.kind == PaintRecord::Kind::Ellipse && sameRgb(r.fillColor(), kNeTraceBlue);
            const bool line = r.kind == PaintRecord::Kind::Path || r.kind == PaintRecord::Kind::Polygon;
            faint += line && r.pen.style() == Qt::CustomDashLine;
            if (line && sameRgb(r.pen.color(), kNeTraceBlue))
                stretches.push_back(r.transform.map(r.kind == PaintRecord::Kind::Polygon ? r.points : r.path.toSubpathPolygons().value(0)));
        }
        EXPECT_EQ(dots, c.finished ? 0 : 1) << c.name;
        EXPECT_EQ(faint, c.withLast ? 1 : 0) << c.name;
        // The trace is drawn in stretches, each starting where the one before it ended, from the
        // sweep's first point to its last.
        const NeChartGeom g(kSize, 9.5);
        ASSERT_FALSE(stretches.empty()) << c.name;
        EXPECT_GT(stretches.size(), 1u) << c.name;
        EXPECT_LT(QLineF(stretches.front().first(), QPointF(g.x(now.trace.front().first), g.y(now.trace.front().second))).length(), 0.01) << c.name;
        EXPECT_LT(QLineF(stretches.back().last(), QPointF(g.x(now.trace.back().first), g.y(now.trace.back().second))).length(), 0.01) << c.name;
        for (std::size_t i = 1; i < stretches.size(); ++i)
            EXPECT_LT(QLineF(stretches[i - 1].last(), stretches[i].first()).length(), 0.01) << c.name << " " << i;
    }
}

// The kept still layer and trace stretches look like the chart drawn in full: a sweep running
// over the faint last one, a finished one, placed off whole pixels and at a second size.
TEST(NeChartPainter, TheKeptLayersLookLikeTheChartDrawnInFull)
{
    const NeSweep running = sweepOf(40, true, false);
    const NeSweep finished = sweepOf(40, true);
    const NeSweep last = sweepOf(20, true);
    struct Case {
        const NeSweep* now;
        QSizeF size;
        QPointF offset;
    } cases[] = {{&running, kSize, {0, 0}}, {&finished, kSize, {0.4, 0.7}}, {&running, {500, 180}, {0.5, 0.25}}};
    for (const Case& c : cases) {
        const NeChartPainter painter(*c.now, last, 9.5);
        const int worst = keptPartsDifference(painter, c.size, c.offset, neKeepChartLayers, 2);
        EXPECT_LE(worst, 1) << c.size.width() << " at " << c.offset.x() << "," << c.offset.y();
        if (worst > 1 && qEnvironmentVariableIsSet("NE_DUMP")) {
            paintedWithKeeping(painter, c.size, c.offset, neKeepChartLayers, true)
                .save(QStringLiteral("/tmp/neuron1/chart-kept.png"));
            paintedWithKeeping(painter, c.size, c.offset, neKeepChartLayers, false)
                .save(QStringLiteral("/tmp/neuron1/chart-drawn.png"));
        }
    }
}

TEST(NeChartPainter, TheTwelveLabelGivesWayOnANarrowChart)
{
    const NeChartPainter painter(std::nullopt, std::nullopt, 12.5);
    EXPECT_FALSE(painter.dropsTwelve(kSize));
    QSizeF narrow(700, 200);
    while (!painter.dropsTwelve(narrow) && narrow.width() > 60)
        narrow.rwidth() -= 5;
    ASSERT_TRUE(painter.dropsTwelve(narrow));
    const QStringList atNarrow = texts(record(painter, narrow));
    EXPECT_FALSE(atNarrow.contains(QStringLiteral("12")));
    EXPECT_TRUE(atNarrow.contains(QString::fromUtf8("14 мс")));
    EXPECT_TRUE(texts(record(painter, narrow + QSizeF(5, 0))).contains(QStringLiteral("12")));
}

// In a short chart (the compact layout at double zoom) the resting level's name would run into
// the time axis; at every height no two labels overlap.
TEST(NeChartPainter, NoLabelRunsIntoAnotherOnAShortChart)
{
    const NeChartPainter painter(std::nullopt, std::nullopt, 12.5);
    EXPECT_TRUE(painter.restUnderItsLine(kSize));
    bool moved = false;
    for (double h : {260.0, 160.0, 120.0, 100.0}) {
        const QSizeF size(420, h);
        moved |= !painter.restUnderItsLine(size);
        std::vector<QRectF> boxes;
        for (const PaintRecord& r : record(painter, size)) {
            if (r.kind == PaintRecord::Kind::Text)
                boxes.push_back(QRectF(r.position.x(), r.position.y() - r.ascent, r.textWidth, r.ascent + r.descent)
                                    .adjusted(0.5, 0.5, -0.5, -0.5));
        }
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = i + 1; j < boxes.size(); ++j)
                EXPECT_FALSE(boxes[i].intersects(boxes[j])) << "height " << h << ": labels " << i << " and " << j;
    }
    EXPECT_TRUE(moved);
}

}  // namespace
}  // namespace zirvel::neuron

namespace zirvel::neuron {
namespace {

double offPolyline(QPointF p, const QPolygonF& line)
{
    double best = 1e9;
    for (int i = 0; i + 1 < line.size(); ++i) {
        const QPointF a = line[i], d = line[i + 1] - a;
        const double len2 = d.x() * d.x() + d.y() * d.y();
        const double t = len2 > 0 ? std::clamp(QPointF::dotProduct(p - a, d) / len2, 0.0, 1.0) : 0;
        const QPointF q = a + t * d;
        best = std::min(best, std::hypot(p.x() - q.x(), p.y() - q.y()));
    }
    return best;
}

// The stroked trace keeps its two ends and never strays from a point it leaves out by more than
// its tolerance, through a spike's steep rise and fall, while a resting stretch shrinks to a few
// segments.
TEST(NeChartPainter, TheDrawnTraceStaysOnEveryPointItLeavesOut)
{
    const NeChartGeom g(QSizeF(640, 260), 11);
    for (const bool spike : {false, true}) {
        SCOPED_TRACE(spike);
        const NeSweep sweep = sweepOf(spike ? 1.0 : 0.1, spike);
        ASSERT_GT(sweep.trace.size(), 150u);
        const QPolygonF line = neTracePolyline(g, sweep.trace);
        EXPECT_EQ(line.front(), QPointF(g.x(sweep.trace.front().first), g.y(sweep.trace.front().second)));
        EXPECT_EQ(line.back(), QPointF(g.x(sweep.trace.back().first), g.y(sweep.trace.back().second)));
        double worst = 0;
        for (const auto& [t, v] : sweep.trace)
            worst = std::max(worst, offPolyline(QPointF(g.x(t), g.y(v)), line));
        EXPECT_LE(worst, 0.2 + 1e-9);
        EXPECT_LT(line.size(), int(sweep.trace.size()) / 2);
    }
}

}  // namespace
}  // namespace zirvel::neuron
