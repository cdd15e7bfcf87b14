#pragma once
// The density simulator's data: the cube materials, the floating rule, the screen's state and the
// tank geometry the painter draws from. Densities are in kg per litre; water is 1.0.
#include <QRectF>
#include <QString>
#include <array>

namespace zirvel::dn {

struct DensityMaterial {
    QString name;  // a source text
    double density = 0;
    quint32 color = 0;
    bool isCustom = false;  // the learner's own material, whose mass is set by hand
};

constexpr int kDensityMaterialCount = 9;
const std::array<DensityMaterial, kDensityMaterialCount>& densityMaterials();

// The part of the cube's height under water: density ÷ water's, within 0..1.
double submergedFraction(double density);

struct DensityState {
    int materialIndex = 1;  // wood
    double volumeL = 5;
    double customMassKg = 3;

    double density() const;
    double massKg() const;
    // A density of exactly 1 floats.
    bool sinks() const { return density() > 1; }
    quint32 cubeColor() const;
    // Any material chosen, even the same one, starts again from 5 L and 3 kg.
    void select(int index);
};

// The own material darkens as it gets heavier.
quint32 customDensityColor(double density);

// The tank's depth from front to back, for the rise of the water the cube displaces.
inline constexpr double kDensityTankDepthDm = 3;

// Where the tank, the water and the cube lie in a stage of `size`; the water stands higher by
// what the cube displaces.
struct DensityTank {
    QRectF tank;
    double surfaceY = 0;
    QRectF cube;  // the front face
    double depth = 0;
    QPointF tagCentre;
};
// `keepClear`: a card laid over the stage's corner (in stage coordinates); a tank whose rim would
// run under it starts below it instead, so its left wall shows whole.
DensityTank densityTank(QSizeF size, double volumeL, double fraction, bool sinks,
                        const QRectF& keepClear = {});

}  // namespace zirvel::dn
