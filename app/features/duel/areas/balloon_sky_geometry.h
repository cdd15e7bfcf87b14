#pragma once
// Sizes and positions in the balloon duel's sky. Positions come from the clock on every frame:
// a balloon is where its progress (0 at release, 1 once its string has left the top) puts it.
#include <QPointF>
#include <QString>

namespace zirvel {

// The base size of the balloons for a sky height.
double balloonBaseSize(double skyHeight);

// How much wider than the base size a balloon is for a label of `characters` characters.
double balloonLabelScale(int characters);

struct BalloonGeom {
    double width = 0;
    double bodyHeight = 0;
    double stringLength = 0;
    double left = 0;
    double skyHeight = 0;

    // Top of the body: the sky's bottom edge at 0, the string's end leaves the top edge at 1.
    double top(double progress) const;
    QPointF center(double progress) const;
    double height() const { return bodyHeight + stringLength; }
};

// A balloon whose raw label has `characters` characters at horizontal position x (0..1) in a
// sky of `skyWidth` × `skyHeight` with base size `base`; it keeps 6 from either side.
BalloonGeom balloonGeom(int characters, double x, double base, double skyWidth,
                        double skyHeight);

// The banner above the sky and the gap under it, for the area's height.
struct BubblesBands {
    double banner = 48;
    double gap = 6;
    double sky = 0;
};
BubblesBands bubblesBands(double areaHeight);

}  // namespace zirvel
