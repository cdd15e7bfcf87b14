#include "app/features/simulators/sims/selection/view/sl_chart_painters.h"

namespace zirvel::selection {

SlShareChartPainter::SlShareChartPainter(std::vector<SlGenRecord> history, double fontSize)
    : m_history(std::move(history)), m_fontSize(fontSize)
{
}

void SlShareChartPainter::paint(QPainter&, QSizeF) const {}

SlDishChartPainter::SlDishChartPainter(const SlDish& dish, double fontSize)
    : m_course(dish.course), m_day(dish.day), m_history(dish.history), m_fontSize(fontSize)
{
}

void SlDishChartPainter::paint(QPainter&, QSizeF) const {}

SlHerdChartPainter::SlHerdChartPainter(std::vector<SlHerdRecord> history, double fontSize)
    : m_history(std::move(history)), m_fontSize(fontSize)
{
}

void SlHerdChartPainter::paint(QPainter&, QSizeF) const {}

}  // namespace zirvel::selection
