#pragma once
// One Petri dish of the culture mode seen from above: moist or cracked dry agar, the fading
// fingerprint, the colonies grown so far and, once sealed, the lid held by two strips of tape.
#include "app/features/simulators/sims/microbe_culture/model/mc_culture.h"

#include <QSizeF>
#include <vector>

class QPainter;

namespace zirvel::microbe {

struct McPlateView {
    std::vector<McColony> colonies;
    bool moist = true;
    bool sealed = false;
    double fingerprint = 0;  // 0..1

    // The screen's picture of dish i now.
    static McPlateView of(const McCulture& culture, int i);
};

// Nothing for a box whose dish radius would be 4 pixels or less.
void paintMcPlate(QPainter& p, QSizeF size, const McPlateView& plate);

// Whether a kept picture of `before` no longer shows `after`: also when colonies only grew, so
// the dishes keep growing on screen between new colonies.
bool mcPlateChanged(const McPlateView& before, const McPlateView& after);

// The dish radius and the kit scale (pixels per kit unit; the agar is 70 units across its radius).
double mcPlateRadiusPx(QSizeF size);
double mcPlateScale(QSizeF size);

}  // namespace zirvel::microbe
