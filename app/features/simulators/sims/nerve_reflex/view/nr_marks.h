#pragma once
// The marks the nerve reflex pictures share: dots, the red cross of a cut, the glowing impulse,
// a nerve leg that is faint, lit up to its progress and pulsed at its head, and the round inset
// of the eye whose pupil narrows.
#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"
#include "app/features/simulators/sims/nerve_reflex/model/nr_geom.h"

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <vector>

class QPainter;

namespace zirvel::nerve_reflex {

QPainterPath nrPoly(const NrLine& points);
void nrDot(QPainter& p, QPointF centre, QRgb colour, double r, double edge = 0,
           QRgb edgeColour = 0xFF2A1F1D);
void nrCross(QPainter& p, QPointF centre, double half, double width);
void nrPulse(QPainter& p, QPointF centre, double r, double alpha = 1);
struct NrLegStyle {
    QRgb colour;
    bool dashed = false;
    double width = 2;
    std::vector<double> dash{3.2, 2.6};
    double pulseR = 2.6;
};
// A leg is drawn in two layers: faint along its whole length (still through a run, so it can be
// kept as an image) and, over all the faint legs, lit up to its progress with the pulse at its head.
void nrNerveLegIdle(QPainter& p, const NrLine& points, const NrLegStyle& style);
void nrNerveLegLit(QPainter& p, const NrLine& points, const NrLegStyle& style, double progress);
// What the faint leg covers.
QRectF nrLegBounds(const NrLine& points, const NrLegStyle& style);
// The front of the eye in a circle of radius r; constrict 0 to 1 narrows the pupil by up to 45 %.
void nrIrisInset(QPainter& p, QPointF centre, const QString& key, double r, double scale, double constrict,
                 double ink = 2.4);

}  // namespace zirvel::nerve_reflex
