#pragma once
// The steps the arm and the lever pictures share: the arm's skin (the upper arm and the kit's
// forearm figure), its bones, a muscle with its tendons, and the name labels with their leaders.
// Figure units: the elbow at the origin, 5 units to the arm's centimetre, the shoulder joint at
// (0, −150); the forearm's shapes lie along +x and are turned into place by (90 − θ) degrees.
#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"

#include <QPointF>
#include <QSizeF>
#include <QString>
#include <optional>

class QPainter;

namespace zirvel::sm::arm {

inline constexpr QRgb kInk = bio::kBkInk;
inline constexpr QRgb kRed = 0xFFD9363A;
inline constexpr QRgb kDeepRed = 0xFFA23E3E;
inline constexpr QRgb kPaleMuscle = 0xFFF0B3AF;
inline constexpr QRgb kTendon = 0xFFEDEFF1;
// The kit's forearm figure lies with its wrist at x = 124; this puts the wrist 27 cm from the elbow.
inline constexpr double kForearmScale = 135.0 / 124;

// The outline scale for a figure drawn at s pixels per figure unit: a 2.4 outline stays between
// 1.1 and 3 px.
double inkScaleFor(double s);
// An arm point (cm, elbow at (0, 30)) in figure units.
inline QPointF toFigure(QPointF armPoint)
{
    return (armPoint - QPointF(0, 30)) * 5;
}

// The skin at the elbow E (pixels), s pixels per figure unit, the forearm at θ degrees.
void armSkin(QPainter& p, QPointF elbow, double s, double theta);
// The shoulder blade, the humerus and, turned to θ, the ulna and the radius (figure units).
void armBones(QPainter& p, const bio::BioKitLook& look, double theta);

struct Muscle {
    QPointF origin, insertion;  // arm units
    bool works = true;
    bool front = true;  // the biceps' side, else the triceps'
    double originTendon = 0, insertionTendon = 0;
    double restBelly = 0;
    double width = 0;
    bool active = false;
    std::optional<QPointF> anchor;  // where the origin tendon starts, when it runs on
};
// The belly's thickness as drawn, in arm units.
double bellyThickness(const Muscle& m);
void muscle(QPainter& p, const bio::BioKitLook& look, const Muscle& m);

// A thin ink line from near `from` to near `to`, none when they are closer than 8 px.
void leader(QPainter& p, QPointF from, QPointF to);

struct Label {
    QPointF alignment{-1, -1};        // the point of the text box put on `at`: (−1, −1) its top left
    std::optional<QSizeF> bounds;      // held 3 px inside these
    QRgb colour = kInk;
    bool halo = true;
    double size = 10.5;
    Qt::Alignment textAlign = Qt::AlignLeft;
};
// A shown (already translated) text, laid out once per text and size.
void label(QPainter& p, const QString& text, QPointF at, const Label& how);
// Where label() puts the text box's top left, for a text box of that size.
QPointF labelTopLeft(QSizeF box, QPointF at, const Label& how);

}  // namespace zirvel::sm::arm
