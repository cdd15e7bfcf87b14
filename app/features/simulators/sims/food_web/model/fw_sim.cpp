#include "app/features/simulators/sims/food_web/model/fw_sim.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace zirvel::foodweb {

namespace {

// Reference intake of each consumer from each prey, kJ/m² per year, in diet order.
const std::vector<std::pair<QString, std::vector<std::pair<QString, double>>>>& dietTable()
{
    static const std::vector<std::pair<QString, std::vector<std::pair<QString, double>>>> t{
        {"grasshopper", {{"grass", 700}, {"wormwood", 300}}},
        {"vole", {{"grass", 800}}},
        {"marmot", {{"grass", 500}, {"wormwood", 200}}},
        {"gazelle", {{"grass", 1400}, {"wormwood", 400}}},
        {"lark", {{"grasshopper", 130}}},
        {"corsac", {{"vole", 70}, {"grasshopper", 25}, {"lark", 10}}},
        {"kestrel", {{"vole", 35}, {"lark", 10}}},
        {"wolf", {{"gazelle", 160}, {"marmot", 30}, {"vole", 15}}},
        {"eagle", {{"marmot", 35}, {"corsac", 5}}},
    };
    return t;
}

// Production per stock per year, by index 0-10.
constexpr std::array<double, kFwMembers> kTurnover{0.4, 0.28, 3.0, 3.0, 0.8, 1.5,
                                                   1.2, 0.8,  0.8, 0.35, 0.3};
constexpr std::array<double, 2> kRefNpp{10000, 3000};
constexpr double kPoolScale = 13000;  // both reference productions: the scale of both pools
// Exponent of the density-dependent loss; 1 for the producers.
constexpr std::array<double, kFwMembers> kMortExp{1, 1, 1.3, 1.3, 1.2, 1.15, 1.4, 1.4, 1.8, 1.8, 1.8};
// Individuals per km² and dry mass in g/m² at amount 1.
constexpr std::array<double, kFwMembers> kDensity{30000000, 5000000, 5000000, 2000, 50, 10,
                                                  300,      1,       0.8,     0.05, 0.02};
constexpr std::array<double, kFwMembers> kDryMass{100,   40,      0.5,    0.02,    0.075, 0.08,
                                                  0.003, 0.0008, 0.00005, 0.0005, 0.00003};
// The raptors whose breeding the toxin harms: kestrel and eagle.
constexpr bool isRaptor(int i)
{
    return i == 8 || i == 10;
}

constexpr double kAssimilation = 0.3;

struct Tables {
    QStringList ids;
    QHash<QString, int> index;
    std::array<std::vector<std::pair<int, double>>, kFwCount> diet;
    std::array<double, kFwCount> production{}, biomass{}, loss{};
    FwDietMap dietMap;
};

const Tables& tables()
{
    static const Tables t = [] {
        Tables out;
        for (const FwSpecies& s : kFwSpecies())
            out.ids << s.id;
        for (int i = 0; i < out.ids.size(); ++i)
            out.index.insert(out.ids[i], i);
        for (const auto& [eater, prey] : dietTable()) {
            auto& list = out.diet[size_t(out.index.value(eater))];
            for (const auto& [id, intake] : prey)
                list.emplace_back(out.index.value(id), intake);
            out.dietMap.insert(eater, prey);
        }
        for (int i = 0; i < kFwMembers; ++i) {
            double intake = 0;
            for (const auto& [k, in] : out.diet[size_t(i)])
                intake += in;
            double eaten = 0;
            for (const auto& list : out.diet)
                for (const auto& [k, in] : list)
                    if (k == i)
                        eaten += in;
            const double prod = FwSim::isProducer(i) ? kRefNpp[size_t(i)] : kAssimilation * intake;
            out.production[size_t(i)] = prod;
            out.biomass[size_t(i)] = prod / kTurnover[size_t(i)];
            out.loss[size_t(i)] = prod - eaten;
        }
        return out;
    }();
    return t;
}

// An id outside the web is a caller's mistake: it stops a debug build and changes nothing
// otherwise.
int checkedIndex(const QString& id)
{
    const int i = FwSim::indexOf(id);
    assert(i >= 0 && "food web: unknown species id");
    return i;
}

}  // namespace

