#pragma once
// The optical bench: lamp, beam in the light's colour, the tinted cuvette the beam fades through,
// and the detector. Places depend on the size and the cuvette width only, never on the colours.
#include "platform/ui/paint/painter_view.h"

#include <QColor>
#include <QRectF>

namespace zirvel::beer {

class BeerPainter final : public platform::ui::Painter {
public:
    BeerPainter(QColor light, QColor liquid, double transmitted, double widthFrac)
        : m_light(light), m_liquid(liquid), m_transmitted(transmitted), m_widthFrac(widthFrac)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return true; }

    // The liquid between the walls.
    static QRectF cuvette(QSizeF size, double widthFrac);

private:
    QColor m_light;
    QColor m_liquid;
    double m_transmitted;
    double m_widthFrac;
};

}  // namespace zirvel::beer
