#include "app/features/activities/content/chart/data_plot_game.h"

#include "app/core/format/unit_text.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/exam_attempt.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/activities/content/bio_kit/bio_activity_kit_chips.h"
#include "app/features/activities/content/bio_kit/bio_activity_kit_entry.h"
#include "app/features/activities/content/bio_kit/bio_activity_kit_frame.h"
#include "app/features/activities/content/bio_kit/bio_activity_kit_numbers.h"
#include "app/features/activities/content/kit/choice_button.h"
#include "app/features/activities/content/chart/data_plot_painter.h"
#include "app/features/activities/content/kit/game_card.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/input/interactive.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/paint/painter_view.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

namespace zirvel::biokit {

using namespace platform::ui;

namespace {

constexpr quint32 kRed = 0xFFD94B3D;
constexpr quint32 kYellow = 0xFFFFD166;
constexpr quint32 kPlacedFill = 0xFFFFF1DD;

// One box of the value table. Value cells read their look each time they paint, so a drag on
// the chart repaints them without building the table again.
class TableCell : public LayoutBox {
public:
    struct Look {
        QColor fill;
        QColor edge;
    };
    TableCell(const QString& text, int maxLines, double fontSize, bool heavy,
              std::function<Look()> look = {}, std::function<void()> onTap = {})
        : m_look(std::move(look))
        , m_onTap(std::move(onTap))
    {
        m_text = new FitText(text, AppText::body(fontSize, {.color = AppColors::ink,
                                                            .weight = heavy ? 900 : 700}));
        m_text->setMaxLines(maxLines);
        m_text->setMinFontSize(9);
        m_text->setWholeWords(true);
        m_text->setTextAlign(Qt::AlignCenter);
        adopt(m_text);
        if (m_onTap)
            markInteractive(this);
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        if (!m_look)
            return;
        const Look look = m_look();
        p->setRenderHint(QPainter::Antialiasing);
        const QRectF r = rect().adjusted(1.5, 1.5, -1.5, -1.5);
        p->setBrush(look.fill.isValid() ? QBrush(look.fill) : QBrush(Qt::NoBrush));
        p->setPen(look.edge.isValid() ? QPen(look.edge, 2.5) : QPen(Qt::NoPen));
        p->drawRoundedRect(r, 9, 9);
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return {std::max(0.0, constraint.width()), std::max(0.0, constraint.height())};
    }
    void arrange(const QRectF& content) override { place(m_text, content.adjusted(4, 2, -4, -2)); }
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override
    {
        event->setAccepted(bool(m_onTap));
    }
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override
    {
        if (m_onTap && rect().contains(event->pos()))
            m_onTap();
    }

private:
    std::function<Look()> m_look;
    std::function<void()> m_onTap;
    FitText* m_text;
};

// The value table: a header, a rule and one row per table row, in weighted columns.
class PlotTable : public LayoutBox {
public:
    PlotTable(std::vector<double> weights, bool wide)
        : m_weights(std::move(weights))
        , m_wide(wide)
    {
    }
    void addCell(QGraphicsWidget* cell)
    {
        adopt(cell);
        m_cells.push_back(cell);
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        p->fillRect(QRectF(0, m_ruleY, size().width(), 2), QColor::fromRgba(AppColors::ink));
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return {std::max(0.0, constraint.width()), std::max(0.0, constraint.height())};
    }
    void arrange(const QRectF& content) override
    {
        const int columns = int(m_weights.size());
        const int rows = int(m_cells.size()) / columns - 1;
        const double header = std::min(m_wide ? 52.0 : 40.0, 0.22 * content.height());
        const double rowH = rows > 0 ? std::min(m_wide ? 52.0 : 42.0,
                                                (content.height() - header - 2) / rows)
                                     : 0;
        double total = 0;
        for (double w : m_weights)
            total += w;
        m_ruleY = content.top() + header;
        for (size_t i = 0; i < m_cells.size(); ++i) {
            const int row = int(i) / columns;
            const int col = int(i) % columns;
            double left = content.left();
            for (int c = 0; c < col; ++c)
                left += content.width() * m_weights[size_t(c)] / total;
            const double w = content.width() * m_weights[size_t(col)] / total;
            const double top = row == 0 ? content.top() : m_ruleY + 2 + (row - 1) * rowH;
            place(m_cells[i], QRectF(left, top, w, row == 0 ? header : rowH));
        }
    }

private:
    std::vector<double> m_weights;
    bool m_wide;
    std::vector<QGraphicsWidget*> m_cells;
    double m_ruleY = 0;
};

// The axes drawing with its two slots over it.
class AxesBoard : public LayoutBox {
public:
    AxesBoard(PainterView* axes, QGraphicsWidget* vertical, QGraphicsWidget* horizontal, bool wide)
        : m_axes(axes)
        , m_vertical(vertical)
        , m_horizontal(horizontal)
        , m_wide(wide)
    {
        adopt(axes);
        adopt(vertical);
        adopt(horizontal);
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return {std::max(0.0, constraint.width()), std::max(0.0, constraint.height())};
    }
    void arrange(const QRectF& c) override
    {
        const double h = m_wide ? 50 : std::clamp(0.17 * c.height(), 34.0, 42.0);
        const QRectF rect(QPointF(26, h + 14), QPointF(c.width() - 18, c.height() - h - 16));
        place(m_axes, QRectF(QPointF(), c.size()));
        m_axes->setPainter(std::make_shared<DataPlotAxesPainter>(rect));
        const double vw = std::min(0.55 * c.width(), m_wide ? 300.0 : 220.0);
        place(m_vertical, QRectF(4, 2, vw, h));
        const double hw = std::min(0.62 * c.width(), m_wide ? 340.0 : 240.0);
        place(m_horizontal, QRectF(rect.center().x() - hw / 2, c.height() - h - 2, hw, h));
    }

private:
    PainterView* m_axes;
    QGraphicsWidget* m_vertical;
    QGraphicsWidget* m_horizontal;
    bool m_wide;
};

// A tap on a whole child.
class TapBox : public LayoutBox {
public:
    TapBox(QGraphicsWidget* child, std::function<void()> onTap)
        : m_child(child)
        , m_onTap(std::move(onTap))
    {
        adopt(child);
        markInteractive(this);
        setFiltersChildEvents(false);
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override { return measure(m_child, constraint); }
    void arrange(const QRectF& content) override { place(m_child, content); }
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override
    {
        if (rect().contains(event->pos()) && m_onTap)
            m_onTap();
    }

private:
    QGraphicsWidget* m_child;
    std::function<void()> m_onTap;
};

QString axisTitle(const GraphAxis& axis)
{
    return axis.title();
}

}  // namespace

DataPlotGame::DataPlotGame(Content content, ActivityGameInputs inputs, QGraphicsWidget* backButton,
                           QGraphicsItem* parent)
    : ActivityGame(std::move(inputs), parent)
    , m_title(std::move(content.title))
    , m_successLabel(std::move(content.successLabel))
    , m_decimalComma(content.decimalComma)
    , m_def(std::make_shared<const DataPlotDef>(std::move(content.def)))
    , m_frame(new BioActivityFrame(backButton))
    , m_flow({[this] {
                  // The axes slots and the question's chosen option show the wrong state in the
                  // stage; a drag keeps its area.
                  if (step() == DataPlotStep::axes
                      || (step() == DataPlotStep::question && m_def->question.mcq()))
                      rebuild();
                  else
                      update();
              },
              [this] { m_wrongShown.clear(); }})
    , m_board(m_def.get())
{
    setObjectName(QStringLiteral("data-plot-game"));
    if (m_def->axes)
        m_steps.push_back(DataPlotStep::axes);
    m_steps.push_back(DataPlotStep::plot);
    m_steps.push_back(DataPlotStep::question);
    m_active = m_board.nextUnplaced();
    adopt(m_frame);
    update();
}

double DataPlotGame::tableWidth(double stageWidth, bool wide, int seriesCount)
{
    const bool two = seriesCount > 1;
    const double w = stageWidth * (two ? 0.36 : 0.28);
    if (wide)
        return std::clamp(w, 200.0, 380.0);
    return std::clamp(w, two ? 220.0 : 170.0, 250.0);
}

QString DataPlotGame::counter() const
{
    return QStringLiteral("%1 / %2").arg(m_stepIndex + 1).arg(m_steps.size());
}

bool DataPlotGame::exam() const
{
    return ExamAttempt::isActive(this);
}

int DataPlotGame::examTotal() const
{
    return int(m_def->cells().size()) + 1 + (m_def->axes ? 1 : 0);
}

ChartStyle DataPlotGame::chartStyle() const
{
    // A placed point's ring (10 or 9 and its stroke) on the first x value keeps clear of the
    // numbers of the y axis; where each series' point of that value lies on one spot, each later
    // ring goes 5 wider round the one before (`DataPlotPainter`), the widest too.
    const double ring = m_wide ? 10 : 9;
    const int series = int(m_def->chart.series.size());
    const double widest = ring + 5.0 * std::max(0, series - 1);
    return {.wide = m_wide,
            .decimalComma = m_decimalComma,
            .tickGap = m_def->isBar() ? 8.0 : widest + 4};
}

QRectF DataPlotGame::plotRect(QSizeF size) const
{
    const GraphChart chart = m_board.chart();
    return chartPlotRect(chart, size, chartStyle());
}

void DataPlotGame::tapVariable(const QString& v)
{
    if (m_flow.solved() || step() != DataPlotStep::axes)
        return;
    QString& target = m_fillHorizontal ? m_horizontal : m_vertical;
    QString& other = m_fillHorizontal ? m_vertical : m_horizontal;
    const QString was = target;
    const bool fromOther = other == v;
    target = v;
    if (fromOther)
        other = was;
    if (m_fillHorizontal && m_vertical.isEmpty())
        m_fillHorizontal = false;
    else if (!m_fillHorizontal && m_horizontal.isEmpty())
        m_fillHorizontal = true;
    m_flow.clearWrong();
    rebuild();
}

void DataPlotGame::tapSlot(bool horizontalSlot)
{
    if (m_flow.solved() || step() != DataPlotStep::axes)
        return;
    QString& slot = horizontalSlot ? m_horizontal : m_vertical;
    if (!slot.isEmpty() && m_fillHorizontal == horizontalSlot)
        slot.clear();
    m_fillHorizontal = horizontalSlot;
    m_flow.clearWrong();
    rebuild();
}

void DataPlotGame::tapCell(const DataPlotCell& cell)
{
    if (m_flow.solved() || step() != DataPlotStep::plot)
        return;
    m_active = cell;
    m_lastMoved = m_board.isPlaced(cell) ? std::optional(cell) : std::nullopt;
    m_flow.clearWrong();
    update();
}

void DataPlotGame::put(const DataPlotCell& cell, QPointF p, const QRectF& plot)
{
    const GraphChart& c = m_def->chart;
    const double x = c.isBar() ? 0 : chartPxToX(c.x, plot, p.x());
    const double y = c.y.min + (plot.bottom() - p.y()) / (plot.bottom() - plot.top()) * (c.y.max - c.y.min);
    m_board.place(cell, x, y);
    m_lastMoved = cell;
}

std::optional<DataPlotCell> DataPlotGame::barCellAt(QPointF p, const QRectF& plot) const
{
    const GraphChart& c = m_def->chart;
    const auto category = chartCategoryAt(c, plot, p.x());
    if (!category || p.y() < plot.top() - 24 || p.y() > plot.bottom() + 24)
        return std::nullopt;
    if (c.series.size() < 2)
        return DataPlotCell{0, *category};
    const double place = (p.x() - plot.left()) / plot.width() * c.x.categories.size() - *category;
    return DataPlotCell{place >= 0.5 ? 1 : 0, *category};
}

std::optional<DataPlotCell> DataPlotGame::grab(QPointF p, const QRectF& plot) const
{
    const GraphChart& c = m_def->chart;
    auto distance = [&](const DataPlotCell& cell, QPointF value) {
        return QLineF(DataPlotPainter::pixelOf(c, cell, value, plot), p).length();
    };
    if (m_active)
        if (const auto at = m_board.placedAt(*m_active); at && distance(*m_active, *at) <= 30)
            return m_active;
    std::optional<DataPlotCell> best;
    double bestDistance = 30;
    for (const auto& [cell, value] : m_board.placed()) {
        const double d = distance(cell, value);
        if (d <= bestDistance) {  // a later placement wins a tie
            best = cell;
            bestDistance = d;
        }
    }
    return best;
}

void DataPlotGame::tapUp(QPointF p, QSizeF size)
{
    if (m_flow.solved() || step() != DataPlotStep::plot)
        return;
    m_flow.clearWrong();
    const QRectF plot = plotRect(size);
    if (m_def->isBar()) {
        if (const auto cell = barCellAt(p, plot)) {
            put(*cell, p, plot);
            m_active = cell;
        }
    } else if (m_active) {
        const DataPlotCell placed = *m_active;
        put(placed, p, plot);
        m_active = m_board.nextUnplaced(placed);
    }
    update();
}

void DataPlotGame::panStart(QPointF p, QSizeF size)
{
    if (m_flow.solved())
        return;
    if (step() == DataPlotStep::question) {
        pick(p, size);
        return;
    }
    if (step() != DataPlotStep::plot)
        return;
    m_flow.clearWrong();
    const QRectF plot = plotRect(size);
    if (m_def->isBar()) {
        if (const auto cell = barCellAt(p, plot)) {
            m_dragging = cell;
            m_active = cell;
            put(*cell, p, plot);
        }
    } else if (const auto grabbed = grab(p, plot)) {
        m_dragging = grabbed;
        m_active = grabbed;
        m_lastMoved = grabbed;
    } else if (m_active) {
        m_dragging = m_active;
        put(*m_active, p, plot);
    }
    update();
}

void DataPlotGame::panUpdate(QPointF p, QSizeF size)
{
    if (m_flow.solved())
        return;
    if (step() == DataPlotStep::question) {
        pick(p, size);
        return;
    }
    if (step() != DataPlotStep::plot || !m_dragging)
        return;
    put(*m_dragging, p, plotRect(size));
    update();
}

void DataPlotGame::panEnd()
{
    if (!m_dragging)
        return;
    const DataPlotCell released = *m_dragging;
    m_dragging.reset();
    if (!m_def->isBar() && m_active == released)
        m_active = m_board.nextUnplaced(released);
    update();
}

void DataPlotGame::pick(QPointF p, QSizeF size)
{
    if (m_flow.solved() || step() != DataPlotStep::question || !m_def->question.pickX())
        return;
    const QRectF plot = plotRect(size);
    const GraphChart& c = m_def->chart;
    if (c.isBar()) {
        if (const auto category = chartCategoryAt(c, plot, p.x()))
            m_pickCategory = category;
    } else {
        const double px = std::clamp(p.x(), plot.left(), plot.right());
        m_pickX = c.x.snapValue(chartPxToX(c.x, plot, px));
    }
    m_flow.clearWrong();
    update();
}

void DataPlotGame::choose(int option)
{
    if (m_flow.solved() || step() != DataPlotStep::question || !m_def->question.mcq())
        return;
    m_choice = option;
    m_flow.clearWrong();
    rebuild();
}

bool DataPlotGame::answered() const
{
    switch (step()) {
    case DataPlotStep::axes:
        return !m_horizontal.isEmpty() && !m_vertical.isEmpty();
    case DataPlotStep::plot:
        return m_board.allPlaced();
    case DataPlotStep::question:
        break;
    }
    if (m_def->question.pickX())
        return m_def->isBar() ? m_pickCategory.has_value() : m_pickX.has_value();
    return m_choice.has_value();
}

bool DataPlotGame::correct() const
{
    switch (step()) {
    case DataPlotStep::axes:
        return m_horizontal == u"x" && m_vertical == u"y";
    case DataPlotStep::plot:
        return m_board.allCorrect();
    case DataPlotStep::question:
        break;
    }
    if (const PickXQuestion* p = m_def->question.pickX())
        return p->check(m_pickCategory, m_pickX);
    return m_choice == m_def->question.mcq()->correct;
}

int DataPlotGame::stepScore() const
{
    if (step() == DataPlotStep::plot)
        return m_board.correctCount();
    return correct() ? 1 : 0;
}

void DataPlotGame::nextStep()
{
    ++m_stepIndex;
    m_lastMoved.reset();
    m_dragging.reset();
}

void DataPlotGame::pressDone()
{
    const bool isAnswered = answered();
    if (exam()) {
        const int points = stepScore();
        if (isAnswered && !isLast()) {
            m_examPoints += points;
            nextStep();
            rebuild();
            return;
        }
        // An unanswered step ends the attempt with the points so far, its own partial score too.
        ExamAttempt::report(this, m_examPoints + points, examTotal());
        return;
    }
    if (m_flow.solved())
        return;
    if (isAnswered && correct()) {
        if (isLast()) {
            if (!m_def->question.explain.isEmpty())
                m_flow.finishWithReview();
            else
                m_flow.finishCorrect(this);
        } else {
            nextStep();
            m_flow.flashCorrect(zirvel::tr(QStringLiteral("Зөв!")));
        }
        rebuild();
        return;
    }
    if (step() == DataPlotStep::plot) {
        m_wrongShown = m_board.wrongCells();
        m_lastMoved.reset();
    }
    m_flow.showWrong();
    rebuild();
}

std::vector<BioReviewItem> DataPlotGame::reviewItems() const
{
    return {{m_def->question.prompt, dataPlotAnswerText(*m_def, m_decimalComma),
             m_def->question.explain}};
}

QString DataPlotGame::instruction() const
{
    switch (step()) {
    case DataPlotStep::axes:
        return QStringLiteral("Эхлээд хувьсагч бүрийг тэнхлэгт нь тавиарай.");
    case DataPlotStep::plot:
        if (!m_def->instruction.isEmpty())
            return m_def->instruction;
        return m_def->isBar()
                   ? QStringLiteral("Багана бүрийн оройг хүснэгтийн утга хүртэл чирээрэй.")
                   : QStringLiteral("Шар нүдний цэгийг график дээр дарж тавиарай. Цэгийг чирж засаж болно.");
    case DataPlotStep::question:
        break;
    }
    return m_def->question.pickX()
               ? QStringLiteral("Байгуулсан графикаа хараад дээр нь дараарай.")
               : QStringLiteral("Байгуулсан графикаа хараад хариултаа сонгоорой.");
}

void DataPlotGame::inputsChanged()
{
    update();
}

void DataPlotGame::rebuild()
{
    ++m_generation;
    update();
}

void DataPlotGame::update()
{
    refreshChart();
    BioActivityFrame::Inputs in;
    in.title = m_title;
    in.instruction = instruction();
    // The table's width follows the stage's, so the stage is built for the width it is laid out
    // at: the first layout may come at another size than the one the learner taps on.
    in.stageFollowsWidth = true;
    in.stage = [this](const BioLayout& layout) -> QGraphicsWidget* {
        const double width = layout.stageWidth;
        const auto key = std::tuple(m_stepIndex, layout.wide, width, m_generation);
        if (m_stage && key == m_stageKey)
            return m_stage;
        m_stageKey = key;
        m_stage = stage(layout.wide, width);
        return m_stage;
    };
    in.feedback = m_flow.feedback();
    in.successLabel = zirvel::tr(m_successLabel);
    in.feedbackText = m_flow.feedbackText();
    in.alreadyDone = inputs().alreadyDone;
    in.completing = inputs().completing;
    in.onDoneTap = [this] { pressDone(); };
    if (m_flow.reviewing())
        in.review = BioReview{zirvel::tr(m_successLabel), reviewItems(), inputs().completing,
                              [this] { finish(); }};
    m_frame->setInputs(std::move(in));
}

// The chart area and the table follow drags without being built again.
void DataPlotGame::refreshChart()
{
    auto* view = static_cast<PainterView*>(m_plotView.data());
    if (!view)
        return;
    auto chart = std::make_shared<const GraphChart>(m_board.chart());
    const ChartStyle style = chartStyle();
    const bool question = step() == DataPlotStep::question && m_def->question.pickX();
    // A refused pick is drawn red until it moves or the message ends.
    const bool pickWrong = question && !exam() && m_flow.feedback() == FeedbackState::wrong;
    view->setBackgroundPainter(std::make_shared<PlotChartPainter>(
        chart, style, question ? m_pickX : std::nullopt, question ? m_pickCategory : std::nullopt,
        pickWrong));
    DataPlotMarks marks;
    if (step() == DataPlotStep::plot) {
        marks.active = m_active;
        marks.lastMoved = m_lastMoved;
        marks.dragging = m_dragging.has_value();
        if (!exam())
            marks.wrong = m_wrongShown;
    }
    view->setPainter(std::make_shared<DataPlotPainter>(m_def, m_board.placed(), chart,
                                                       std::move(marks), style));
    if (m_table)
        for (QGraphicsItem* cell : m_table->childItems())
            cell->update();
    if (m_readout) {
        const auto text = pickText();
        m_readout->setVisible(text.has_value());
        if (text)
            static_cast<FitText*>(static_cast<DecoratedBox*>(m_readout.data())->child())->setText(
                zirvel::tr(QStringLiteral("Таны сонголт:")) + u' ' + *text);
    }
}

std::optional<QString> DataPlotGame::pickText() const
{
    if (m_def->isBar() && m_pickCategory)
        return zirvel::tr(m_def->chart.x.categories.value(*m_pickCategory));
    if (!m_def->isBar() && m_pickX)
        return withUnit(dataPlotValue(m_def->chart.x, m_decimalComma, *m_pickX),
                        m_def->chart.x.unit);
    return std::nullopt;
}

QGraphicsWidget* DataPlotGame::stage(bool wide, double width)
{
    m_wide = wide;
    auto* row = new LinearBox(Qt::Horizontal);
    row->setObjectName(QStringLiteral("dp-step-%1").arg(m_stepIndex));
    const double gap = wide ? 18 : 10;
    switch (step()) {
    case DataPlotStep::axes:
        row->addFlex(buildGameCard(axesBoard(wide), m_def->intro, 3, wide), 125, FlexFit::Tight,
                     CrossAlign::Stretch);
        row->addSpacing(gap);
        row->addFlex(axesPanel(wide), 125, FlexFit::Tight, CrossAlign::Center);
        break;
    case DataPlotStep::plot: {
        const double tw = tableWidth(width, wide, int(m_def->chart.series.size()));
        row->add(new SizedBox(QSizeF(tw, -1), table(wide)), CrossAlign::Stretch);
        row->addSpacing(gap);
        row->addFlex(buildGameCard(chartArea(wide), m_def->intro, 2, wide), 1, FlexFit::Tight,
                     CrossAlign::Stretch);
        break;
    }
    case DataPlotStep::question:
        row->addFlex(buildGameCard(chartArea(wide), m_def->intro, 2, wide), 150, FlexFit::Tight,
                     CrossAlign::Stretch);
        row->addSpacing(gap);
        row->addFlex(questionPanel(wide), 100, FlexFit::Tight, CrossAlign::Stretch);
        break;
    }
    refreshChart();
    return row;
}

QGraphicsWidget* DataPlotGame::axesBoard(bool wide)
{
    const bool wrong = m_flow.feedback() == FeedbackState::wrong && !exam();
    auto slot = [&](bool horizontalSlot) -> QGraphicsWidget* {
        const QString& v = horizontalSlot ? m_horizontal : m_vertical;
        BioSlot::Inputs in;
        in.value = v.isEmpty() ? QString()
                               : axisTitle(v == u"x" ? m_def->chart.x : m_def->chart.y);
        in.placeholder = horizontalSlot ? QStringLiteral("Хэвтээ тэнхлэг")
                                        : QStringLiteral("Босоо тэнхлэг");
        in.tone = wrong ? SlotTone::wrong
                        : m_fillHorizontal == horizontalSlot ? SlotTone::active : SlotTone::normal;
        in.wide = wide;
        in.fill = true;
        in.height = wide ? 50 : 38;
        auto* box = new TapBox(new BioSlot(in), [this, horizontalSlot] {
            QMetaObject::invokeMethod(this, [this, horizontalSlot] { tapSlot(horizontalSlot); },
                                      Qt::QueuedConnection);
        });
        box->setObjectName(horizontalSlot ? QStringLiteral("dp-slot-h") : QStringLiteral("dp-slot-v"));
        return box;
    };
    return new AxesBoard(new PainterView, slot(false), slot(true), wide);
}

QGraphicsWidget* DataPlotGame::axesPanel(bool wide)
{
    auto* column = new LinearBox(Qt::Vertical);
    column->setMainAlign(MainAlign::Center);
    column->add(buildBioPromptCard(counter(), QStringLiteral("Хувьсагч бүрийг тэнхлэгт нь тавиарай."),
                                   QStringLiteral("Бие даасан хувьсагчийг хэвтээ, хамааралтай хувьсагчийг босоо тэнхлэгт тавина."),
                                   wide),
                CrossAlign::Stretch);
    column->addSpacing(wide ? 12 : 8);
    auto* hint = new FitText(QStringLiteral("Тэнхлэгийг дараад, дараа нь шошгыг дараарай."),
                             AppText::body(wide ? 14 : 12.5, {.color = 0xFF6B5A55, .weight = 600}));
    hint->setMaxLines(2);
    hint->setMinFontSize(10);
    column->add(hint, CrossAlign::Stretch);
    column->addSpacing(wide ? 12 : 8);
    for (const QString& v : {QStringLiteral("y"), QStringLiteral("x")}) {
        const bool placed = m_horizontal == v || m_vertical == v;
        auto* chip = new TapBox(new BioChip(axisTitle(v == u"x" ? m_def->chart.x : m_def->chart.y),
                                            placed, wide),
                                [this, v] {
                                    QMetaObject::invokeMethod(this, [this, v] { tapVariable(v); },
                                                              Qt::QueuedConnection);
                                });
        chip->setObjectName(QStringLiteral("dp-var-") + v);
        column->add(chip, CrossAlign::Center);
        column->addSpacing(8);
    }
    return column;
}

QGraphicsWidget* DataPlotGame::table(bool wide)
{
    const GraphChart& c = m_def->chart;
    const int seriesCount = int(c.series.size());
    std::vector<double> weights;
    weights.push_back(c.isBar() ? (seriesCount > 1 ? 10 : 13) : (seriesCount > 1 ? 7 : 10));
    for (int s = 0; s < seriesCount; ++s)
        weights.push_back(10);
    auto* t = new PlotTable(weights, wide);
    const double font = wide ? 15 : 13;
    t->addCell(new TableCell(axisTitle(c.x), 3, font - 2, true));
    for (int s = 0; s < seriesCount; ++s) {
        QString title = axisTitle(c.y);
        if (seriesCount > 1) {
            title = zirvel::tr(c.series[size_t(s)].label);
            if (!c.y.unit.isEmpty())
                title += QStringLiteral(", ") + unitText(c.y.unit);
        }
        t->addCell(new TableCell(title, 3, font - 2, true));
    }
    for (const DataPlotRow& row : m_def->rows()) {
        t->addCell(new TableCell(c.isBar() ? row.label : dataPlotValue(c.x, m_decimalComma, *row.x),
                                 c.isBar() ? 2 : 1, font, true));
        for (const auto& cell : row.cells) {
            if (!cell) {
                t->addCell(new TableCell({}, 1, font, false));
                continue;
            }
            const DataPlotCell at = *cell;
            auto look = [this, at]() -> TableCell::Look {
                const bool wrong = !exam() && std::find(m_wrongShown.begin(), m_wrongShown.end(),
                                                        at) != m_wrongShown.end();
                if (wrong) {
                    QColor fill = QColor::fromRgba(kRed);
                    fill.setAlphaF(0.14f);
                    return {fill, QColor::fromRgba(kRed)};
                }
                if (m_active == at && step() == DataPlotStep::plot)
                    return {QColor::fromRgba(kYellow), QColor::fromRgba(AppColors::ink)};
                if (m_board.isPlaced(at))
                    return {QColor::fromRgba(kPlacedFill), {}};
                return {};
            };
            auto* box = new TableCell(dataPlotValue(c.y, m_decimalComma, m_def->target(at).y()), 1,
                                      font, false, look, [this, at] {
                                          QMetaObject::invokeMethod(
                                              this, [this, at] { tapCell(at); },
                                              Qt::QueuedConnection);
                                      });
            box->setObjectName(QStringLiteral("dp-cell-%1-%2").arg(at.series).arg(at.index));
            t->addCell(box);
        }
    }
    t->setPadding(6);
    m_table = t;
    auto* card = buildGameCard(t, {}, 0, wide);
    card->setObjectName(QStringLiteral("dp-table"));
    return card;
}

QGraphicsWidget* DataPlotGame::chartArea(bool wide)
{
    Q_UNUSED(wide);
    auto* view = new PainterView;
    view->setObjectName(QStringLiteral("dp-plot-view"));
    m_plotView = view;
    auto* area = new GestureArea;
    area->setObjectName(QStringLiteral("dp-plot-area"));
    area->setContent(view);
    const bool takesInput = step() == DataPlotStep::plot
                            || (step() == DataPlotStep::question && m_def->question.pickX());
    if (takesInput) {
        // A drag still starts where the finger went down; a short press is a tap.
        area->setPanSlop(6);
        area->setPanFromPress(true);
        if (step() == DataPlotStep::plot) {
            area->setOnTapUp([this, area](QPointF p) { tapUp(p, area->size()); });
            area->setOnTap([] {});
        }
        else
            area->setOnTapDown([this, area](QPointF p) { pick(p, area->size()); });
        area->setOnPanStart([this, area](QPointF p) { panStart(p, area->size()); });
        area->setOnPanUpdate([this, area](const PanUpdate& u) { panUpdate(u.local, area->size()); });
        area->setOnPanEnd([this](const PanEnd&) { panEnd(); });
    }
    m_area = area;
    return area;
}

QGraphicsWidget* DataPlotGame::questionPanel(bool wide)
{
    const GraphQuestion& q = m_def->question;
    auto* column = new LinearBox(Qt::Vertical);
    column->add(buildBioPromptCard(counter(), q.prompt, {}, wide), CrossAlign::Stretch);
    column->addSpacing(wide ? 12 : 8);
    if (q.pickX()) {
        auto* hint = new FitText(m_def->isBar()
                                     ? QStringLiteral("Багана дээр дарахад сонгогдоно.")
                                     : QStringLiteral("График дээр дарахад цэг тавигдана. Цэгийг чирж байрыг нь засаж болно."),
                                 AppText::body(wide ? 14 : 12.5, {.color = 0xFF6B5A55, .weight = 600}));
        hint->setMaxLines(3);
        hint->setMinFontSize(10);
        column->add(hint, CrossAlign::Stretch);
        auto* readout = buildPickReadout(pickText().value_or(QString()), wide);
        readout->setVisible(pickText().has_value());
        m_readout = readout;
        column->addSpacing(8);
        column->add(readout, CrossAlign::Center);
        return column;
    }
    const McqQuestion* m = q.mcq();
    auto* grid = new ChoiceGrid(
        int(m->options.size()),
        {.gap = 6, .columnMax = wide ? 64.0 : 52.0, .gridMax = wide ? 76.0 : 64.0},
        [this, m, wide](int i, bool inGrid) -> QGraphicsWidget* {
            ChoiceButton::Look look;
            look.fontSize = wide ? 16 : 13.5;
            look.maxLines = inGrid ? 3 : 2;
            look.radius = inGrid ? 14 : -1;
            look.maxHeight = inGrid ? (wide ? 76 : 64) : (wide ? 64 : 52);
            look.wrong = !exam() && m_choice == i && m_flow.feedback() == FeedbackState::wrong;
            auto* b = new ChoiceButton(m->options[i], m_choice == i, look, [this, i] {
                QMetaObject::invokeMethod(this, [this, i] { choose(i); }, Qt::QueuedConnection);
            });
            b->setObjectName(QStringLiteral("dp-opt-%1").arg(i));
            return b;
        });
    column->addFlex(grid, 1, FlexFit::Tight, CrossAlign::Stretch);
    return column;
}

QSizeF DataPlotGame::measureContent(QSizeF constraint) const
{
    return measure(m_frame, constraint);
}

void DataPlotGame::arrange(const QRectF& content)
{
    place(m_frame, content);
}

void registerDataPlotKind()
{
    registerActivityKind(QStringLiteral("data_plot"),
                         [](const ActivityBuildContext& c) -> ActivityGame* {
                             auto def = DataPlotDef::tryParse(*c.data);
                             if (!def)
                                 return nullptr;
                             DataPlotGame::Content content{c.title, c.successLabel,
                                                           std::move(*def), c.decimalComma};
                             return new DataPlotGame(std::move(content), c.inputs,
                                                     c.backButton ? c.backButton() : nullptr);
                         });
}

}  // namespace zirvel::biokit
