#include "app/features/simulators/sims/microbe_culture/view/mc_curve_paint.h"

#include "app/core/l10n/l10n_string.h"
#include "platform/ui/paint/recording_device.h"
#include "tests/support/ui/image_difference.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <gtest/gtest.h>

namespace zirvel::microbe {
namespace {

using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

constexpr QSizeF kBox(480, 260);

McCurveRun runOf(McFood food, double hours)
{
    McCurveRun run;
    run.params.food = food;
    run.points = mcSimulateCurve(run.params);
    run.t = hours;
    return run;
}

std::vector<PaintRecord> painted(const McCurveGraph& graph, QSizeF size = kBox)
{
    L10n::current().setTable(QStringLiteral("mn"), {});
    RecordingDevice device(QSize(600, 400));
    {
        QPainter p(&device);
        McCurvePainter(graph).paint(p, size);
    }
    return device.records();
}

QStringList textsOf(const std::vector<PaintRecord>& records)
{
    QStringList out;
    for (const PaintRecord& r : records) {
        if (r.kind == PaintRecord::Kind::Text)
            out << r.text;
    }
    return out;
}

const PaintRecord* strokeIn(const std::vector<PaintRecord>& records, QRgb colour)
{
    for (const PaintRecord& r : records) {
        if (r.kind == PaintRecord::Kind::Path && r.stroked() && r.strokeColor().rgba() == colour)
            return &r;
    }
    return nullptr;
}

int bandsIn(const std::vector<PaintRecord>& records)
{
    int n = 0;
    for (const PaintRecord& r : records) {
        if (r.filled() && r.kind != PaintRecord::Kind::Text && r.fillColor().alpha() == 31)
            ++n;
    }
    return n;
}

TEST(McCurvePaint, AxisLabelsFollowTheScaleAndTheRichestBroth)
{
    struct Row {
        std::optional<McFood> run, prev;
        bool log;
        QStringList counts;
    };
    const Row rows[] = {
        {{}, {}, false, {"125", "250", "375", "500", "0"}},
        {McFood::low, {}, false, {"63", "125", "188", "250", "0"}},
        {McFood::low, McFood::high, false, {"250", "500", "750", "1000", "0"}},
        {McFood::high, {}, true, {"1", "10", "100", "1000", "0,1"}},
    };
    for (const Row& row : rows) {
        McCurveGraph graph;
        if (row.run)
            graph.run = runOf(*row.run, 3);
        if (row.prev)
            graph.prev = runOf(*row.prev, 24);
        graph.log = row.log;
        QStringList expected = row.counts;
        expected << "0" << "6" << "12" << "18" << QString::fromUtf8("24 цаг")
                 << QString::fromUtf8("сая/мл");  // the count's unit
        EXPECT_EQ(textsOf(painted(graph)), expected) << row.counts.join(' ').toStdString();
    }
}

TEST(McCurvePaint, WithNoRunOnlyTheEmptyPlotIsDrawn)
{
    const auto records = painted({});
    EXPECT_EQ(bandsIn(records), 0);
    EXPECT_EQ(strokeIn(records, 0xFFE9623B), nullptr);
    EXPECT_EQ(strokeIn(records, 0xFF7A6B63), nullptr);
    EXPECT_NE(strokeIn(records, 0xFF2A1F1D), nullptr);  // the frame
}

TEST(McCurvePaint, MarginsGrowWithTheLabelsAndATinyBoxDrawsNothing)
{
    McCurveGraph graph;
    graph.fontSize = 12.5;
    EXPECT_EQ(graph.plot(kBox), QRectF(42.5, 16, 480 - 42.5 - 6, 260 - 16 - 20));
    graph.fontSize = 8.5;
    EXPECT_EQ(graph.plot(kBox), QRectF(34, 16, 480 - 34 - 6, 260 - 16 - 16));
    EXPECT_TRUE(painted(graph, {40, 200}).empty());
    EXPECT_TRUE(painted(graph, {200, 42}).empty());
}

TEST(McCurvePaint, LogAxisHoldsCountsOutsideItsRangeAtItsEdges)
{
    McCurveGraph graph;
    graph.log = true;
    const QRectF box = graph.plot(kBox);
    EXPECT_DOUBLE_EQ(graph.yOf(kBox, 0.05), box.bottom());
    EXPECT_DOUBLE_EQ(graph.yOf(kBox, 0.1), box.bottom());
    EXPECT_DOUBLE_EQ(graph.yOf(kBox, 5000), box.top());
    EXPECT_NEAR(graph.yOf(kBox, 10), box.top() + box.height() / 2, 1e-9);
}

TEST(McCurvePaint, TheRunEndsInADotAtItsHourAndThePreviousRunIsDashedToItsOwn)
{
    McCurveGraph graph;
    graph.run = runOf(McFood::mid, 5);
    graph.prev = runOf(McFood::low, 12);
    const auto records = painted(graph);

    const PaintRecord* line = strokeIn(records, 0xFFE9623B);
    ASSERT_NE(line, nullptr);
    // Every point of the first 5 hours lies on the line drawn, and none after them.
    const QPolygonF drawn = line->path.toFillPolygon();
    for (const McCurvePoint& pt : graph.run->points) {
        if (pt.t > 5 + 1e-9)
            break;
        const QPointF at(graph.xOf(kBox, pt.t), graph.yOf(kBox, pt.n));
        double nearest = 1e9;
        for (int i = 1; i < drawn.size(); ++i) {
            const QPointF a = drawn[i - 1], b = drawn[i], d = b - a;
            const double len2 = QPointF::dotProduct(d, d);
            const double u = len2 > 0 ? std::clamp(QPointF::dotProduct(at - a, d) / len2, 0.0, 1.0) : 0;
            nearest = std::min(nearest, QLineF(a + u * d, at).length());
        }
        EXPECT_LE(nearest, 0.1 + 1e-9) << pt.t;
    }
    const QPointF end = line->path.currentPosition();
    EXPECT_NEAR(end.x(), graph.xOf(kBox, 5), 1e-6);
    EXPECT_NEAR(end.y(), graph.yOf(kBox, graph.run->now().n), 1e-6);

    bool dot = false;
    for (const PaintRecord& r : records) {
        if (r.filled() && r.fillColor().rgba() == 0xFFE9623B && r.deviceBounds().contains(end))
            dot = std::abs(r.deviceBounds().width() - 7.2) < 1;
    }
    EXPECT_TRUE(dot);

    const PaintRecord* dashes = strokeIn(records, 0xFF7A6B63);
    ASSERT_NE(dashes, nullptr);
    const QList<QPolygonF> pieces = dashes->path.toSubpathPolygons();
    ASSERT_GT(pieces.size(), 20);
    double right = 0;
    for (const QPolygonF& piece : pieces) {
        double length = 0;
        for (int i = 1; i < piece.size(); ++i)
            length += QLineF(piece[i - 1], piece[i]).length();
        EXPECT_LE(length, 5 + 1e-6);
        for (const QPointF& q : piece)
            right = std::max(right, q.x());
    }
    EXPECT_LE(right, graph.xOf(kBox, 12) + 1e-6);
    EXPECT_GT(right, graph.xOf(kBox, 11.9));
}

TEST(McCurvePaint, StraightStretchesOfTheLineKeepOnlyTheirEnds)
{
    std::vector<QPointF> points;
    for (int i = 0; i <= 100; ++i)
        points.emplace_back(i, i < 50 ? 10.0 : 10.0 + (i - 50) * 2);  // a bend at x = 50
    const QPainterPath path = mcCurvePath(points);
    ASSERT_EQ(path.elementCount(), 3);
    EXPECT_EQ(QPointF(path.elementAt(1)), QPointF(50, 10));
    EXPECT_EQ(QPointF(path.elementAt(2)), QPointF(100, 110));

    points[25].ry() += 0.3;  // a bump larger than a tenth of a pixel stays
    EXPECT_GT(mcCurvePath(points).elementCount(), 3);
    EXPECT_EQ(mcCurvePath({}).elementCount(), 0);
    EXPECT_EQ(mcCurvePath({QPointF(3, 4)}).elementCount(), 1);
}

TEST(McCurvePaint, PhasesMetSoFarAreShadedAndAOnePointPhaseStillShows)
{
    McCurveGraph graph;
    graph.run = runOf(McFood::mid, 0.3);
    EXPECT_EQ(bandsIn(painted(graph)), 1);
    graph.run->t = 2;
    EXPECT_EQ(bandsIn(painted(graph)), 2);
    graph.run->t = 5;
    EXPECT_EQ(bandsIn(painted(graph)), 3);
    graph.run->t = 24;
    EXPECT_EQ(bandsIn(painted(graph)), 4);

    graph.run->t = 0;
    const auto records = painted(graph);
    for (const PaintRecord& r : records) {
        if (r.filled() && r.kind != PaintRecord::Kind::Text && r.fillColor().alpha() == 31)
            EXPECT_NEAR(r.deviceBounds().width(), graph.xOf(kBox, 0.05) - graph.xOf(kBox, 0), 1e-6);
    }
}

QImage drawnAnew(const McCurvePainter& graph, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    graph.paint(p, QSizeF(size));
    return image;
}

// A window shows a running graph by repainting, frame after frame, only where the graph says it
// changed: over a whole run (0.1 h a frame, as the fast clock goes) that must stay the graph
// drawn anew, through every phase band that gets its own colour late and every straight stretch
// of the line that a later point bends.
TEST(McCurvePaint, ARunningGraphRepaintedWhereItChangedIsTheGraphDrawnAnew)
{
    L10n::current().setTable(QStringLiteral("mn"), {});
    const QSize size(560, 300);
    McCurveRun prev = runOf(McFood::low, 24);
    for (const bool log : {false, true}) {
        SCOPED_TRACE(log ? "log" : "linear");
        McCurvePainter last({runOf(McFood::high, 0), prev, log, 8.5});
        QImage window = drawnAnew(last, size);
        double widest = 0;
        for (int frame = 1; frame <= 240; ++frame) {
            McCurvePainter next({runOf(McFood::high, std::min(24.0, frame * 0.1)), prev, log, 8.5});
            const auto areas = next.changedAreas(last, QSizeF(size));
            ASSERT_TRUE(areas.has_value()) << frame;
            {
                QPainter p(&window);
                for (const QRectF& area : *areas) {
                    widest = std::max(widest, area.width());
                    p.save();
                    p.setClipRect(area);
                    p.fillRect(area, Qt::white);
                    next.paint(p, QSizeF(size));
                    p.restore();
                }
            }
            ASSERT_LE(test_support::largestDifference(window, drawnAnew(next, size)), 1)
                << "frame " << frame;
            last = next;
        }
        // A frame repaints a strip, not the whole graph.
        EXPECT_LT(widest, size.width() / 4.0);
    }

    // Anything but a run going on is a new picture; the same hour is no change.
    const McCurvePainter base({runOf(McFood::high, 6), prev, false, 8.5});
    const struct {
        const char* name;
        McCurveGraph next;
        std::optional<size_t> areas;
    } others[] = {
        {"the same hour", {runOf(McFood::high, 6), prev, false, 8.5}, 0},
        {"the run starts again", {runOf(McFood::high, 0), prev, false, 8.5}, std::nullopt},
        {"another broth", {runOf(McFood::mid, 6.1), prev, false, 8.5}, std::nullopt},
        {"the other scale", {runOf(McFood::high, 6.1), prev, true, 8.5}, std::nullopt},
        {"no previous run", {runOf(McFood::high, 6.1), std::nullopt, false, 8.5}, std::nullopt},
        {"no run", {std::nullopt, prev, false, 8.5}, std::nullopt},
        {"larger labels", {runOf(McFood::high, 6.1), prev, false, 11}, std::nullopt},
    };
    for (const auto& o : others) {
        const auto areas = McCurvePainter(o.next).changedAreas(base, QSizeF(size));
        EXPECT_EQ(areas.has_value(), o.areas.has_value()) << o.name;
        if (areas && o.areas)
            EXPECT_EQ(areas->size(), *o.areas) << o.name;
    }
}

}  // namespace
}  // namespace zirvel::microbe
