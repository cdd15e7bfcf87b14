#pragma once
// The small live card of a running match: the two players, the live score and the time left.
// It stands in the waiting room's next-opponent panel and in the big view's featured list.
#include "app/data/models/tour_live.h"
#include "app/data/models/tournament.h"

#include <QGraphicsWidget>
#include <functional>
#include <optional>

namespace zirvel {

// The score line "a : b", only when both players' scores are in the snapshot.
QString tourMiniScore(const TourMatch& match, const TourLiveSnap* snap);

// Keyed "tour-live-mini-<idx>"; tappable only with `onTap`. `large`: bigger names and score, a
// thinner outline and no shadow, for use inside another card.
QGraphicsWidget* makeTourLiveMiniCard(const TourMatch& match, std::optional<TourLiveSnap> snap,
                                      std::function<void()> onTap, quint32 color, bool large,
                                      double height);

}  // namespace zirvel
