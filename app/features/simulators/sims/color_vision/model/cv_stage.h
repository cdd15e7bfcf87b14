#pragma once
// Where things stand on the colour vision stage (a 440 × 172 design space, x right, y down) and
// what the stage shows for one state: the torches, the beams, the spots on the paper and the
// rays into the eye. Pure geometry; the painters draw these records.
#include "app/features/simulators/sims/color_vision/model/cv_model.h"

#include <QPointF>
#include <QSizeF>
#include <vector>

namespace zirvel::colorvision {

inline constexpr double kCvStageWidth = 440;
inline constexpr double kCvStageHeight = 172;
inline constexpr double kCvBenchTop = 158;
inline constexpr double kCvFilterX = 122;
inline constexpr double kCvClampX = 220;
inline constexpr quint32 kCvCream = 0xFFFFF4C9;

// The uniform fit of the design space into a canvas, centred and letterboxed.
struct CvStageFit {
    double scale = 1;
    QPointF offset;
    static CvStageFit of(QSizeF size);
    QPointF to(double x, double y) const;
};

// The eye cross-section; the eye faces left.
struct CvEyeGeom {
    QPointF center{372, 80};
    double radius = 50;
    QPointF cornea() const { return center + QPointF(-61, 0); }
    QPointF lens() const { return center + QPointF(-20, 0); }
    QPointF fovea() const { return center + QPointF(44, 1.6); }
    // The point of the retina (radius 44 about the centre) at the height fovea.y + dy, on the
    // back of the eye.
    QPointF retinaAt(double dy) const;
};

inline constexpr CvEyeGeom kCvEye{};

struct CvTorch {
    double clampY = 0;
    quint32 color = 0;
    bool isWhite = false;
    double level = 0;
    QPointF target;
    QPointF clamp() const { return {kCvClampX, clampY}; }
    double angle() const;
    QPointF lens() const;
};

struct CvSpot {
    QPointF center;
    quint32 color = 0;
    double level = 0;
    double rx = 0;
    double ry = 0;
};

struct CvPaperRay {
    QPointF from;
    quint32 color = 0;
    double brightness = 0;
};

struct CvEyeRay {
    quint32 color = 0;
    double dy = 0;
    double level = 0;
};

struct CvBeam {
    QPointF start;
    QPointF end;
    quint32 color = 0;
    double startHalf = 0;
    double endHalf = 0;
    double opacity = 0;
};

// Everything the stage draws for one state, in drawing order within each list.
struct CvScene {
    std::vector<CvTorch> torches;
    std::vector<CvSpot> spots;
    std::vector<CvPaperRay> paperRays;
    std::vector<CvEyeRay> eyeRays;
    std::vector<CvBeam> beams;
    double brightness = 0;
    // The opacity of the paper's dark overlay: 0.8 with every torch off, 0.45 from 0.3 up.
    double darkening = 0.8;
    bool showsFilter = false;
    QPointF filterPoint;
    quint32 filterColor = 0;
};

// The direction a torch turns to face its target (it points along its own −x).
double cvAngleTo(QPointF from, QPointF to);
// The lens of a torch: 34 units from its clamp point along the angle.
QPointF cvTorchLens(QPointF clamp, double angle);
// Where the line from a torch's lens to its target crosses the filter line.
QPointF cvFilterPointOf(const CvTorch& torch);
// The filter point of the filter-mode torch, about (122, 97.95).
QPointF cvFilterPoint();
// The fraction of the way from a lens to its target at which a point lies.
double cvBeamFrac(QPointF lens, QPointF point, QPointF target);

quint32 cvLampFilm(CvLamp lamp);
quint32 cvFilterColor(CvFilter filter);
quint32 cvLightColor(const CvLight& light);
quint32 cvSeenColor(const CvSeen& seen);

std::vector<CvTorch> cvTorches(const CvState& state);
CvScene cvScene(const CvState& state);
// Whether two states draw the same stage (the eye never changes it).
bool cvSameStage(const CvState& a, const CvState& b);

}  // namespace zirvel::colorvision
