#include "app/features/simulators/sims/chromosome_lab/model/cl_division.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace zirvel {

namespace {

QChar letter(ClOrigin o)
{
    return o == ClOrigin::paternal ? QLatin1Char('P') : QLatin1Char('M');
}

ClOrigin other(ClOrigin o)
{
    return o == ClOrigin::paternal ? ClOrigin::maternal : ClOrigin::paternal;
}

double twoDecimals(double v)
{
    return QString::number(v, 'f', 2).toDouble();
}

ClChromosome single(const ClChromatid& c)
{
    return {c.pair, c.origin, {c}};
}

ClCell separated(const ClCell& cell)
{
    ClCell out{cell.id, {}};
    for (const ClChromosome& ch : cell.chromosomes)
        for (const ClChromatid& c : ch.chromatids)
            out.chromosomes.push_back(single(c));
    return out;
}

ClCell sisters(const ClCell& cell, QString id, int sister)
{
    ClCell out{std::move(id), {}};
    for (const ClChromosome& ch : cell.chromosomes)
        if (sister < int(ch.chromatids.size()))
            out.chromosomes.push_back(single(ch.chromatids[std::size_t(sister)]));
    return out;
}

ClChromatid crossed(const ClChromatid& c, double x)
{
    ClChromatid out = c;
    if (x > clPairCentromere(c.pair))
        out.segs = {{0, x, c.origin}, {x, 1, other(c.origin)}};
    else
        out.segs = {{0, x, other(c.origin)}, {x, 1, c.origin}};
    return out;
}

}  // namespace

const std::vector<ClStage>& clStages(ClProcess process)
{
    using S = ClStage;
    static const std::vector<ClStage> mitosis = {
        S::g1, S::g2, S::prophase, S::metaphase, S::anaphase, S::telophase, S::cytokinesis};
    static const std::vector<ClStage> meiosis = {
        S::g1,         S::g2,        S::prophase1,  S::metaphase1, S::anaphase1,
        S::telophase1, S::prophase2, S::metaphase2, S::anaphase2,  S::telophase2};
    return process == ClProcess::mitosis ? mitosis : meiosis;
}

std::vector<bool> clDefaultFlips(int n)
{
    std::vector<bool> out;
    for (int i = 0; i < n; ++i)
        out.push_back(i % 2 == 1);
    return out;
}

double clPairCentromere(int pair)
{
    static constexpr double c[] = {0.46, 0.36, 0.42, 0.3};
    return c[((pair % 4) + 4) % 4];
}

double clPairLength(int pair)
{
    static constexpr double l[] = {1.0, 0.78, 0.6, 0.45};
    if (pair < 0)
        return 0;
    if (pair < 4)
        return l[pair];
    return 0.4 - (pair - 4) * 0.004;
}

double clSnapCrossover(int pair, double x)
{
    const double c = clPairCentromere(pair);
    double y = std::clamp(std::round(x / 0.05) * 0.05, 0.06, 0.94);
    if (std::abs(y - c) < 0.08)
        y = std::round((y >= c ? c + 0.08 : c - 0.08) / 0.01) * 0.01;
    return twoDecimals(y);
}

double clDefaultCrossover(int pair)
{
    const double c = clPairCentromere(pair);
    return clSnapCrossover(pair, c + (1 - c) * 0.45);
}

ClConfig::ClConfig(int pairs, ClConfigOptions options)
    : pairs(pairs)
    , process(options.process)
    , flipped(options.flipped.value_or(clDefaultFlips(pairs)))
    , nondisjunction(options.nondisjunction)
    , ndPair(options.ndPair.value_or(pairs - 1))
{
    for (const auto& [pair, x] : options.crossovers)
        if (!std::isnan(x))
            crossovers[pair] = std::clamp(x, 0.0, 1.0);
}

bool ClConfig::isFlipped(int pair) const
{
    if (pair >= 0 && pair < int(flipped.size()))
        return flipped[std::size_t(pair)];
    return pair % 2 == 1;
}

bool ClChromatid::recombinant() const
{
    return std::any_of(segs.begin(), segs.end(),
                       [&](const ClSeg& s) { return s.origin != origin; });
}

ClOrigin ClChromatid::originAt() const
{
    for (const ClSeg& s : segs)
        if (s.from <= kClLocus && kClLocus <= s.to)
            return s.origin;
    return segs.empty() ? origin : segs.back().origin;
}

QString ClSeg::text() const
{
    return QString(letter(origin)) + QLatin1Char('[') + QString::number(from, 'f', 2)
           + QChar(0x2013) + QString::number(to, 'f', 2) + QLatin1Char(']');
}

QString ClChromatid::pattern() const
{
    QStringList parts;
    for (const ClSeg& s : segs)
        parts << s.text();
    return parts.join(QLatin1Char(','));
}

QString ClCell::key() const
{
    QStringList parts;
    for (const ClChromosome& ch : chromosomes)
        for (const ClChromatid& c : ch.chromatids)
            parts << QStringLiteral("p%1:%2").arg(c.pair).arg(c.pattern());
    parts.sort();
    return parts.join(QLatin1Char('|'));
}

QString ClCell::combination() const
{
    QStringList parts;
    for (const ClChromosome& ch : chromosomes)
        parts << QStringLiteral("p%1%2").arg(ch.pair).arg(letter(ch.origin));
    parts.sort();
    return parts.join(QLatin1Char(','));
}

