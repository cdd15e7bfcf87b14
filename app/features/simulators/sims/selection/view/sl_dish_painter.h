#pragma once
// One patient's Petri dish: the agar, tinted yellow on a drug day, and every bacterium as a rod,
// blue for susceptible and red for resistant ones (drawn last, so they lie on top).
#include "app/features/simulators/sims/selection/model/sl_models.h"
#include "platform/ui/paint/painter_view.h"

namespace zirvel::selection {

// The rod's drawn length in pixels for a dish box of `size`: 6 to 16.
double slRodLength(QSizeF size);

// Reads the dish when it paints (a repaint on the frame counter shows the day as it is); the
// dish must outlive the painter's view.
class SlDishPainter final : public platform::ui::Painter {
public:
    explicit SlDishPainter(const SlDish& dish);
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return true; }

    const SlDish& dish() const { return m_dish; }

private:
    const SlDish& m_dish;
};

}  // namespace zirvel::selection
