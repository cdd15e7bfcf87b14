#include "app/features/simulators/sims/common/model/mol_struct.h"

#include "app/core/format/number_text.h"
#include "app/features/simulators/sims/chemistry/model/chem_phase_points.h"
#include "app/features/simulators/sims/common/model/lab_text.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace zirvel {

namespace {

// Whole degrees as they are, a tenth where the table has one; the typographic minus.
QString degrees(double value)
{
    return numTextMnPoint(value, std::floor(value) == value ? 0 : 1).replace(u'-', QChar(0x2212));
}

}  // namespace

QString molBondFactsText(const MolDef& def)
{
    const MolBondFacts& b = def.bondFacts;
    const QString nm = numTextMnPoint(b.nm, 3);
    switch (b.kind) {
    case MolBondKind::lattice:
        return labTextArgs(QStringLiteral("{0} {1}\u00A0нм · тор {2}\u00A0кЖ/моль"),
                           {b.pair, nm, QString::number(b.kjPerMol)});
    case MolBondKind::hydroxide:
        return labTextArgs(QStringLiteral("{0} ионы холбоо · O–H {1}\u00A0нм"), {b.pair, nm});
    case MolBondKind::covalent:
        break;
    }
    return labTextArgs(QStringLiteral("{0} {1}\u00A0нм · {2}\u00A0кЖ/моль"),
                       {b.pair, nm, QString::number(b.kjPerMol)});
}

QString molPhaseText(const MolDef& def)
{
    if (const auto points = chemPhasePointsOf(def.formula))
        return labTextArgs(QStringLiteral("хайлах {0}°C · буцлах {1}°C"),
                           {degrees(points->melt), degrees(points->boil)});
    return labText(def.phaseFacts);
}

bool MolDef::ionic() const
{
    return bondType == u"ион";  // l10n: source only
}

const MolDef* molMatch(const std::vector<std::pair<QString, int>>& counts)
{
    std::map<QString, int> wanted;
    for (const auto& [symbol, n] : counts)
        if (n > 0)
            wanted[symbol] += n;
    if (wanted.empty())
        return nullptr;
    for (const MolDef& def : molDefs()) {
        if (def.counts.size() != wanted.size())
            continue;
        const bool same = std::all_of(def.counts.begin(), def.counts.end(), [&](const auto& c) {
            const auto it = wanted.find(c.first);
            return it != wanted.end() && it->second == c.second;
        });
        if (same)
            return &def;
    }
    return nullptr;
}

QColor molElementColor(const QString& symbol)
{
    static const std::map<QString, quint32> colors{
        {"H", 0xFFEDEDED},  {"C", 0xFF4A4A4A},  {"N", 0xFF2E4FD6},  {"O", 0xFFE8402C},
        {"S", 0xFFF0C419},  {"Cl", 0xFF6FBF3B}, {"Na", 0xFF9B59D0}, {"Mg", 0xFF3FB6A8},
        {"Al", 0xFFA0AEB8}, {"F", 0xFF6EC24E},  {"Br", 0xFFA63A2A}, {"K", 0xFF7E3FBF},
        {"Ca", 0xFF3B8E5C}};
    const auto it = colors.find(symbol);
    return QColor::fromRgba(it == colors.end() ? 0xFF9AA0A6 : it->second);
}

bool molPositiveIon(const QString& symbol)
{
    static const QStringList ions{"Li", "Na", "K",  "Rb", "Cs", "Be", "Mg", "Ca",
                                  "Sr", "Ba", "Al", "Zn", "Fe", "Cu", "Ag"};
    return ions.contains(symbol);
}

double molAtomRadius(const QString& symbol, double scale, bool spaceFilling)
{
    const bool h = symbol == u"H";
    if (spaceFilling)
        return scale * (h ? 0.55 : 0.75);
    return scale * (h ? 0.3 : 0.4);
}

QPointF molAtomPoint(const MolAtom& atom, QPointF center, double scale)
{
    return center + QPointF(atom.x, atom.y) * scale;
}

