#include "app/features/simulators/sims/common/view/mol_struct_paint.h"

#include "app/core/format/number_text.h"
#include "app/core/theme/app_theme.h"
#include "app/features/simulators/sims/molecule_shapes/model/vsepr.h"
#include "app/features/simulators/sims/molecule_shapes/view/vsepr_diagram.h"
#include "app/features/simulators/sims/common/view/sim_paint_text.h"
#include "platform/ui/paint/colour.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace zirvel {

namespace {

constexpr quint32 kInk = 0xFF2A1F1D;
const QColor kBond = QColor::fromRgba(0xFFC7CBD2);

void centredText(QPainter* p, const QString& text, QPointF at, const TextStyle& style)
{
    simCentredText(*p, text, at, style);
}

TextStyle bold(double size, quint32 color)
{
    return AppText::display(size, {.color = color, .weight = 900});
}

void ball(QPainter* p, QPointF c, const QColor& color, double r, double scale)
{
    p->setPen(Qt::NoPen);
    p->setBrush(QColor(0, 0, 0, 26));
    p->drawEllipse(c + QPointF(0, 0.14 * r), r, r);
    const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
    p->setBrush(
        platform::ui::radialGradientIn(box, QPointF(-0.35, -0.42), 0.96,
                                       {{0.0, platform::ui::lerpColor(color, Qt::white, 0.62)},
                                        {0.55, color},
                                        {1.0, platform::ui::lerpColor(color, Qt::black, 0.24)}}));
    p->drawEllipse(c, r, r);
    p->setPen(QPen(QColor::fromRgba(kInk), std::clamp(0.07 * scale, 1.0, 2.4)));
    p->setBrush(Qt::NoBrush);
    p->drawEllipse(c, r, r);
}

constexpr double kSmallestSignPx = 8.0;

void chargeBadge(QPainter* p, QPointF c, bool positive, double r, double scale)
{
    const QPointF k = c + QPointF(0.78 * r, -0.78 * r);
    const double br = 0.13 * scale;
    p->setPen(QPen(QColor::fromRgba(kInk), std::clamp(0.045 * scale, 1.0, 1.8)));
    const quint32 sign = positive ? 0xFFD94B3D : 0xFF3D84C6;
    // Where the sign would be too small to make out (a molecule drawn small in a list), the
    // badge shows the charge by its colour alone.
    const double signPx = 0.156 * scale * std::hypot(p->deviceTransform().m21(), p->deviceTransform().m22());
    if (signPx < kSmallestSignPx) {
        p->setBrush(QColor::fromRgba(sign));
        p->drawEllipse(k, br, br);
        return;
    }
    p->setBrush(Qt::white);
    p->drawEllipse(k, br, br);
    centredText(p, positive ? QStringLiteral("＋") : QStringLiteral("−"), k, bold(0.156 * scale, sign));
}

void atomBall(QPainter* painter, QPointF at, const QString& symbol, double r, double scale, bool labels)
{
    const QColor color = molElementColor(symbol);
    ball(painter, at, color, r, scale);
    if (labels)
        centredText(painter, symbol, at,
                    bold((symbol.size() == 1 ? 0.95 : 0.72) * r, molLuminance(color) > 0.55 ? kInk : 0xFFFFFFFF));
}

// A molecule shaped as a solid around its centre, drawn as the molecule shapes screens draw the
// shape: the outer atoms where that screen puts its domains, back to front, a bond towards the
// viewer as a wedge and one behind dashed, the lone pairs as lobes.
void paintSolidShape(QPainter* painter, QPointF center, const MolDef& def, const MolSolidShape& shape,
                     double scale, const MolStyle& style)
{
    const int bonds = int(shape.outer.size());
    const std::vector<double> angles = ms::domainAngles(bonds, shape.lonePairs);
    const std::vector<double> depths = ms::domainDepths(bonds, shape.lonePairs);
    // A third longer than the flat model's bonds: most of them are seen foreshortened.
    const MolAtom& middle = def.atoms[size_t(shape.centre)];
    double length = 0;
    for (int i : shape.outer)
        length += std::hypot(def.atoms[size_t(i)].x - middle.x, def.atoms[size_t(i)].y - middle.y);
    length = 1.3 * length / bonds * scale;
    ms::VseprDomains d;
    d.centre = center;
    d.size = 3.4 * scale;
    d.bondLength = length;
    // From the central ball's rim, so a bond towards the viewer never crosses its letter.
    d.bondFrom = 0.9 * molAtomRadius(middle.symbol, scale, false);
    d.bondPen = QPen(kBond, 0.09 * scale, Qt::SolidLine, Qt::RoundCap);
    d.outerRadius = 1;  // each atom's own radius, grown or shrunk by its depth
    d.lobe = ms::vseprLobeLook();
    d.bondAngles.assign(angles.begin(), angles.begin() + bonds);
    d.bondDepths.assign(depths.begin(), depths.begin() + bonds);
    d.loneAngles.assign(angles.begin() + bonds, angles.end());
    d.loneDepths.assign(depths.begin() + bonds, depths.end());
    d.outerAtom = [&](std::size_t bond, QPointF at, double k) {
        const QString& symbol = def.atoms[size_t(shape.outer[bond])].symbol;
        atomBall(painter, at, symbol, k * molAtomRadius(symbol, scale, false), scale, style.labels);
    };
    ms::paintVseprDomains(*painter, d, [&] {
        if (style.showAngleArc && def.angleAtom >= 0 && !def.angle.isEmpty() && bonds >= 2) {
            const double r = 0.42 * length;
            ms::paintVseprArc(*painter, center, angles[0], angles[1], r,
                              QPen(QColor::fromRgba(0xFFEA9A1E), std::clamp(0.05 * scale, 1.8, 3.0)));
            const double mid = angles[0] * std::numbers::pi / 180 + ms::vseprArcSweep(angles[0], angles[1]) / 2;
            centredText(painter, numInText(def.angle),
                        center + (r + 0.26 * scale) * QPointF(std::cos(mid), std::sin(mid)),
                        bold(std::max(0.22 * scale, 11.0), 0xFFB8760F));
        }
        atomBall(painter, center, middle.symbol, molAtomRadius(middle.symbol, scale, false), scale, style.labels);
    });
}

}  // namespace

