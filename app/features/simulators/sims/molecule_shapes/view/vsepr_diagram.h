#pragma once
// The flat VSEPR diagrams of the two molecule shape simulators: the shaded balls, the lone-pair
// lobes and the angle arc they share, and the full diagram with its lettered central atom,
// bond orders and labelled arc.
#include "platform/ui/paint/painter_view.h"

#include <QColor>
#include <QString>
#include <functional>
#include <vector>

namespace zirvel::ms {

// A ball lit from the upper left over a soft shadow, outlined in ink.
void paintVseprSphere(QPainter& painter, QPointF centre, const QColor& colour, double radius,
                      double outline);

struct LobeLook {
    QColor fill;
    QColor outline;
    QColor dots;
    double width = 0.14;  // across the lobe, of the diagram size
    double dotRadius = 0.011;
    double dotOffset = 0.02;
};
// A lone pair: a lobe along `u` (a unit direction) at `at` with its two electron dots; `reach`
// (0 to 1) shortens a lobe that points out of the picture.
void paintVseprLobe(QPainter& painter, QPointF at, QPointF u, double size, const LobeLook& look,
                    double reach = 1);

// The domains around a central atom, drawn back to front: each bond and outer atom or lone pair
// is placed by its screen angle and shortened by its depth (a unit direction's z, towards the
// viewer above 0); a bond in front is drawn as a wedge, one behind as a dashed line.
struct VseprDomains {
    QPointF centre;
    double size = 0;        // the diagram size the lobes are measured in
    double bondLength = 0;  // of a bond in the picture plane
    double bondFrom = 0;    // where the bond lines start, from the centre
    double lobeAt = 0.66;   // of the bond length
    QPen bondPen;
    std::vector<double> bondOffsets{0};
    double outerRadius = 0;
    QColor outerColour;
    double outline = 2;
    LobeLook lobe;
    std::vector<double> bondAngles, bondDepths, loneAngles, loneDepths;
    // Paints bond i's outer atom at its place and radius instead of the plain ball (a molecule
    // drawn with its elements' colours and letters).
    std::function<void(std::size_t bond, QPointF at, double radius)> outerAtom;
};
// The lone pairs' look of the molecule shapes diagram: grey lobes with yellow electrons.
LobeLook vseprLobeLook();

// Paints the domains; `middle` paints what lies at the depth of the centre (the central atom).
void paintVseprDomains(QPainter& painter, const VseprDomains& d,
                       const std::function<void()>& middle);
// The projected length (0 to 1) of a unit direction with this depth.
double vseprReach(double depth);

// The turn from angle a to angle b (degrees) in radians, in [-pi, pi]; half a turn stays +pi.
double vseprArcSweep(double a, double b);
// The arc of radius r about `centre` from angle a over the sweep to b.
void paintVseprArc(QPainter& painter, QPointF centre, double a, double b, double r,
                   const QPen& pen);

struct VseprDiagramGeometry {
    QPointF centre;
    double size = 0;  // the shorter side
    double bondLength = 0;
    double centralRadius = 0;
    double outerRadius = 0;
};

// The molecule shapes diagram: `angleText` is a source text, translated when drawn.
class MsPainter final : public platform::ui::Painter {
public:
    // Depths missing from the lists count as 0, in the picture plane.
    MsPainter(std::vector<double> bondAngles, std::vector<double> loneAngles, int bondOrder,
              bool showAngle, QString angleText, std::vector<double> bondDepths = {},
              std::vector<double> loneDepths = {})
        : m_bonds(std::move(bondAngles))
        , m_lones(std::move(loneAngles))
        , m_bondDepths(std::move(bondDepths))
        , m_loneDepths(std::move(loneDepths))
        , m_order(bondOrder)
        , m_showAngle(showAngle)
        , m_angleText(std::move(angleText))
    {
    }
    static VseprDiagramGeometry geometry(QSizeF size);
    // The bond lines' sideways offsets and width for a bond order.
    static std::vector<double> bondOffsets(int order);
    static double bondWidth(int order);

    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return true; }

private:
    std::vector<double> m_bonds;
    std::vector<double> m_lones;
    std::vector<double> m_bondDepths;
    std::vector<double> m_loneDepths;
    int m_order;
    bool m_showAngle;
    QString m_angleText;
};

// The list picture: a trigonal pyramid with its lone pair on top.
platform::ui::PainterPtr moleculeShapesPreviewPainter();

}  // namespace zirvel::ms
