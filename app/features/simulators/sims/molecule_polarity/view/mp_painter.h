#pragma once
// The A–B molecule of the bond polarity simulator: charged plates with field lines, potential
// halos, the bond, the two atoms, the dipole arrow and the partial charges, each optional.
#include "platform/ui/paint/painter_view.h"

namespace zirvel::mp {

struct MpLook {
    bool dipole = true;
    bool charges = false;
    bool surface = false;
    bool field = false;
};

class MpPainter final : public platform::ui::Painter {
public:
    MpPainter(double enA, double enB, double angle, MpLook look)
        : m_enA(enA)
        , m_enB(enB)
        , m_angle(angle)
        , m_look(look)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return true; }

private:
    void paintField(QPainter& painter, QSizeF size) const;
    void paintDelta(QPainter& painter, QSizeF size, QPointF at, double q) const;

    double m_enA;
    double m_enB;
    double m_angle;
    MpLook m_look;
};

// The list picture: A as δ+ on the left, B as δ− on the right, the arrow towards B.
platform::ui::PainterPtr moleculePolarityPreviewPainter();

}  // namespace zirvel::mp
