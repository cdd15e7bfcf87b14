#pragma once
// The draw of a running tournament: the knock-out bracket of a duel tournament (columns of match
// cards joined by connector lines) and the stages of a dice-race tournament (group cards, then
// the final lobby). Only live matches react to a tap.
#include "app/data/models/tour_live.h"
#include "app/data/models/tournament.h"

#include <QGraphicsWidget>
#include <QMap>
#include <functional>
#include <optional>

namespace zirvel {

using TourOpenMatch = std::function<void(const TourMatch&)>;

// Laid out for the offered height; a tournament without rounds gives an empty box.
QGraphicsWidget* makeDuelBracketView(const Tournament& t, const std::optional<QString>& userId,
                                     const QMap<int, TourLiveSnap>& live, double offeredHeight,
                                     TourOpenMatch onOpen);
QGraphicsWidget* makeRaceBracketView(const Tournament& t, const std::optional<QString>& userId,
                                     double offeredWidth, TourOpenMatch onOpen);

}  // namespace zirvel
