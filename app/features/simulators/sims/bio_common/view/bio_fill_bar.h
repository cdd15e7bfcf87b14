#pragma once
// A fraction shown as a fully rounded bar: a light track with a border (grey while the bar is
// dim, ink otherwise) and a rounded fill in the bar's colour from the left. The fraction is held
// within 0..1.
#include "platform/ui/paint/painter_view.h"

#include <QtGlobal>

namespace zirvel {

class BioFillBarPainter final : public platform::ui::Painter {
public:
    BioFillBarPainter(double fraction, quint32 colour, bool dim = false);
    double fraction() const { return m_fraction; }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;

private:
    double m_fraction;
    quint32 m_colour;
    bool m_dim;
};

}  // namespace zirvel
