#pragma once
// Human organs for the body simulators to place inside their outlines, in the figure kit's form
// (see bio_kit_defs.h). Each is drawn about its own origin; side views face −x.
#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"

#include <vector>

namespace zirvel::bio {

class BkShapes;

void paintBoLiver(QPainter& p, const BioKitLook& look);  // x −101.2 … 108.2, y −72.7 … 58.9
void paintBoPancreas(QPainter& p, const BioKitLook& look);  // x −82.3 … 88.3, y −30.5 … 30.3
void paintBoIntestines(QPainter& p, const BioKitLook& look);  // x −103.5 … 107.5, y −103.3 … 128
void paintBoStomach(QPainter& p, const BioKitLook& look);  // x −76 … 70, y −114 … 66.2
void paintBoKidney(QPainter& p, const BioKitLook& look);   // x −36 … 72, y −55.2 … 102
// Both lungs and the trachea. The lung models' chest draws its bronchial tree between the lungs
// and the trachea, so it calls the three parts itself.
void paintBoLungs(QPainter& p, const BioKitLook& look);
void paintBoTrachea(QPainter& p, const BioKitLook& look);    // x −32 … 38, y −130 … −12
void paintBoLungLeft(QPainter& p, const BioKitLook& look);   // on the +x side
void paintBoLungRight(QPainter& p, const BioKitLook& look);  // on the −x side
void paintBoFemur(QPainter& p, const BioKitLook& look);      // x −37 … 46.3, y −121 … 122
void paintBoBrain(QPainter& p, const BioKitLook& look);      // x −86 … 86, y −65 … 98
void paintBoPituitary(QPainter& p, const BioKitLook& look);  // x −7.1 … 8.2, y −17 … 8
void paintBoHypothalamus(QPainter& p, const BioKitLook& look);  // x −11.1 … 11.6, y −7.2 … 6.8

// The shape lists of this file.
std::vector<const BkShapes*> bkOrgansShapeLists();

}  // namespace zirvel::bio
