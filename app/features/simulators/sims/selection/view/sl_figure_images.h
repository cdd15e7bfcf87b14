#pragma once
// Small kit figures drawn many times a frame at one size but each at its own angle (the moths on
// the trunk, the rods in the dish): images of each kind and size in device pixels, one for each
// step of its turn, blitted on the nearest device pixel, instead of the figure's shapes each time
// (a turned, smoothed image costs several times a blit). Where the painter does not write pixels
// (a recording, a printer) the figure itself is placed.
#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"

#include <QPointF>
#include <QString>

namespace zirvel::selection {

struct SlFigureKind {
    QString name;             // one name per figure and look
    double reach = 0;         // the figure's farthest point from its origin, in kit units
    bio::BioKitLook look;
    bio::BioKitFigure figure;
    // The turns the figure is drawn at: `turnSteps` steps over [turnFrom, turnFrom + turnSpan]
    // (radians), a turn drawn at its nearest step; none, each turn smoothed from one image.
    double turnFrom = 0, turnSpan = 0;
    int turnSteps = 0;
};

// Draws `kind` with its origin at `at`, turned by `angle` radians, at `scale`, at an opacity.
void slPlaceFigure(QPainter& p, const SlFigureKind& kind, QPointF at, double angle, double scale,
                   double opacity = 1);

// Images made so far (for tests).
int slFigureImagesMade();

}  // namespace zirvel::selection
