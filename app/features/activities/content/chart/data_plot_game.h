#pragma once
// The data-plot game: put the variables on their axes (when the content asks), plot the table on
// an empty chart by tapping and dragging points or bars, then answer one question on the finished
// graph. DONE checks each step; an exam scores the axes, every cell and the question.
#include "app/features/activities/content/bio_kit/bio_activity_kit_done_flow.h"
#include "app/features/activities/content/content_dispatch.h"
#include "app/features/activities/content/chart/data_plot_model.h"
#include "app/features/activities/content/chart/graph_chart_painter.h"

#include <QPointer>
#include <memory>
#include <tuple>

namespace platform::ui {
class GestureArea;
}

namespace zirvel::biokit {

class BioActivityFrame;
struct BioReviewItem;

class DataPlotGame : public ActivityGame {
    Q_OBJECT
public:
    struct Content {
        QString title;
        QString successLabel;
        DataPlotDef def;
        bool decimalComma = false;
    };
    DataPlotGame(Content content, ActivityGameInputs inputs, QGraphicsWidget* backButton = nullptr,
                 QGraphicsItem* parent = nullptr);

    // The width of the value table beside a stage of this width.
    static double tableWidth(double stageWidth, bool wide, int seriesCount);

    BioActivityFrame* frame() const { return m_frame; }
    const BioDoneFlow& flow() const { return m_flow; }
    // Once solved, the finish is kept even if the learner leaves: nothing left to lose.
    bool holdsAnswers() const override
    {
        return !m_flow.solved()
               && (m_stepIndex > 0 || !m_horizontal.isEmpty() || !m_vertical.isEmpty()
                   || !m_board.placed().empty() || m_pickX || m_pickCategory);
    }
    const DataPlotDef& def() const { return *m_def; }
    const DataPlotBoard& board() const { return m_board; }
    const std::vector<DataPlotStep>& steps() const { return m_steps; }
    DataPlotStep step() const { return m_steps[size_t(m_stepIndex)]; }
    QString counter() const;
    const QString& horizontal() const { return m_horizontal; }
    const QString& vertical() const { return m_vertical; }
    bool fillHorizontal() const { return m_fillHorizontal; }
    std::optional<DataPlotCell> active() const { return m_active; }
    std::optional<DataPlotCell> lastMoved() const { return m_lastMoved; }
    const std::vector<DataPlotCell>& wrongShown() const { return m_wrongShown; }
    std::optional<double> pickX() const { return m_pickX; }
    std::optional<int> pickCategory() const { return m_pickCategory; }
    platform::ui::GestureArea* chartArea() const { return m_area; }
    bool wide() const { return m_wide; }
    // The read-out of the question step's pick; none while nothing is picked.
    std::optional<QString> pickText() const;

    void tapVariable(const QString& variable);
    void tapSlot(bool horizontalSlot);
    void tapCell(const DataPlotCell& cell);
    // Pointer input on the chart area (local position, area size). A tap places the yellow cell
    // even on a placed point; a drag from a placed point moves that point.
    void tapUp(QPointF p, QSizeF size);
    void panStart(QPointF p, QSizeF size);
    void panUpdate(QPointF p, QSizeF size);
    void panEnd();
    void pick(QPointF p, QSizeF size);
    void choose(int option);
    void pressDone();
    std::vector<BioReviewItem> reviewItems() const;
    // The cell a grab at p takes: the active one within 30, else the nearest placed one.
    std::optional<DataPlotCell> grab(QPointF p, const QRectF& plot) const;
    std::optional<DataPlotCell> barCellAt(QPointF p, const QRectF& plot) const;
    QRectF plotRect(QSizeF size) const;
    // How the chart is drawn and where its plot lies, for taps and painting alike.
    ChartStyle chartStyle() const;

protected:
    void inputsChanged() override;
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    bool exam() const;
    bool isLast() const { return m_stepIndex + 1 >= int(m_steps.size()); }
    int examTotal() const;
    bool answered() const;
    bool correct() const;
    int stepScore() const;
    void nextStep();
    void put(const DataPlotCell& cell, QPointF p, const QRectF& plot);
    void update();
    // Builds the stage again at the next layout.
    void rebuild();
    void refreshChart();
    QString instruction() const;
    QGraphicsWidget* stage(bool wide, double width);
    QGraphicsWidget* axesBoard(bool wide);
    QGraphicsWidget* axesPanel(bool wide);
    QGraphicsWidget* table(bool wide);
    QGraphicsWidget* chartArea(bool wide);
    QGraphicsWidget* questionPanel(bool wide);

    QString m_title;
    QString m_successLabel;
    bool m_decimalComma;
    std::shared_ptr<const DataPlotDef> m_def;
    BioActivityFrame* m_frame;
    BioDoneFlow m_flow;
    platform::ui::GestureArea* m_area = nullptr;
    QPointer<QGraphicsWidget> m_plotView;
    QPointer<QGraphicsWidget> m_table;
    QPointer<QGraphicsWidget> m_readout;
    // The stage is kept while only pointer input changed it, so a drag keeps its area.
    QPointer<QGraphicsWidget> m_stage;
    std::tuple<int, bool, double, int> m_stageKey;
    int m_generation = 0;
    std::vector<DataPlotStep> m_steps;
    int m_stepIndex = 0;
    QString m_horizontal;
    QString m_vertical;
    bool m_fillHorizontal = true;
    DataPlotBoard m_board;
    std::optional<DataPlotCell> m_active;
    std::optional<DataPlotCell> m_dragging;
    std::optional<DataPlotCell> m_lastMoved;
    std::vector<DataPlotCell> m_wrongShown;
    std::optional<double> m_pickX;
    std::optional<int> m_pickCategory;
    std::optional<int> m_choice;
    int m_examPoints = 0;
    bool m_wide = true;
};

void registerDataPlotKind();

}  // namespace zirvel::biokit
