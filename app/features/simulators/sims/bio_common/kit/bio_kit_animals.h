#pragma once
// Animal figures. Standing animals have the middle of their feet on the origin, face to the left
// and rise into negative y; mirror them through bioKitPlace to face right.
#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"

#include <vector>

namespace zirvel::bio {

class BkShapes;

struct BaSheepColours {
    QRgb coat = 0xFFF2EEE6;  // fleece, legs and tail
    QRgb head = 0xFF5A4237;  // face and ear
};

// The sheep: x −89 … 75.5, y −115.4 … 8 with its shadow. A callable object, so that it is also a
// figure value drawing in the default colours: paintBaSheep(p, look, {.coat = 0xFF3A302B}).
struct PaintBaSheep {
    void operator()(QPainter& p, const BioKitLook& look, BaSheepColours colours = {}) const;
};
inline constexpr PaintBaSheep paintBaSheep{};

// The shape lists of this file.
std::vector<const BkShapes*> baShapeLists();

}  // namespace zirvel::bio
