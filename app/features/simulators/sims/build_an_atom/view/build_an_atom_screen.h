#pragma once
// The build-an-atom screen: three counters build an atom that turns on the left while the
// panel on the right names the element and gives its charge, mass number, valence electrons
// and place in the periodic table.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/build_an_atom/model/build_an_atom_state.h"
#include "platform/ui/layout/layout_box.h"

#include <memory>

namespace platform::time {
class Ticker;
}
namespace platform::ui {
class Slot;
class LayoutBuilder;
class PainterView;
}  // namespace platform::ui

namespace zirvel::baa {

class BuildAnAtomSimulator : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    explicit BuildAnAtomSimulator(Simulator record, QGraphicsItem* parent = nullptr);
    ~BuildAnAtomSimulator() override;

    const BuildAnAtomState& state() const { return m_state; }
    // A counter's minus or plus; the screen shows the new counts.
    void add(Particle particle, int delta);
    void reset();
    // One frame of the ticker (tests drive it directly).
    void tick(platform::time::Micros elapsed);

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    void changed();
    QGraphicsWidget* infoPanel(QSizeF space);
    QGraphicsWidget* counterBar();
    QGraphicsWidget* counter(Particle particle);

    Simulator m_record;
    BuildAnAtomState m_state;
    QGraphicsWidget* m_host = nullptr;
    platform::ui::PainterView* m_atom = nullptr;
    platform::ui::LayoutBuilder* m_info = nullptr;
    platform::ui::Slot* m_bar = nullptr;
    std::unique_ptr<platform::time::Ticker> m_ticker;
};

// The catalogue card: a still lithium-7 atom.
QGraphicsWidget* buildAnAtomPreview();

}  // namespace zirvel::baa
