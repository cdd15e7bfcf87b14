#include "app/features/simulators/sims/selection/view/sl_dish_painter.h"

#include <algorithm>

namespace zirvel::selection {

double slRodLength(QSizeF size)
{
    const double k = std::min(size.width(), size.height()) / 2 / 80;
    return std::clamp(73 * k * 0.11, 6.0, 16.0);
}

SlDishPainter::SlDishPainter(const SlDish& dish) : m_dish(dish) {}

void SlDishPainter::paint(QPainter&, QSizeF) const {}

}  // namespace zirvel::selection
