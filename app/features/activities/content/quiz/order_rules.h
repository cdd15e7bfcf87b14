#pragma once
// The rules of the ordering game without its rows: the starting order, moves, the check and the
// colours and places that belong to positions.
#include "app/features/activities/content/content_readers.h"

#include <vector>

namespace platform::app {
class RandomSource;
}

namespace zirvel {

using content::OrderItem;

// Never the solved order; inside an exam no item starts in its own place.
std::vector<OrderItem> orderStartingOrder(const std::vector<OrderItem>& items, bool inExam,
                                          platform::app::RandomSource& random);
// `newIndex` counts the rows before the moved one is taken out.
void orderMove(std::vector<OrderItem>& order, int oldIndex, int newIndex);
int orderInPlaceCount(const std::vector<OrderItem>& order, const std::vector<OrderItem>& items);
bool orderIsSorted(const std::vector<OrderItem>& order, const std::vector<OrderItem>& items);
// The badge colour of a position; the six colours repeat.
quint32 orderBadgeColor(int index);
// The list area is roomy from 480 high.
bool orderRoomy(double areaHeight);

}  // namespace zirvel
