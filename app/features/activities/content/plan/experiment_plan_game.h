#pragma once
// The experiment-plan game: the research question stays in view while the parts come one at a
// time: give each variable its role, mark the right lines, or choose an option, perhaps beside a
// table of sample results. DONE checks a part; an exam scores each part once.
#include "app/features/activities/content/bio_kit/bio_activity_kit_done_flow.h"
#include "app/features/activities/content/content_dispatch.h"
#include "app/features/activities/content/plan/experiment_plan_model.h"
#include <algorithm>

#include <QHash>

namespace zirvel::biokit {

class BioActivityFrame;
struct BioReviewItem;

class ExperimentPlanGame : public ActivityGame {
    Q_OBJECT
public:
    struct Content {
        QString title;
        QString instruction;
        QString successLabel;
        ExperimentPlanDef def;
        bool decimalComma = false;
    };
    ExperimentPlanGame(Content content, ActivityGameInputs inputs,
                       QGraphicsWidget* backButton = nullptr, QGraphicsItem* parent = nullptr);

    BioActivityFrame* frame() const { return m_frame; }
    const BioDoneFlow& flow() const { return m_flow; }
    // Once solved, the finish is kept even if the learner leaves: nothing left to lose.
    bool holdsAnswers() const override
    {
        return !m_flow.solved()
               && (m_partIndex > 0 || !m_picked.empty() || m_chosen.has_value()
                   || std::any_of(m_roles.begin(), m_roles.end(),
                                  [](const auto& r) { return r.has_value(); }));
    }
    int partIndex() const { return m_partIndex; }
    const EpRoles& roles() const { return m_roles; }
    const std::set<int>& pickedLines() const { return m_picked; }
    std::optional<int> chosenOption() const { return m_chosen; }
    const std::set<int>& wrongRows() const { return m_wrongRows; }
    // The lines of a pick part picked though they are not in the answer, or the option of a
    // choice part, that the last check found wrong.
    const std::set<int>& wrongChoices() const { return m_wrongChoices; }
    // The step heading, empty with one part.
    QString stepHeading() const;

    void tapRole(int row, EpRole role);
    void tapLine(int index);
    void tapOption(int index);
    void pressDone();
    std::vector<BioReviewItem> reviewItems() const;

protected:
    void inputsChanged() override;
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    const EpPart& part() const { return m_c.def.parts[size_t(m_partIndex)]; }
    bool isLast() const { return m_partIndex + 1 >= int(m_c.def.parts.size()); }
    bool answered() const;
    bool right() const;
    void nextStep();
    void freshRoles();
    void update();
    QGraphicsWidget* stage(bool wide, double width);
    QGraphicsWidget* stepCard(bool wide, bool compact);
    QGraphicsWidget* variablesTable(bool wide);
    QGraphicsWidget* lineList(bool wide);
    QGraphicsWidget* options(bool wide);
    QGraphicsWidget* resultsCard(const EpResults& results, bool wide);

    Content m_c;
    BioActivityFrame* m_frame;
    BioDoneFlow m_flow;
    int m_partIndex = 0;
    EpRoles m_roles;
    std::set<int> m_picked;
    std::optional<int> m_chosen;
    std::set<int> m_wrongRows;
    std::set<int> m_wrongChoices;
    QHash<int, bool> m_examResults;
};

void registerExperimentPlanKind();

}  // namespace zirvel::biokit
