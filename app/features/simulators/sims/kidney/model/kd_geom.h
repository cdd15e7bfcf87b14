#pragma once
// The geometry the kidney painters and the screen share, so what is drawn and what a tap or a
// label finds agree: the fit of the nephron frame to a canvas, the particle sizes, the stretch
// of collecting duct with its water pores, and the dialyser's stage with its particle counts.
#include "app/features/simulators/sims/kidney/model/kd_parts.h"
#include "app/features/simulators/sims/kidney/model/kd_water.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <optional>

namespace zirvel::kidney {

// The nephron frame's box (1.3 × 1.0 units) centred on a canvas, at least 6 px from each edge.
// A canvas of 12 px or less leaves no room: the scale is not positive, nothing is drawn and no
// part is found.
struct KdFit {
    static constexpr double kFrameWidth = 1.3;
    static constexpr double kMargin = 6;

    double scale = 0;  // pixels per frame unit
    QPointF origin;    // the canvas place of frame point (0, 0)

    static KdFit of(QSizeF size);
    bool drawable() const { return scale > 0; }
    QPointF to(KdPt p) const { return {p.x * scale + origin.x(), p.y * scale + origin.y()}; }
    // The frame point under a canvas point; none without a positive scale.
    std::optional<KdPt> from(QPointF o) const;
    // The part under a canvas point.
    std::optional<KdPart> partAt(QPointF o) const;
};

// The way still ahead of a particle: its place, the rest of its leg and every later leg; one
// point at the very end of its route.
KdPoly kdRouteAhead(const KdParticle& particle);

// A particle's size in frame units (its glyph radius is this × max(scale, 1) pixels).
double kdParticleSize(KdKind kind);
// A glyph's outline in pixels at radius r: 0.6 (water, urea) or 0.8 px, and 0.28·r on large glyphs.
double kdGlyphOutline(KdKind kind, double radius);
// The follow rings lie this far outside the glyph, in pixels, whatever its radius.
inline constexpr double kKdInnerRing = 5;
inline constexpr double kKdOuterRing = 8.5;

// A short stretch of the collecting duct seen from the side.
struct KdDuctGeom {
    static constexpr int kRows = 6;
    static constexpr double kLeastArrowGap = 9;

    explicit KdDuctGeom(QSizeF s);
    QSizeF size;
    QRectF lumen;      // the urine channel
    double cellWidth;  // one wall cell
    // The tissue beside the wall, outside the cells.
    double tissueGap() const;
    // Open pores get arrows only where the tissue has room for them (a duct of 47.4 px or more).
    bool showsArrows() const { return tissueGap() >= kLeastArrowGap; }
    double rowY(int row) const;
};
// The water pores ADH opens: round(6·adh), halves up, within 0 to 6.
int kdOpenPores(double adh);

// The dialysis stage: the whole dialyser in a band at the top and the magnified housing with one
// fibre below it; on a small stage the housing alone.
struct KdDialyserLayout {
    std::optional<QRectF> figure;
    QRectF housing;
    QRectF fibre;

    static KdDialyserLayout of(QSizeF size);
    // The dialyser figure's scale and the canvas place of its origin (0 and none without a band).
    double housingScale() const;
    std::optional<QPointF> housingOrigin() const;
};
// The particles' radius on a stage of this height.
double kdDialyserParticleRadius(double height, const KdDialyserLayout& layout);

// How many particles of each kind the stage shows in the blood and in the solution.
struct KdDialyserCounts {
    int bloodUrea = 0;
    int bloodGlucose = 0;
    int bloodProtein = 3;
    int bloodCells = 3;
    int solutionUrea = 0;
    int solutionGlucose = 0;
};
KdDialyserCounts kdDialyserCounts(const KdDialysis& dialysis);

}  // namespace zirvel::kidney
