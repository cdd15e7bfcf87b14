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
// Where the segment from a to b enters rect (a box drawn around its end point).
QPointF fwEntry(QPointF a, QPointF b, const QRectF& rect);
void fwArrowHead(QPainter& p, QPointF tip, QPointF direction, const QColor& colour, double size);
void fwDashedLine(QPainter& p, QPointF a, QPointF b, const QPen& pen, double dash = 5,
                  double gap = 4);
void fwPaintSun(QPainter& p, QPointF centre, double size);
void fwPaintSteppe(QPainter& p, QSizeF size);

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

class FwWebPainter : public platform::ui::Painter {
public:
    // `labelH` is the height of the label block under each node (none: 21 px).
    FwWebPainter(const FwSim& sim, double nodeR, std::optional<QString> selected, bool toxin,
                 std::optional<double> labelH = std::nullopt)
        : m_sim(sim)
        , m_nodeR(nodeR)
        , m_selected(std::move(selected))
        , m_toxin(toxin)
        , m_labelH(labelH)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    // Repainted on every frame: the fluxes move while the years run.
    bool shouldRepaint(const Painter&) const override { return true; }

private:
    const FwSim& m_sim;
    double m_nodeR;
    std::optional<QString> m_selected;
    bool m_toxin;
    std::optional<double> m_labelH;
};

// The catalogue picture: the whole steppe web with every badge.
class FwPreviewPainter : public platform::ui::Painter {
public:
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter&) const override { return false; }
};

}  // namespace zirvel::foodweb
