#include "app/features/simulators/sims/organic/model/org_drawing.h"

#include "app/features/simulators/sims/organic/model/org_layout.h"
#include "app/features/simulators/sims/organic/model/org_text.h"

#include <QFontMetricsF>
#include <QHash>
#include <QtMath>
#include <cmath>
#include <limits>

namespace zirvel::org {

namespace {

const QColor kBondColor = QColor::fromRgba(0xFF6B6259);
const QColor kBreakColor = QColor::fromRgba(0xFFD94B3D);
const QColor kFormColor = QColor::fromRgba(0xFF1A936F);
const QColor kPaperColor = QColor::fromRgba(0xFFFFF6EA);
const QColor kBadgeTextColor = QColor::fromRgba(0xFFE05A24);
const QColor kArrowColor = QColor::fromRgba(0xFFF0662B);
const QColor kHydrogenColor = QColor::fromRgba(0xFF8A8177);

struct TextBox {
    QString text;
    QSizeF size;
    QColor color;
    double fontSize = 0;
};

TextBox layoutText(const QString& text, const QColor& color, double size)
{
    const QString shown = orgText(text);
    const QFontMetricsF metrics(orgLabelFont(size));
    // Line height 1.0: the box is one font size high.
    return {shown, QSizeF(metrics.horizontalAdvance(shown), size), color, size};
}

struct Node {
    QPointF pos;
    QString label;
    std::optional<TextBox> box;
};

double length(QPointF v)
{
    return std::hypot(v.x(), v.y());
}

double gapFor(const TextBox& box, QPointF d, double unit)
{
    const double hw = box.size.width() / 2 + 0.1 * unit;
    const double hh = box.size.height() / 2 + 0.06 * unit;
    double r = std::numeric_limits<double>::infinity();
    if (std::abs(d.x()) > 1e-6)
        r = hw / std::abs(d.x());
    if (std::abs(d.y()) > 1e-6)
        r = std::min(r, hh / std::abs(d.y()));
    return std::isfinite(r) ? r : hw;
}

OrgDrawOp line(QPointF a, QPointF b, const QColor& color, double width)
{
    OrgDrawOp op;
    op.kind = OrgDrawOp::Kind::line;
    op.a = a;
    op.b = b;
    op.color = color;
    op.width = width;
    return op;
}

OrgDrawOp textAt(const TextBox& box, QPointF centre)
{
    OrgDrawOp op;
    op.kind = OrgDrawOp::Kind::text;
    op.a = centre - QPointF(box.size.width() / 2, box.size.height() / 2);
    op.box = box.size;
    op.size = box.fontSize;
    op.color = box.color;
    op.text = box.text;
    return op;
}

class Planner {
public:
    Planner(const QRectF& rect, const OrgMol& mol, const OrgPaintOptions& o)
        : m_rect(rect)
        , m_mol(mol)
        , m_o(o)
    {
    }

    OrgDrawing run();

private:
    bool carbonNeedsLabel(int i) const;
    QString condensedLabel(int i) const;
    QString labelFor(int i) const;
    QPointF toCanvas(QPointF p) const { return m_centre + (p - m_mid) * m_unit; }
    void bonds();
    void rings();
    void arrow(QPointF start, QPointF end, double bend);

