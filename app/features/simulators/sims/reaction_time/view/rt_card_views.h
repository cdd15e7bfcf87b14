#pragma once
// The reaction-time lab's data card (the tries in a small table whose rows strike on a tap, and
// the time chart under them) and its distance-time table card. Both are built afresh from the lab
// on every layout and keep nothing of their own.
#include <QString>

class QGraphicsWidget;

namespace zirvel::reaction_time {

class RtController;

QGraphicsWidget* rtDataCard(RtController& lab, bool compact);
QGraphicsWidget* rtTableCard(const RtController& lab, bool compact);

}  // namespace zirvel::reaction_time
