#pragma once
// The diagram label game: label chips dragged (or tapped, then a slot or the region tapped) onto
// one slot per target; in pins mode the slots stand in columns beside the picture with leader
// lines to the pins, in numbered mode the regions carry numbers and the slots form a list.
#include <algorithm>
#include "app/features/activities/content/bio_kit/bio_activity_kit_done_flow.h"
#include "app/features/activities/content/content_dispatch.h"
#include "app/features/activities/content/diagram/diagram_label_def.h"

#include <QRectF>
#include <QSet>

namespace zirvel::biokit {

class BioActivityFrame;

// Where pins mode puts the slots for a stage of `size`: target indices per column, slot
// rectangles per target, the picture's box and rectangle, and the pins in stage coordinates.
struct LabelPinsLayout {
    std::vector<int> left;
    std::vector<int> right;
    std::vector<QRectF> slots;  // by target index
    std::vector<QPointF> pins;  // by target index
    QRectF pictureBox;
    QRectF imageRect;
    double gap = 6;
    int capacity = 1;
};
LabelPinsLayout labelPinsLayout(const DiagramLabelDef& def, const Diagram& diagram, QSizeF size,
                                bool wide);

struct LabelNumberedLayout {
    int capacity = 1;
    int columns = 1;
    int rows = 1;
    double slotHeight = 26;
};
LabelNumberedLayout labelNumberedLayout(int targets, double height, bool wide);

class DiagramLabelGame : public ActivityGame {
    Q_OBJECT
public:
    DiagramLabelGame(QString title, QString instruction, QString successLabel, Diagram diagram,
                     DiagramLabelDef def, ActivityGameInputs inputs,
                     QGraphicsWidget* backButton = nullptr, QGraphicsItem* parent = nullptr);

    const DiagramLabelDef& def() const { return m_def; }
    const QStringList& chips() const { return m_chips; }
    const BioDoneFlow& flow() const { return m_flow; }
    // A chip placed in a slot is lost by leaving; a chip only picked up is not, and once solved
    // the finish is kept even if the learner leaves: nothing left to lose.
    bool holdsAnswers() const override
    {
        return !m_flow.solved()
               && std::any_of(m_slot.begin(), m_slot.end(), [](const auto& chip) { return chip.has_value(); });
    }
    std::optional<int> slotChip(int target) const { return m_slot[size_t(target)]; }
    std::optional<int> picked() const { return m_picked; }
    const QSet<int>& wrong() const { return m_wrong; }

    void tapChip(int chip);
    void tapSlot(int target);
    void tapRegion(const QString& region);
    void placeChip(int chip, int target);
    void pressDone();

protected:
    void inputsChanged() override;
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    void update();
    void edited();
    QGraphicsWidget* pinsStage(bool wide);
    QGraphicsWidget* numberedStage(bool wide);
    QGraphicsWidget* slotTarget(int target, bool wide, double height);
    QGraphicsWidget* trayChip(int chip, bool wide);

    QString m_title;
    QString m_instruction;
    QString m_successLabel;
    Diagram m_diagram;
    DiagramLabelDef m_def;
    BioActivityFrame* m_frame;
    BioDoneFlow m_flow;
    QStringList m_chips;
    std::vector<int> m_trayOrder;
    std::vector<std::optional<int>> m_slot;
    std::optional<int> m_picked;
    std::optional<int> m_hover;
    QSet<int> m_wrong;
};

void registerDiagramLabelKind();

}  // namespace zirvel::biokit
