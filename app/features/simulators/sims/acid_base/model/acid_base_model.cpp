#include "app/features/simulators/sims/acid_base/model/acid_base_model.h"
#include "app/core/format/number_text.h"

#include <algorithm>
#include <array>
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

const QVector<AtomPlace>& speciesAtoms(Species species)
{
    static const QVector<AtomPlace> table[kSpeciesCount] = {
        {{0, 0.06, 1.0, 0xFFBFCCD2}, {-0.78, -0.5, 0.52, 0xFFE7EEF0}, {0.78, -0.5, 0.52, 0xFFE7EEF0}},
        {{0, 0.08, 1.0, 0xFFD8542A},
         {-0.82, -0.42, 0.5, 0xFFE9784E},
         {0.82, -0.42, 0.5, 0xFFE9784E},
         {0, -0.94, 0.5, 0xFFE9784E}},
        {{-0.28, 0, 0.96, 0xFF6A5BD0}, {0.62, -0.4, 0.5, 0xFF9E92E8}},
        {{-0.3, 0, 1.0, 0xFF8C8C8C}, {0.62, -0.28, 0.52, 0xFFBDBDBD}},
        {{0, 0, 1.0, 0xFF2F9BE0}},
        {{-0.36, 0, 0.92, 0xFF8C8C8C}, {0.5, -0.04, 0.78, 0xFFBDBDBD}},
        {{0, 0, 1.0, 0xFFF2B632}},
        {{0, 0, 1.0, 0xFF9A9A9A}},
        {{-0.3, 0, 1.0, 0xFF9A9A9A}, {0.62, -0.28, 0.52, 0xFFBDBDBD}},
    };
    return table[int(species)];
}

const AbSolutionData& readySolution(AbSolution kind)
{
    static const std::array<AbSolutionData, kAbSolutionCount> table = [] {
        using S = Species;
        AbSolutionData water{
            .name = QStringLiteral("Ус"),
            .formula = QStringLiteral("H₂O"),
            .species = S::h2o,
            .ph = 7.0,
            .conductivity = 0.03,
            // One molecule in about 280 million is an ion (10⁻⁷ mol/L of each in 55 mol/L),
            // so the eleven in the lens are all water.
            .pops = {{S::h2o, 11}},
            .bars = {{S::h2o, 55.0}, {S::h3o, 1e-7}, {S::oh, 1e-7}},
            .left = {{S::h2o, QStringLiteral("2 H₂O")}},
            .right = {term(S::h3o), term(S::oh)},
            .reversible = true};
        AbSolutionData strongAcid{
            .name = QStringLiteral("Хүчтэй хүчил"),
            .formula = QStringLiteral("HA"),
            .species = S::ha,
            .ph = 2.0,
            .conductivity = 0.95,
            .pops = {{S::h3o, 26}, {S::a, 26}},
            .bars = {{S::h2o, 55.0}, {S::h3o, 0.01}, {S::a, 0.01}, {S::oh, 1e-12}},
            .left = {term(S::ha), term(S::h2o)},
            .right = {term(S::a), term(S::h3o)},
            .reversible = false};
        AbSolutionData weakAcid{
            .name = QStringLiteral("Сул хүчил"),
            .formula = QStringLiteral("HA"),
            .species = S::ha,
            .ph = 4.5,
            .conductivity = 0.28,
            .pops = {{S::ha, 30}, {S::a, 5}, {S::h3o, 5}},
            .bars = {{S::h2o, 55.0}, {S::ha, 0.01}, {S::a, 0.000032}, {S::h3o, 0.000032}, {S::oh, 3.2e-10}},
            .left = {term(S::ha), term(S::h2o)},
            .right = {term(S::a), term(S::h3o)},
            .reversible = true};
        AbSolutionData strongBase{
            .name = QStringLiteral("Хүчтэй суурь"),
            .formula = QStringLiteral("MOH"),
            .species = S::moh,
            .ph = 12.0,
            .conductivity = 0.95,
            .pops = {{S::m, 26}, {S::oh, 26}},
            .bars = {{S::h2o, 55.0}, {S::m, 0.01}, {S::oh, 0.01}, {S::h3o, 1e-12}},
            .left = {term(S::moh)},
            .right = {term(S::m), term(S::oh)},
            .reversible = false};
        AbSolutionData weakBase{
            .name = QStringLiteral("Сул суурь"),
            .formula = QStringLiteral("B"),
            .species = S::b,
            .ph = 9.5,
            .conductivity = 0.28,
            .pops = {{S::b, 30}, {S::bh, 5}, {S::oh, 5}},
            .bars = {{S::h2o, 55.0}, {S::b, 0.01}, {S::bh, 0.000032}, {S::oh, 0.000032}, {S::h3o, 3.2e-10}},
            .left = {term(S::b), term(S::h2o)},
            .right = {term(S::bh), term(S::oh)},
            .reversible = true};
        return std::array<AbSolutionData, kAbSolutionCount>{water, strongAcid, weakAcid, strongBase,
                                                            weakBase};
    }();
    return table[size_t(kind)];
}

QString concText(double conc)
{
    return numText(conc, conc >= 0.1 ? 2 : conc >= 0.01 ? 3 : 4);
}

QString powerOfTenText(double exponent)
{
    static const char16_t digits[] = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
    const QString plain = QString::number(std::lround(exponent));
    QString out = QStringLiteral("10");
    for (const QChar c : plain)
        out += c == u'-' ? QChar(u'⁻') : QChar(digits[c.digitValue()]);
    return out;
}

QString AbSolutionData::phLabel() const
{
    return numText(ph, 2);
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
