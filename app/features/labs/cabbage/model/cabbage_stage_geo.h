#pragma once
// Where the red-cabbage lab's juice and mix drawings stand on the stage card, and the timings
// and tables the drawings move by. The drawings are laid out in a design space of 480 × 272
// units whose bottom centre (240, 272) stands on the stage floor; `u` pixels a unit, at least
// 0.4, and the centre line at `cx`, pushed right of the information chip in the stage's top-left
// corner when the drawing reaches into the chip's row.
#include <QPointF>
#include <QSizeF>

#include <array>
#include <optional>

namespace zirvel::labs::cabbage {

struct CabbageStageGeo {
    // The design's x range that must stay on screen, its highest y in use, and the leftmost x
    // that must clear the chip when the drawing reaches into the chip's row.
    struct Bounds {
        double chip, left, right, top;
    };
    CabbageStageGeo(QSizeF size, Bounds bounds);
    static CabbageStageGeo juice(QSizeF size) { return {size, {176, 124, 356, 24}}; }
    static CabbageStageGeo mix(QSizeF size) { return {size, {232, 184, 338, 0}}; }

    static constexpr double kMinUnit = 0.4;
    static constexpr double kChipRight = 206;  // px: the chip's row ends there …
    static constexpr double kChipBottom = 66;  // … and here

    QSizeF size;
    double floorH, floorTop, base, u, cx;

    // A design point in stage pixels.
    QPointF toStage(QPointF design) const;
};

// A stroke meant `w` design units wide at scale `s` never shows thinner than 0.75·w pixels.
double cabbageStrokeWidth(double w, double s);
// The mix's surface: 176 − 0.8 units per ml of lemon juice, stopping at 150.
double cabbageSurface(double lemonMl);
// A there-and-back bump over 0 … 1: ease-in-out up to the middle, back down after.
double cabbageThere(double x);

// One rising bubble of the fizzing mix: x, depth below the surface and radius in design units,
// its period and phase in seconds.
struct CabbageBubble {
    double x, depth, radius, period, phase;
};
const std::array<CabbageBubble, 14>& cabbagePlume();

// A landed drop's timeline, t seconds since the drop was let go: it falls for 0.36 s, its splash
// runs from 0.34 to 0.84 s, the colour disc it brings grows from 0.33 to 1.28 s and the disc's
// white ring has faded by 1.43 s.
struct CabbageDropFall {
    double opacity;
    double lift;  // how far the tip still stands above its target, design units
};
std::optional<CabbageDropFall> cabbageDropFall(double t);
struct CabbageSplash {
    double a;      // 0 … 1, eased out
    double grown;  // 0.3 … 2: the ring's size factor
};
std::optional<CabbageSplash> cabbageSplash(double t);
// The colour disc's share of its radius (0 before 0.33 s, then up to 1).
double cabbageBloomDisc(double t);
// The white ring's growth k (0 … 1) while it shows.
std::optional<double> cabbageBloomRing(double t);

}  // namespace zirvel::labs::cabbage
