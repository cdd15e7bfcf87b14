#pragma once
// The carbon-cycle pictures: the steppe landscape with its eleven flow arrows and the walking
// atom; the balance chart of the air's CO₂; the earth under its gas layer; a molecule meeting a
// heat photon; two closed jars under a lamp and their warming chart. Painters keep no state; the
// screen makes new ones on every change. The landscape and the molecule panel's background go
// through the kit's picture cache, so a frame in which the atom or a photon moves draws the
// cached picture and the few things that move.
#include "app/features/simulators/sims/carbon_cycle/model/cc_geometry.h"
#include "platform/ui/paint/painter_view.h"

#include <optional>
#include <set>
#include <vector>

namespace zirvel {

// What the steppe landscape shows: larches and feather-grass tufts by the plants, rows of
// litter by the soil, mushrooms while decomposers work, smoke while fuel burns.
struct CcSteppe {
    int trees = 0;
    int tufts = 0;
    int litterRows = 0;
    bool mushrooms = false;
    bool smoke = false;
};
// The landscape in the box (0, 0, size): `kept` through the kit's picture cache, as the cycle
// view draws it, otherwise drawn directly.
void ccPaintSteppe(QPainter& p, QSizeF size, const CcSteppe& steppe, bool kept);

class CcCyclePainter final : public platform::ui::Painter {
public:
    CcCyclePainter(CcRates rates, std::set<CcFlow> highlight, std::optional<QPointF> atom,
                   double soilRatio, double plantRatio, double labelSize);
    void paint(QPainter& p, QSizeF size) const override;
    bool shouldRepaint(const Painter&) const override { return true; }
    // A value that differs from `old` only in where the atom is or in which arrows are lit
    // differs only around the atom's two places and those arrows.
    std::optional<std::vector<QRectF>> changedAreas(const Painter& old, QSizeF size) const override;

private:
    void arrow(QPainter& p, QSizeF size, CcFlow flow, double k) const;
    QRectF atomReach(QSizeF size) const;
    CcRates m_rates;
    std::set<CcFlow> m_highlight;
    std::optional<QPointF> m_atom;
    double m_soil, m_plants, m_labelSize;
};

class CcChartPainter final : public platform::ui::Painter {
public:
    CcChartPainter(std::vector<double> ppm, double yMax, double fontSize, QString refLabel);
    void paint(QPainter& p, QSizeF size) const override;
    bool shouldRepaint(const Painter&) const override { return true; }
    // A value with more years than `old` and the same ones before them differs only around the
    // new line's segments and its end dot.
    std::optional<std::vector<QRectF>> changedAreas(const Painter& old, QSizeF size) const override;

private:
    std::vector<double> m_ppm;
    double m_yMax, m_font;
    QString m_ref;
};

class CcEarthPainter final : public platform::ui::Painter {
public:
    explicit CcEarthPainter(CcGhg ghg)
        : m_ghg(ghg)
    {
    }
    void paint(QPainter& p, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;

private:
    CcGhg m_ghg;
};

class CcMoleculePainter final : public platform::ui::Painter {
public:
    CcMoleculePainter(CcMolecule molecule, std::optional<double> progress, double angle)
        : m_molecule(molecule)
        , m_progress(progress)
        , m_angle(angle)
    {
    }
    void paint(QPainter& p, QSizeF size) const override;
    bool shouldRepaint(const Painter&) const override { return true; }

private:
    CcMolecule m_molecule;
    std::optional<double> m_progress;
    double m_angle;
};

class CcJarsPainter final : public platform::ui::Painter {
public:
    CcJarsPainter(double airTemp, double co2Temp, bool lampOn)
        : m_air(airTemp)
        , m_co2(co2Temp)
        , m_lamp(lampOn)
    {
    }
    void paint(QPainter& p, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;

private:
    double m_air, m_co2;
    bool m_lamp;
};

class CcJarChartPainter final : public platform::ui::Painter {
public:
    CcJarChartPainter(double minutes, double airRise, double co2Rise, double fontSize)
        : m_minutes(minutes)
        , m_air(airRise)
        , m_co2(co2Rise)
        , m_font(fontSize)
    {
    }
    void paint(QPainter& p, QSizeF size) const override;
    bool shouldRepaint(const Painter&) const override { return true; }

private:
    double m_minutes, m_air, m_co2, m_font;
};

}  // namespace zirvel
