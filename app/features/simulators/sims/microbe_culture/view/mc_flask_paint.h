#pragma once
// The broth flask of the curve mode standing on the bench, clouding and filling with drifting
// bacteria as the culture grows.
#include <QSizeF>

class QPainter;

namespace zirvel::microbe {

struct McFlaskView {
    double turbidity = 0;  // 0..1 (drawn clamped)
    double time = 0;       // animation seconds
};

inline constexpr int kMcFlaskDots = 46;
// The drifting dots a turbidity shows: none in clear broth, all 46 when fully cloudy.
int mcFlaskDots(double turbidity);

// Nothing in a box 8 pixels wide or less, or 88 high or less.
void paintMcFlask(QPainter& p, QSizeF size, const McFlaskView& flask);

}  // namespace zirvel::microbe
