#pragma once
// The magnifying lens: a pale disc, the particles clipped to it, and a thick ink rim.
#include "platform/ui/paint/painter_view.h"

#include <QColor>
#include <QPointF>
#include <vector>

namespace zirvel::si {

class LensPainter final : public platform::ui::Painter {
public:
    LensPainter(std::vector<QPointF> positions, QColor color, double radius)
        : m_positions(std::move(positions))
        , m_color(color)
        , m_radius(radius)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return true; }

private:
    std::vector<QPointF> m_positions;
    QColor m_color;
    double m_radius;
};

}  // namespace zirvel::si