int ClCell::chromatidCount() const
{
    int k = 0;
    for (const ClChromosome& ch : chromosomes)
        k += int(ch.chromatids.size());
    return k;
}

double ClCell::dnaC(int pairs) const
{
    double unit = 0;
    for (int i = 0; i < pairs; ++i)
        unit += clPairLength(i);
    double total = 0;
    for (const ClChromosome& ch : chromosomes)
        for (const ClChromatid& c : ch.chromatids)
            total += clPairLength(c.pair);
    return unit > 0 ? total / unit : 0;
}

QString ClChromosome::id() const
{
    if (chromatids.size() == 1)
        return chromatids.front().id;
    return QStringLiteral("p%1%2").arg(pair).arg(letter(origin));
}

const ClSnapshot& ClRun::at(int index) const
{
    return snapshots[std::size_t(std::clamp(index, 0, int(snapshots.size()) - 1))];
}

int ClRun::mi1Side(int pair, ClOrigin origin) const
{
    if (config.nondisjunction == ClNondisjunction::meiosis1 && pair == config.ndPair)
        return 0;
    const ClOrigin side0 = config.isFlipped(pair) ? ClOrigin::maternal : ClOrigin::paternal;
    return origin == side0 ? 0 : 1;
}

ClRun clRun(const ClConfig& config)
{
    ClRun run{config, {}};
    ClCell g1{QStringLiteral("c"), {}};
    for (int i = 0; i < config.pairs; ++i)
        for (ClOrigin o : {ClOrigin::paternal, ClOrigin::maternal}) {
            ClChromatid c{QStringLiteral("p") + QString::number(i) + letter(o) + QLatin1Char('0'),
                          i,
                          o,
                          {{0, 1, o}}};
            g1.chromosomes.push_back(single(c));
        }
    ClCell g2{QStringLiteral("c"), {}};
    for (const ClChromosome& ch : g1.chromosomes) {
        const ClChromatid& c = ch.chromatids.front();
        ClChromosome r{ch.pair, ch.origin, {c, c}};
        r.chromatids[1].id = c.id.chopped(1) + QLatin1Char('1');
        g2.chromosomes.push_back(r);
    }
    auto add = [&](ClStage s, std::vector<ClCell> cells) {
        run.snapshots.push_back({s, std::move(cells)});
    };
    using S = ClStage;
    if (config.process == ClProcess::mitosis) {
        add(S::g1, {g1});
        for (S s : {S::g2, S::prophase, S::metaphase})
            add(s, {g2});
        const ClCell split = separated(g2);
        add(S::anaphase, {split});
        add(S::telophase, {split});
        add(S::cytokinesis,
            {sisters(g2, QStringLiteral("c0"), 0), sisters(g2, QStringLiteral("c1"), 1)});
        return run;
    }

    ClCell crossedCell = g2;
    for (ClChromosome& ch : crossedCell.chromosomes) {
        const auto it = config.crossovers.find(ch.pair);
        if (it == config.crossovers.end())
            continue;
        // The two inner sisters of the bivalent exchange.
        const std::size_t k = ch.origin == ClOrigin::paternal ? 1 : 0;
        ch.chromatids[k] = crossed(ch.chromatids[k], it->second);
    }
    add(S::g1, {g1});
    add(S::g2, {g2});
    for (S s : {S::prophase1, S::metaphase1, S::anaphase1})
        add(s, {crossedCell});
    ClCell c0{QStringLiteral("c0"), {}};
    ClCell c1{QStringLiteral("c1"), {}};
    for (const ClChromosome& ch : crossedCell.chromosomes)
        (run.mi1Side(ch.pair, ch.origin) == 0 ? c0 : c1).chromosomes.push_back(ch);
    for (S s : {S::telophase1, S::prophase2, S::metaphase2})
        add(s, {c0, c1});
    add(S::anaphase2, {separated(c0), separated(c1)});
    std::vector<ClCell> gametes;
    for (const ClCell* cell : {&c0, &c1}) {
        ClCell d0{cell->id + QLatin1Char('0'), {}};
        ClCell d1{cell->id + QLatin1Char('1'), {}};
        for (const ClChromosome& ch : cell->chromosomes) {
            const bool together = config.nondisjunction == ClNondisjunction::meiosis2 && cell == &c0
                                  && ch.pair == config.ndPair;
            for (std::size_t k = 0; k < ch.chromatids.size(); ++k)
                (together || k == 0 ? d0 : d1).chromosomes.push_back(single(ch.chromatids[k]));
        }
        gametes.push_back(std::move(d0));
        gametes.push_back(std::move(d1));
    }
    add(S::telophase2, std::move(gametes));
    return run;
}

QString clAlleleAt(const ClChromatid& c)
{
    return c.originAt() == ClOrigin::paternal ? QStringLiteral("Y") : QStringLiteral("y");
}

QString clGameteLabel(const ClCell& cell, int pairs)
{
    const int k = int(cell.chromosomes.size());
    if (k == pairs)
        return QStringLiteral("n = %1").arg(k);
    if (k > pairs)
        return QStringLiteral("n + %1 = %2").arg(k - pairs).arg(k);
    return QStringLiteral("n \u2212 %1 = %2").arg(pairs - k).arg(k);
}

}  // namespace zirvel
