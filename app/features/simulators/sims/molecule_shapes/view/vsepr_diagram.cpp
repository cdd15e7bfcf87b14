#include "app/features/simulators/sims/molecule_shapes/view/vsepr_diagram.h"

#include "app/core/theme/app_theme.h"
#include "app/features/simulators/sims/common/view/sim_paint_text.h"
#include "platform/ui/paint/colour.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace zirvel::ms {

namespace ui = platform::ui;

namespace {

const QColor kInk = QColor::fromRgba(0xFF2A1F1D);
const QColor kBond = QColor::fromRgba(0xFFC7CBD2);
const QColor kOuter = QColor::fromRgba(0xFFE4E6EA);
const QColor kCentral = QColor::fromRgba(0xFF8E5CD4);
const QColor kArc = QColor::fromRgba(0xFFEA9A1E);
const QColor kArcLabel = QColor::fromRgba(0xFFB8760F);

QPointF direction(double degrees)
{
    const double r = degrees * M_PI / 180;
    return {std::cos(r), std::sin(r)};
}

}  // namespace

void paintVseprSphere(QPainter& painter, QPointF centre, const QColor& colour, double radius,
                      double outline)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, ui::roundChannel(0.12 * 255)));
    painter.drawEllipse(centre + QPointF(0, 0.16 * radius), radius, radius);
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    const QGradientStops stops = {{0, ui::blendToward(colour, Qt::white, 0.6)},
                                  {0.55, colour},
                                  {1, ui::blendToward(colour, Qt::black, 0.26)}};
    painter.setBrush(ui::radialGradientIn(box, QPointF(-0.35, -0.4), 0.95, stops));
    painter.drawEllipse(centre, radius, radius);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kInk, outline));
    painter.drawEllipse(centre, radius, radius);
}

void paintVseprLobe(QPainter& painter, QPointF at, QPointF u, double size, const LobeLook& look)
{
    painter.save();
    painter.translate(at);
    painter.rotate(std::atan2(u.y(), u.x()) * 180 / M_PI);
    painter.setBrush(look.fill);
    painter.setPen(QPen(look.outline, 1.5));
    painter.drawEllipse(QPointF(0, 0), 0.05 * size, look.width / 2 * size);
    painter.setPen(Qt::NoPen);
    painter.setBrush(look.dots);
    const double r = look.dotRadius * size;
    painter.drawEllipse(QPointF(-look.dotOffset * size, 0), r, r);
    painter.drawEllipse(QPointF(look.dotOffset * size, 0), r, r);
    painter.restore();
}

double vseprArcSweep(double a, double b)
{
    double sweep = (b - a) * M_PI / 180;
    while (sweep > M_PI)
        sweep -= 2 * M_PI;
    while (sweep < -M_PI)
        sweep += 2 * M_PI;
    return sweep;
}

void paintVseprArc(QPainter& painter, QPointF centre, double a, double b, double r, const QPen& pen)
{
    const double sweep = vseprArcSweep(a, b);
    // Qt counts angles anticlockwise with y up; the diagram's grow clockwise with y down.
    QPainterPath arc;
    const QRectF box(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
    arc.arcMoveTo(box, -a);
    arc.arcTo(box, -a, -sweep * 180 / M_PI);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(pen);
    painter.drawPath(arc);
}

VseprDiagramGeometry MsPainter::geometry(QSizeF size)
{
    const double s = std::min(size.width(), size.height());
    return {QPointF(size.width() / 2, 0.48 * size.height()), s, 0.34 * s, 0.075 * s, 0.058 * s};
}

std::vector<double> MsPainter::bondOffsets(int order)
{
    if (order <= 1)
        return {0};
    const double spacing = order == 2 ? 13 : 10;
    std::vector<double> out;
    for (int i = 0; i < order; ++i)
        out.push_back((i - (order - 1) / 2.0) * spacing);
    return out;
}

double MsPainter::bondWidth(int order)
{
    return order <= 1 ? 7 : order == 2 ? 4.5 : 3.8;
}

void MsPainter::paint(QPainter& painter, QSizeF size) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const VseprDiagramGeometry g = geometry(size);
    const QPointF c = g.centre;
    const int order = std::clamp(m_order, 1, 3);
    painter.setPen(QPen(kBond, bondWidth(order), Qt::SolidLine, Qt::RoundCap));
    for (double angle : m_bonds) {
        const QPointF u = direction(angle);
        const QPointF n(-u.y(), u.x());
        const QPointF from = c + 0.9 * g.centralRadius * u;
        const QPointF to = c + g.bondLength * u - 2 * u;
        for (double off : bondOffsets(order))
            painter.drawLine(from + off * n, to + off * n);
    }
    const LobeLook lobe{ui::withAlpha(QColor::fromRgba(0xFF9AA0A6), 0.55), ui::withAlpha(kInk, 0.4),
                        QColor::fromRgba(0xFFF2D53C)};
    for (double angle : m_lones) {
        const QPointF u = direction(angle);
        paintVseprLobe(painter, c + 0.66 * g.bondLength * u, u, g.size, lobe);
    }
    for (double angle : m_bonds)
        paintVseprSphere(painter, c + g.bondLength * direction(angle), kOuter, g.outerRadius, 2.2);
    if (m_showAngle && m_bonds.size() >= 2) {
        const double r = 0.42 * g.bondLength;
        paintVseprArc(painter, c, m_bonds[0], m_bonds[1], r, QPen(kArc, 2.5));
        const double mid = m_bonds[0] * M_PI / 180 + vseprArcSweep(m_bonds[0], m_bonds[1]) / 2;
        simCentredText(painter, m_angleText, c + (r + 16) * QPointF(std::cos(mid), std::sin(mid)),
                       AppText::display(12, {.color = kArcLabel.rgba(), .weight = 900}));
    }
    paintVseprSphere(painter, c, kCentral, g.centralRadius, 2.2);
    simCentredText(painter, QStringLiteral("A"), c,
                   AppText::display(0.9 * g.centralRadius, {.color = 0xFFFFFFFF, .weight = 900}));
    painter.restore();
}

ui::PainterPtr moleculeShapesPreviewPainter()
{
    return std::make_shared<MsPainter>(std::vector<double>{-360, -270, -180},
                                       std::vector<double>{-90}, 1, false, QStringLiteral("107°"));
}

}  // namespace zirvel::ms