std::vector<int> molDrawOrder(const MolDef& def)
{
    std::vector<int> order(def.atoms.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const MolAtom &p = def.atoms[a], &q = def.atoms[b];
        return p.y != q.y ? p.y < q.y : p.x < q.x;
    });
    return order;
}

std::vector<QLineF> molDashes(QPointF p, QPointF q, double scale)
{
    std::vector<QLineF> dashes;
    const double length = QLineF(p, q).length();
    if (length < 0.001 || !(scale > 0) || !std::isfinite(length))
        return dashes;
    const QPointF d = (q - p) / length;
    const double dash = 0.16 * scale, gap = 0.13 * scale;
    for (double at = 0.06 * scale; at < length; at += dash + gap)
        dashes.emplace_back(p + d * at, p + d * std::min(at + dash, length));
    return dashes;
}

std::vector<int> molBadgeAtoms(const MolDef& def)
{
    std::vector<int> atoms;
    if (!def.ionic())
        return atoms;
    for (const MolBond& b : def.bonds) {
        if (b.order >= 1)
            continue;
        for (int i : {b.a, b.b})
            if (std::find(atoms.begin(), atoms.end(), i) == atoms.end())
                atoms.push_back(i);
    }
    return atoms;
}

std::optional<MolAngleArc> molAngleArc(const MolDef& def, QPointF center, double scale)
{
    const int v = def.angleAtom;
    if (v < 0 || v >= int(def.atoms.size()) || def.angle.isEmpty())
        return std::nullopt;
    std::vector<int> next;
    for (const MolBond& b : def.bonds) {
        if (b.order <= 0 || next.size() >= 2)
            continue;
        if (b.a == v)
            next.push_back(b.b);
        else if (b.b == v)
            next.push_back(b.a);
    }
    if (next.size() < 2)
        return std::nullopt;
    const QPointF V = molAtomPoint(def.atoms[v], center, scale);
    const QPointF A = molAtomPoint(def.atoms[next[0]], center, scale) - V;
    const QPointF B = molAtomPoint(def.atoms[next[1]], center, scale) - V;
    const double la = std::hypot(A.x(), A.y()), lb = std::hypot(B.x(), B.y());
    if (la < 0.001 || lb < 0.001)
        return std::nullopt;
    constexpr double pi = std::numbers::pi;
    MolAngleArc arc;
    arc.vertex = V;
    arc.start = std::atan2(A.y(), A.x());
    arc.sweep = std::atan2(B.y(), B.x()) - arc.start;
    if (arc.sweep > pi)
        arc.sweep -= 2 * pi;
    else if (arc.sweep < -pi)
        arc.sweep += 2 * pi;
    arc.radius = std::min(la, lb) / 2;
    const double m = arc.start + arc.sweep / 2;
    arc.label = V + QPointF(std::cos(m), std::sin(m)) * (arc.radius + 0.26 * scale);
    return arc;
}

std::optional<MolSolidShape> molSolidShape(const MolDef& def)
{
    int lones = 0;
    if (def.geometry == QStringLiteral("тетраэдр"))
        lones = 0;
    else if (def.geometry == QStringLiteral("гурвалжин пирамид"))
        lones = 1;
    else
        return std::nullopt;
    const int n = int(def.atoms.size());
    // The centre is bonded to every other atom, once each, by single bonds.
    for (int c = 0; c < n; ++c) {
        MolSolidShape shape{c, {}, lones};
        for (const MolBond& b : def.bonds) {
            if (b.order != 1 || (b.a != c && b.b != c))
                continue;
            shape.outer.push_back(b.a == c ? b.b : b.a);
        }
        if (int(shape.outer.size()) == n - 1 && int(def.bonds.size()) == n - 1
            && int(shape.outer.size()) + lones == 4)
            return shape;
    }
    return std::nullopt;
}

double molLuminance(const QColor& color)
{
    const auto lin = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(color.redF()) + 0.7152 * lin(color.greenF()) + 0.0722 * lin(color.blueF());
}

}  // namespace zirvel
