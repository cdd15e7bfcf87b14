#pragma once
// The reaction lab's screen: two slots filled from the substance picker (or one substance over
// the burner), the stage, the outcome's kind, badges and note, the indicator row and the three
// equations. The lab ticks with the screen's own ticker; the controls are built again only
// when what they show has changed, the stage repaints on every tick.
#include "app/features/simulators/sims/common/view/flame_paint.h"
#include "app/features/simulators/sims/common/view/kept_stage.h"
#include "app/features/simulators/sims/reaction_lab/model/reaction_lab_state.h"
#include "platform/ui/layout/layout_box.h"
#include "platform/ui/layout/retired_parts.h"

#include <QPointer>
#include <memory>
#include <vector>

namespace platform::time {
class Ticker;
}
namespace platform::ui {
class PainterView;
class Stack;
}  // namespace platform::ui

namespace zirvel::rl {

class ReactionLabSimulator : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    explicit ReactionLabSimulator(QGraphicsItem* parent = nullptr);
    ~ReactionLabSimulator() override;

    ReactionLabState& lab() { return m_lab; }
    void tick(double dt);
    // Builds the controls again when what they show has changed.
    void refresh();
    // The indicator row as laid out for a width under the present text scale.
    RlIndLayout indicatorLayout(double width) const;

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    void act(const std::function<void()>& change);
    void repaintStage();
    QString signature(bool compact) const;
    QGraphicsWidget* buildContent(bool compact);
    QGraphicsWidget* buildPicker(bool compact);
    QGraphicsWidget* buildResult(QSizeF space);
    QGraphicsWidget* slotCard(int slot, bool compact);
    const FlamePaints* flamePaintsFor(std::optional<quint32> color);

    ReactionLabState m_lab;
    std::unique_ptr<platform::time::Ticker> m_ticker;
    std::optional<quint32> m_flameColor;
    std::unique_ptr<FlamePaints> m_flamePaints;
    FlamePaints m_burnerPaints;
    platform::ui::PainterView* m_stage;
    KeptStage m_kept;
    platform::ui::Stack* m_frame;
    QGraphicsWidget* m_host;
    QGraphicsWidget* m_content = nullptr;
    QGraphicsWidget* m_back;
    QString m_signature;
    // Replaced controls waiting for deletion; none may outlive the screen.
    platform::ui::RetiredParts m_retired;
    int m_generation = 0;
};

}  // namespace zirvel::rl
