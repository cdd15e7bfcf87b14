#pragma once
// The food-web screen's other pictures: the population chart of the last twenty years with its
// peak marks, one bar of a pyramid split by species, the energy row of a food chain with its heat
// losses and the soil that returns the minerals, and a node's face in the toxin view with one dot
// for every 0.04 ppm.
#include "app/features/simulators/sims/food_web/model/fw_sim.h"
#include "platform/ui/paint/painter_view.h"

#include <QColor>
#include <QRgb>
#include <utility>
#include <vector>

namespace zirvel::foodweb {

inline constexpr QRgb kFwHeatRed = 0xFFE5533D;
inline constexpr QRgb kFwToxinPurple = 0xFF7B3FA0;
inline constexpr QRgb kFwAbsentDisc = 0xFFEDE7E1;
inline constexpr double kFwChartWindow = 20;

class FwGraphPainter : public platform::ui::Painter {
public:
    using Series = std::pair<FwSeries, QRgb>;
    FwGraphPainter(std::vector<Series> series, double year, double window = kFwChartWindow)
        : m_series(std::move(series))
        , m_year(year)
        , m_window(window)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter&) const override { return true; }
    // The top of the amount scale: at least 2, above every shown point, in steps of 0.5.
    double scaleTop() const;

private:
    std::vector<Series> m_series;
    double m_year;
    double m_window;
};

class FwBarPainter : public platform::ui::Painter {
public:
    FwBarPainter(double frac, std::vector<std::pair<QString, double>> shares)
        : m_frac(frac)
        , m_shares(std::move(shares))
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;

private:
    double m_frac;
    std::vector<std::pair<QString, double>> m_shares;
};

class FwEnergyPainter : public platform::ui::Painter {
public:
    struct Inputs {
        std::vector<double> xs;  // the level circles' centres, left to right
        double rowY = 0;
        double radius = 20;
        std::vector<double> energy;  // kJ/m²/yr of each step
        int shown = 1;               // steps revealed so far
        double phase = 0;            // seconds: moves the heat wiggles
    };
    explicit FwEnergyPainter(Inputs in)
        : m_in(std::move(in))
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter&) const override { return true; }
    // The width of the arrow into step i + 1.
    double arrowWidth(int i) const;

private:
    Inputs m_in;
};

class FwDotsPainter : public platform::ui::Painter {
public:
    FwDotsPainter(int count, QRgb colour, bool gone)
        : m_count(count)
        , m_colour(colour)
        , m_gone(gone)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;
    // The dot centres in a box of that size.
    std::vector<QPointF> dotCentres(QSizeF size) const;

private:
    int m_count;
    QRgb m_colour;
    bool m_gone;
};

}  // namespace zirvel::foodweb
