#pragma once
// Valence electrons as dots around a symbol: dealt top, right, bottom, left, one each first and
// then a second on each side in the same order. The passport's picture and the ion game's atom
// both deal them this way.
#include "app/features/simulators/sims/common/model/lewis_rule.h"

#include <QColor>
#include <QFont>
#include <QRectF>
#include <array>

class QPainter;

namespace zirvel {

// The dots on each side (top, right, bottom, left) of n electrons, n held to 0..8.
std::array<int, 4> lewisSideCounts(int n);

struct LewisDotLook {
    QFont font;
    QColor symbolColor;
    QColor dotColor;
    double dotRadius = 3.4;
    double pairHalfGap = 4.5;  // a pair sits this far either side of the side's axis
    // The distance of the dots from the centre; none: half the symbol's larger side plus 13.
    double distance = -1;
};

// The symbol centred in the box with n electrons around it.
void paintLewisDots(QPainter& p, const QRectF& box, const QString& symbol, int n,
                    const LewisDotLook& look);

}  // namespace zirvel
