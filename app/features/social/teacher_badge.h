#pragma once
// The teacher's mark beside a name: a purple pill reading "БАГШ".
#include <QGraphicsWidget>

namespace zirvel {

// `size` is the text's size: 9 beside a name (a message's, a member tile's), 10 on a profile.
QGraphicsWidget* teacherBadge(double size = 9);

}  // namespace zirvel
