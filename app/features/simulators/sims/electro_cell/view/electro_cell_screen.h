#pragma once
// The galvanic cell: a zinc rod and a copper rod in their sulfate solutions, joined by a salt
// bridge and wired through a bulb. While the circuit is closed the bulb glows and six electrons
// run along the wire from the zinc anode to the copper cathode, one trip in 2 s; the button
// under the picture opens and closes the circuit.
#include "app/features/simulators/sims/common/view/sim_bare_screen.h"
#include "platform/time/animation_controller.h"
#include "platform/ui/paint/painter_view.h"

namespace zirvel::ec {

// The cell's EMF as the picture writes it beside the bulb: "1,10 В" (two decimals, the current
// language's number format and unit).
QString ecVoltsText();

class EcCellPainter final : public platform::ui::Painter {
public:
    EcCellPainter(double t, bool closed) : m_t(t), m_closed(closed) {}
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return true; }

private:
    double m_t;
    bool m_closed;
};

class ElectroCellSimulator : public SimBareScreen {
    Q_OBJECT
public:
    explicit ElectroCellSimulator(QGraphicsItem* parent = nullptr);
    ~ElectroCellSimulator() override;

    bool closed() const { return m_closed; }
    // Drives the electrons: one cycle is one trip along the wire.
    platform::time::AnimationController& electrons() { return m_ctrl; }
    platform::ui::PainterView* picture() const { return m_picture; }
    // Opens a closed circuit (the electrons stop where they are) or closes an open one (they
    // go on from there).
    void toggle();

private:
    void showPicture();
    void buildButton();

    platform::time::AnimationController m_ctrl;
    bool m_closed = true;
    platform::ui::PainterView* m_picture = nullptr;
    platform::ui::Slot* m_button = nullptr;
};

}  // namespace zirvel::ec
