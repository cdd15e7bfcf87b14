#pragma once
// The virtual lab: a reagent list sorted into groups, a bench with either the beaker or the
// burner, and an information panel with the contents, the reactions and the indicator. The
// screen keeps its state in a `VirtualLabState` on its own clock and rebuilds its controls after
// every change; only the bench drawing repaints on each tick.
#include "app/features/simulators/sims/common/view/flame_paint.h"
#include "app/features/simulators/sims/virtual_lab/model/virtual_lab_state.h"
#include "platform/ui/layout/layout_box.h"

#include <QHash>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

namespace platform::time {
class Ticker;
}
namespace platform::ui {
class PainterView;
class ScrollView;
}  // namespace platform::ui

namespace zirvel::vl {

class VirtualLabSimulator : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    explicit VirtualLabSimulator(QGraphicsItem* parent = nullptr);
    ~VirtualLabSimulator() override;

    const VirtualLabState& state() const { return m_state; }
    // Seconds on the screen's clock.
    double now() const { return m_now; }
    // The flame paints of a colour, built on its first request and kept.
    const FlamePaints& flamePaintsFor(const QColor& color);

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    class Body;
    struct Layout {
        bool compact = false;
        bool compactMetals = false;
        bool operator==(const Layout&) const = default;
    };

    // Runs a change of the state and builds the controls again.
    void change(const std::function<void()>& action);
    void rebuild();
    // A rebuild after the current event, for a change of width found while laying out.
    void queueRebuild();
    void tick();

    QGraphicsWidget* header();
    QGraphicsWidget* reagentPanel();
    QGraphicsWidget* reagentRow(const rl::RlSub& sub, bool compact);
    QGraphicsWidget* metalList(const std::vector<rl::RlSub>& subs, bool compact);
    QGraphicsWidget* benchPanel();
    QGraphicsWidget* stepper(const QString& label, const QString& value, const QString& key,
                             std::function<void()> minus, std::function<void()> plus);
    QGraphicsWidget* infoPanel();
    QGraphicsWidget* tabsRow();
    QGraphicsWidget* contentsTable();
    QGraphicsWidget* reactionList();
    QGraphicsWidget* burnerInfo();
    QGraphicsWidget* flameStrip();
    platform::ui::PainterView* stage();

    VirtualLabState m_state;
    std::unique_ptr<platform::time::Ticker> m_ticker;
    double m_now = 0;
    QHash<quint32, FlamePaints> m_flamePaints;
    Layout m_layout;
    QGraphicsWidget* m_back = nullptr;
    QGraphicsWidget* m_host = nullptr;
    Body* m_body = nullptr;
    QPointer<platform::ui::PainterView> m_stage;
    QPointer<platform::ui::ScrollView> m_reagentScroll;
    std::optional<double> m_reagentOffset;
    bool m_rebuildQueued = false;
};

}  // namespace zirvel::vl
