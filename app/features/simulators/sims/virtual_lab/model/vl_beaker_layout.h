#pragma once
// Where the beaker bench's drawing puts things: the beaker and its liquid, the lumps of metal,
// the height of a settling precipitate, the droplets of a splash, and the cached steel paints.
#include "app/features/simulators/sims/common/model/lab_glass.h"

#include <QBrush>
#include <QRectF>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace zirvel::vl {

struct VlBeakerLayout {
    QRectF beaker;  // the glass's rect
    std::shared_ptr<const LabGlass> glass;
    double fill = 0;    // 0..1 of the beaker, 350 mL full
    double levelY = 0;  // where the raw level would be
    double floorY = 0;
    double surfaceY = 0;   // never closer than 1 to the floor
    QRectF liquid;         // the body below the front edge of the surface
    double pieceSize = 0;  // of a reacting metal
    bool wet() const { return fill > 0; }
};
VlBeakerLayout vlBeakerLayout(QSizeF canvas, double volumeMl);

// How many lumps undissolved metal shows: its amount in mol rounded, 1..3.
int vlMetalPieceCount(double mol);

// A first precipitate grows from a quarter of its height over the first 4 s of its step.
double vlSedimentHeight(double beakerHeight, double progress, bool grows);

struct VlSplashDrop {
    QPointF offset;  // from the splash centre
    double size;
};
// Nothing up to vigor 2; five droplets below vigor 4, nine from it.
std::vector<VlSplashDrop> vlSplashDrops(int vigor, double phase, double size);

// A left-to-right steel gradient for a rect, kept for the four latest rects.
QBrush vlSteelFor(const QRectF& rect);
int vlSteelCacheSize();
bool vlSteelCached(const QRectF& rect);

// The beaker's six scale marks (50…300 mL; 50, 150 and 250 major and numbered).
struct VlMark {
    double y;
    double x0, x1;  // the line
    quint32 color;  // contrast colour below the surface, ink above
    bool major;
    QRectF numeral;  // empty when the mark has none
};
struct VlMarks {
    std::vector<VlMark> marks;  // none below a glass 60 wide
    bool numerals = false;      // shown only when they fit
    double numeralSize = 0;
    double stroke = 0;
};
VlMarks vlMarks(const QRectF& glassRect, std::optional<quint32> liquid,
                std::optional<double> surfaceY);

}  // namespace zirvel::vl
