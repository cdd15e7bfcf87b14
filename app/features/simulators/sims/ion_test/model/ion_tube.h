#pragma once
// Where the ion lab's stage draws what: a test tube with its liquid, the precipitate settling as
// the result is revealed and gas bubbles rising, or a burner with a flame and the nichrome wire
// holding the sample in it. Pure functions of the canvas size and the two animation values
// (reveal 0..1, the 2-second flick phase 0..1), so the same values always give the same picture.
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <optional>
#include <vector>

namespace zirvel::ion {

// Below this width or height the stage draws nothing.
inline constexpr double kIonTubeMinCanvas = 24;
inline constexpr int kIonGrains = 16;
inline constexpr int kIonFlakes = 12;
// The screen passes this many bubbles when the step releases a gas.
inline constexpr int kIonGasBubbles = 9;

struct IonDot {
    QPointF centre;
    double radius = 0;
    friend bool operator==(const IonDot&, const IonDot&) = default;
};

struct IonTubeGeometry {
    double b = 0;  // tube width
    double c = 0;  // tube height
    double cx = 0;
    double left = 0, top = 0, right = 0, bottom = 0;
    double liquidTop = 0;
    double t = 0;  // the reveal, clamped and eased out
    // The precipitate, when there is one: layer height, surface y, grains and flakes.
    double layer = 0;
    double surface = 0;
    std::vector<IonDot> grains;
    std::vector<IonDot> flakes;
    std::vector<IonDot> bubbles;
    QRectF highlight;  // corner radius 3
    QRectF meniscus;   // an ellipse
    QRectF rim;        // an ellipse
};

// Whether anything is drawn on a canvas of this size.
bool ionStageDrawn(QSizeF size);
// The reveal as the stage shows it: clamped to 0..1 and eased out (fast start, slow end).
double ionEasedReveal(double reveal);
// The tube scene. Grains and flakes are laid out only when `precipitate` is true.
IonTubeGeometry ionTubeGeometry(QSizeF size, double reveal, double flick, int bubbles,
                                bool precipitate);

struct IonBurnerGeometry {
    double cx = 0;
    double a = 0;   // body width
    double bh = 0;  // body height
    double n = 0;   // neck height
    double e = 0;   // body top
    double f = 0;   // nozzle top
    double fh = 0;  // flame height
    QPointF haloCentre;
    QRectF body;    // corner radius 0.17 a at the top, 9 at the bottom
    double shadeFrom = 0;  // the body is shaded below this y
    QRectF collar;  // radius 3
    QRectF neck;    // radius 3
    QRectF nozzle;  // radius 3
    QPointF flameBase;
    double flameHalfWidth = 0;
    // The wire: a cubic from `wireStart` through the two control points to the tip.
    QPointF wireStart, wireControl1, wireControl2, tip;
};

IonBurnerGeometry ionBurnerGeometry(QSizeF size);

inline constexpr double kIonHaloRadius = 104;
inline constexpr double kIonFlameRadius = 62;
inline constexpr double kIonBeadRadius = 4.2;

}  // namespace zirvel::ion
