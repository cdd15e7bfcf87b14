#pragma once
// The reaction-time lab's data card (the tries in a small table whose rows strike on a tap, and
// the time chart under them) and its distance-time table card. Both are built afresh from the lab
// on every layout and keep nothing of their own.
#include <QString>
#include <functional>

class QGraphicsWidget;

namespace zirvel::reaction_time {

class RtController;

QGraphicsWidget* rtDataCard(RtController& lab, bool compact);
// `wrap`, when given, holds the card's content (the compact screen's scroll); the table then keeps
// its own height instead of taking what the texts leave.
QGraphicsWidget* rtTableCard(const RtController& lab, bool compact,
                             const std::function<QGraphicsWidget*(QGraphicsWidget*)>& wrap = {});

}  // namespace zirvel::reaction_time
