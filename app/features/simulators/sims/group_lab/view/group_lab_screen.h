#pragma once
// The periodic group lab of one group: a header with the group's title and the experiment tabs,
// then three columns: the group's elements on the left, the stage with its control bar in the
// middle and the observation panel on the right. Built at 920 × 430 and scaled up on a window
// 1000 wide or more, laid out at 592 × 360 or more and shrunk to fit a smaller one.
//
// The stage repaints on every tick of the loop and the run; the panel follows the run; the rest
// of the page is built again only on an action (and on a change of language or of compactness).
#include "app/features/simulators/sims/common/model/lab_sound.h"
#include "app/features/simulators/sims/common/view/sim_bare_screen.h"
#include "app/features/simulators/sims/group_lab/model/group_lab_state.h"
#include "platform/time/animation_controller.h"

#include <functional>

namespace platform::ui {
class ScaledHost;
}

namespace zirvel::gl {

class GlPanelView;

class GroupLabSimulator : public SimBareScreen {
    Q_OBJECT
public:
    explicit GroupLabSimulator(GlGroup group, QGraphicsItem* parent = nullptr);
    ~GroupLabSimulator() override;

    const GlLabState& state() const { return m_state; }
    // The view the stage and the panel show now.
    GlView view() const;
    // The stage's 2 s repeating phase and the 4.2 s progress of a run.
    platform::time::AnimationController& loop() { return m_loop; }
    platform::time::AnimationController& run() { return m_run; }
    // The stage painting, when the stage area shows one.
    platform::ui::PainterView* stagePicture() const { return m_stagePicture; }
    GlPanelView* panel() const { return m_panel; }
    // The scale the page is shown at and the size it is laid out at.
    platform::ui::ScaledHost* page() const { return m_page; }
    // The medium the indicator bar under the stage shows now.
    int shownMedium() const { return m_shownMedium; }

    // The screen's actions, as the tabs, the element cells and the cylinders call them.
    void pickExp(GlExp exp);
    void pickSym(const QString& sym);
    // A tap on a control of the bar under the stage.
    void tapControl(const GlControl& control);
    void pickIndicator(std::optional<VlIndicator> indicator);

protected:
    void arrange(const QRectF& content) override;

private:
    void act(GlEffect effect);
    void rebuild();
    void rebuildControls();
    void showStage();
    void runTicked();
    bool stale() const;
    QGraphicsWidget* buildHeader(bool compact);
    QGraphicsWidget* buildColumn();
    QGraphicsWidget* buildCell(const GlElement& element);
    QGraphicsWidget* buildStage();
    QGraphicsWidget* buildLookCard();
    QGraphicsWidget* buildCompareCard();
    QGraphicsWidget* buildControls(bool compact);

    GlLabState m_state;
    platform::time::AnimationController m_loop;
    platform::time::AnimationController m_run;
    platform::ui::ScaledHost* m_page = nullptr;
    platform::ui::Slot* m_header = nullptr;
    platform::ui::Slot* m_column = nullptr;
    platform::ui::Slot* m_stage = nullptr;
    platform::ui::Slot* m_controls = nullptr;
    platform::ui::PainterView* m_stagePicture = nullptr;
    GlPanelView* m_panel = nullptr;
    int m_shownMedium = 0;
    std::function<void(bool)> m_setCompact;
    bool m_compact = false;
    bool m_rebuildQueued = false;
    quint64 m_textGeneration = 0;
};

}  // namespace zirvel::gl
