#pragma once
// Tissues and organs the body simulators show in section or close up, in the figure kit's form
// (see bio_kit_defs.h): a block of skin with its hairs and capillary loop, the heart, thyroid and
// adrenal glands, the bronchial tree, a section of the spinal cord and a chicken bone with the
// clips of its break. Frames (left, top)–(right, bottom) leave out stroke widths.
#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"

#include <vector>

namespace zirvel::bio {

class BkShapes;

// The skin block: front face x −110 … 110, y −80 (the skin surface) … 100, with its top face back
// to y −96 and its right side face out to x 126. Its 199 steps are meant to be drawn through the
// picture cache. The hairs and the capillary loop are drawn over it in the same frame.
void paintBoSkinBlock(QPainter& p, const BioKitLook& look);
void paintBoSkinHairFlat(QPainter& p, const BioKitLook& look);
void paintBoSkinHairUp(QPainter& p, const BioKitLook& look);
void paintBoSkinCapNarrow(QPainter& p, const BioKitLook& look);
void paintBoSkinCapWide(QPainter& p, const BioKitLook& look);
// The fat layer's outline, which the block clips its fat cells to.
const QPainterPath& boSkinFatClip();

void paintBoHeart(QPainter& p, const BioKitLook& look);        // (−70, −129.8)–(69.8, 68.5)
void paintBoThyroid(QPainter& p, const BioKitLook& look);      // (−28.9, −22.6)–(28.9, 16.3)
void paintBoAdrenal(QPainter& p, const BioKitLook& look);      // (−22, −22.3)–(22, 2)
void paintBoBronchi(QPainter& p, const BioKitLook& look);      // (−96, −76)–(98, 62)
void paintBoCordSection(QPainter& p, const BioKitLook& look);  // (−132.6, −44.7)–(132.6, 44)

// A long bone, (−20.363, −81.1343)–(24.2219, 78.2516), in the colour its treatment gives it.
void paintBoChickenBone(QPainter& p, const BioKitLook& look, QRgb bone);
// The bone's outline, and the two halves of the plane it breaks into along one zigzag.
const QPainterPath& boCboneClip();
const QPainterPath& boCboneTopClip();
const QPainterPath& boCboneBotClip();

// The shape lists of this file.
std::vector<const BkShapes*> bkTissuesShapeLists();

}  // namespace zirvel::bio
