#pragma once
// The density stage: an open water tank with a cube floating in it or lying on its floor, and the
// cube's mass tag. It never animates: a new value is drawn at its new place at once.
#include "app/features/simulators/sims/density/model/density_model.h"
#include "platform/ui/paint/painter_view.h"

#include <QString>

namespace zirvel::dn {

class DensityPainter final : public platform::ui::Painter {
public:
    // `massLabel` is already translated.
    // `keepClear`: the card over the stage's corner, in the stage's coordinates.
    DensityPainter(quint32 color, double volumeL, double fraction, bool sinks, QString massLabel,
                   QRectF keepClear = {})
        : m_color(color), m_volumeL(volumeL), m_fraction(fraction), m_sinks(sinks),
          m_massLabel(std::move(massLabel)), m_keepClear(keepClear)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    // The tank as it is drawn in a stage of that size.
    DensityTank tank(QSizeF size) const;
    bool shouldRepaint(const platform::ui::Painter&) const override { return true; }

private:
    quint32 m_color;
    double m_volumeL, m_fraction;
    bool m_sinks;
    QString m_massLabel;
    QRectF m_keepClear;
};

// The density scale under its heading: a 0..10 kg/L bar 16 high with the water mark and the density
// marker, over the labels "0", water's 1.0 (under its mark) and "10".
class DensityScalePainter final : public platform::ui::Painter {
public:
    explicit DensityScalePainter(double density) : m_density(density) {}
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return true; }

    static constexpr double height = 32;
    // Centres in a strip `width` wide: water's mark lies where the marker's centre is at 1 kg/L.
    static double waterMarkX(double width) { return 0.1 * (width - 12) + 6; }
    static double markerX(double width, double density);

private:
    double m_density;
};

}  // namespace zirvel::dn
