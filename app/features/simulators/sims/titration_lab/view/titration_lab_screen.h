#pragma once
// The dropping lab's screen: the tap and the steppers, the stage with the burette over the
// beaker, the contents and reactions panel, the substance groups with the wash button, and the
// picker of one group over everything. The lab ticks with the screen's own ticker; the controls
// are built again only when what they show has changed, the stage repaints on every tick.
#include "app/features/simulators/sims/common/view/flame_paint.h"
#include "app/features/simulators/sims/common/view/kept_stage.h"
#include "app/features/simulators/sims/titration_lab/model/titration_lab_state.h"
#include "platform/ui/layout/layout_box.h"
#include "platform/ui/layout/retired_parts.h"

#include <QHash>
#include <QPointer>
#include <memory>
#include <vector>

namespace platform::time {
class Ticker;
}
namespace platform::ui {
class GestureArea;
class PainterView;
class Stack;
}  // namespace platform::ui

namespace zirvel::tl {

// The groups of the bottom bar, in order, with their colours.
struct TlGroup {
    QString name;  // Mongolian source text
    quint32 color;
};
const std::vector<TlGroup>& titrationGroups();
// What a group's picker offers, in the order it shows them; the metals in table order.
std::vector<rl::RlSub> titrationGroupSubs(const QString& group);

class TitrationLabSimulator : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    explicit TitrationLabSimulator(QGraphicsItem* parent = nullptr);
    ~TitrationLabSimulator() override;

    TitrationLabState& lab() { return m_lab; }
    // Moves the lab on by `dt` seconds and shows the result; the ticker calls it every frame.
    void tick(double dt);
    // Builds the controls again when what they show has changed.
    void refresh();
    // A tap released at `local` on the stage.
    void tapStage(QPointF local);
    int builds() const { return m_builds; }

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    void act(const std::function<void()>& change);
    void repaintStage();
    QString signature(bool compact) const;
    QGraphicsWidget* buildContent(bool compact);
    QGraphicsWidget* buildPicker(bool compact);
    QGraphicsWidget* buildLeftColumn();
    QGraphicsWidget* buildStageColumn(bool compact);
    QGraphicsWidget* buildInfoPanel(bool compact);
    QGraphicsWidget* buildBottomBar(bool compact);
    const FlamePaints& flamePaintsFor(const QColor& color);

    TitrationLabState m_lab;
    std::unique_ptr<platform::time::Ticker> m_ticker;
    QHash<QRgb, FlamePaints> m_flames;
    platform::ui::PainterView* m_stageView;
    platform::ui::GestureArea* m_stage;
    KeptStage m_kept;
    QGraphicsWidget* m_content = nullptr;
    QGraphicsWidget* m_picker = nullptr;
    QGraphicsWidget* m_back;
    QString m_signature;
    // Replaced controls waiting for deletion; none may outlive the screen.
    platform::ui::RetiredParts m_retired;
    int m_builds = 0;
};

}  // namespace zirvel::tl
