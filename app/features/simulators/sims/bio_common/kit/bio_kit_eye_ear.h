#pragma once
// The eye and the ear of the senses and the nerve and hormone simulators, in the figure kit's
// form (see bio_kit_defs.h). The front view of the eye is five layers its callers stack about one
// opening: the back, then (clipped to boEyeOpenClip and moved to the iris centre (2, −6)) the iris,
// the pupil scaled about its centre and the unscaled glint, then the lids.
#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"

#include <vector>

namespace zirvel::bio {

class BkShapes;

void paintBoEyeFrontBack(QPainter& p, const BioKitLook& look);  // (−112, −78)–(114, 64)
void paintBoEyeFrontLids(QPainter& p, const BioKitLook& look);  // (−84, −54.4)–(86, 41.9)
void paintBoEyeIris(QPainter& p, const BioKitLook& look, QRgb iris);  // radius 34
void paintBoEyePupil(QPainter& p, const BioKitLook& look);            // radius 12
void paintBoEyeGlint(QPainter& p, const BioKitLook& look);
// The eye's opening, which is also the white of the back and the outline of the lids.
const QPainterPath& boEyeOpenClip();

// A side section of the eyeball, cornea to the left, (−104, −88)–(149.5, 88), and the thin lens
// drawn over it.
void paintBoEyeSection(QPainter& p, const BioKitLook& look);
void paintBoEyeLensThin(QPainter& p, const BioKitLook& look);
// The eyeball from the iris plane backwards, where the section shows its choroid and retina.
const QPainterPath& boEyePostClip();

// A section of the ear, (−126.1, −90.5)–(134.4, 91.1), origin in the ear canal 14 left of the
// eardrum: eardrum (14, 8), oval window (61, −2), cochlea (90, 24), end of the nerve (132, −16).
void paintBoEarSection(QPainter& p, const BioKitLook& look);
// The ossicles in the ear section's frame, enlarged 1.27 times about (32, −6).
void paintBoOssicles(QPainter& p, const BioKitLook& look);

// The shape lists of this file.
std::vector<const BkShapes*> bkEyeEarShapeLists();

}  // namespace zirvel::bio
