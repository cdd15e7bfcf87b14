#pragma once
// A two-atom molecule A–B: how polar its bond is from the two electronegativities, the
// potential colours, where the atoms, the dipole arrow and the partial charges sit on a
// canvas, and the turning of the molecule by a drag or by an electric field.
#include "platform/time/frame_step.h"

#include <QPointF>
#include <QSizeF>

namespace zirvel::mp {

inline constexpr double kMinEn = 2.0;
inline constexpr double kMaxEn = 4.0;
inline constexpr double kNonPolar = 0.001;  // a polarity at most this shows no arrow or charges

// |b - a| / 2 clamped to 0..1: 0 for equal values, 1 for a difference of 2 or more.
double polarityNorm(double a, double b);
// Cream at 0, mixed towards blue for positive and red for negative charge, full at ±1.
quint32 potentialColor(double q);

// Where the drawing puts things on a canvas of this size for this angle (radians; B lies in
// this direction from the centre, A opposite).
struct MpGeometry {
    QPointF centre;
    QPointF a;
    QPointF b;
    double halfBond = 0;
    double radius = 0;
    double p = 0;   // polarity
    double qA = 0;  // signed partial charges; equal values count as positive
    double qB = 0;
    bool polar = false;
    QPointF arrowStart;
    QPointF arrowEnd;
    QPointF arrowDir;  // unit vector from the positive atom to the negative one
    QPointF arrowNormal;
    QPointF labelA;  // label anchors just outside each atom on the bond's axis
    QPointF labelB;
};
MpGeometry mpGeometry(QSizeF canvas, double enA, double enB, double angle);

// The centre of a label of this size near `at`, kept on the canvas; on an axis where the
// canvas is smaller than the label, the label is centred on that axis.
QPointF labelCentre(QSizeF canvas, QPointF at, QSizeF label);

// The molecule's angle under drags and the field.
class MpTurn {
public:
    static constexpr double kTurnShare = 0.1;  // of the remaining turn per 1/60 s step
    static constexpr double kSettled = 0.002;  // radians
    static constexpr double kMaxFrameSeconds = 0.04;

    double angle() const { return m_angle; }
    bool fieldOn() const { return m_fieldOn; }
    double enA() const { return m_enA; }
    double enB() const { return m_enB; }
    void setFieldOn(bool on) { m_fieldOn = on; }
    void setEnA(double v);
    void setEnB(double v);
    // Dipole on, charges and surface off are the screen's; here: 2 and 3, field off, angle 0.
    void reset();

    // The angle the field turns the molecule to: the more electronegative atom towards the
    // positive plate on the left.
    double fieldTarget() const;
    // One 1/60 s step of the field's turning; returns whether the angle changed.
    bool step();
    // One frame of the ticker; returns whether the angle changed.
    bool tick(platform::time::Micros elapsed);
    // A drag update at this stage point turns B towards it; ignored while the field is on or
    // before the stage has a size. Returns whether the angle changed.
    bool rotateTo(QPointF point, QSizeF stage);

private:
    double m_enA = 2.0;
    double m_enB = 3.0;
    bool m_fieldOn = false;
    double m_angle = 0;
    platform::time::FrameDelta m_delta = platform::time::FrameDelta::capped(kMaxFrameSeconds);
    platform::time::FixedStepper m_stepper;
};

}  // namespace zirvel::mp
