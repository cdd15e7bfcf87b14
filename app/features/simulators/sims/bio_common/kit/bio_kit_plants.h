#pragma once
// Plants, fungi, sky pieces and the scenery strips.
//
// A plant stands on its origin with its ground shadow centred there. A strip spans x 0 … 600 and
// y −200 … 0 and repeats every 600 units: every layer line has the same height at x 0 and 600 and
// large patches crossing a side are repeated on the other, so copies side by side join without a
// step. Strips are clipped to bsClip and drawn through the picture cache under their keys
// ("bs-soil", "bs-steppe", "bs-steppe-winter", "bs-strata", "bs-strata-coal"), recorded once per
// look.
#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"

#include <vector>

namespace zirvel::bio {

class BkShapes;

void paintBpLarch(QPainter& p, const BioKitLook& look);
void paintBpMushroom(QPainter& p, const BioKitLook& look);
void paintBpLitter(QPainter& p, const BioKitLook& look);
void paintBpStipa(QPainter& p, const BioKitLook& look);
void paintBpArtemisia(QPainter& p, const BioKitLook& look);
void paintBpArtemisiaGrazed(QPainter& p, const BioKitLook& look);
void paintBpWheatgrass(QPainter& p, const BioKitLook& look);
void paintBpSedge(QPainter& p, const BioKitLook& look);
// Centred on the origin; neither has an ink outline, so a look's ink leaves them as they are.
void paintBsSun(QPainter& p, const BioKitLook& look);
void paintBsCloud(QPainter& p, const BioKitLook& look);

void paintBsSoil(QPainter& p, const BioKitLook& look);
void paintBsSteppe(QPainter& p, const BioKitLook& look);
void paintBsSteppeWinter(QPainter& p, const BioKitLook& look);
void paintBsStrata(QPainter& p, const BioKitLook& look);
void paintBsStrataCoal(QPainter& p, const BioKitLook& look);
// The steppe after grazing, drawn like the strips under the key "bs-steppe-grazed"; a simulator
// fades it in over the plain steppe with a faded look, each alpha in hundredths its own picture.
void paintBsSteppeGrazed(QPainter& p, const BioKitLook& look);

// The four-o'clock plant, (−102.5, −181)–(92.6, 0); the flower colour fills only the tubes and
// the corollas. Its four open throats are centred at bpMirabilisThroats().
void paintBpMirabilis(QPainter& p, const BioKitLook& look, QRgb flower);
const std::vector<QPointF>& bpMirabilisThroats();
// A fibrous root system hanging from the root collar at the origin to a depth of 97.
void paintBsRoots(QPainter& p, const BioKitLook& look);
// A spiky pollen grain of radius 20.3 (20.6 to the spikes straight up and down).
void paintBpPollen(QPainter& p, const BioKitLook& look);
// A flower cut lengthwise, its 22 shapes in a fixed order that callers recolour by index; origin
// on the axis at the top of the ovary's cavity; the style runs along x 0 from y −78 to −6, the
// ovules sit at (0, 13) and (0, 29) with micropyles at about (8.6, 11.6) and (8.6, 27.6), and a
// pollen tube along bpPollenTube() runs inside the style from the stigma to the upper micropyle.
void paintBpFlowerSection(QPainter& p, const BioKitLook& look);
// Its shapes, for those recolourings: 0 stalk, 1 sepals, 2 sepal veins, 3 petals, 4 inner petal
// shading, 5 petal highlights, 6 receptacle, 7 filaments, 8 anthers, 9 anther lines, 10 nectaries,
// 11 nectar drops, 12 style, 13 its dashed centre line, 14 ovary wall, 15 ovary cavity, 16 ovule
// stalks, 17 both ovules, 18 both embryo sacs, 19 micropyle marks, 20 stigma, 21 papillae.
const BkShapes& bpFlowerSectionParts();
// The tube as two contours: down the style to the top of the ovary, then on to the micropyle.
const QPainterPath& bpPollenTube();

// Grazing scene pieces: a weedy herb and a feather-grass tussock bitten down, both standing on
// their origin with a ground shadow.
void paintBpWeed(QPainter& p, const BioKitLook& look);
void paintBpStipaGrazed(QPainter& p, const BioKitLook& look);
// A pondweed shoot, its cut end at the origin and the tip up to y −137; drawn through the picture
// cache under "bp-elodea".
void paintBpElodea(QPainter& p, const BioKitLook& look);
// A cut leafy shoot and a single leaf on its petiole, both with the cut or petiole base at the
// origin.
constexpr QRgb kBpLeaf = 0xFF4F9E53;
void paintBpShoot(QPainter& p, const BioKitLook& look);
void paintBpLeaf(QPainter& p, const BioKitLook& look, QRgb leaf = kBpLeaf);
// That leaf's blade outline: tip at (0, −140), base at (0, −30).
const QPainterPath& bpLeafBlade();
// Seed-dispersal trees and a sprig: pine and birch stand on the origin with a ground shadow; the
// buckthorn twig runs from (−100, 56) to (96, −60) through the origin.
void paintBpPine(QPainter& p, const BioKitLook& look);
void paintBpBuckthorn(QPainter& p, const BioKitLook& look);
void paintBpBirch(QPainter& p, const BioKitLook& look);

// One period of a strip, (0, −200)–(600, 0).
const QPainterPath& bsClip();

// The shape lists of the plants and of the strips.
std::vector<const BkShapes*> bkPlantsShapeLists();
std::vector<const BkShapes*> bkSceneryShapeLists();

}  // namespace zirvel::bio
