#include "app/features/simulators/sims/molecule_shapes_basics/view/basic_shapes_painter.h"

#include "app/features/simulators/sims/molecule_shapes/model/vsepr.h"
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

bool sameDepths(const std::vector<double>& a, const std::vector<double>& b)
{
    const std::size_t n = std::max(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const double x = i < a.size() ? a[i] : 0.0, y = i < b.size() ? b[i] : 0.0;
        if (std::abs(x - y) > 0.0002)
            return false;
    }
    return true;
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
    ms::VseprDomains d;
    d.centre = c;
    d.size = s;
    d.bondLength = length;
    d.bondFrom = 0.85 * rc;
    d.lobeAt = 0.6;
    d.bondPen = QPen(ui::withAlpha(kInk, 0.28), bondWidth(s), Qt::SolidLine, Qt::RoundCap);
    d.outerRadius = ro;
    d.outerColour = m_color;
    d.outline = outlineWidth(ro);
    d.lobe = ms::LobeLook{ui::withAlpha(m_color, 0.24),
                          ui::withAlpha(kInk, 0.32),
                          ui::withAlpha(kInk, 0.5),
                          0.15,
                          0.012,
                          0.022};
    d.bondAngles = m_bonds;
    d.bondDepths = m_bondDepths;
    d.loneAngles = m_lones;
    d.loneDepths = m_loneDepths;
    ms::paintVseprDomains(painter, d, [&] {
        if (m_showAngle && m_bonds.size() >= 2)
            ms::paintVseprArc(painter, c, m_bonds[0], m_bonds[1], 0.4 * length,
                              QPen(ui::withAlpha(m_color, 0.75), 2.5));
        ms::paintVseprSphere(painter, c, kInk, rc, outlineWidth(rc));
    });
    painter.restore();
}

bool MoleculeShapesBasicsPainter::shouldRepaint(const ui::Painter& old) const
{
    const auto& o = static_cast<const MoleculeShapesBasicsPainter&>(old);
    return o.m_color != m_color || o.m_showAngle != m_showAngle || !sameAngles(o.m_bonds, m_bonds)
           || !sameAngles(o.m_lones, m_lones) || !sameDepths(o.m_bondDepths, m_bondDepths)
           || !sameDepths(o.m_loneDepths, m_loneDepths);
}

ui::PainterPtr moleculeShapesBasicsPreviewPainter()
{
    return std::make_shared<MoleculeShapesBasicsPainter>(
        ms::domainAngles(4, 0), std::vector<double>{}, QColor::fromRgba(0xFF8E5CD4), false,
        ms::domainDepths(4, 0));
}

}  // namespace zirvel::msb
