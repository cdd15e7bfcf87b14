#pragma once
// The leaf labs' drawings: four vaseline-coated leaves hanging from a rod that wilt as they lose
// water, the graph of their losses, a leaf seen edge-on between cobalt chloride papers beside a
// control paper, and one stoma from above whose guard cells swell and open the pore.
#include "app/features/simulators/sims/plant_transport/model/pt_leaf_path.h"
#include "platform/ui/paint/painter_view.h"

#include <QPainterPath>
#include <QRgb>
#include <QSizeF>
#include <array>
#include <cstdint>
#include <vector>

namespace zirvel::plant {

// ---- The vaseline leaves ----

// How a leaf that has lost `loss` of its mass (0 to 0.6) is drawn: its width and length against a
// fresh leaf's, and its colour from fresh green to olive at a loss of 0.3.
struct PtWilt {
    double across = 1;
    double along = 1;
    QRgb colour = 0;
};
PtWilt ptWilt(double loss);
QRgb ptCoatColour(PtCoat coat);

class PtLeavesPainter : public platform::ui::Painter {
public:
    PtLeavesPainter(std::vector<PtLeaf> leaves, double hours, double fontSize)
        : leaves(std::move(leaves))
        , hours(hours)
        , fontSize(fontSize)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;

    std::vector<PtLeaf> leaves;
    double hours = 0;  // the hour being waited included
    double fontSize = 12;

    static constexpr double kDesignW = 280;
    static constexpr double kDesignH = 140;
};

class PtLossGraphPainter : public platform::ui::Painter {
public:
    PtLossGraphPainter(std::vector<PtLeaf> leaves, int hours, double scale)
        : leaves(std::move(leaves))
        , hours(hours)
        , scale(scale)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;

    // The top of the per-cent scale: 10, 20, 30 or 40.
    static int scaleTop(const std::vector<PtLeaf>& leaves, int hours);

    std::vector<PtLeaf> leaves;
    int hours = 0;
    double scale = 1;
};

// ---- The cobalt chloride papers ----

class PtCobaltPainter : public platform::ui::Painter {
public:
    PtCobaltPainter(PtCobaltTrial trial, double minutes, double time, double fontSize)
        : trial(trial)
        , minutes(minutes)
        , time(time)
        , fontSize(fontSize)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;

    // Dry blue to damp pink.
    static QRgb paper(double pinkness);
    // Where the control's label stands (design units): lower for the compact layout's larger text.
    static double controlLabelY(double fontSize);

    PtCobaltTrial trial;
    double minutes = 0;
    double time = 0;
    double fontSize = 10;

    static constexpr double kDesignW = 280;
    static constexpr double kDesignH = 150;
};

// ---- The stoma ----

// The guard cell's five outlines (cell, thick inner wall, pore, chloroplasts, shine) for an
// opening, kept per fiftieth of the opening.
using PtGuardPaths = std::array<QPainterPath, 5>;
int ptGuardKey(double openness);
const PtGuardPaths& ptGuard(double openness);
PtGuardPaths ptGuardPaths(double x);
// How many guard-cell sets have been built (tests count them).
std::uint64_t ptGuardBuilds();
// Where ion j of n stands in the left guard cell (figure units) at the exact opening.
QPointF ptStomaIon(int j, int n, double openness);
// The water drop's x on the left arrow (design units): towards the stoma while it takes water
// up, away from it while it loses water.
double ptStomaDropX(int flow, double time);

class PtStomaPainter : public platform::ui::Painter {
public:
    PtStomaPainter(double openness, int flow, double time)
        : openness(openness)
        , flow(flow)
        , time(time)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;

    double openness = 1;
    int flow = 0;
    double time = 0;

    static constexpr double kDesignW = 280;
    static constexpr double kDesignH = 150;
    static constexpr double kGuardScale = 0.868;
    static constexpr double kEpidermisScale = 0.56;
};

}  // namespace zirvel::plant
