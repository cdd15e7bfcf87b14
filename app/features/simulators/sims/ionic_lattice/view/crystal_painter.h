#pragma once
// One crystal lattice at a moment of the stage's loop: the half-white card (tinted electron blue
// for the metals), for the metals the free electrons beneath the ions, then the structure's
// balls and lines, all inside the card.
#include "app/features/simulators/sims/ionic_lattice/model/lattices.h"
#include "platform/ui/paint/painter_view.h"

#include <QHash>
#include <QPointF>
#include <QString>
#include <vector>

namespace zirvel::lat {

inline constexpr quint32 kLatticeElectronBlue = 0xFF4DABF7;

class CrystalPainter final : public platform::ui::Painter {
public:
    // `value`: the loop's value, 0..1; `electrons`: places in the unit square of the stage.
    CrystalPainter(LatticeMode mode, double value, std::vector<QPointF> electrons);
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return true; }

private:
    LatticeMode m_mode;
    double m_value;
    std::vector<QPointF> m_electrons;
    QHash<QString, QString> m_labels;  // the drawings' labels, translated
};

}  // namespace zirvel::lat
