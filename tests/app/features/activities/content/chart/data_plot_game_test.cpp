#include "app/features/activities/content/chart/data_plot_game.h"

#include "app/features/activities/content/bio_kit/bio_activity_kit_frame.h"
#include "app/features/activities/content/chart/data_plot_painter.h"
#include "app/features/activities/content/kit/choice_button.h"
#include "../chart_game_fixture.h"

#include "platform/ui/input/gesture_area.h"
#include "platform/ui/paint/recording_device.h"

#include <gtest/gtest.h>

namespace zirvel::biokit {
namespace {

using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

constexpr const char* kBars = R"({"title":"Т","axes":true,"chart":{"type":"bar",
    "x":{"label":"Төрөл","categories":["A","B","C"]},"y":{"label":"Тоо","min":0,"max":10,"step":2},
    "series":[{"label":"s","values":[4,0,8]}]},"question":{"prompt":"Аль?","type":"pickX","answer":"C"}})";
constexpr const char* kTwoBars = R"({"title":"Т","chart":{"type":"bar",
    "x":{"label":"Төрөл","categories":["A","B"]},"y":{"label":"Тоо","min":0,"max":10,"step":2},
    "series":[{"label":"s","values":[4,6]},{"label":"t","values":[2,8]}]},
    "question":{"prompt":"Аль?","type":"mcq","options":["a","b"],"correct":0}})";
constexpr const char* kLines = R"({"title":"Т","axes":true,"chart":{"type":"line",
    "x":{"label":"Хугацаа","unit":"мин","min":0,"max":6,"step":1},
    "y":{"label":"Хий","unit":"мл","min":0,"max":10,"step":2},
    "series":[{"label":"a","points":[[0,0],[1,2],[2,4],[3,6]]},{"label":"b","points":[[0,2],[2,4],[4,8]]}]},
    "question":{"prompt":"Хэзээ?","type":"pickX","answer":4}})";

class DataPlotScreen : public ChartGameScreen {
protected:
    DataPlotGame* open(const char* json, bool inExam = false)
    {
        auto def = DataPlotDef::tryParse(content(json));
        EXPECT_TRUE(def);
        DataPlotGame::Content c{QStringLiteral("Т"), QStringLiteral("Баяр хүргэе! ✨"),
                                std::move(*def), false};
        return game = show(new DataPlotGame(std::move(c), inputs()), inExam);
    }
    QSizeF areaSize() { return game->chartArea()->size(); }
    QRectF plot() { return game->plotRect(areaSize()); }
    // The pixel of a value on the line chart's plot.
    QPointF px(double x, double y)
    {
        const QRectF p = plot();
        const auto& c = game->def().chart;
        return {p.left() + (x - c.x.min) / (c.x.max - c.x.min) * p.width(),
                p.bottom() - (y - c.y.min) / (c.y.max - c.y.min) * p.height()};
    }
    void placeAt(double x, double y)
    {
        game->panStart(px(x, y), areaSize());
        game->panEnd();
    }
    void doneAfterStep()
    {
        game->pressDone();
        time.advanceMs(BioDoneFlow::kStepMs);
        settle();
    }
    DataPlotGame* game = nullptr;
};