std::vector<double> FwPyramid::transfers() const
{
    std::vector<double> out;
    for (size_t i = 1; i < levels.size(); ++i)
        if (levels[i - 1].total > 0)
            out.push_back(levels[i].total / levels[i - 1].total);
    return out;
}

FwSim::FwSim()
{
    tables();
    reset();
}

void FwSim::reset()
{
    year = 0;
    amounts.fill(1);
    minerals = 2;
    litter = 1;
    removed.clear();
    diedOut.clear();
    events.clear();
    snaps.clear();
    sinceSnap = 0;
    toxinOn = false;
    persistent = true;
    toxinYears = 0;
    ppm.fill(0);
    lastSteps.clear();
    record();
}

int FwSim::indexOf(const QString& id)
{
    return tables().index.value(id, -1);
}

const QStringList& FwSim::ids()
{
    return tables().ids;
}

double FwSim::refProduction(int i)
{
    return i >= 0 && i < kFwCount ? tables().production[size_t(i)] : 0;
}

double FwSim::refBiomass(int i)
{
    return i >= 0 && i < kFwCount ? tables().biomass[size_t(i)] : 0;
}

double FwSim::refLoss(int i)
{
    return i >= 0 && i < kFwCount ? tables().loss[size_t(i)] : 0;
}

const FwDietMap& FwSim::referenceDiet()
{
    return tables().dietMap;
}

bool FwSim::absentAt(int i) const
{
    const QString& id = tables().ids[i];
    return removed.contains(id) || diedOut.contains(id);
}

double FwSim::rel(const QString& id) const
{
    const int i = checkedIndex(id);
    return i < 0 ? 0 : amounts[size_t(i)];
}

double FwSim::conc(const QString& id) const
{
    const int i = checkedIndex(id);
    return i < 0 ? 0 : ppm[size_t(i)];
}

bool FwSim::isAbsent(const QString& id) const
{
    return removed.contains(id) || diedOut.contains(id);
}

QSet<QString> FwSim::absent() const
{
    QSet<QString> out = removed;
    out.unite(diedOut);
    return out;
}

bool FwSim::isPresent(const QString& id) const
{
    const int i = checkedIndex(id);
    return i >= 0 && !absentAt(i) && amounts[size_t(i)] > 0;
}

FwSim::State FwSim::stateVector() const
{
    State y{};
    std::copy(amounts.begin(), amounts.end(), y.begin());
    y[kFwCount] = minerals;
    y[kFwCount + 1] = litter;
    return y;
}

void FwSim::advance(double years)
{
    lastSteps.clear();
    double left = years;
    while (left > 1e-9) {
        const double h = std::min(left, kFwSubStep);
        lastSteps.push_back(h);
        step(h);
        year += h;
        if (toxinOn)
            toxinYears += h;
        sinceSnap += h;
        if (sinceSnap >= 0.099999999) {
            sinceSnap = 0;
            record();
        }
        left -= h;
    }
}

void FwSim::step(double h)
{
    const State y = stateVector();
    const State k1 = deriv(y);
    State mid{};
    for (int i = 0; i < kFwCount + 2; ++i)
        mid[size_t(i)] = y[size_t(i)] + k1[size_t(i)] * h / 2;
    for (int i = 0; i < kFwCount; ++i)
        mid[size_t(i)] = std::max(0.0, mid[size_t(i)]);
    const State k2 = deriv(mid);
    for (int i = 0; i < kFwCount; ++i)
        amounts[size_t(i)] = absentAt(i) ? 0 : std::max(0.0, y[size_t(i)] + k2[size_t(i)] * h);
    minerals = std::max(0.0, y[kFwCount] + k2[kFwCount] * h);
    litter = std::max(0.0, y[kFwCount + 1] + k2[kFwCount + 1] * h);
    for (int i = 0; i < kFwCount; ++i) {
        if (absentAt(i) || amounts[size_t(i)] >= 0.001)
            continue;
        if (i != kFwDecomposers)
            litter += amounts[size_t(i)] * refBiomass(i) / kPoolScale;
        amounts[size_t(i)] = 0;
        ppm[size_t(i)] = 0;
        diedOut.insert(tables().ids[i]);
    }
    toxinStep(h);
}

