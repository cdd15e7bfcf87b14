#include "app/features/simulators/sims/acid_base/model/acid_base_model.h"

#include <algorithm>
#include <cmath>

namespace zirvel::ab {

namespace {

constexpr double kTiny = 1e-13;

double positiveOr(double value, double fallback)
{
    return value > 0 ? value : fallback;
}

double phOf(double h3o)
{
    // + 0.0 turns a negative zero into a plain one.
    return std::clamp(-std::log10(h3o), 0.0, 14.0) + 0.0;
}

double conductivityOf(double ions, double x)
{
    return std::clamp(1 - std::exp(-115 * (ions + x)), 0.0, 1.0);
}

EqTerm term(Species s)
{
    return {s, speciesLabel(s)};
}

}  // namespace

QString speciesLabel(Species species)
{
    switch (species) {
    case Species::h2o: return QStringLiteral("H₂O");
    case Species::h3o: return QStringLiteral("H₃O⁺");
    case Species::oh: return QStringLiteral("OH⁻");
    case Species::ha: return QStringLiteral("HA");
    case Species::a: return QStringLiteral("A⁻");
    case Species::moh: return QStringLiteral("MOH");
    case Species::m: return QStringLiteral("M⁺");
    case Species::b: return QStringLiteral("B");
    case Species::bh: return QStringLiteral("BH⁺");
    }
    return {};
}

QString AbSolutionData::phLabel() const
{
    const QString text = QString::number(ph, 'f', 2);
    return text == QStringLiteral("-0.00") ? QStringLiteral("0.00") : text;
}

double AbCustom::k() const
{
    return std::pow(10.0, 9 * strength - 10);
}

double concFromSlider(double t)
{
    return std::pow(10.0, 3 * t - 3);
}

int particleBudget(double conc)
{
    const double level = std::clamp(std::log10(conc), -3.0, 0.0);
    return int(std::lround((level + 3) / 3 * 38 + 8));
}

QVector<Pop> allocParticles(const QVector<Weighted>& weights, double conc)
{
    const int n = particleBudget(conc);
    double total = 0;
    for (const Weighted& w : weights)
        total += std::max(0.0, w.amount);
    QVector<Pop> pops;
    if (!(total > 0))
        return pops;
    for (const Weighted& w : weights) {
        if (!(w.amount > 0))
            continue;
        const double share = w.amount / total;
        int count = int(std::lround(share * n));
        if (count == 0 && (w.always || share > 0.03))
            count = 1;
        if (count > 0)
            pops.push_back({w.species, count});
    }
    return pops;
}

double dissociated(const AbCustom& custom)
{
    const double c = custom.conc;
    if (custom.isStrong)
        return c;
    const double k = custom.k();
    return (-k + std::sqrt(k * k + 4 * k * c)) / 2;
}

AbSolutionData buildCustom(const AbCustom& custom)
{
    const double c = custom.conc;
    const double x = dissociated(custom);
    AbSolutionData d;
    d.reversible = !custom.isStrong;
    if (!custom.isBase) {
        const double h3o = positiveOr(x, 1e-14);
        const double oh = 1e-14 / h3o;
        const double ha = std::max(0.0, c - x);
        d.ph = phOf(h3o);
        d.conductivity = conductivityOf(h3o, x);
        d.pops = allocParticles({{Species::ha, ha, false}, {Species::a, x, false},
                                 {Species::h3o, x, true}},
                                c);
        d.bars = {{Species::h2o, 55.0}, {Species::ha, positiveOr(ha, kTiny)},
                  {Species::a, positiveOr(x, kTiny)}, {Species::h3o, h3o}, {Species::oh, oh}};
        d.name = custom.isStrong ? QStringLiteral("Хүчтэй хүчил") : QStringLiteral("Сул хүчил");
        d.formula = QStringLiteral("HA");
        d.species = Species::ha;
        d.left = {term(Species::ha), term(Species::h2o)};
        d.right = {term(Species::a), term(Species::h3o)};
        return d;
    }
    const double oh = positiveOr(x, 1e-14);
    const double h3o = 1e-14 / oh;
    d.ph = phOf(h3o);
    d.conductivity = conductivityOf(oh, x);
    if (custom.isStrong) {
        d.pops = allocParticles({{Species::m, c, false}, {Species::oh, c, true}}, c);
        d.bars = {{Species::h2o, 55.0}, {Species::m, c}, {Species::oh, oh}, {Species::h3o, h3o}};
        d.name = QStringLiteral("Хүчтэй суурь");
        d.formula = QStringLiteral("MOH");
        d.species = Species::moh;
        d.left = {term(Species::moh)};
        d.right = {term(Species::m), term(Species::oh)};
        return d;
    }
    const double base = std::max(0.0, c - x);
    d.pops = allocParticles({{Species::b, base, false}, {Species::bh, x, false},
                             {Species::oh, x, true}},
                            c);
    d.bars = {{Species::h2o, 55.0}, {Species::b, positiveOr(base, kTiny)},
              {Species::bh, positiveOr(x, kTiny)}, {Species::oh, oh}, {Species::h3o, h3o}};
    d.name = QStringLiteral("Сул суурь");
    d.formula = QStringLiteral("B");
    d.species = Species::b;
    d.left = {term(Species::b), term(Species::h2o)};
    d.right = {term(Species::bh), term(Species::oh)};
    return d;
}

quint32 phPaperColor(double ph)
{
    static const quint32 table[15] = {
        0xFFC02060, 0xFFE03B36, 0xFFE9632E, 0xFFEE8B2C, 0xFFD9C147, 0xFFB6C24A, 0xFF86B652, 0xFF5DA85C,
        0xFF4AA06E, 0xFF3B9285, 0xFF2F8090, 0xFF2A6488, 0xFF274F7E, 0xFF233F69, 0xFF1D3052,
    };
    const double rounded = std::round(std::clamp(ph, 0.0, 14.0));
    return table[int(rounded)];
}

}  // namespace zirvel::ab
