#pragma once
// The web stage of the food-web screen: the steppe with its sun, the sunlight arrow into the
// grass, the litter arrow to the decomposers and, while they are present, the mineral loop back
// to the grass; then the feeding arrows, as wide as the energy they carry (the selected species'
// own in teal, a missing species' dashed and grey), or in the toxin view only faint lines. The
// node circles, names and bars are laid over it by the screen at the same centres. Beside it the
// drawing routines the chart painters reuse, the dashed ring of an absent species and the
// catalogue picture.
#include "app/features/simulators/sims/food_web/model/fw_sim.h"
#include "platform/ui/paint/painter_view.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <optional>
#include <vector>

class QPainter;

namespace zirvel::foodweb {

inline constexpr QRgb kFwInk = 0xFF2A1F1D;
inline constexpr QRgb kFwTeal = 0xFF2E8C8A;
inline constexpr QRgb kFwAbsentGrey = 0xFF9C918A;
inline constexpr QRgb kFwSunYellow = 0xFFE2B93B;
inline constexpr QRgb kFwBrown = 0xFF8D6E63;
inline constexpr QPointF kFwSunPos{0.075, 0.77};

// A node centre as fractions of the stage's width and height; the origin for an unknown id.
QPointF fwLayout(const QString& id);
QPointF fwNodePos(QSizeF size, const QString& id);

// The width of a feeding arrow that carries `flux` kJ/m²/yr.
double fwFluxWidth(double flux);
// The width it is drawn with: to a fifth of a pixel, so that a run that moves the energy a little
// from one frame to the next leaves most arrows as they were.
double fwDrawnWidth(double flux);
// Where the segment from a to b enters rect (a box drawn around its end point).
QPointF fwEntry(QPointF a, QPointF b, const QRectF& rect);
void fwArrowHead(QPainter& p, QPointF tip, QPointF direction, const QColor& colour, double size);
void fwDashedLine(QPainter& p, QPointF a, QPointF b, const QPen& pen, double dash = 5,
                  double gap = 4);
void fwPaintSun(QPainter& p, QPointF centre, double size);
// The landscape over the whole box; with `corner`, its corners rounded to that radius (the frame
// it lies in is round there).
void fwPaintSteppe(QPainter& p, QSizeF size, double corner = 0);

class FwDashedCirclePainter : public platform::ui::Painter {
public:
    explicit FwDashedCirclePainter(QRgb colour = kFwAbsentGrey)
        : m_colour(colour)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;

private:
    QRgb m_colour;
};

// Each feeding arrow's drawn width, in the order of the web's edges; 0 where an end is missing
// (the arrow is dashed).
std::vector<double> fwArrowWidths(const FwSim& sim);

class FwWebPainter : public platform::ui::Painter {
public:
    // `labelH` is the height of the label block under each node (none: 21 px). `widths` are the
    // arrows' drawn widths as `fwArrowWidths` gives them (none: the model's now). `corner`
    // rounds the landscape's corners.
    FwWebPainter(const FwSim& sim, double nodeR, std::optional<QString> selected, bool toxin,
                 std::optional<double> labelH = std::nullopt, std::vector<double> widths = {},
                 double corner = 0)
        : m_sim(sim)
        , m_nodeR(nodeR)
        , m_selected(std::move(selected))
        , m_toxin(toxin)
        , m_labelH(labelH)
        , m_widths(widths.empty() ? fwArrowWidths(sim) : std::move(widths))
        , m_corner(corner)
    {
    }
    // Arrows wholly outside the region a window repaints are skipped.
    void paint(QPainter& painter, QSizeF size) const override;
    // Repainted on every frame: the fluxes move while the years run.
    bool shouldRepaint(const Painter&) const override { return true; }
    // Every pixel the feeding arrow of edge `i` touches when drawn `width` wide (0: dashed).
    QRectF arrowReach(QSizeF size, int i, double width) const;

private:
    struct Arrow {
        QPointF from, tip, u;  // the shaft's start, the head's point, the direction
        bool shown = false;
    };
    Arrow arrow(QSizeF size, int i) const;
    // The sun and its light, the litter and the minerals' way back.
    void paintCycle(QPainter& p, QSizeF size) const;

    const FwSim& m_sim;
    double m_nodeR;
    std::optional<QString> m_selected;
    bool m_toxin;
    std::optional<double> m_labelH;
    std::vector<double> m_widths;
    double m_corner;
};

// The catalogue picture: the whole steppe web with every badge.
class FwPreviewPainter : public platform::ui::Painter {
public:
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter&) const override { return false; }
};

}  // namespace zirvel::foodweb
