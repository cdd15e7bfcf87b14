#include "app/features/simulators/sims/molecule_shapes_basics/view/basic_shapes_painter.h"

#include "app/features/simulators/sims/molecule_shapes/view/vsepr_diagram.h"
#include "app/features/simulators/sims/molecule_shapes_basics/model/basic_shapes.h"
#include "platform/ui/paint/colour.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace zirvel::msb {

namespace ui = platform::ui;

namespace {

const QColor kInk = QColor::fromRgba(0xFF2A1F1D);

QPointF direction(double degrees)
{
    const double r = degrees * M_PI / 180;
    return {std::cos(r), std::sin(r)};
}

}  // namespace

void msbStageViewSetUp(ui::PainterView* view)
{
    view->setStillFaceCached(false);
    view->setPaintOnFillThread(true);
}

void MoleculeShapesBasicsPainter::paint(QPainter& painter, QSizeF size) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF c(size.width() / 2, size.height() / 2);
    const double s = std::min(size.width(), size.height());
    const double length = 0.34 * s;
    const double rc = 0.088 * s;
    const double ro = 0.062 * s;
    painter.setPen(QPen(ui::withAlpha(kInk, 0.28), bondWidth(s), Qt::SolidLine, Qt::RoundCap));
    for (double angle : m_bonds) {
        const QPointF u = direction(angle);
        painter.drawLine(c + 0.85 * rc * u, c + length * u);
    }
    const ms::LobeLook lobe{ui::withAlpha(m_color, 0.24),
                            ui::withAlpha(kInk, 0.32),
                            ui::withAlpha(kInk, 0.5),
                            0.15,
                            0.012,
                            0.022};
    for (double angle : m_lones) {
        const QPointF u = direction(angle);
        ms::paintVseprLobe(painter, c + 0.6 * length * u, u, s, lobe);
    }
    for (double angle : m_bonds)
        ms::paintVseprSphere(painter, c + length * direction(angle), m_color, ro, outlineWidth(ro));
    if (m_showAngle && m_bonds.size() >= 2)
        ms::paintVseprArc(painter, c, m_bonds[0], m_bonds[1], 0.4 * length,
                          QPen(ui::withAlpha(m_color, 0.75), 2.5));
    ms::paintVseprSphere(painter, c, kInk, rc, outlineWidth(rc));
    painter.restore();
}

bool MoleculeShapesBasicsPainter::shouldRepaint(const ui::Painter& old) const
{
    const auto& o = static_cast<const MoleculeShapesBasicsPainter&>(old);
    return o.m_color != m_color || o.m_showAngle != m_showAngle || !sameAngles(o.m_bonds, m_bonds)
           || !sameAngles(o.m_lones, m_lones);
}

ui::PainterPtr moleculeShapesBasicsPreviewPainter()
{
    return std::make_shared<MoleculeShapesBasicsPainter>(std::vector<double>{-225, -135, -45, 45},
                                                         std::vector<double>{},
                                                         QColor::fromRgba(0xFF8E5CD4), false);
}

}  // namespace zirvel::msb
