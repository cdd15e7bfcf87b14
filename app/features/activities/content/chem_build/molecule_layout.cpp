#include "app/features/activities/content/chem_build/molecule_layout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zirvel {

namespace {

// Half of the water angle of 104.5°.
constexpr double kBentHalfAngle = 0.9119345341670372;

AtomPlacement at(double x, double y, const MoleculeAtom& atom, double radius)
{
    return {QPointF(x, y), atom.symbol, atom.color, radius};
}

const MoleculeAtom* firstWithSymbol(const std::vector<MoleculeAtom>& atoms, const QString& symbol)
{
    for (const MoleculeAtom& a : atoms)
        if (a.symbol == symbol)
            return &a;
    return nullptr;
}

double channel(double c)
{
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

const QStringList& moleculeStyles()
{
    static const QStringList styles{"single",  "pair",     "linear",    "bent",          "network",
                                    "cluster", "pair_mix", "carbonate", "polymer_chain", "air_pie"};
    return styles;
}

std::vector<MoleculeAtom> expandedAtoms(const std::vector<MoleculeAtom>& atoms)
{
    std::vector<MoleculeAtom> out;
    for (const MoleculeAtom& a : atoms)
        for (int i = 0; i < a.count; ++i)
            out.push_back(a);
    return out;
}

std::vector<AtomPlacement>
moleculeLayout(const QString& style, const std::vector<MoleculeAtom>& atoms, double w, double h)
{
    const double m = std::min(w, h);
    const QPointF c(w / 2, h / 2);
    const std::vector<MoleculeAtom> expanded = expandedAtoms(atoms);
    std::vector<AtomPlacement> out;
    // Every style below but network and carbonate places atoms of the expanded list.
    if (atoms.empty())
        return out;
    if (expanded.empty() && style != QLatin1String("network")
        && style != QLatin1String("carbonate"))
        return out;

    // The centre kind of the linear and bent styles: the first kind with one atom.
    size_t centreIndex = 0;
    for (size_t k = 0; k < atoms.size(); ++k) {
        if (atoms[k].count == 1) {
            centreIndex = k;
            break;
        }
    }
    const MoleculeAtom& centre = atoms[centreIndex];
    std::vector<MoleculeAtom> rest;
    for (size_t k = 0; k < atoms.size(); ++k)
        if (k != centreIndex)
            for (int i = 0; i < atoms[k].count; ++i)
                rest.push_back(atoms[k]);

    if (style == QLatin1String("single")) {
        out.push_back(at(c.x(), c.y(), expanded[0], 0.32 * m));
    } else if (style == QLatin1String("pair")) {
        out.push_back(at(0.3 * w, h / 2, expanded[0], 0.22 * m));
        out.push_back(
            at(0.7 * w, h / 2, expanded.size() > 1 ? expanded[1] : expanded[0], 0.22 * m));
    } else if (style == QLatin1String("linear")) {
        if (rest.size() == 2) {
            out.push_back(at(0.18 * w, h / 2, rest[0], 0.18 * m));
            out.push_back(at(c.x(), c.y(), centre, 0.2 * m));
            out.push_back(at(0.82 * w, h / 2, rest[1], 0.18 * m));
        } else {
            const int n = int(expanded.size());
            for (int i = 0; i < n; ++i)
                out.push_back(at((0.15 + 0.7 * (i + 0.5) / n) * w, h / 2, expanded[i], 0.18 * m));
        }
    } else if (style == QLatin1String("bent")) {
        const double g = 0.36 * m;
        out.push_back(at(w / 2, 0.36 * h, centre, 0.22 * m));
        if (!rest.empty())
            out.push_back(at(w / 2 - g * std::sin(kBentHalfAngle),
                             0.36 * h + g * std::cos(kBentHalfAngle), rest[0], 0.17 * m));
        if (rest.size() >= 2)
            out.push_back(at(w / 2 + g * std::sin(kBentHalfAngle),
                             0.36 * h + g * std::cos(kBentHalfAngle), rest[1], 0.17 * m));
    } else if (style == QLatin1String("network")) {
        const MoleculeAtom& k0 = atoms[0];
        const MoleculeAtom& k1 = atoms.size() > 1 ? atoms[1] : atoms[0];
        const double l = 0.14 * m;
        out.push_back(at(0.15 * w, 0.3 * h, k1, l));
        out.push_back(at(0.38 * w, 0.7 * h, k0, l + 6));
        out.push_back(at(0.62 * w, 0.3 * h, k1, l));
        out.push_back(at(0.85 * w, 0.7 * h, k0, l + 6));
    } else if (style == QLatin1String("cluster")) {
        const int n = std::clamp(int(expanded.size()), 1, 12);
        for (int i = 0; i < n; ++i) {
            const double theta = i * (3 - std::sqrt(5.0)) * std::numbers::pi;
            const double d = n == 1 ? 0 : 0.315 * m * std::sqrt(double(i) / (n - 1));
            out.push_back(
                at(c.x() + d * std::cos(theta), c.y() + d * std::sin(theta), expanded[i], 0.1 * m));
        }
    } else if (style == QLatin1String("pair_mix")) {
        const double xs[] = {0.18, 0.38, 0.62, 0.82};
        for (int i = 0; i < std::min<int>(4, int(expanded.size())); ++i)
            out.push_back(at(xs[i] * w, h / 2, expanded[i], 0.16 * m));
    } else if (style == QLatin1String("carbonate")) {
        const MoleculeAtom* ca = firstWithSymbol(atoms, QStringLiteral("Ca"));
        const MoleculeAtom* cc = firstWithSymbol(atoms, QStringLiteral("C"));
        const MoleculeAtom* ox = firstWithSymbol(atoms, QStringLiteral("O"));
        const MoleculeAtom& Ca = ca ? *ca : atoms.front();
        const MoleculeAtom& Cc = cc ? *cc : atoms.front();
        const MoleculeAtom& Ox = ox ? *ox : atoms.back();
        out.push_back(at(0.13 * w, h / 2, Ca, 0.17 * m));
        out.push_back(at(0.38 * w, 0.22 * h, Ox, 0.14 * m));
        out.push_back(at(0.38 * w, 0.78 * h, Ox, 0.14 * m));
        out.push_back(at(0.62 * w, h / 2, Cc, 0.14 * m));
        out.push_back(at(0.87 * w, h / 2, Ox, 0.14 * m));
    } else if (style == QLatin1String("polymer_chain")) {
        const QStringList seq = polymerSequence(atoms);
        const int n = std::clamp(int(seq.size()), 1, 8);
        if (seq.isEmpty())
            return out;
        for (int i = 0; i < n; ++i) {
            const double t = n == 1 ? 0.5 : double(i) / (n - 1);
            const MoleculeAtom* kind = firstWithSymbol(atoms, seq[i]);
            out.push_back(at((0.12 + 0.76 * t) * w,
                             i % 2 == 0 ? h / 2 - 0.14 * h : h / 2 + 0.14 * h, *kind, 0.1 * m));
        }
    } else {
        out.push_back(at(c.x(), c.y(), expanded[0], 0.25 * m));
    }
    return out;
}

std::vector<Bond> moleculeBonds(const QString& style, int n)
{
    std::vector<Bond> out;
    if (n < 2)
        return out;
    if (style == QLatin1String("pair")) {
        out.push_back({0, 1});
    } else if (style == QLatin1String("linear") || style == QLatin1String("cluster")
               || style == QLatin1String("polymer_chain")) {
        for (int i = 0; i + 1 < n; ++i)
            out.push_back({i, i + 1});
    } else if (style == QLatin1String("bent")) {
        out.push_back({0, 1});
        if (n >= 3)
            out.push_back({0, 2});
    } else if (style == QLatin1String("network")) {
        out = {{0, 1}, {1, 2}, {2, 3}};
    } else if (style == QLatin1String("pair_mix")) {
        out.push_back({0, 1});
        if (n >= 4)
            out.push_back({2, 3});
    } else if (style == QLatin1String("carbonate")) {
        out = {{0, 1}, {0, 2}, {1, 3}, {2, 3}, {3, 4, true}};
    }
    return out;
}

std::vector<QPointF> moleculeGhostDots(const QString& style, const std::vector<AtomPlacement>& p)
{
    std::vector<QPointF> out;
    if (style != QLatin1String("polymer_chain") || p.size() < 2)
        return out;
    const QPointF d1 = p[0].position - p[1].position;
    const QPointF d2 = p.back().position - p[p.size() - 2].position;
    const double l1 = std::hypot(d1.x(), d1.y());
    const double l2 = std::hypot(d2.x(), d2.y());
    if (l1 == 0 || l2 == 0)
        return out;
    const QPointF u1 = d1 / l1;
    const QPointF u2 = d2 / l2;
    const double a = 1.4 * p[0].radius;
    for (double f : {1.0, 1.6, 2.2})
        out.push_back(p[0].position + u1 * a * f);
    for (double f : {1.0, 1.6, 2.2})
        out.push_back(p.back().position + u2 * a * f);
    return out;
}

QStringList polymerSequence(const std::vector<MoleculeAtom>& atoms)
{
    long long total = 0;
    for (const MoleculeAtom& a : atoms)
        total += std::max(0, a.count);
    if (atoms.empty() || total == 0)
        return {};
    std::vector<int> weight;
    for (const MoleculeAtom& a : atoms)
        weight.push_back(
            std::clamp(int(std::round(double(std::max(0, a.count)) / double(total) * 8)), 1, 8));
    auto sum = [&] {
        int s = 0;
        for (int x : weight)
            s += x;
        return s;
    };
    while (sum() > 8) {
        auto it = std::max_element(weight.begin(), weight.end());
        if (*it < 2)
            break;
        --*it;
    }
    while (sum() < 8)
        ++*std::max_element(weight.begin(), weight.end());
    QStringList out;
    bool took = true;
    while (out.size() < 8 && took) {
        took = false;
        for (size_t k = 0; k < atoms.size() && out.size() < 8; ++k) {
            if (weight[k] > 0) {
                out << atoms[k].symbol;
                --weight[k];
                took = true;
            }
        }
    }
    return out;
}

double relativeLuminance(const QColor& color)
{
    const QColor c = color.toRgb();
    // From the 8-bit channels: QColor's float channels are a few ulps off c / 255.
    return 0.2126 * channel(c.red() / 255.0) + 0.7152 * channel(c.green() / 255.0)
           + 0.0722 * channel(c.blue() / 255.0);
}

double contrastRatio(double luminanceA, double luminanceB)
{
    const double light = std::max(luminanceA, luminanceB);
    const double dark = std::min(luminanceA, luminanceB);
    return (light + 0.05) / (dark + 0.05);
}

QColor atomTextOn(const QColor& ball)
{
    const QColor ink = QColor::fromRgba(0xFF2A1F1D);
    const double l = relativeLuminance(ball);
    return contrastRatio(l, relativeLuminance(ink)) > contrastRatio(l, 1.0) ? ink
                                                                            : QColor(Qt::white);
}

PieLayout airPieLayout(const std::vector<MoleculeAtom>& atoms, double w, double h)
{
    PieLayout out;
    double total = 0;
    for (const MoleculeAtom& a : atoms)
        total += std::max(0, a.count);
    out.center = QPointF(w / 2, h / 2);
    out.radius = (std::min(w, h) - 16) / 2;
    if (total <= 0)
        return out;
    double start = 0;
    for (const MoleculeAtom& a : atoms) {
        const double f = std::max(0, a.count) / total;
        const double span = f * 360;
        out.slices.push_back({a.color, start, span});
        if (f >= 0.05) {
            // Screen angles: 0° is the top, clockwise.
            const double mid = (start + span / 2 - 90) * std::numbers::pi / 180;
            PieLabel label;
            label.text = QString::number(std::lround(f * 100)) + QLatin1Char('%');
            label.fontSize = f > 0.5 ? 28 : 18;
            label.color = relativeLuminance(a.color) > 0.55 ? QColor::fromRgba(0xFF2A1F1D)
                                                            : QColor(Qt::white);
            label.center = out.center + QPointF(std::cos(mid), std::sin(mid)) * 0.55 * out.radius;
            out.labels.push_back(label);
        }
        start += span;
    }
    return out;
}

std::optional<std::pair<QPointF, QPointF>> bondSegment(const AtomPlacement& a,
                                                       const AtomPlacement& b)
{
    const QPointF d = b.position - a.position;
    const double length = std::hypot(d.x(), d.y());
    if (length == 0)
        return std::nullopt;
    const QPointF u = d / length;
    return std::make_pair(a.position + u * 0.6 * a.radius, b.position - u * 0.6 * b.radius);
}

}  // namespace zirvel