// A point placed on the first x value sits on the y axis: its ring keeps clear of the axis'
// numbers, at both sizes, and a tap there still lands on that value. Two series' points of one
// value there (two seedlings of one height on day 0) ring each other: the wider ring too.
TEST_F(DataPlotScreen, ARingOnTheYAxisKeepsClearOfItsNumbers)
{
    for (const bool both : {false, true})
    for (const QSizeF size : {QSizeF(1280, 720), QSizeF(854, 480)}) {
        SCOPED_TRACE(std::string(both ? "both series" : "one point") + " at "
                     + std::to_string(int(size.width())));
        open(kLines);
        game->resize(size);
        tap("dp-var-x");
        tap("dp-var-y");
        doneAfterStep();
        ASSERT_EQ(game->step(), DataPlotStep::plot);
        placeAt(0, 0);
        ASSERT_EQ(game->board().placedAt({0, 0}), QPointF(0, 0));
        if (both) {
            ASSERT_EQ(game->active(), (DataPlotCell{1, 0}));
            click(game->chartArea()->mapToScene(px(0, 0)));  // a tap, not a grab
            settle();
            ASSERT_EQ(game->board().placedAt({1, 0}), QPointF(0, 0));
        }
        const QSizeF area = areaSize();
        const ChartStyle style = game->chartStyle();
        const auto chart = std::make_shared<const GraphChart>(game->board().chart());
        RecordingDevice device(area.toSize());
        {
            QPainter p(&device);
            PlotChartPainter(chart, style, std::nullopt, std::nullopt, false).paint(p, area);
            DataPlotPainter(std::make_shared<const DataPlotDef>(game->def()),
                            game->board().placed(), chart, {}, style)
                .paint(p, area);
        }
        double ringLeft = 1e9;
        for (const PaintRecord* r : device.ofKind(PaintRecord::Kind::Ellipse))
            if (r->stroked() && r->rect.width() < 40)
                ringLeft = std::min(ringLeft, r->rect.left() - r->pen.widthF() / 2);
        double numbersRight = -1e9;
        for (const PaintRecord* r : device.ofKind(PaintRecord::Kind::Text))
            // The y axis' numbers: left of the axis and level with the plot (the x axis' own
            // numbers lie below it).
            if (r->deviceBounds().center().x() < px(0, 0).x()
                && r->deviceBounds().center().y() <= plot().bottom() + 2)
                numbersRight = std::max(numbersRight, r->deviceBounds().right());
        ASSERT_LT(ringLeft, 1e9);
        EXPECT_LT(numbersRight, ringLeft);
    }
}

TEST_F(DataPlotScreen, AxesStepFillsSwapsAndEmptiesItsSlots)
{
    open(kBars);
    EXPECT_EQ(game->counter(), u"1 / 3");
    tap("dp-var-y");  // the first variable goes to the horizontal slot
    EXPECT_EQ(game->horizontal(), u"y");
    EXPECT_FALSE(game->fillHorizontal());
    tap("dp-var-x");
    EXPECT_EQ(game->vertical(), u"x");
    tap("dp-slot-h");  // only makes it the target
    EXPECT_EQ(game->horizontal(), u"y");
    tap("dp-var-x");  // from the other slot: the two swap
    EXPECT_EQ(game->horizontal(), u"x");
    EXPECT_EQ(game->vertical(), u"y");
    tap("dp-slot-h");  // the filled target is emptied
    EXPECT_EQ(game->horizontal(), u"");
    game->pressDone();
    EXPECT_EQ(game->flow().feedback(), FeedbackState::wrong);
    tap("dp-var-x");
    game->pressDone();
    EXPECT_EQ(game->step(), DataPlotStep::plot);
}

TEST_F(DataPlotScreen, WithoutTheAxesStepTheQuestionIsTheSecondOfTwo)
{
    open(kTwoBars);
    EXPECT_EQ(game->step(), DataPlotStep::plot);
    EXPECT_EQ(game->counter(), u"1 / 2");
    const struct {
        double stage;
        bool wide;
        int series;
        double width;
    } rows[] = {{1000, true, 1, 280}, {1000, true, 2, 360}, {600, false, 1, 170},
                {600, false, 2, 220}, {2000, true, 2, 380}};
    for (const auto& r : rows)
        EXPECT_DOUBLE_EQ(DataPlotGame::tableWidth(r.stage, r.wide, r.series), r.width) << r.stage;
}

TEST_F(DataPlotScreen, BarsTakeTapsAboveThePlotAndSplitTheBandBetweenSeries)
{
    open(kTwoBars);
    const QRectF p = plot();
    const double band = p.width() / 2;
    const auto& y = game->def().chart.y;
    auto yPx = [&](double v) { return p.bottom() - (v - y.min) / (y.max - y.min) * p.height(); };
    EXPECT_EQ(game->barCellAt({p.left() + band * 0.3, p.top() - 24}, p), (DataPlotCell{0, 0}));
    EXPECT_FALSE(game->barCellAt({p.left() + band * 0.3, p.top() - 25}, p));
    EXPECT_EQ(game->barCellAt({p.left() + band * 1.6, p.center().y()}, p), (DataPlotCell{1, 1}));
    EXPECT_FALSE(game->barCellAt({p.left() - 2, p.center().y()}, p));

    game->panStart({p.left() + band * 0.7, yPx(2.3)}, areaSize());
    game->panUpdate({p.left() + band * 0.7, p.top() - 20}, areaSize());  // clamped to the y max
    game->panEnd();
    EXPECT_EQ(game->board().placedAt({1, 0}), QPointF(0, 10));
    EXPECT_EQ(game->lastMoved(), (DataPlotCell{1, 0}));
    game->pressDone();  // three bars unplaced, one wrong: all four red
    EXPECT_EQ(game->wrongShown().size(), 4u);
    game->panStart({p.left() + band * 0.7, yPx(2)}, areaSize());  // any input clears the marks
    EXPECT_TRUE(game->wrongShown().empty());
}

