#pragma once
// The marks the nerve reflex pictures share: dots, the red cross of a cut, the glowing impulse,
// labels, a nerve leg that is faint, lit up to its progress and pulsed at its head, and the round inset
// of the eye whose pupil narrows.
#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/nerve_reflex/model/nr_geom.h"

#include <QPainterPath>
#include <QPointF>
#include <QString>
#include <optional>
#include <vector>

class QPainter;

namespace zirvel::nerve_reflex {

QPainterPath nrPoly(const NrLine& points);
void nrDot(QPainter& p, QPointF centre, QRgb colour, double r, double edge = 0,
           QRgb edgeColour = 0xFF2A1F1D);
void nrCross(QPainter& p, QPointF centre, double half, double width);
void nrPulse(QPainter& p, QPointF centre, double r, double alpha = 1);
// `at` moved onto the nearest whole device pixel, so that a kept figure placed there many times a
// frame is one image blitted rather than drawn again at each place between pixels.
QPointF nrOnWholePixel(const QPainter& p, QPointF at);
// A small figure of which many move about a picture, kept on its shelf as an image per key and
// blitted on the nearest whole device pixel to `at`; it paints nothing farther than `reach` from
// its origin. Where the painter does not rasterise it is drawn there as it is.
void nrShelved(QPainter& p, bio::BkImageShelf& shelf, QPointF at, const QString& key, double reach,
               const bio::BioKitFigure& figure);
// nrPulse through a kept image: on the nearest whole device pixel, one image per radius and
// strength, so a lane of many moving impulses blits them instead of drawing their glows.
void nrKeptPulse(QPainter& p, QPointF centre, double r, double alpha = 1);
// Kept impulse images drawn so far (for tests).
int nrKeptPulsesDrawn();
// The soft vertical shine of a cell band or a sheath: white above, a faint shadow below, over the
// box it is drawn in.
const bio::BkGradient& nrGloss();
struct NrLegStyle {
    QRgb colour;
    bool dashed = false;
    double width = 2;
    std::vector<double> dash{3.2, 2.6};
    double pulseR = 2.6;
};
void nrNerveLeg(QPainter& p, const NrLine& points, const NrLegStyle& style, double progress);
// One line of bold translated text centred on `at` (its right edge there with `right`), its left
// edge kept inside 3 … fitWidth − 3 when a width is given.
void nrText(QPainter& p, const QString& source, QPointF at, double size, QRgb colour = 0xFF2A1F1D,
            std::optional<double> fitWidth = std::nullopt, bool right = false);
// The front of the eye in a circle of radius r; constrict 0 to 1 narrows the pupil by up to 45 %.
void nrIrisInset(QPainter& p, QPointF centre, const QString& key, double r, double scale, double constrict,
                 double ink = 2.4);

}  // namespace zirvel::nerve_reflex