FwSim::State FwSim::deriv(const State& y) const
{
    State rate{};
    std::array<std::vector<double>, kFwMembers> flux;
    for (int i = 0; i < kFwMembers; ++i)
        flux[size_t(i)] = consumerFlux(i, y);
    std::array<double, kFwCount> eaten{};
    for (int i = 0; i < kFwMembers; ++i) {
        const auto& diet = tables().diet[size_t(i)];
        for (size_t e = 0; e < diet.size(); ++e)
            eaten[size_t(diet[e].first)] += flux[size_t(i)][e];
    }
    double production = 0;
    double litterIn = 0;
    for (int i = 0; i < kFwMembers; ++i) {
        const double x = y[size_t(i)];
        if (absentAt(i) || x <= 0)
            continue;
        double gain;
        if (isProducer(i)) {
            gain = npp(i, y);
            production += gain;
        } else {
            double intake = 0;
            for (double f : flux[size_t(i)])
                intake += f;
            gain = intake * kAssimilation * toxFactor(i);
            litterIn += intake - gain;
        }
        const double loss = refLoss(i) * std::pow(x, kMortExp[size_t(i)]);
        litterIn += loss;
        rate[size_t(i)] = (gain - eaten[size_t(i)] - loss) / refBiomass(i);
    }
    const bool decAbsent = absentAt(kFwDecomposers);
    const double d = decAbsent ? 0 : y[kFwDecomposers];
    const double l = y[kFwCount + 1];
    rate[kFwDecomposers] = decAbsent ? 0 : 4 * (l - d);
    const double decomposition = l * (0.15 + 0.85 * 2 * d / (1 + d));
    rate[kFwCount] = decomposition - production / kPoolScale;
    rate[kFwCount + 1] = litterIn / kPoolScale - decomposition;
    return rate;
}

double FwSim::npp(int i, const State& y) const
{
    const double xi = y[size_t(i)];
    const double xj = y[size_t(1 - i)];
    const double crowding = std::max(0.0, 1 + 0.3 * (1 - (xi + 0.5 * xj) / 1.5));
    const double m = y[kFwCount] / 2;
    const double s = m > 0 ? 2 * m / (m + 1) : 0;
    return refProduction(i) * xi * crowding * s;
}

std::vector<double> FwSim::consumerFlux(int i, const State& y) const
{
    const auto& diet = tables().diet[size_t(i)];
    std::vector<double> out;
    if (diet.empty())
        return out;
    double total = 0;
    for (const auto& [k, in] : diet)
        total += in;
    double b = 1;
    for (const auto& [k, in] : diet)
        b += kAssimilation * (in / total) * y[size_t(k)];
    out.reserve(diet.size());
    for (const auto& [k, in] : diet)
        out.push_back(in * y[size_t(i)] * y[size_t(k)] * 1.3 / b);
    return out;
}

double FwSim::toxFactor(int i) const
{
    if (!isRaptor(i))
        return 1;
    const double r = ppm[size_t(i)] / 0.8;
    return 1 / (1 + r * r);
}

