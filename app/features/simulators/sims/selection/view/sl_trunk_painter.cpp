#include "app/features/simulators/sims/selection/view/sl_trunk_painter.h"

#include <algorithm>
#include <cmath>

namespace zirvel::selection {

double slMothSpan(QSizeF size, int n)
{
    const double area = std::max(0.0, size.width()) * std::max(0.0, size.height());
    return std::clamp(0.62 * std::sqrt(area / std::max(1, n)), 18.0, 44.0);
}

bio::BioKitFigure slPaintMoth(bool, double)
{
    return [](QPainter&, const bio::BioKitLook&) {};
}

void slPaintBark(QPainter&, const bio::BioKitLook&, QSizeF, SlBark) {}

SlTrunkPainter::SlTrunkPainter(const SlMothPop& pop, SlBark bark, double fade)
    : m_pop(pop), m_bark(bark), m_fade(fade)
{
}

void SlTrunkPainter::paint(QPainter&, QSizeF) const {}

}  // namespace zirvel::selection
