#pragma once
// The shell picture of an atom (nucleus, dashed shells, turning electrons with the outermost
// shell in amber) as a painter value for a PainterView, and the shaded ball it and the nucleus
// bubble draw their particles with.
#include "platform/ui/paint/painter_view.h"

#include <QColor>

namespace zirvel {

void paintSimSphere(QPainter& painter, QPointF centre, const QColor& colour, double radius);

// Rebuilt every frame by its host, so it always counts as changed.
class AtomPainter final : public platform::ui::Painter {
public:
    AtomPainter(int protons, int neutrons, int electrons, double spin)
        : m_protons(protons), m_neutrons(neutrons), m_electrons(electrons), m_spin(spin)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return true; }

private:
    int m_protons, m_neutrons, m_electrons;
    double m_spin;
};

}  // namespace zirvel