void FwSim::toxinStep(double h)
{
    const double a = persistent ? 0 : 1;
    const double e = persistent ? 1 : 0.1;
    const double q = toxinOn ? 0.04 : 0;
    const State y = stateVector();
    std::array<double, kFwCount> next{};
    for (int i = 0; i < kFwMembers; ++i) {
        const double x = amounts[size_t(i)];
        if (x <= 0)
            continue;
        const double stock = x * refBiomass(i);
        const double old = ppm[size_t(i)];
        if (isProducer(i)) {
            const double r = npp(i, y) / stock + 0.6;
            next[size_t(i)] = (old + h * r * q) / ((r + a) * h + 1);
            continue;
        }
        const auto& diet = tables().diet[size_t(i)];
        const std::vector<double> flux = consumerFlux(i, y);
        double f = 0, t = 0;
        for (size_t p = 0; p < diet.size(); ++p) {
            f += flux[p];
            t += flux[p] * e * ppm[size_t(diet[p].first)];
        }
        next[size_t(i)] = (old + t * h / stock) / ((kAssimilation * f / stock + a) * h + 1);
    }
    ppm = next;
}

void FwSim::record()
{
    if (snaps.size() > size_t(kFwMaxSnaps - 1))
        snaps.erase(snaps.begin());
    snaps.push_back({year, amounts});
}

void FwSim::replaceLast()
{
    if (!snaps.empty() && std::abs(snaps.back().year - year) < 1e-9)
        snaps.pop_back();
    record();
}

void FwSim::remove(const QString& id)
{
    const int i = checkedIndex(id);
    if (i < 0 || absentAt(i))
        return;
    removed.insert(id);
    amounts[size_t(i)] = 0;
    ppm[size_t(i)] = 0;
    events.push_back({year, FwEventKind::remove, id, 1});
    replaceLast();
}

void FwSim::add(const QString& id)
{
    const int i = checkedIndex(id);
    if (i < 0 || !absentAt(i))
        return;
    removed.remove(id);
    diedOut.remove(id);
    amounts[size_t(i)] = kFwAddAmount;
    events.push_back({year, FwEventKind::add, id, 1});
    replaceLast();
}

void FwSim::scale(const QString& id, double factor)
{
    const int i = checkedIndex(id);
    if (i < 0 || absentAt(i))
        return;
    amounts[size_t(i)] = std::min(amounts[size_t(i)] * factor, kFwMaxScale);
    events.push_back({year, FwEventKind::scale, id, factor});
    replaceLast();
}

FwSeries FwSim::series(const QString& id) const
{
    return seriesSince(id, -1e300);
}

FwSeries FwSim::seriesSince(const QString& id, double start) const
{
    const int i = checkedIndex(id);
    FwSeries out;
    if (i < 0)
        return out;
    out.reserve(snaps.size());
    for (const FwSnap& s : snaps)
        if (s.year >= start - 1e-9)
            out.emplace_back(s.year, s.amounts[size_t(i)]);
    return out;
}

std::optional<FwEvent> FwSim::lastEvent(const QString& id) const
{
    for (auto it = events.rbegin(); it != events.rend(); ++it)
        if (it->kind == FwEventKind::remove && it->id == id)
            return *it;
    return std::nullopt;
}

std::vector<std::pair<QString, std::vector<std::pair<QString, double>>>> FwSim::fluxes() const
{
    std::vector<std::pair<QString, std::vector<std::pair<QString, double>>>> out;
    const State y = stateVector();
    for (int i = 0; i < kFwMembers; ++i) {
        const auto& diet = tables().diet[size_t(i)];
        if (diet.empty())
            continue;
        const std::vector<double> flux = consumerFlux(i, y);
        std::vector<std::pair<QString, double>> row;
        for (size_t p = 0; p < diet.size(); ++p)
            row.emplace_back(tables().ids[diet[p].first], flux[p]);
        out.emplace_back(tables().ids[i], std::move(row));
    }
    return out;
}

double FwSim::production(const QString& id) const
{
    const int i = checkedIndex(id);
    if (i < 0 || i == kFwDecomposers || absentAt(i))
        return 0;
    const State y = stateVector();
    if (isProducer(i))
        return npp(i, y);
    double intake = 0;
    for (double f : consumerFlux(i, y))
        intake += f;
    return intake * kAssimilation * toxFactor(i);
}

