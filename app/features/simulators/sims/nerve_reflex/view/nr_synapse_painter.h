#pragma once
// The synapse mode's picture: a chemical synapse in the state its steps have reached, with the
// step just taken animated. The terminal bulb with its calcium channels and vesicles sits over the
// cleft and the next cell with its four receptors and two enzymes. Calcium ions enter, the two
// docking vesicles fuse and spill twelve transmitter molecules that diffuse, bind and fade; the
// next cell lights up and carries a new impulse. A blocking substance shows where it acts (grey
// plugged channels, plugged receptors, grey crossed enzymes with the impulse repeating), and a
// signal sent backwards rises to the membrane and is stopped by a cross.
//
// Drawn in a 300 × 200 design box fitted into the canvas; inside it in synapse units, whose
// origin is design point (150, 130.5) and whose unit is 0.75 design units.
#include "app/features/simulators/sims/nerve_reflex/model/nr_model.h"
#include "platform/ui/paint/painter_view.h"

#include <QPointF>
#include <QSizeF>
#include <array>
#include <optional>

namespace zirvel::nerve_reflex {

inline constexpr QSizeF kNrSynapseDesign{300, 200};
inline constexpr QPointF kNrSynapseOrigin{150, 130.5};
inline constexpr double kNrSynapseUnit = 0.75;
inline constexpr int kNrTransmitters = 12;
// While clearing is blocked a new impulse runs along the next cell every 1.25 s.
inline constexpr double kNrRepeatSeconds = 1.25;

class NrSynapsePainter : public platform::ui::Painter {
public:
    // `stepAnim` 0..1 is the animation of the step just taken (1 when nothing moves); `backAnim`
    // 0..1 the signal sent backwards, none when there is none; `synClock` the seconds of the
    // repeating effects.
    NrSynapsePainter(const NrSynapse& synapse, double stepAnim, std::optional<double> backAnim, double synClock);
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter&) const override { return true; }

    // The last done step in transmission order; none before any.
    std::optional<NrSynStep> shown() const { return m_shown; }
    // 0..1: eased stepAnim for the shown step, else 1 when done and 0 when not.
    double progress(NrSynStep step) const;
    // Where transmitter molecule i (0..11) is drawn now and its fade (≤ 0: not drawn), in synapse
    // units; the same scatter on every call.
    struct Molecule {
        QPointF at;
        double fade = 0;
    };
    std::array<Molecule, kNrTransmitters> molecules() const;
    // Whether any transmitter is drawn now.
    bool moleculesShown() const;

    // Design point to synapse units and back.
    static QPointF toSynapse(QPointF design) { return (design - kNrSynapseOrigin) / kNrSynapseUnit; }
    static QPointF toDesign(QPointF synapse) { return kNrSynapseOrigin + synapse * kNrSynapseUnit; }

private:
    bool done(NrSynStep step) const { return (m_done >> int(step)) & 1u; }
    std::optional<NrSynStep> blocked() const { return m_blocked; }

    NrSubstance m_substance;
    unsigned m_done = 0;  // bit per NrSynStep
    std::optional<NrSynStep> m_shown;
    std::optional<NrSynStep> m_blocked;
    double m_stepAnim;
    std::optional<double> m_backAnim;
    double m_synClock;
};

}  // namespace zirvel::nerve_reflex
