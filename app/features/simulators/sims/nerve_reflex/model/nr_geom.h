#pragma once
// Where the nerve reflex pictures put things: the fit of a design box into a canvas, polyline
// routines (a part of a line by length, the point at a share of it, sampled cubic curves), the
// seated figure's pose with its nerve paths on the body picture, and the arc's diagram with its
// legs, anchors, cut marks and numbered badges. Pure geometry; the painters draw along it.
#include "app/features/simulators/sims/nerve_reflex/model/nr_model.h"

#include <QPointF>
#include <QSizeF>
#include <vector>

namespace zirvel::nerve_reflex {

using NrLine = std::vector<QPointF>;

// Smooth start and end: c² (3 − 2c) of x clamped to 0..1.
double nrEase(double x);
// p turned by `angle` radians (y grows downwards, so a positive angle turns clockwise on screen).
QPointF nrRot(QPointF p, double angle);
double nrLength(const NrLine& points);
// The first share f of the line by length: its first point alone for f ≤ 0 or fewer than two
// points, the whole line for f ≥ 1.
NrLine nrPartial(const NrLine& points, double f);
QPointF nrPointAt(const NrLine& points, double f);
// p0 then triples (c1, c2, p): each cubic sampled at t = 1/n … 1.
NrLine nrBez(const NrLine& control, int n = 6);

// A design box fitted into a canvas, centred: a design point p lands at offset + p × scale.
struct NrFit {
    NrFit(QSizeF size, QSizeF design);
    double scale;
    QPointF offset;
    QPointF map(QPointF p) const { return offset + p * scale; }
};

// ---- Body picture ----

// The body picture's design box, and the figure's place on its board: a figure point p lies at
// board (345, 278) + p × 1.24, and design = board × 0.877 − (132.56732, 0).
inline constexpr QSizeF kNrBodyDesign{220, 250};
inline constexpr QPointF kNrFigureAt{345, 278};
inline constexpr double kNrFigureScale = 1.24;
inline constexpr double kNrBoardScale = 0.877;
inline constexpr double kNrBoardShift = -132.56732;
// The hammer's strike takes the first 0.35 s of a knee run.
inline constexpr double kNrHammerSeconds = 0.35;
QPointF nrFigureToDesign(QPointF figure);
// 0 to 1 through the strike.
double nrHammerSwing(double runTime);

class NrBodyPose {
public:
    NrBodyPose(NrStimulus stimulus, double effect);

    NrStimulus stimulus() const { return m_stimulus; }
    double eased() const { return m_e; }
    // Degrees; the forearm's is relative to the upper arm.
    double upperArmAngle() const;
    double forearmAngle() const;
    // The shin's turn about its pivot, radians.
    double legAngle() const;
    QPointF arm(QPointF p) const;
    QPointF elbow() const { return arm({0, 44}); }
    QPointF forearm(QPointF p) const;
    QPointF fingertip() const { return forearm({0, 62.6}); }
    QPointF biceps() const { return arm({-5, 23}); }
    QPointF receptor() const;
    QPointF effector() const;
    // The cell body of the sensory neuron; none for the eye.
    std::optional<QPointF> sensoryBody() const;
    // Figure units; the knee's relay is a single point (nothing is drawn).
    NrLine legPath(NrLeg leg) const;
    QPointF cutAt(NrPart part) const;

    static constexpr QPointF kShoulder{9, -155};
    static constexpr QPointF kShinPivot{-46, -88};

private:
    NrStimulus m_stimulus;
    double m_e;
};

// ---- Diagram ----

inline constexpr QSizeF kNrSchemeDesign{200, 230};

class NrScheme {
public:
    explicit NrScheme(NrStimulus stimulus) : m_stimulus(stimulus) {}

    // Design units for the eye; cord units (see cord) for the spinal arcs.
    const NrLine& legPath(NrLeg leg) const;
    // Cord units to design units: the cord section's centre is (124, 140), a cord unit 0.56.
    static QPointF cord(QPointF p) { return QPointF(124, 140) + p * 0.56; }
    QPointF toDesign(QPointF p) const;
    QPointF receptor() const;
    QPointF effector() const;
    QPointF cutAt(NrPart part) const;
    QPointF badgeAt(NrPart part) const;
    // The parts that carry numbered badges, in number order.
    std::vector<NrPart> badged() const { return nrArcParts(m_stimulus); }

private:
    NrStimulus m_stimulus;
};

// A badge's radius for a text size and fit scale: at least 7, and t / 1.15 above 9.5.
double nrBadgeRadius(double textSize, double fitScale);

}  // namespace zirvel::nerve_reflex