std::optional<QString> FwSim::mainPrey(const QString& id) const
{
    const int i = checkedIndex(id);
    if (i < 0 || tables().diet[size_t(i)].empty())
        return std::nullopt;
    const auto& diet = tables().diet[size_t(i)];
    const std::vector<double> flux = consumerFlux(i, stateVector());
    std::optional<QString> best;
    double bestFlux = 0;
    for (size_t p = 0; p < diet.size(); ++p) {
        const QString& prey = tables().ids[diet[p].first];
        if (isPresent(prey) && flux[p] > bestFlux) {
            bestFlux = flux[p];
            best = prey;
        }
    }
    if (best)
        return best;
    double bestIntake = -1;
    for (const auto& [k, in] : diet)
        if (in > bestIntake) {
            bestIntake = in;
            best = tables().ids[k];
        }
    return best;
}

std::optional<QString> FwSim::mainEater(const QString& id) const
{
    const int i = checkedIndex(id);
    if (i < 0)
        return std::nullopt;
    const State y = stateVector();
    std::optional<QString> best;
    double bestFlux = 0;
    for (int c = 0; c < kFwMembers; ++c) {
        const auto& diet = tables().diet[size_t(c)];
        if (diet.empty() || !isPresent(tables().ids[c]))
            continue;
        const std::vector<double> flux = consumerFlux(c, y);
        for (size_t p = 0; p < diet.size(); ++p)
            if (diet[p].first == i && flux[p] > bestFlux) {
                bestFlux = flux[p];
                best = tables().ids[c];
            }
    }
    return best;
}

std::optional<QString> FwSim::mostToxic() const
{
    std::optional<QString> best;
    double bestPpm = 0;
    for (const FwSpecies& s : web().members()) {
        const int i = indexOf(s.id);
        if (i < 0 || !isPresent(s.id))
            continue;
        if (ppm[size_t(i)] > bestPpm) {
            bestPpm = ppm[size_t(i)];
            best = s.id;
        }
    }
    return best;
}

int FwSim::dots(const QString& id) const
{
    return std::min(kFwMaxDots, int(std::lround(conc(id) / kFwPpmPerDot)));
}

std::vector<QStringList> FwSim::chains() const
{
    std::vector<QStringList> out = web().chains(absent());
    std::stable_sort(out.begin(), out.end(),
                     [](const QStringList& a, const QStringList& b) { return a.size() > b.size(); });
    const QString lead = QStringLiteral("grass>grasshopper>lark>kestrel");
    const auto it = std::find_if(out.begin(), out.end(),
                                 [&](const QStringList& c) { return c.join(u'>') == lead; });
    if (it != out.end() && it != out.begin())
        std::rotate(out.begin(), it, it + 1);
    return out;
}

// ---- Levels and pyramids ----

QHash<QString, FwShares> FwSim::shares(const FwDietMap& diet)
{
    QHash<QString, FwShares> out;
    const QStringList order = kFwSteppe().topologicalOrder().value_or(QStringList{});
    for (const QString& id : order) {
        const int i = indexOf(id);
        if (i >= 0 && isProducer(i)) {
            out.insert(id, {1, 0, 0, 0});
            continue;
        }
        auto entry = diet.value(id);
        double sum = 0;
        for (const auto& [prey, amount] : entry)
            sum += amount;
        if (!(sum > 0)) {
            entry = referenceDiet().value(id);
            sum = 0;
            for (const auto& [prey, amount] : entry)
                sum += amount;
        }
        FwShares s{0, 0, 0, 0};
        if (sum > 0)
            for (const auto& [prey, amount] : entry) {
                const FwShares p = out.value(prey, FwShares{0, 0, 0, 0});
                for (int k = 0; k < 4; ++k)
                    s[size_t(std::min(k + 1, 3))] += amount / sum * p[size_t(k)];
            }
        out.insert(id, s);
    }
    return out;
}

QHash<QString, FwShares> FwSim::levelShares() const
{
    FwDietMap diet;
    for (const auto& [eater, row] : fluxes())
        diet.insert(eater, row);
    return shares(diet);
}

