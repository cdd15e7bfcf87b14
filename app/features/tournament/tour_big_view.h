#pragma once
// A big running duel tournament's body in place of the bracket: one line per stage with its
// progress and the user's state, and the live matches worth watching.
#include "app/data/models/tour_live.h"
#include "app/data/models/tournament.h"

#include <QGraphicsWidget>
#include <QMap>
#include <functional>
#include <optional>

namespace zirvel {

QGraphicsWidget* makeTourBigRunningView(const Tournament& t, const std::optional<QString>& myId,
                                        const QMap<int, TourLiveSnap>& live, QSizeF offered,
                                        std::function<void(const TourMatch&)> onOpen,
                                        std::function<void(int)> onRound);

}  // namespace zirvel
