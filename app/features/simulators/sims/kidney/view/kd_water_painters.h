#pragma once
// The water-balance mode's two drawings: the day's chart of blood concentration and ADH over the
// band in which the blood stays nearly constant, and a stretch of collecting duct whose water
// pores open with ADH, with water dots leaving the channel through the open ones.
#include "platform/ui/paint/painter_view.h"

#include <QRgb>
#include <vector>

namespace zirvel::kidney {

inline constexpr QRgb kKdBloodLine = 0xFFD94B3D;
inline constexpr QRgb kKdAdhLine = 0xFF8E5CD4;
inline constexpr QRgb kKdBand = 0xFF4CAF6A;
inline constexpr QRgb kKdWater = 0xFF3D84C6;

class KdDayChartPainter : public platform::ui::Painter {
public:
    // Both lists belong to the day and must outlive the painter.
    KdDayChartPainter(const std::vector<double>* blood, const std::vector<double>* adh)
        : m_blood(blood)
        , m_adh(adh)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter&) const override { return true; }

private:
    const std::vector<double>* m_blood;
    const std::vector<double>* m_adh;
};

class KdDuctPainter : public platform::ui::Painter {
public:
    KdDuctPainter(double adh, double phase)
        : m_adh(adh)
        , m_phase(phase)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;

private:
    double m_adh;
    double m_phase;
};

}  // namespace zirvel::kidney
