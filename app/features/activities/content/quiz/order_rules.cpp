#include "app/features/activities/content/quiz/order_rules.h"

#include "platform/app/random.h"

namespace zirvel {

std::vector<OrderItem> orderStartingOrder(const std::vector<OrderItem>& items, bool inExam,
                                          platform::app::RandomSource& random)
{
    std::vector<OrderItem> order = items;
    if (order.size() <= 1)
        return order;
    for (int i = 0; i < 8 && orderIsSorted(order, items); ++i)
        random.shuffle(order);
    if (orderIsSorted(order, items)) {
        std::rotate(order.rbegin(), order.rbegin() + 1, order.rend());
    }
    if (inExam) {
        for (int i = 0; i < 20 && orderInPlaceCount(order, items) > 0; ++i)
            random.shuffle(order);
        if (orderInPlaceCount(order, items) > 0) {
            order = items;
            std::rotate(order.rbegin(), order.rbegin() + 1, order.rend());
        }
    }
    return order;
}

void orderMove(std::vector<OrderItem>& order, int oldIndex, int newIndex)
{
    const int n = int(order.size());
    if (oldIndex < 0 || oldIndex >= n)
        return;
    if (oldIndex < newIndex)
        --newIndex;
    newIndex = std::clamp(newIndex, 0, n - 1);
    OrderItem item = order[size_t(oldIndex)];
    order.erase(order.begin() + oldIndex);
    order.insert(order.begin() + newIndex, item);
}

int orderInPlaceCount(const std::vector<OrderItem>& order, const std::vector<OrderItem>& items)
{
    int n = 0;
    for (size_t i = 0; i < order.size() && i < items.size(); ++i)
        n += order[i].id == items[i].id;
    return n;
}

bool orderIsSorted(const std::vector<OrderItem>& order, const std::vector<OrderItem>& items)
{
    return order.size() == items.size() && orderInPlaceCount(order, items) == int(items.size());
}

quint32 orderBadgeColor(int index)
{
    static constexpr quint32 colours[] = {0xFF4F9E53, 0xFF3D84C6, 0xFFE97A2B,
                                          0xFFE95A8F, 0xFF8E5CD4, 0xFF0D9D88};
    return colours[((index % 6) + 6) % 6];
}

bool orderRoomy(double areaHeight)
{
    return areaHeight >= 480;
}

}  // namespace zirvel
