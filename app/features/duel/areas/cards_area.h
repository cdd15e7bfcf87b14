#pragma once
// The card battle's play area: the round banner, the arena with both players' slots and the
// comparison sign, and the player's hand of element cards with the property legend and a hint.
#include "app/features/duel/duel_frame_views.h"

#include <QHash>
#include <QRectF>
#include <array>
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
// The smallest size a card draws a word at.
inline constexpr double kCardTextMin = 9.5;
// How a card face `width` wide lays out its four property rows in `height`: each label beside its
// value where all four fit there at one readable size, else each label over its value on one or
// two lines. The labels share one size, never below kCardTextMin; a face whose rows need more
// than `height` (a long language on a small card) takes the room from its symbol band.
struct CardStatRows {
    bool stacked = false;
    double labelSize = 10;
    double valueSize = 14;
    std::array<int, 4> labelLines{1, 1, 1, 1};
    std::array<double, 4> heights{};
    double height() const { return heights[0] + heights[1] + heights[2] + heights[3]; }
};
CardStatRows cardStatRows(double width, double height);

// `names`: element names by atomic number (empty until the element list has loaded).
DuelLiveView* makeCardsArea(const DuelState& state, std::function<void(int)> onTap,
                            QHash<int, QString> names = {});
QGraphicsWidget* makeCardsArea(const DuelState& state,
                               const std::shared_ptr<DuelController>& controller);
// Where the area last drew the hand card with an atomic number, in the area's coordinates; none
// when it drew no such card (or the widget is no card area).
std::optional<QRectF> cardsHandCardRect(const QGraphicsWidget* area, int number);

}  // namespace zirvel
