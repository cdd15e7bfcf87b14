#pragma once
// The Petri dish of the disc mode: the agar, the bacterial lawn fading in as it grows, the clear
// zones round the antibiotic discs, the five slots (dashed rings or paper discs with their
// letters), the lid once incubation began and a ruler across the zone measured last.
#include "app/features/simulators/sims/microbe_culture/model/mc_discs.h"

#include <QSizeF>
#include <QString>
#include <optional>

class QPainter;

namespace zirvel::microbe {

struct McDiscPlateView {
    std::array<std::optional<McDisc>, kMcDiscCount> slots{};
    double lawn = 0;  // 0..1
    std::set<int> measured;
    std::optional<int> highlight;
    bool lid = false;

    static McDiscPlateView of(const McDiscLab& lab);
};

// The letter printed on a paper disc, translated with the disc's name.
QString mcDiscLetter(McDisc disc);

// Nothing for a box whose dish radius would be 6 pixels or less.
void paintMcDiscPlate(QPainter& p, QSizeF size, const McDiscPlateView& plate);

}  // namespace zirvel::microbe
