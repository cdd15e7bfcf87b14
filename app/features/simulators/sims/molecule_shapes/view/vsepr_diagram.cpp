#include "app/features/simulators/sims/molecule_shapes/view/vsepr_diagram.h"

#include "app/core/format/number_text.h"
#include "app/core/theme/app_theme.h"
#include "app/features/simulators/sims/common/view/sim_paint_text.h"
#include "app/features/simulators/sims/molecule_shapes/model/vsepr.h"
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

void paintVseprLobe(QPainter& painter, QPointF at, QPointF u, double size, const LobeLook& look,
                    double reach)
{
    painter.save();
    painter.translate(at);
    painter.rotate(std::atan2(u.y(), u.x()) * 180 / M_PI);
    painter.setBrush(look.fill);
    painter.setPen(QPen(look.outline, 1.5));
    painter.drawEllipse(QPointF(0, 0), 0.05 * size * std::clamp(reach, 0.5, 1.0),
                        look.width / 2 * size);
    painter.setPen(Qt::NoPen);
    painter.setBrush(look.dots);
    const double r = look.dotRadius * size;
    painter.drawEllipse(QPointF(-look.dotOffset * size, 0), r, r);
    painter.drawEllipse(QPointF(look.dotOffset * size, 0), r, r);
    painter.restore();
}

double vseprReach(double depth)
{
    const double z = std::clamp(depth, -1.0, 1.0);
    return std::sqrt(1 - z * z);
}

namespace {

double depthAt(const std::vector<double>& depths, std::size_t i)
{
    return i < depths.size() ? depths[i] : 0.0;
}

constexpr double kOutOfPlane = 0.45;  // depth beyond which a bond is a wedge or dashed

}  // namespace

void paintVseprDomains(QPainter& painter, const VseprDomains& d,
                       const std::function<void()>& middle)
{
    struct Item {
        double depth;
        bool bond;
        std::size_t index;
    };
    std::vector<Item> items;
    for (std::size_t i = 0; i < d.bondAngles.size(); ++i)
        items.push_back({depthAt(d.bondDepths, i), true, i});
    for (std::size_t i = 0; i < d.loneAngles.size(); ++i)
        items.push_back({depthAt(d.loneDepths, i), false, i});
    std::stable_sort(items.begin(), items.end(),
                     [](const Item& a, const Item& b) { return a.depth < b.depth; });
    bool middleDone = false;
    for (const Item& item : items) {
        if (!middleDone && item.depth >= 0) {
            middle();
            middleDone = true;
        }
        const double angle = item.bond ? d.bondAngles[item.index] : d.loneAngles[item.index];
        const QPointF u = direction(angle);
        const double reach = vseprReach(item.depth);
        if (!item.bond) {
            paintVseprLobe(painter, d.centre + d.lobeAt * d.bondLength * reach * u, u, d.size,
                           d.lobe, reach);
            continue;
        }
        const QPointF atom = d.centre + d.bondLength * reach * u;
        const QPointF from = d.centre + d.bondFrom * u;
        const QPointF n(-u.y(), u.x());
        if (item.depth > kOutOfPlane && d.bondOffsets.size() == 1) {
            // A wedge: narrow at the centre, as wide as the bond's line at the outer atom.
            const double w0 = 0.25 * d.bondPen.widthF(), w1 = 1.4 * d.bondPen.widthF();
            QPainterPath wedge;
            wedge.moveTo(from + w0 * n);
            wedge.lineTo(atom + w1 * n);
            wedge.lineTo(atom - w1 * n);
            wedge.lineTo(from - w0 * n);
            wedge.closeSubpath();
            painter.setPen(Qt::NoPen);
            painter.setBrush(d.bondPen.color());
            painter.drawPath(wedge);
        } else {
            QPen pen = d.bondPen;
            if (item.depth < -kOutOfPlane) {
                pen.setCapStyle(Qt::FlatCap);
                pen.setDashPattern({0.8, 0.8});
            }
            painter.setPen(pen);
            for (double off : d.bondOffsets)
                painter.drawLine(from + off * n, atom - 2 * u + off * n);
        }
        const double radius = d.outerRadius * (1 + 0.18 * item.depth);
        if (d.outerAtom)
            d.outerAtom(item.index, atom, radius);
        else
            paintVseprSphere(painter, atom, d.outerColour, radius, d.outline);
    }
    if (!middleDone)
        middle();
}

LobeLook vseprLobeLook()
{
    return LobeLook{ui::withAlpha(QColor::fromRgba(0xFF9AA0A6), 0.55), ui::withAlpha(kInk, 0.4),
                    QColor::fromRgba(0xFFF2D53C)};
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
    VseprDomains d;
    d.centre = c;
    d.size = g.size;
    d.bondLength = g.bondLength;
    d.bondFrom = 0.9 * g.centralRadius;
    d.bondPen = QPen(kBond, bondWidth(order), Qt::SolidLine, Qt::RoundCap);
    d.bondOffsets = bondOffsets(order);
    d.outerRadius = g.outerRadius;
    d.outerColour = kOuter;
    d.outline = 2.2;
    d.lobe = vseprLobeLook();
    d.bondAngles = m_bonds;
    d.bondDepths = m_bondDepths;
    d.loneAngles = m_lones;
    d.loneDepths = m_loneDepths;
    paintVseprDomains(painter, d, [&] {
        if (m_showAngle && m_bonds.size() >= 2) {
            const double r = 0.42 * g.bondLength;
            paintVseprArc(painter, c, m_bonds[0], m_bonds[1], r, QPen(kArc, 2.5));
            const double mid = m_bonds[0] * M_PI / 180 + vseprArcSweep(m_bonds[0], m_bonds[1]) / 2;
            simCentredText(painter, numInText(m_angleText),
                           c + (r + 16) * QPointF(std::cos(mid), std::sin(mid)),
                           AppText::display(12, {.color = kArcLabel.rgba(), .weight = 900}));
        }
        paintVseprSphere(painter, c, kCentral, g.centralRadius, 2.2);
        simCentredText(
            painter, QStringLiteral("A"), c,
            AppText::display(0.9 * g.centralRadius, {.color = 0xFFFFFFFF, .weight = 900}));
    });
    painter.restore();
}

ui::PainterPtr moleculeShapesPreviewPainter()
{
    std::vector<double> angles = domainAngles(3, 1);
    std::vector<double> depths = domainDepths(3, 1);
    return std::make_shared<MsPainter>(
        std::vector<double>(angles.begin(), angles.begin() + 3), std::vector<double>{angles[3]}, 1,
        false, QStringLiteral("107°"), std::vector<double>(depths.begin(), depths.begin() + 3),
        std::vector<double>{depths[3]});
}

}  // namespace zirvel::ms