    const QRectF& m_rect;
    const OrgMol& m_mol;
    const OrgPaintOptions& m_o;
    OrgDrawing m_out;
    double m_unit = 0;
    double m_stretch = 1;
    QPointF m_mid;
    QPointF m_centre;
    std::vector<Node> m_nodes;
};

bool Planner::carbonNeedsLabel(int i) const
{
    const auto& adj = m_mol.adjacency();
    const size_t degree = adj[size_t(i)].size();
    if (degree >= 2)
        return false;
    if (degree == 0)
        return true;
    const int nb = adj[size_t(i)].front();
    return !(m_mol.atoms[size_t(nb)].el == QLatin1String("C") && adj[size_t(nb)].size() >= 2);
}

QString Planner::condensedLabel(int i) const
{
    const int h = m_mol.implicitH(i);
    const QString& el = m_mol.atoms[size_t(i)].el;
    if (h == 0)
        return el;
    if (h == 1)
        return el + QLatin1Char('H');
    return el + QLatin1Char('H') + orgSub(h);
}

QString Planner::labelFor(int i) const
{
    switch (m_o.mode) {
    case OrgDrawMode::expanded:
        return m_mol.atoms[size_t(i)].el;
    case OrgDrawMode::condensed:
        return condensedLabel(i);
    case OrgDrawMode::skeletal:
        if (m_mol.atoms[size_t(i)].el == QLatin1String("C") && !carbonNeedsLabel(i))
            return {};
        return condensedLabel(i);
    }
    return {};
}

void Planner::bonds()
{
    const double w = m_out.lineWidth;
    for (int j = 0; j < int(m_mol.bonds.size()); ++j) {
        const OrgBond& bond = m_mol.bonds[size_t(j)];
        const Node& na = m_nodes[size_t(bond.a)];
        const Node& nb = m_nodes[size_t(bond.b)];
        const QPointF A = na.pos;
        const QPointF B = nb.pos;
        const double L = length(B - A);
        if (L < 0.001)
            continue;
        const QPointF d = (B - A) / L;
        const double gapA = na.box ? gapFor(*na.box, d, m_unit) : 0;
        const double gapB = nb.box ? gapFor(*nb.box, -d, m_unit) : 0;
        if (gapA + gapB >= L - 2)
            continue;
        const QPointF S = A + d * gapA;
        const QPointF E = B - d * gapB;
        const bool breaks = m_o.highlightBreak.contains(j);
        const bool forms = m_o.highlightForm.contains(j);
        const QColor color = breaks ? kBreakColor : forms ? kFormColor : kBondColor;
        const double width = breaks || forms ? 1.5 * w : w;
        const QPointF n(-d.y(), d.x());
        if (bond.arom || bond.order == 1) {
            OrgDrawOp op = line(S, E, color, width);
            if (forms) {
                op.dashed = true;
                op.dash = 0.16 * m_unit;
            }
            m_out.ops.push_back(op);
        } else if (bond.order == 2) {
            m_out.ops.push_back(line(S + n * 0.1 * m_unit, E + n * 0.1 * m_unit, color, width));
            m_out.ops.push_back(line(S - n * 0.1 * m_unit, E - n * 0.1 * m_unit, color, width));
        } else {
            m_out.ops.push_back(line(S, E, color, width));
            m_out.ops.push_back(line(S + n * 0.13 * m_unit, E + n * 0.13 * m_unit, color, width));
            m_out.ops.push_back(line(S - n * 0.13 * m_unit, E - n * 0.13 * m_unit, color, width));
        }
        if (breaks) {
            const QPointF mid = (S + E) / 2;
            m_out.ops.push_back(
                line(mid + n * 0.2 * m_unit, mid - n * 0.2 * m_unit, kBreakColor, width));
        }
    }
}

void Planner::rings()
{
    for (int r = 0; r < int(m_mol.rings.size()); ++r) {
        const std::vector<int>& ring = m_mol.rings[size_t(r)];
        bool aromatic = !ring.empty();
        for (size_t k = 0; k < ring.size() && aromatic; ++k) {
            const int bi = m_mol.bondBetween(ring[k], ring[(k + 1) % ring.size()]);
            aromatic = bi >= 0 && m_mol.bonds[size_t(bi)].arom;
        }
        if (!aromatic)
            continue;
        const QPointF c = toCanvas(m_mol.ringCenter(r) * m_stretch);
        double sum = 0;
        for (int i : ring)
            sum += length(m_nodes[size_t(i)].pos - c);
        OrgDrawOp op;
        op.kind = OrgDrawOp::Kind::ringCircle;
        op.a = c;
        op.size = 0.6 * sum / double(ring.size());
        op.color = kBondColor;
        op.width = 0.85 * m_out.lineWidth;
        m_out.ops.push_back(op);
    }
}

void Planner::arrow(QPointF start, QPointF end, double bend)
{
    const QPointF v = end - start;
    const double L = length(v);
    if (L < 1)
        return;
    const QPointF d = v / L;
    const QPointF n(-d.y(), d.x());
    const QPointF s = start + d * 0.22 * m_unit;
    const QPointF e = end - d * 0.26 * m_unit;
    const QPointF control = (s + e) / 2 + n * (L * bend);
    OrgDrawOp curve;
    curve.kind = OrgDrawOp::Kind::arrowCurve;
    curve.a = s;
    curve.b = e;
    curve.c = control;
    curve.color = kArrowColor;
    curve.width = 0.95 * m_out.lineWidth;
    m_out.ops.push_back(curve);
    const QPointF t = e - control;
    const double tl = length(t);
    if (tl < 0.001)
        return;
    const QPointF u = t / tl;
    const QPointF perp(-u.y(), u.x());
    OrgDrawOp head;
    head.kind = OrgDrawOp::Kind::arrowHead;
    head.a = e;
    head.b = e - u * 0.34 * m_unit + perp * 0.17 * m_unit;
    head.c = e - u * 0.34 * m_unit - perp * 0.17 * m_unit;
    head.color = kArrowColor;
    m_out.ops.push_back(head);
}

OrgDrawing Planner::run()
{
    const int count = int(m_mol.atoms.size());
    m_stretch = m_o.mode == OrgDrawMode::condensed ? 1.9 : 1.0;
    std::vector<QPointF> points;
    for (const OrgAtom& a : m_mol.atoms)
        points.emplace_back(a.x * m_stretch, a.y * m_stretch);
    std::vector<QPointF> extent = points;
    std::vector<std::pair<QPointF, QPointF>> stubs;
    if (m_o.mode == OrgDrawMode::expanded) {
        for (int i = 0; i < count; ++i) {
            const int h = m_mol.implicitH(i);
            if (h <= 0)
                continue;
            for (double theta : orgHDirections(m_mol, i, h)) {
                const QPointF q =
                    points[size_t(i)] + 0.72 * QPointF(std::cos(theta), std::sin(theta));
                stubs.emplace_back(points[size_t(i)], q);
                extent.push_back(q);
            }
        }
    }
    double minX = std::numeric_limits<double>::infinity();
    double maxX = -minX;
    double minY = minX;
    double maxY = -minX;
    for (const QPointF& p : extent) {
        minX = std::min(minX, p.x());
        maxX = std::max(maxX, p.x());
        minY = std::min(minY, p.y());
        maxY = std::max(maxY, p.y());
    }
    double margin = 1.05;
    if (m_o.mode == OrgDrawMode::skeletal) {
        margin = 0.7;
        for (int i = 0; i < count; ++i) {
            if (m_mol.atoms[size_t(i)].el == QLatin1String("C") && carbonNeedsLabel(i)) {
                margin = 1.05;
                break;
            }
        }
    }
    double unit = std::min(m_rect.width() / (maxX - minX + 2 * margin),
                           m_rect.height() / (maxY - minY + 2 * margin));
    if (unit > m_o.maxUnit)
        unit = m_o.maxUnit;
    if (unit < m_o.minUnit)
        unit = m_o.minUnit;
    m_unit = unit;
    m_mid = QPointF((minX + maxX) / 2, (minY + maxY) / 2);
    m_centre = m_rect.center();
    m_out.unit = unit;
    m_out.fontSize = std::max(0.44 * unit, 9.0);
    m_out.lineWidth = std::max(0.075 * unit, 2.2);
    const double f = m_out.fontSize;
    const double w = m_out.lineWidth;

    for (int i = 0; i < count; ++i) {
        Node node;
        node.pos = toCanvas(points[size_t(i)]);
        node.label = labelFor(i);
        if (!node.label.isEmpty())
            node.box = layoutText(node.label, orgLabelColor(m_mol.atoms[size_t(i)].el), f);
        m_nodes.push_back(node);
    }
    bonds();
    rings();
    for (const auto& [p, q] : stubs) {
        const QPointF A = toCanvas(p);
        const QPointF B = toCanvas(q);
        const TextBox h = layoutText(QStringLiteral("H"), kHydrogenColor, f);
        const double L = length(B - A);
        if (L < 0.001)
            continue;
        const QPointF d = (B - A) / L;
        m_out.ops.push_back(
            line(A + d * 0.28 * unit, B - d * gapFor(h, -d, unit), kBondColor, 0.8 * w));
        m_out.ops.push_back(textAt(h, B));
    }
    for (const Node& node : m_nodes) {
        if (!node.box)
            continue;
        OrgDrawOp bg;
        bg.kind = OrgDrawOp::Kind::labelBox;
        bg.box = QSizeF(node.box->size.width() + 0.24 * f, 0.86 * node.box->size.height());
        bg.a = node.pos - QPointF(bg.box.width() / 2, bg.box.height() / 2);
        bg.color = kPaperColor;
        bg.opacity = 0.86;
        m_out.ops.push_back(bg);
        m_out.ops.push_back(textAt(*node.box, node.pos));
    }
    std::vector<std::pair<int, QString>> badges;
    for (int i = 0; i < count; ++i) {
        const int charge = m_mol.atoms[size_t(i)].charge;
        if (charge != 0)
            badges.emplace_back(i, charge > 0 ? QStringLiteral("⊕") : QStringLiteral("⊖"));
    }
    for (const auto& [index, text] : m_o.badges) {
        auto it = std::find_if(badges.begin(), badges.end(),
                               [index = index](const auto& b) { return b.first == index; });
        if (it == badges.end())
            badges.emplace_back(index, text);
        else
            it->second = text;
    }
    for (const auto& [index, text] : badges) {
        if (index < 0 || index >= count || text.isEmpty())
            continue;
        const TextBox box = layoutText(text, kBadgeTextColor, 0.86 * f);
        const QPointF k = m_nodes[size_t(index)].pos + QPointF(0.3 * unit, -0.32 * unit);
        OrgDrawOp disc;
        disc.kind = OrgDrawOp::Kind::badgeDisc;
        disc.a = k;
        disc.size = 0.62 * std::max(box.size.width(), box.size.height());
        disc.color = kPaperColor;
        m_out.ops.push_back(disc);
        m_out.ops.push_back(textAt(box, k));
    }
    for (const OrgArrow& a : m_o.arrows) {
        if (a.fromAtom < 0 || a.fromAtom >= count || a.toAtom < 0 || a.toAtom >= count)
            continue;
        QPointF start = m_nodes[size_t(a.fromAtom)].pos;
        if (a.bondPartner && *a.bondPartner >= 0 && *a.bondPartner < count)
            start = (start + m_nodes[size_t(*a.bondPartner)].pos) / 2;
        arrow(start, m_nodes[size_t(a.toAtom)].pos, a.bend);
    }
    return m_out;
}

}  // namespace

QColor orgElementColor(const QString& symbol)
{
    static const QHash<QString, quint32> colors = {
        {QStringLiteral("H"), 0xFFEDEDED},  {QStringLiteral("C"), 0xFF4A4A4A},
        {QStringLiteral("N"), 0xFF2E4FD6},  {QStringLiteral("O"), 0xFFE8402C},
        {QStringLiteral("S"), 0xFFF0C419},  {QStringLiteral("Cl"), 0xFF6FBF3B},
        {QStringLiteral("Na"), 0xFF9B59D0}, {QStringLiteral("Mg"), 0xFF3FB6A8},
        {QStringLiteral("Al"), 0xFFA0AEB8}, {QStringLiteral("Br"), 0xFFA63A2A},
        {QStringLiteral("I"), 0xFF7E3FBF},  {QStringLiteral("F"), 0xFF6EC24E},
        {QStringLiteral("P"), 0xFFE07A1F}};
    return QColor::fromRgba(colors.value(symbol, 0xFF9AA0A6));
}

QColor orgLabelColor(const QString& symbol)
{
    return symbol == QLatin1String("H") ? kHydrogenColor : orgElementColor(symbol);
}

QFont orgLabelFont(double pixelSize)
{
    QFont font(QStringLiteral("Nunito"));
    font.setPixelSize(std::max(1, int(std::round(pixelSize))));
    font.setWeight(QFont::ExtraBold);
    return font;
}

std::vector<double> orgHDirections(const OrgMol& mol, int i, int h)
{
    std::vector<double> existing;
    const OrgAtom& atom = mol.atoms[size_t(i)];
    for (int nb : mol.adjacency()[size_t(i)]) {
        const OrgAtom& other = mol.atoms[size_t(nb)];
        existing.push_back(qRadiansToDegrees(std::atan2(other.y - atom.y, other.x - atom.x)));
    }
    const int slotTotal = std::max(3, int(existing.size()) + h);
    const std::vector<double> dirs = orgChildDirections(existing, slotTotal, h);
    std::vector<double> out;
    for (int k = 0; k < h && k < int(dirs.size()); ++k)
        out.push_back(qDegreesToRadians(dirs[size_t(k)]));
    return out;
}

OrgDrawing orgDrawingOf(const QRectF& rect, const OrgMol& mol, const OrgPaintOptions& options)
{
    if (mol.atoms.empty() || !(rect.width() > 0) || !(rect.height() > 0))
        return {};
    return Planner(rect, mol, options).run();
}

}  // namespace zirvel::org
