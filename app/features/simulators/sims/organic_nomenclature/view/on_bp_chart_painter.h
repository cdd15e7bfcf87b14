#pragma once
// The boiling-point chart of a study card: one bar per member of a straight-chain series, its
// value above and its carbon count below, the current compound's bar in full colour.
#include "platform/ui/paint/painter_view.h"

#include <QColor>
#include <vector>

namespace zirvel::on {

struct OnBpPoint {
    int carbons = 0;
    double bp = 0;  // °C
    bool current = false;

    bool operator==(const OnBpPoint&) const = default;
};

class OnBpChartPainter : public platform::ui::Painter {
public:
    OnBpChartPainter(std::vector<OnBpPoint> points, QColor colour)
        : m_points(std::move(points))
        , m_colour(colour)
    {
    }

    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;

    const std::vector<OnBpPoint>& points() const { return m_points; }

private:
    std::vector<OnBpPoint> m_points;
    QColor m_colour;
};

// A chart label's number: the boiling point rounded to a whole number, halves away from zero.
QString onBpLabel(double bp);

}  // namespace zirvel::on
