#pragma once
// The arrow-map screen: the structured game frame around a stage of nodes, arrows, knobs and
// label tags, with the card tray under it. The play state decides; this draws and forwards taps.
#include "app/features/activities/content/arrow_map/arrow_map_edges.h"
#include "app/features/activities/content/arrow_map/arrow_map_play.h"
#include "app/features/activities/content/bio_kit/bio_activity_kit_chips.h"
#include "app/features/activities/content/bio_kit/bio_activity_kit_done_flow.h"
#include "app/features/activities/content/content_dispatch.h"
#include <algorithm>

#include <QPointer>
#include <map>
#include <memory>
#include <optional>

namespace zirvel {

class ArrowMapGame : public ActivityGame {
    Q_OBJECT
public:
    // Once solved, the finish is kept even if the learner leaves: nothing left to lose.
    bool holdsAnswers() const override
    {
        const ArrowMapState& st = m_play.answers();
        const auto any = [](const auto& slots) {
            return std::any_of(slots.begin(), slots.end(),
                               [](const auto& s) { return s.second.has_value(); });
        };
        return !m_flow.solved()
               && (any(st.nodeChips) || any(st.labelChips) || any(st.dirs) || any(st.signs));
    }
    ArrowMapGame(QString title, QString instruction, QString successLabel, ArrowMapDef def,
                 ActivityGameInputs inputs, QGraphicsWidget* backButton);

    const ArrowMapPlay& play() const { return m_play; }
    biokit::BioActivityFrame* frame() const { return m_frame; }
    // Shared by the stages built one after another: most rebuilds leave the arrows as they were.
    const std::shared_ptr<AmEdgeCache>& edgeCache() const { return m_edgeCache; }

    // Input, as the views forward it (also driven by tests).
    void tapChip(int card);
    void tapSlot(const AmItem& slot);
    void tapKnob(int arrow);
    void choose(int arrow, const QString& value);
    void tapStage();
    void pressDone();

    // Dragging a tray card: the slot under it, and the drop.
    bool takesDrops() const;
    const std::optional<AmItem>& hover() const { return m_hover; }
    void dragOver(const AmItem& slot);
    void dragLeft(const AmItem& slot);
    void drop(const AmItem& slot, int card);

protected:
    void inputsChanged() override { refresh(); }
    QSizeF measureContent(QSizeF constraint) const override { return constraint; }
    void arrange(const QRectF& content) override;

private:
    void answered(bool changed);
    void refresh();
    void dragStarted();
    void dragEnded();
    void restyleStage();
    QGraphicsWidget* buildStage(const biokit::BioLayout& layout);
    QGraphicsWidget* buildTray(const biokit::BioLayout& layout);

    QString m_title;
    QString m_instruction;
    QString m_successLabel;
    ArrowMapPlay m_play;
    biokit::BioDoneFlow m_flow;
    biokit::BioActivityFrame* m_frame;
    QPointer<platform::ui::LayoutBox> m_stage;
    std::map<int, QPointer<biokit::BioChip>> m_chipFaces;
    std::optional<AmItem> m_hover;
    // While a card is dragged the tray must stay: rebuilds wait for the drop.
    bool m_dragging = false;
    bool m_refreshPending = false;
    std::shared_ptr<AmEdgeCache> m_edgeCache = std::make_shared<AmEdgeCache>();
};

void registerArrowMapKind();

}  // namespace zirvel