const QHash<QString, FwShares>& FwSim::referenceShares()
{
    static const QHash<QString, FwShares> s = shares(referenceDiet());
    return s;
}

std::pair<int, int> FwSim::levelRange(const QString& id)
{
    const auto it = referenceShares().constFind(id);
    if (it == referenceShares().constEnd())
        return {0, 0};
    int lo = 0, hi = 0;
    for (int k = 0; k < 4; ++k)
        if ((*it)[size_t(k)] >= 0.05) {
            if (lo == 0)
                lo = k + 1;
            hi = k + 1;
        }
    return {lo, hi};
}

double FwSim::count(const QString& id) const
{
    const int i = indexOf(id);
    if (i < 0 || i >= kFwMembers)
        return 0;
    return amounts[size_t(i)] * kDensity[size_t(i)];
}

FwPyramid FwSim::pyramid(FwPyramidKind kind) const
{
    const QHash<QString, FwShares> sh = levelShares();
    std::array<FwLevel, 4> level;
    for (int k = 0; k < 4; ++k)
        level[size_t(k)].level = k + 1;
    for (const FwSpecies& s : web().members()) {
        const int i = indexOf(s.id);
        if (i < 0 || i >= kFwMembers || !isPresent(s.id))
            continue;
        double value = 0;
        switch (kind) {
        case FwPyramidKind::numbers:
            value = amounts[size_t(i)] * kDensity[size_t(i)];
            break;
        case FwPyramidKind::biomass:
            value = amounts[size_t(i)] * kDryMass[size_t(i)];
            break;
        case FwPyramidKind::energy:
            value = production(s.id);
            break;
        }
        const FwShares share = sh.value(s.id, FwShares{0, 0, 0, 0});
        for (int k = 0; k < 4; ++k) {
            const double part = share[size_t(k)] * value;
            if (share[size_t(k)] > 1e-6 && part > 0) {
                level[size_t(k)].parts.emplace_back(s.id, part);
                level[size_t(k)].total += part;
            }
        }
    }
    FwPyramid out;
    for (FwLevel& l : level)
        if (!l.parts.empty())
            out.levels.push_back(std::move(l));
    return out;
}

std::vector<double> fwChainEnergy(int n, double start, double efficiency)
{
    std::vector<double> out;
    for (int i = 0; i < n; ++i)
        out.push_back(start * std::pow(efficiency, i));
    return out;
}

std::vector<double> fwLogWidths(const std::vector<double>& values)
{
    std::vector<double> out(values.size(), 0.0);
    double largest = 0, smallest = 0;
    for (double v : values) {
        largest = std::max(largest, v);
        if (v > 0 && (smallest <= 0 || v < smallest))
            smallest = v;
    }
    if (!(largest > 0) || !(smallest > 0))
        return out;
    const int k = std::clamp(int(std::ceil(std::log10(largest / smallest))) + 1, 3, 9);
    for (size_t i = 0; i < values.size(); ++i)
        if (values[i] > 0)
            out[i] = std::clamp((std::log10(values[i]) - (std::log10(largest) - k)) / k, 0.05, 1.0);
    return out;
}

std::vector<double> fwPeaks(const FwSeries& series)
{
    std::vector<double> out;
    const int n = int(series.size());
    double low = n > 0 ? series[0].second : 0;
    for (int i = 0; i < n; ++i) {
        const double b = series[size_t(i)].second;
        low = std::min(low, b);
        if (i + 5 >= n)
            continue;
        bool top = true;
        for (int j = std::max(0, i - 5); j <= std::min(n - 1, i + 5) && top; ++j) {
            if (j == i)
                continue;
            const double v = series[size_t(j)].second;
            if (v > b || (j < i && v == b))
                top = false;
        }
        if (!top)
            continue;
        const bool rises = i > 0 ? b > low * 1.03 : b > series[5].second * 1.03;
        if (!rises)
            continue;
        out.push_back(series[size_t(i)].first);
        low = b;
    }
    return out;
}

}  // namespace zirvel::foodweb