TEST_F(DataPlotScreen, SolvedToTheEndByMouseDragsAlone)
{
    open(kTwoBars);
    const QRectF area = game->chartArea()->mapRectToScene(game->chartArea()->rect());
    const QRectF p = plot().translated(area.topLeft());
    const auto& y = game->def().chart.y;
    auto yPx = [&](double v) { return p.bottom() - (v - y.min) / (y.max - y.min) * p.height(); };
    const double band = p.width() / 2;
    const struct {
        double at;
        double value;
    } bars[] = {{0.3, 4}, {0.7, 2}, {1.3, 6}, {1.7, 8}};
    for (const auto& b : bars) {
        const double x = p.left() + band * b.at;
        press({x, p.bottom() - 2});
        moveTo({x, p.bottom() - 2}, {x, yPx(b.value) + 3}, 5);  // the area lives through the drag
        release({x, yPx(b.value) + 3});
        settle();
    }
    EXPECT_TRUE(game->board().allCorrect());
    doneAfterStep();
    ASSERT_EQ(game->step(), DataPlotStep::question);
    EXPECT_EQ(game->counter(), u"2 / 2");
    // A refused option is marked on its button (and only it) until another is chosen.
    auto marked = [&](const char* name) {
        auto* button = qobject_cast<ChoiceButton*>(find(QString::fromLatin1(name)));
        EXPECT_TRUE(button) << name;
        return button && button->isMarkedWrong();
    };
    tap("dp-opt-1");
    EXPECT_FALSE(marked("dp-opt-1"));
    game->pressDone();
    settle();
    EXPECT_FALSE(game->flow().solved());
    EXPECT_TRUE(marked("dp-opt-1"));
    EXPECT_FALSE(marked("dp-opt-0"));
    tap("dp-opt-0");
    EXPECT_FALSE(marked("dp-opt-1"));
    game->pressDone();
    EXPECT_TRUE(game->flow().solved());
    time.advanceMs(BioDoneFlow::kFinishMs);
    settle();
    EXPECT_EQ(doneCalls, 1);
}

TEST_F(DataPlotScreen, LineTapsPlaceTheYellowCellAndGrabsTakeTheNearestPoint)
{
    open(kLines);
    tap("dp-var-x");
    tap("dp-var-y");
    doneAfterStep();
    ASSERT_EQ(game->step(), DataPlotStep::plot);
    EXPECT_EQ(game->active(), (DataPlotCell{0, 0}));
    placeAt(0.1, 0.2);  // snapped to (0, 0)
    EXPECT_EQ(game->board().placedAt({0, 0}), QPointF(0, 0));
    EXPECT_EQ(game->active(), (DataPlotCell{1, 0}));
    placeAt(3, 8.6);  // far from the first point: the active cell goes there
    EXPECT_EQ(game->board().placedAt({1, 0}), QPointF(3, 8));
    EXPECT_EQ(game->active(), (DataPlotCell{0, 1}));

    // Dragged onto the first point: two points in one spot, and the later-placed one is taken.
    game->panStart(px(3, 8), areaSize());
    game->panUpdate(px(0, 0), areaSize());
    game->panEnd();
    EXPECT_EQ(game->board().placedAt({1, 0}), QPointF(0, 0));
    EXPECT_EQ(game->active(), (DataPlotCell{0, 1}));
    const QPointF near = px(0, 0) + QPointF(12, -5);
    EXPECT_EQ(game->grab(near, plot()), (DataPlotCell{1, 0}));
    game->tapCell({0, 0});
    settle();
    EXPECT_EQ(game->grab(near, plot()), (DataPlotCell{0, 0}));  // the active one first
    EXPECT_FALSE(game->grab(px(0, 0) + QPointF(31, 0), plot()));

    // A drag from a placed point moves it and leaves the others.
    game->panStart(near, areaSize());
    game->panUpdate(px(1, 2), areaSize());
    game->panEnd();
    EXPECT_EQ(game->board().placedAt({0, 0}), QPointF(1, 2));
    EXPECT_EQ(game->board().placedAt({1, 0}), QPointF(0, 0));
}

