#pragma once
// Soft things without a blur filter (ground shadows, smoke, glows, soft patches, fuzzy lines),
// and the picture cache through which an expensive figure is recorded once and replayed.
#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"

#include <QString>

namespace zirvel::bio {

// An oval filling rect whose edge fades over about `blur` units, reaching 2 blur widths beyond
// the rectangle; a plain oval for a blur that is not positive.
void bkSoftOval(QPainter& p, const BioKitLook& look, const QRectF& rect, QRgb colour, double blur);

// A fill whose edge is softened over `width` units inside and outside the outline. The insets and
// the outside region are kept for paths that live for the run (the parsed shapes, or those marked
// with bkMarkLasting), built with the first width they are softened with; any other path is
// softened afresh.
void bkSoftFill(QPainter& p, const BioKitLook& look, const QPainterPath& path, QRgb colour,
                double width);

// A stroke of the given width whose sides fade over `soft` units; round caps and joins are always
// added to the style.
void bkSoftStroke(QPainter& p, const BioKitLook& look, const QPainterPath& path, QRgb colour,
                  double width, double soft, int style = bk_style::round);

// Draws figure through the picture cache: recorded once per key and look (ink scales within
// 1/20 and alphas within 1/100 share a picture), the 48 most recently used kept. On a raster
// device the picture is replayed from an image of it in device pixels, made again when the
// painter's transform changes other than by a move of whole device pixels.
void bkCached(QPainter& p, const BioKitLook& look, const QString& key, const BioKitFigure& figure);
// The same, with the image painted by the figure itself rather than replayed from its recording
// (which still gives its bounds and stands in where no image is made). A replayed recording
// clips each of its shapes on its own, where the figure drawn clips what a nested kept figure
// drew as one image: under a smoothed clip the two blend apart along its edge. A figure with
// nested kept figures under a clip (a landscape's soil strip) keeps the look it has drawn in full.
void bkCachedDrawn(QPainter& p, const BioKitLook& look, const QString& key, const BioKitFigure& figure);

// For tests.
std::size_t bkSoftShaderCacheSize();
bool bkSoftShaderCached(QRgb colour, int q);
std::size_t bkPictureCacheSize();
bool bkPictureCached(const QString& key, const BioKitLook& look);
int bkPictureImageRenders();
bool bkSoftFillCached(const QPainterPath& path);

}  // namespace zirvel::bio
