#pragma once
// Six fossils as they lie in a rock face: a stromatolite mound, a fish, Tiktaalik, Archaeopteryx,
// a Protoceratops skull beside its nest and an Eohippus skeleton. Each is drawn in a frame of
// 240 × 100 units (origin top left, y down) in pale bone with rock-ink outlines. A fossil is
// painted in two passes: the shadow pass leaves soft marks only under bone-coloured areas and
// strokes 5 units wide or more; the normal pass draws the fossil itself.
#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"

#include <vector>

namespace zirvel::bio {

class BkShapes;

inline constexpr int kBfFossilCount = 6;
inline constexpr QRgb kBfBone = 0xFFF2EBCE;
inline constexpr QRgb kBfRock = 0xFF4A4038;
inline constexpr QRgb kBfShadow = 0x4D2A1F1D;
inline constexpr double kBfShadowBlur = 5.4;

// In age order: stromatolite, fish, Tiktaalik, Archaeopteryx, Protoceratops, Eohippus.
const BkShapes& bfFossilShapes(int index);
// One pass of fossil `index` in frame units.
void paintBfFossil(QPainter& p, const BioKitLook& look, int index, bool shadow);

std::vector<const BkShapes*> bkFossilShapeLists();

}  // namespace zirvel::bio
