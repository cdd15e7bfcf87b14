#pragma once
// The graph reading game: a chart and, beside it, one question at a time: pick a place on the
// chart, type a value read from it on the keypad, or choose an option. DONE checks; a right
// answer moves on.
#include "app/features/activities/content/bio_kit/bio_activity_kit_done_flow.h"
#include "app/features/activities/content/content_dispatch.h"
#include "app/features/activities/content/chart/graph_question.h"

#include <QHash>
#include <QPointer>
#include <tuple>

namespace platform::ui {
class GestureArea;
}

namespace zirvel::biokit {

class BioActivityFrame;
struct BioReviewItem;

class GraphReadGame : public ActivityGame {
    Q_OBJECT
public:
    struct Content {
        QString title;
        QString instruction;
        QString intro;
        QString successLabel;
        GraphChart chart;
        std::vector<GraphQuestion> questions;
        bool decimalComma = false;
    };
    GraphReadGame(Content content, ActivityGameInputs inputs, QGraphicsWidget* backButton = nullptr,
                  QGraphicsItem* parent = nullptr);

    BioActivityFrame* frame() const { return m_frame; }
    const BioDoneFlow& flow() const { return m_flow; }
    // Once solved, the finish is kept even if the learner leaves: nothing left to lose.
    bool holdsAnswers() const override
    {
        return !m_flow.solved()
               && (m_index > 0 || m_pickX || m_pickCat || !m_entry.isEmpty() || m_choice);
    }
    int index() const { return m_index; }
    std::optional<double> pickX() const { return m_pickX; }
    std::optional<int> pickCategory() const { return m_pickCat; }
    const QString& entry() const { return m_entry; }
    std::optional<int> choice() const { return m_choice; }
    // The chart's input area of the current stage.
    platform::ui::GestureArea* chartArea() const { return m_area; }

    // A press or drag on the chart area at p, for an area of `size`.
    void pointer(QPointF p, QSizeF size);
    void key(const QString& key);
    // The keypad from the keyboard: digits, the decimal sign, Backspace; Enter presses DONE.
    bool keyPressed(const platform::ui::KeyPress& press) override;
    void choose(int option);
    void pressDone();
    // The read-out of the current pick; none while nothing is picked.
    std::optional<QString> pickText() const;
    std::vector<BioReviewItem> reviewItems() const;

protected:
    void inputsChanged() override;
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    const GraphQuestion& current() const { return m_c.questions[size_t(m_index)]; }
    bool isLast() const { return m_index + 1 >= int(m_c.questions.size()); }
    bool answered() const;
    bool correct() const;
    void nextStep();
    void update();
    void rebuild();
    void refreshPick();
    // The pick is drawn as refused: a check found it wrong and it has not moved since.
    bool pickRefused() const;
    QGraphicsWidget* stage(bool wide);
    QGraphicsWidget* panel(bool wide);
    QGraphicsWidget* answerBox(bool wide);
    QString num(double x, int decimals = 2) const;
    QString answerText(const GraphQuestion& q) const;

    Content m_c;
    BioActivityFrame* m_frame;
    BioDoneFlow m_flow;
    platform::ui::GestureArea* m_area = nullptr;
    // The stage is kept while only the pick changed, so a drag keeps its area.
    QPointer<QGraphicsWidget> m_stage;
    QPointer<QGraphicsWidget> m_view;
    QPointer<QGraphicsWidget> m_readout;
    std::tuple<int, bool, int> m_stageKey;
    int m_generation = 0;
    bool m_wide = true;
    int m_index = 0;
    std::optional<double> m_pickX;
    std::optional<int> m_pickCat;
    QString m_entry;
    std::optional<int> m_choice;
    QHash<int, bool> m_examResults;
};

void registerGraphReadKind();

}  // namespace zirvel::biokit
