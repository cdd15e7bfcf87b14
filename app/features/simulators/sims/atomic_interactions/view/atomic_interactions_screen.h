#pragma once
// The atomic-interactions screen: a pinned atom and a moving one swinging in the Lennard-Jones
// well, the energy graph above them, the speed and play controls, and the panel of pairs.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/atomic_interactions/model/lj_pair.h"
#include "platform/ui/layout/layout_box.h"

#include <memory>

namespace platform::time {
class Ticker;
}
namespace platform::ui {
class Slot;
class PainterView;
}

namespace zirvel::ai {

class AtomicInteractionsSimulator : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    explicit AtomicInteractionsSimulator(Simulator record, QGraphicsItem* parent = nullptr);
    ~AtomicInteractionsSimulator() override;

    const LjMotion& motion() const { return m_motion; }
    int pairIndex() const { return m_pairIndex; }
    double customEpsilon() const { return m_customEpsilon; }
    double zoom() const { return m_zoom; }
    bool showForce() const { return m_showForce; }

    void selectPair(int index);
    void setCustomEpsilon(double epsilon);
    void reset();
    void tick(platform::time::Micros elapsed);

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    void rebuild();
    void repaint();
    QGraphicsWidget* graphCard();
    QGraphicsWidget* sceneCard();
    QGraphicsWidget* controlBar();
    QGraphicsWidget* atomsPanel();
    QGraphicsWidget* forceRow();

    Simulator m_record;
    LjMotion m_motion;
    int m_pairIndex = 0;
    double m_customEpsilon = 0.55;
    double m_zoom = 1;
    bool m_showForce = false;
    QGraphicsWidget* m_host = nullptr;
    platform::ui::Slot* m_controls = nullptr;
    platform::ui::Slot* m_panel = nullptr;
    platform::ui::Slot* m_force = nullptr;
    platform::ui::PainterView* m_graph = nullptr;
    platform::ui::PainterView* m_scene = nullptr;
    std::unique_ptr<platform::time::Ticker> m_ticker;
};

QGraphicsWidget* atomicInteractionsPreview();

}  // namespace zirvel::ai
