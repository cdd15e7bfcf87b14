#pragma once
// The molarity beaker: the solution up to its volume's level in its colour, undissolved solid on
// the bottom when saturated, the glass with five ticks, and the solute's name on a label; and
// the concentration bar with its marker.
#include "platform/ui/paint/painter_view.h"

#include <QColor>
#include <QRectF>
#include <QString>
#include <vector>

namespace zirvel::molarity {

class MolarityBeakerPainter final : public platform::ui::Painter {
public:
    MolarityBeakerPainter(double volume, QColor fillColor, bool saturated, QColor soluteColor,
                          QString soluteName)
        : m_volume(volume), m_fill(fillColor), m_saturated(saturated), m_solute(soluteColor),
          m_name(std::move(soluteName))
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;

    static QRectF beakerRect(QSizeF size);
    // The liquid's surface.
    static double surfaceY(QSizeF size, double volume);
    // Centres of the ten squares of solid.
    static std::vector<QPointF> solidSquares(QSizeF size);

private:
    double m_volume;
    QColor m_fill;
    bool m_saturated;
    QColor m_solute;
    QString m_name;
};

// The bar, 30 px wide at the left of its area, and the marker at the dissolved fraction.
class MolarityBarPainter final : public platform::ui::Painter {
public:
    MolarityBarPainter(double fraction, QColor soluteColor, bool saturated)
        : m_fraction(fraction), m_solute(soluteColor), m_saturated(saturated)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;

private:
    double m_fraction;
    QColor m_solute;
    bool m_saturated;
};

QGraphicsWidget* molarityPreview();

}  // namespace zirvel::molarity
