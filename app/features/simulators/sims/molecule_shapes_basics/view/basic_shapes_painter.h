#pragma once
// The basic molecule shapes diagram: an ink central atom, grey bond lines, outer atoms and
// lone pairs in the accent colour and an unlabelled arc between the first two bonds.
#include "platform/ui/paint/painter_view.h"

#include <QColor>
#include <vector>

namespace zirvel::msb {

class MoleculeShapesBasicsPainter final : public platform::ui::Painter {
public:
    // Depths missing from the lists count as 0, in the picture plane.
    MoleculeShapesBasicsPainter(std::vector<double> bondAngles, std::vector<double> loneAngles,
                                QColor color, bool showAngle, std::vector<double> bondDepths = {},
                                std::vector<double> loneDepths = {})
        : m_bonds(std::move(bondAngles))
        , m_lones(std::move(loneAngles))
        , m_bondDepths(std::move(bondDepths))
        , m_loneDepths(std::move(loneDepths))
        , m_color(color)
        , m_showAngle(showAngle)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    // Angles that moved by at most a hundredth of a degree (and depths by at most 0.0002) draw
    // the same picture.
    bool shouldRepaint(const platform::ui::Painter& old) const override;

    static double bondWidth(double size) { return std::max(4.0, 0.017 * size); }
    static double outlineWidth(double radius) { return std::max(2.0, 0.12 * radius); }

private:
    std::vector<double> m_bonds;
    std::vector<double> m_lones;
    std::vector<double> m_bondDepths;
    std::vector<double> m_loneDepths;
    QColor m_color;
    bool m_showAngle;
};

// Sets up the stage's view: the whole diagram moves while it glides, so it keeps no still face
// and paints on the fill thread, one hand-off a frame for its many smooth shapes.
void msbStageViewSetUp(platform::ui::PainterView* view);

// The list picture: a tetrahedron's four bonds in purple.
platform::ui::PainterPtr moleculeShapesBasicsPreviewPainter();

}  // namespace zirvel::msb
