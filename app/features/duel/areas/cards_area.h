#pragma once
// The card battle's play area: the round banner, the arena with both players' slots and the
// comparison sign, and the player's hand of element cards with the property legend and a hint.
#include "app/features/duel/duel_frame_views.h"

#include <QHash>
#include <QRectF>
#include <functional>
#include <memory>
#include <optional>

namespace zirvel {

class DuelController;
struct CardsExt;

// The player may pick: an open round, nothing played yet and no pick on its way.
bool cardsCanPick(const CardsExt& ext);
// The hint under the hand as a source text.
QString cardsHint(const CardsExt& ext);
// The one size the four property labels of a card are drawn at: the largest up to `base` at
// which each fits `width` (so a short label is no larger than the others).
double cardStatLabelSize(double width, double base);

// `names`: element names by atomic number (empty until the element list has loaded).
DuelLiveView* makeCardsArea(const DuelState& state, std::function<void(int)> onTap,
                            QHash<int, QString> names = {});
QGraphicsWidget* makeCardsArea(const DuelState& state,
                               const std::shared_ptr<DuelController>& controller);
// Where the area last drew the hand card with an atomic number, in the area's coordinates; none
// when it drew no such card (or the widget is no card area).
std::optional<QRectF> cardsHandCardRect(const QGraphicsWidget* area, int number);

}  // namespace zirvel