TEST_F(DataPlotScreen, TapsOnAPlacedPointStillPlaceTheYellowCell)
{
    open(kLines);
    tap("dp-var-x");
    tap("dp-var-y");
    doneAfterStep();
    ASSERT_EQ(game->step(), DataPlotStep::plot);
    game->tapCell({1, 1});  // series b at x 2: (2, 4), the same point as series a's
    settle();
    const QPointF spot = game->chartArea()->mapToScene(px(2, 4));
    click(spot);
    settle();
    game->tapCell({0, 2});
    settle();
    click(spot);  // a tap, not a grab of the point already there
    settle();
    EXPECT_EQ(game->board().placedAt({1, 1}), QPointF(2, 4));
    EXPECT_EQ(game->board().placedAt({0, 2}), QPointF(2, 4));
    EXPECT_EQ(game->board().placed().size(), 2u);
}

TEST_F(DataPlotScreen, ExamCountsAxesAndRightCellsAtOnceWhenThePlotIsUnfinished)
{
    open(kLines, true);
    tap("dp-var-x");
    tap("dp-var-y");
    game->pressDone();
    ASSERT_EQ(game->step(), DataPlotStep::plot);
    EXPECT_TRUE(reports.empty());
    // 5 of 7 cells, in table order (0,0) (1,0) (0,1) (0,2) (1,1): the last one wrong.
    const QPointF values[] = {{0, 0}, {0, 2}, {1, 2}, {2, 4}, {2, 6}};
    for (QPointF v : values)
        placeAt(v.x(), v.y());
    EXPECT_EQ(game->board().correctCount(), 4);
    game->pressDone();
    EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{5, 9}}));
    EXPECT_EQ(game->flow().feedback(), FeedbackState::none);
}

TEST(DataPlotPainterTest, MarksBarsAndPointsOnTheRecordingDevice)
{
    test_support::TestEnv env;
    auto bars = DataPlotDef::tryParse(*jsonf::parseObject(QString::fromUtf8(kBars)));
    ASSERT_TRUE(bars);
    auto def = std::make_shared<const DataPlotDef>(std::move(*bars));
    DataPlotBoard board(def.get());
    board.place({0, 1}, 0, 0);  // at the baseline: a stub
    board.place({0, 2}, 0, 6);
    auto chart = std::make_shared<const GraphChart>(board.chart());
    const ChartStyle style{.wide = true};
    const QSize size(600, 400);
    const QRectF plot = chartPlotRect(*chart, size, style);
    DataPlotPainter painter(def, board.placed(), chart, {.active = DataPlotCell{0, 2}}, style);
    RecordingDevice device(size);
    {
        QPainter p(&device);
        painter.paint(p, size);
    }
    const double base = chartYToPx(chart->y, plot, 0);
    bool stub = false, placeholder = false, halo = false;
    const QRectF bar = DataPlotPainter::barRect(*chart, {0, 2}, plot, 6);
    for (const PaintRecord& r : device.records()) {
        const QRectF b = r.bounds();
        if (r.filled() && r.fillColor() == chart->series[0].color && std::abs(b.height() - 6) < 1.5
            && std::abs(b.bottom() - base) < 1.5)
            stub = true;
        if (r.stroked() && r.strokeColor().rgba() == 0xFF7A6B63 && std::abs(b.top() - (base - 12)) < 2)
            placeholder = true;
        if (r.stroked() && r.strokeColor().rgba() == 0xFF3D84C6 && r.pen.widthF() == 4
            && std::abs(b.top() - (bar.top() - 2.5)) < 2.5)
            halo = true;
    }
    EXPECT_TRUE(stub);
    EXPECT_TRUE(placeholder);
    EXPECT_TRUE(halo);

    // The shared bar geometry is the chart painter's.
    const auto [x0, x1] = chartBarSpan(*chart, plot, 2, 0);
    EXPECT_EQ(bar.left(), x0);
    EXPECT_EQ(bar.right(), x1);

    // A point ring grows while it is dragged.
    auto lines = DataPlotDef::tryParse(*jsonf::parseObject(QString::fromUtf8(kLines)));
    ASSERT_TRUE(lines);
    auto lineDef = std::make_shared<const DataPlotDef>(std::move(*lines));
    DataPlotBoard lineBoard(lineDef.get());
    lineBoard.place({0, 1}, 1, 2);
    auto lineChart = std::make_shared<const GraphChart>(lineBoard.chart());
    for (const auto& [wide, dragging, radius] :
         {std::tuple{true, false, 15.0}, {true, true, 21.0}, {false, false, 13.0}}) {
        DataPlotPainter ring(lineDef, lineBoard.placed(), lineChart,
                             {.active = DataPlotCell{0, 1}, .dragging = dragging},
                             {.wide = wide});
        RecordingDevice d(size);
        {
            QPainter p(&d);
            ring.paint(p, size);
        }
        bool found = false;
        for (const PaintRecord* r : d.ofKind(PaintRecord::Kind::Ellipse))
            if (r->stroked() && r->strokeColor().rgba() == 0xFF3D84C6
                && std::abs(r->rect.width() - 2 * radius) < 0.01)
                found = true;
        EXPECT_TRUE(found) << wide << dragging;
    }
}

