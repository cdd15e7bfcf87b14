#pragma once
// Small kit figures drawn many times a frame at one size but each at its own angle (the moths on
// the trunk, the rods in the dish): one image per kind and size in device pixels, drawn turned
// and smoothed, instead of the figure's shapes each time. Where the painter does not write pixels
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
};

// Draws `kind` with its origin at `at`, turned by `angle` radians, at `scale`, at an opacity.
void slPlaceFigure(QPainter& p, const SlFigureKind& kind, QPointF at, double angle, double scale,
                   double opacity = 1);

// Images made so far (for tests).
int slFigureImagesMade();

}  // namespace zirvel::selection
