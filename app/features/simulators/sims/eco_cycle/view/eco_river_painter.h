#pragma once
// The river valley of the restoration puzzle: sky, sun, clouds and birds, two ridges, a town,
// a field, trees along an S-shaped river, and the damage of the four polluters. One health
// value moves every colour from a dull polluted palette to a clear one and lets snow, rays,
// birds and flowers appear; four damage values fade the polluters out; a celebration value adds
// a rainbow and sparkles. Positions are fractions of the canvas, so the scene stretches.
#include "platform/ui/paint/painter_view.h"

#include <QImage>
#include <QPainterPath>
#include <QTransform>
#include <QSizeF>
#include <memory>

namespace zirvel::eco {

// The river's centre line, half width and slope, as fractions of the height, at x in 0…1.
double ecoRiverCenter(double x);
double ecoRiverHalf(double x);
double ecoRiverSlope(double x);

// The outlines that depend only on the canvas size, built once per size and shared by every
// painter value of one puzzle.
class EcoRiverGeom {
public:
    // Rebuilds the paths when the size differs from the one they were built for.
    void ensure(QSizeF size);
    QSizeF size() const { return m_size; }
    int builds() const { return m_builds; }
    // The river's coverage in device pixels for a device transform, and where it lies; made
    // again for a new size or a transform other than a move by whole pixels.
    const QImage& mask(const QTransform& device, QRect* at);
    int maskBuilds() const { return m_maskBuilds; }

    QPainterPath river, upperBank, lowerBank, farRidge, nearRidge;

private:
    QSizeF m_size{0, 0};
    int m_builds = 0;
    QImage m_mask;
    QRect m_maskAt;
    QTransform m_maskKey;
    QSizeF m_maskSize;
    int m_maskBuilds = 0;
};

struct EcoRiverInputs {
    double health = 0;      // 0 polluted … 1 clean
    double phase = 0;       // ambient phase, one cycle per 6 s
    double sewage = 1;      // damage strengths, 1 present … 0 removed
    double dump = 1;
    double fertilizer = 1;
    double litter = 1;
    double celebrate = 0;   // completion celebration
    friend bool operator==(const EcoRiverInputs&, const EcoRiverInputs&) = default;
};

class EcoRiverPainter final : public platform::ui::Painter {
public:
    EcoRiverPainter(EcoRiverInputs inputs, std::shared_ptr<EcoRiverGeom> geom)
        : m_in(inputs), m_geom(std::move(geom))
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;
    const EcoRiverInputs& inputs() const { return m_in; }

private:
    EcoRiverInputs m_in;
    std::shared_ptr<EcoRiverGeom> m_geom;
};

}  // namespace zirvel::eco
