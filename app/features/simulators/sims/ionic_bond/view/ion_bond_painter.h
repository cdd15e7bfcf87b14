#pragma once
// One ion pair at a moment of its run: the pull lines while the ions draw together, the metal
// atoms (violet) and non-metal atoms (green) with their symbols, turning into ions as their
// electrons land, each non-metal's own outer electrons, and the flying electrons on top. It
// paints no background: the screen's panel is behind it.
#include "app/features/simulators/sims/ionic_bond/model/ion_pairs.h"
#include "platform/ui/paint/painter_view.h"

namespace zirvel::ib {

inline constexpr quint32 kCationViolet = 0xFF9775FA;
inline constexpr quint32 kAnionGreen = 0xFF69DB7C;
inline constexpr quint32 kElectronBlue = 0xFF4DABF7;

// Sets up the view the pair is painted in. Its atoms and electrons come from kept images, so a
// frame drawn whole is cheap; a kept still face would be thrown away and made again at every
// landing (a charge shows up), a stutter each time, so the view keeps none. The drawing is many
// middling smooth shapes and touches nothing bound to the GUI thread: it paints on the fill
// thread.
void ionStageViewSetUp(platform::ui::PainterView* view);

// The label of an atom: its symbol, and its charge once it is an ion.
QString ionLabel(const IonPair& pair, bool metal, bool charged);

class IonBondPainter final : public platform::ui::Painter {
public:
    // `value`: the run's controller value, 0..1.
    IonBondPainter(IonPair pair, double value) : m_pair(std::move(pair)), m_value(value) {}
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return true; }

private:
    IonPair m_pair;
    double m_value;
};

}  // namespace zirvel::ib