// Two seedlings of one height at the start: their points lie on one value, and each series'
// ring still shows, the later one round the earlier.
TEST(DataPlotPainterTest, PointsOfTwoSeriesOnOneValueBothShow)
{
    auto parsed = DataPlotDef::tryParse(*jsonf::parseObject(QStringLiteral(
        R"({"title":"Т","chart":{"type":"line","x":{"label":"Өдөр","min":0,"max":6,"step":1},)"
        R"("y":{"label":"Өндөр","min":0,"max":6,"step":0.5},"series":[)"
        R"({"label":"Гэрэлд","points":[[0,0.5],[2,2.5]]},{"label":"Сүүдэрт","points":[[0,0.5],[2,1.5]]}]},)"
        R"("question":{"type":"mcq","prompt":"?","options":["a","b"],"correct":0}})")));
    ASSERT_TRUE(parsed);
    auto def = std::make_shared<const DataPlotDef>(std::move(*parsed));
    DataPlotBoard board(def.get());
    board.place({0, 0}, 0, 0.5);
    board.place({1, 0}, 0, 0.5);
    auto chart = std::make_shared<const GraphChart>(board.chart());
    const QSize size(600, 400);
    DataPlotPainter painter(def, board.placed(), chart, {}, {.wide = true});
    RecordingDevice device(size);
    {
        QPainter p(&device);
        painter.paint(p, size);
    }
    std::vector<QRectF> rings;
    for (const QColor colour : {chart->series[0].color, chart->series[1].color})
        for (const PaintRecord* r : device.ofKind(PaintRecord::Kind::Ellipse))
            if (r->stroked() && r->strokeColor() == colour && r->rect.width() < 40)
                rings.push_back(r->rect);
    ASSERT_EQ(rings.size(), 2u);
    EXPECT_EQ(rings[0].center(), rings[1].center());
    EXPECT_GE(rings[1].width() - rings[0].width(), 8);  // a ring's stroke is 3 wide
}

TEST(DataPlotPainterTest, BubbleGoesBelowNearTheTopOrWhenOnlyAboveCoversAPoint)
{
    const QSizeF area(400, 300);
    const QSizeF bubble(80, 24);
    EXPECT_EQ(DataPlotPainter::bubbleGap(true, false), 30);
    EXPECT_EQ(DataPlotPainter::bubbleGap(true, true), 58);
    EXPECT_EQ(DataPlotPainter::bubbleGap(false, true), 50);
    // Room above: the bubble stands above.
    EXPECT_EQ(DataPlotPainter::placeBubble({200, 150}, bubble, area, {}, 30), QPointF(160, 108));
    // Near the top: below.
    EXPECT_EQ(DataPlotPainter::placeBubble({200, 20}, bubble, area, {}, 30).y(), 38);
    // A point under the place above: below, unless below is covered too.
    EXPECT_EQ(DataPlotPainter::placeBubble({200, 150}, bubble, area, {{200, 118}}, 30).y(), 168);
    EXPECT_EQ(DataPlotPainter::placeBubble({200, 150}, bubble, area, {{200, 118}, {200, 180}}, 30).y(),
              108);
    // Pushed inside at the right edge.
    EXPECT_EQ(DataPlotPainter::placeBubble({395, 150}, bubble, area, {}, 30).x(), 320);
}

}  // namespace
}  // namespace zirvel::biokit