void paintMolStruct(QPainter* painter, QPointF center, const MolDef& def, double scale,
                    const MolStyle& style)
{
    if (!(scale > 0) || !std::isfinite(scale))
        return;
    if (!style.spaceFilling) {
        if (const std::optional<MolSolidShape> shape = molSolidShape(def)) {
            painter->save();
            paintSolidShape(painter, center, def, *shape, scale, style);
            painter->restore();
            return;
        }
    }
    painter->save();
    const auto point = [&](int i) { return molAtomPoint(def.atoms[i], center, scale); };
    const int n = int(def.atoms.size());
    if (!style.spaceFilling) {
        for (const MolBond& b : def.bonds) {
            if (b.a < 0 || b.a >= n || b.b < 0 || b.b >= n)
                continue;
            const QPointF P = point(b.a), Q = point(b.b);
            if (b.order <= 0) {
                QPen pen(kBond, 0.07 * scale);
                pen.setCapStyle(Qt::RoundCap);
                painter->setPen(pen);
                for (const QLineF& dash : molDashes(P, Q, scale))
                    painter->drawLine(dash);
                continue;
            }
            const double length = QLineF(P, Q).length();
            if (length < 0.001)
                continue;
            const QPointF d = (Q - P) / length, normal(-d.y(), d.x());
            QPen pen(kBond, 0.09 * scale);
            pen.setCapStyle(Qt::RoundCap);
            painter->setPen(pen);
            for (int j = 0; j < b.order; ++j) {
                const double o = (j - (b.order - 1) / 2.0) * 0.16 * scale;
                painter->drawLine(P + normal * o, Q + normal * o);
            }
        }
    }
    for (int i : molDrawOrder(def)) {
        const MolAtom& atom = def.atoms[i];
        const double r = molAtomRadius(atom.symbol, scale, style.spaceFilling);
        const QColor color = molElementColor(atom.symbol);
        ball(painter, point(i), color, r, scale);
        if (style.labels)
            centredText(painter, atom.symbol, point(i),
                        bold((atom.symbol.size() == 1 ? 0.95 : 0.72) * r,
                             molLuminance(color) > 0.55 ? kInk : 0xFFFFFFFF));
    }
    for (int i : molBadgeAtoms(def)) {
        if (i < 0 || i >= n)
            continue;
        const MolAtom& atom = def.atoms[i];
        chargeBadge(painter, point(i), molPositiveIon(atom.symbol),
                    molAtomRadius(atom.symbol, scale, style.spaceFilling), scale);
    }
    if (style.showAngleArc && !style.spaceFilling) {
        if (const auto arc = molAngleArc(def, center, scale)) {
            const QRectF box(arc->vertex.x() - arc->radius, arc->vertex.y() - arc->radius,
                             2 * arc->radius, 2 * arc->radius);
            QPainterPath path;
            constexpr double toDegrees = 180 / std::numbers::pi;
            // Qt turns anticlockwise on screen; the arc's angles run clockwise (y down).
            path.arcMoveTo(box, -arc->start * toDegrees);
            path.arcTo(box, -arc->start * toDegrees, -arc->sweep * toDegrees);
            painter->setPen(QPen(QColor::fromRgba(0xFFEA9A1E), std::clamp(0.05 * scale, 1.8, 3.0)));
            painter->setBrush(Qt::NoBrush);
            painter->drawPath(path);
            centredText(painter, def.angle, arc->label,
                        bold(std::max(0.22 * scale, 11.0), 0xFFB8760F));
        }
    }
    painter->restore();
}

double MolStructPainter::scaleFor(QSizeF size) const
{
    return std::min(size.width(), size.height()) / (m_style.spaceFilling ? 4.0 : 3.4);
}

void MolStructPainter::paint(QPainter& painter, QSizeF size) const
{
    if (!m_def)
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    paintMolStruct(&painter, QPointF(size.width() / 2, size.height() / 2), *m_def, scaleFor(size),
                   m_style);
}

bool MolStructPainter::shouldRepaint(const platform::ui::Painter& old) const
{
    const auto& o = static_cast<const MolStructPainter&>(old);
    return o.m_def != m_def || o.m_style.spaceFilling != m_style.spaceFilling
           || o.m_style.showAngleArc != m_style.showAngleArc || o.m_style.labels != m_style.labels;
}

}  // namespace zirvel
