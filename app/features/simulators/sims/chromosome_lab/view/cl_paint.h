#pragma once
// Draws a chromosome-lab scene: cells, nuclei and spindles, then the chromatids coloured by the
// parent each stretch came from, then crossover rings, allele badges and captions. Everything goes
// through the biology figure kit with its standard look. Painting runs on the UI thread; the
// scratch paths are per thread.
#include "app/features/simulators/sims/chromosome_lab/model/cl_scene.h"

#include <QPainterPath>
#include <memory>

class QPainter;

namespace zirvel {

inline constexpr QRgb kClPaternal = 0xFF3E82BD;
inline constexpr QRgb kClMaternal = 0xFFD45A55;

void clPaintScene(QPainter& p, const ClScene& scene, bool showMarks, double minText = 0);
// A scene that is painted again as it is (a stage picture): as clPaintScene without marks, its
// chromosomes kept as one image as well as its cells, nuclei and spindles. A moving scene would
// only fill that cache.
void clPaintStillScene(QPainter& p, const ClScene& scene);
void clPaintCentrosome(QPainter& p, QPointF at, double scale, double alpha = 1);

// The parts the scene painter is made of, for its tests and for figures that draw one part.
void clPaintCell(QPainter& p, const ClCellShape& cell);
void clPaintNucleus(QPainter& p, const ClNucleus& nucleus);
void clPaintSpindle(QPainter& p, const ClScene& scene, const ClSpindle& spindle);
// A point of the outline at `angle` (0 to the right, clockwise on screen), the furrow included.
QPointF clCellPoint(const ClCellShape& cell, const QRectF& rect, double angle, double scale = 1);
// The outline on the cell's rectangle deflated by `inset`, from a small cache.
QPainterPath clCellPath(const ClCellShape& cell, double inset = 0);
// Where allele badges sit and how large they are, in body order.
struct ClBadge {
    QPointF at;
    double radius = 0;
};
std::vector<ClBadge> clBadges(const ClScene& scene, double minText);

// Holds the scene by identity: a screen hands in a new scene object whenever anything changes.
class ClScenePainter {
public:
    ClScenePainter(std::shared_ptr<const ClScene> scene, bool showMarks, double minText = 0);
    void paint(QPainter& p, QSizeF size) const;
    bool sameInput(const ClScenePainter& other) const;

private:
    std::shared_ptr<const ClScene> m_scene;
    bool m_showMarks;
    double m_minText;
};

}  // namespace zirvel
