#pragma once
// Parametric lab pieces whose size comes from the scene, in the kit's style (ink edge, body
// colour, shade, white shine): the bench top, tubes along any path, and liquid in a vessel.
#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"

#include <optional>

namespace zirvel::bio {

constexpr QRgb kBkBenchTop = 0xFFEBD9BE;
constexpr QRgb kBkBenchLight = 0x80FFFFFF;
constexpr QRgb kBkShineWhite = 0x6BFFFFFF;  // white at 0.42

// The bench top seen from the front; the apparatus stands on its top edge.
void bkBench(QPainter& p, const BioKitLook& look, const QRectF& rect, double bottomRadius = 0);

// `edge` is the outline on each side, by default 2.4 × the look's ink scale.
void bkTube(QPainter& p, const BioKitLook& look, const QPainterPath& path, QRgb colour,
            double width, std::optional<double> edge = std::nullopt, bool shade = true,
            bool shine = true);
// A soft dark band down and to the right of the centre line.
void bkTubeShade(QPainter& p, const BioKitLook& look, const QPainterPath& path, double width);

// Liquid standing from its surface line `top` down to `bottom`; callers clip it to the vessel.
void bkLiquid(QPainter& p, const BioKitLook& look, QRgb colour, double left, double right,
              double top, double bottom, double bodyOpacity = 0.9, double ry = 2.6,
              bool surface = true);
// The surface ellipse seen slightly from above.
void bkLiquidSurface(QPainter& p, const BioKitLook& look, QRgb colour, double cx, double cy,
                     double rx, double ry = 2.6);

}  // namespace zirvel::bio
