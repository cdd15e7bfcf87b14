#include "app/features/simulators/sims/population/model/pop_models.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zirvel::population {

std::int64_t popRound(double value)
{
    return std::int64_t(std::round(value));
}

// ---- Growth ---------------------------------------------------------------------------------

PopGrowthConfig PopGrowthConfig::copyWith(const Change& change) const
{
    PopGrowthConfig out = *this;
    out.births = change.births.value_or(births);
    out.deaths = change.deaths.value_or(deaths);
    out.immigration = change.immigration.value_or(immigration);
    out.emigration = change.emigration.value_or(emigration);
    if (change.unlimited)
        out.capacity.reset();
    else if (change.capacity)
        out.capacity = change.capacity;
    return out;
}

double PopGrowthConfig::lambda() const
{
    return 1.0 + (births ? 0.9 : 0.0) - (deaths ? 0.25 : 0.0);
}

PopYear popGrowthStep(std::int64_t n, const PopGrowthConfig& config)
{
    const double lambda = config.lambda();
    double c = lambda * double(n);
    // A limited pasture slows growth (Beverton–Holt); it cannot stop a population that shrinks.
    if (config.capacity && lambda > 1)
        c = lambda * double(n) / ((lambda - 1) * double(n) / double(*config.capacity) + 1);
    const std::int64_t next = std::min(popRound(c), kPopCountCap);
    const std::int64_t born = config.births ? popRound(0.9 * double(n)) : 0;
    const std::int64_t base = config.deaths ? popRound(0.25 * double(n)) : 0;
    const std::int64_t deaths = std::max<std::int64_t>(0, n + born - next);
    const std::int64_t arrived = config.immigration ? 10 : 0;
    const std::int64_t m = n + born + arrived - deaths;
    const std::int64_t died = std::min(deaths, base);
    const std::int64_t left = config.emigration ? std::min<std::int64_t>(m, 30) : 0;
    return {std::max<std::int64_t>(0, m - left), born, died, deaths - died, arrived, left};
}

std::vector<PopYear> popGrowthSeries(const PopGrowthConfig& config, int years)
{
    std::vector<PopYear> out;
    out.reserve(std::size_t(std::max(0, years)) + 1);
    out.push_back({kPopStartCount, 0, 0, 0, 0, 0});
    for (int i = 0; i < years; ++i)
        out.push_back(popGrowthStep(out.back().count, config));
    return out;
}

PopLevel popGrowthOutcome(const PopGrowthConfig& config)
{
    const auto series = popGrowthSeries(config, 100);
    const std::int64_t a = series.back().count;
    if (a > 4999)
        return PopLevel::grows;
    if (!config.capacity && config.lambda() > 1 && series[series.size() - 2].count < a)
        return PopLevel::grows;
    if (a < 100)
        return PopLevel::declines;
    PopLevel best = PopLevel::k500;
    std::int64_t bestGap = std::numeric_limits<std::int64_t>::max();
    for (const auto& [level, value] : {std::pair{PopLevel::k500, 500}, std::pair{PopLevel::k1000, 1000},
                                       std::pair{PopLevel::k1500, 1500}}) {
        const std::int64_t gap = std::abs(a - value);
        if (gap < bestGap) {
            best = level;
            bestGap = gap;
        }
    }
    return best;
}

// ---- Predator and prey ----------------------------------------------------------------------

int PopPredPoint::grassPct() const
{
    return int(popRound(grass * 100));
}

int PopPredPoint::buzzardsN() const
{
    if (!(buzzards > 0))
        return 0;
    return int(std::max<std::int64_t>(1, popRound(buzzards)));
}

PopPredPrey::PopPredPrey()
{
    points_.push_back({0, grass, voles, buzzards});
}

PopPredPrey::Rates PopPredPrey::derivatives(double g, double v, double b)
{
    const double r = g / (0.2 + g);              // how well the voles feed
    const double q = 0.05 * v / (0.1 * v + 1);  // how well the buzzards feed
    return {4 * g * (1 - g) - 1.5 * v * r, v * (2.5 * r - 1) - q * b, b * (50 * q - 0.8)};
}

void PopPredPrey::rk4()
{
    constexpr double h = 0.02;
    const Rates k1 = derivatives(grass, voles, buzzards);
    const Rates k2 = derivatives(grass + h / 2 * k1.grass, voles + h / 2 * k1.voles, buzzards + h / 2 * k1.buzzards);
    const Rates k3 = derivatives(grass + h / 2 * k2.grass, voles + h / 2 * k2.voles, buzzards + h / 2 * k2.buzzards);
    const Rates k4 = derivatives(grass + h * k3.grass, voles + h * k3.voles, buzzards + h * k3.buzzards);
    grass += (k1.grass + 2 * k2.grass + 2 * k3.grass + k4.grass) * h / 6;
    voles += (k1.voles + 2 * k2.voles + 2 * k3.voles + k4.voles) * h / 6;
    buzzards += (k1.buzzards + 2 * k2.buzzards + 2 * k3.buzzards + k4.buzzards) * h / 6;
    grass = std::max(0.0, std::min(grass, 1.0));
    voles = std::max(0.0, voles);
    buzzards = std::max(0.0, buzzards);
}

bool PopPredPrey::stepTenth()
{
    if (steps > kLastStep - 1)
        return false;
    for (int i = 0; i < 5; ++i) {
        rk4();
        ++steps;
    }
    points_.push_back({now(), grass, voles, buzzards});
    return true;
}

void PopPredPrey::mark()
{
    const double t = now();
    if (!points_.empty() && points_.back().t == t)
        points_.pop_back();
    points_.push_back({t, grass, voles, buzzards});
}

void PopPredPrey::removeBuzzards()
{
    if (noBuzzards())
        return;
    buzzards = 0;
    removedAt = now();
    mark();
}

void PopPredPrey::addBuzzards()
{
    if (noBuzzards())
        return;
    buzzards *= 3;
    addedAt = now();
    mark();
}

void PopPredPrey::returnBuzzards()
{
    if (!noBuzzards())
        return;
    buzzards = kStartBuzzards;
    returnedAt = now();
    mark();
}

std::vector<PopPredPoint> PopPredPrey::since(double year) const
{
    std::vector<PopPredPoint> out;
    for (const auto& p : points_)
        if (p.t >= year - 1e-9)
            out.push_back(p);
    return out;
}

std::vector<double> PopPredPrey::peaksOf(const std::function<double(const PopPredPoint&)>& select) const
{
    std::vector<double> out;
    for (std::size_t i = 1; i + 1 < points_.size(); ++i) {
        const double here = select(points_[i]);
        if (here > select(points_[i - 1]) && here >= select(points_[i + 1]))
            out.push_back(points_[i].t);
    }
    return out;
}

std::optional<double> PopPredPrey::lastLag() const
{
    const double cut = removedAt.value_or(std::numeric_limits<double>::infinity());
    auto before = [cut](std::vector<double> years) {
        years.erase(std::remove_if(years.begin(), years.end(), [cut](double t) { return !(t < cut); }), years.end());
        return years;
    };
    const auto volePeaks = before(peaksOf([](const PopPredPoint& p) { return p.voles; }));
    const auto buzzardPeaks = before(peaksOf([](const PopPredPoint& p) { return p.buzzards; }));
    for (auto p = volePeaks.rbegin(); p != volePeaks.rend(); ++p) {
        const auto q = std::find_if(buzzardPeaks.begin(), buzzardPeaks.end(), [p](double t) { return t >= *p; });
        if (q != buzzardPeaks.end())
            return *q - *p;
    }
    return std::nullopt;
}

double PopPredPrey::maxBefore(double year) const
{
    double best = 0;
    for (const auto& p : points_)
        if (p.t >= year - 10 && p.t < year)
            best = std::max(best, p.voles);
    return best;
}

std::optional<PopAfterRemoval> PopPredPrey::afterRemoval() const
{
    if (!removedAt)
        return std::nullopt;
    const auto after = since(*removedAt);
    if (after.size() <= 1)
        return std::nullopt;
    PopAfterRemoval out{0, after.front().voles, after.front().t};
    std::size_t i = 1;
    while (i < after.size() && after[i].voles >= out.peak) {
        out.peak = after[i].voles;
        out.peakAt = after[i].t;
        ++i;
    }
    out.low = out.peak;
    for (const auto& p : after)
        if (p.t > out.peakAt)
            out.low = std::min(out.low, p.voles);
    return out;
}

bool PopPredPrey::crashSeen() const
{
    const auto seen = afterRemoval();
    if (!seen)
        return false;
    return seen->peak >= 1.3 * maxBefore(*removedAt) && seen->low <= 0.4 * seen->peak;
}

// ---- Competition ----------------------------------------------------------------------------

PopCompeteConfig PopCompeteConfig::copyWith(const Change& change) const
{
    return {change.together.value_or(together), change.split.value_or(split)};
}

PopDay popCompeteStep(const PopDay& day, const PopCompeteConfig& config)
{
    const double alpha = !config.together ? 0 : config.split ? 0.3 : 1.0;  // caudatum on aurelia
    const double beta = !config.together ? 0 : config.split ? 0.3 : 1.2;   // aurelia on caudatum
    const double a = day.aurelia;
    const double c = day.caudatum;
    double a2 = a + a * (200 - a - alpha * c) / 200;
    if (a2 < kPopGoneBelow)
        a2 = 0;
    double c2 = c + 0.9 * c * (150 - c - beta * a) / 150;
    if (c2 < kPopGoneBelow)
        c2 = 0;
    return {a2, c2};
}

std::vector<PopDay> popCompeteSeries(const PopCompeteConfig& config)
{
    std::vector<PopDay> out{PopDay{}};
    for (int i = 0; i < kPopCompeteDays; ++i)
        out.push_back(popCompeteStep(out.back(), config));
    return out;
}

PopCompeteGuess popCompeteOutcome(const PopCompeteConfig& config)
{
    const PopDay last = popCompeteSeries(config).back();
    if (last.aurelia > 0 && last.caudatum > 0)
        return PopCompeteGuess::both;
    return last.aurelia > 0 ? PopCompeteGuess::aurelia : PopCompeteGuess::caudatum;
}

// ---- Harvest --------------------------------------------------------------------------------

PopFishYear popFishStep(int quota, double x)
{
    const double g = 1.55 * x / (0.55 * x / 1000 + 1);
    const double reserve = std::max(0.1 * g, 2.0);  // what the net cannot take
    const double c = std::max(0.0, std::min(double(quota), g - reserve));
    return {g - c, c};
}

std::vector<PopFishYear> popFishSeries(int quota)
{
    std::vector<PopFishYear> out{{1000, 0}};
    for (int i = 0; i < PopHarvest::kFishYears; ++i)
        out.push_back(popFishStep(quota, out.back().stock));
    return out;
}

bool popFishHolds(int quota)
{
    const auto series = popFishSeries(quota);
    for (std::size_t i = 0; i < series.size(); ++i) {
        if (series[i].stock < 300)
            return false;
        if (i > 0 && std::abs(series[i].caught - quota) >= 1e-9)
            return false;
    }
    return true;
}

int popLargestSustainableQuota()
{
    int last = 0;
    for (int q = 0; q <= 200; q += 20)
        if (popFishHolds(q))
            last = q;
    return last;
}

std::int64_t popDzudDeaths(double herd)
{
    return popRound(0.45 * herd);
}

std::optional<int> popTakhiRecoveryYears(double target, double start)
{
    const std::int64_t goal = popRound(target);
    double a = start;
    for (int i = 1; i <= 60; ++i) {
        a = 1.15 * a / (1 + (1.15 - 1) * a / 400);
        if (popRound(a) >= goal)
            return i;
    }
    return std::nullopt;
}

PopHarvest::PopHarvest(bool isTakhi)
    : takhi(isTakhi)
{
    reset();
}

void PopHarvest::reset()
{
    stock = {takhi ? double(takhiStart) : 1000.0};
    caught = {0};
    quotas = {quota};
    dzudYears.clear();
    transportYears.clear();
    events.clear();
    dzudBefore.reset();
    dzudAfter.reset();
    quotaChanged = false;
}

bool PopHarvest::finished() const
{
    return year() >= (takhi ? kTakhiYears : kFishYears);
}

bool PopHarvest::step()
{
    if (finished())
        return false;
    const double x = stock.back();
    if (takhi) {
        stock.push_back(1.15 * x / ((1.15 - 1) * x / 400 + 1));
        caught.push_back(0);
    } else {
        const PopFishYear next = popFishStep(quota, x);
        stock.push_back(next.stock);
        caught.push_back(next.caught);
    }
    quotas.push_back(quota);
    return true;
}

bool PopHarvest::held() const
{
    if (takhi || stock.size() < std::size_t(kFishYears) + 1 || quotaChanged)
        return false;
    for (std::size_t i = 0; i < stock.size(); ++i) {
        if (stock[i] < 300)
            return false;
        if (i > 0 && std::abs(caught[i] - quotas[i]) >= 1e-9)
            return false;
    }
    return true;
}

bool PopHarvest::collapsed() const
{
    return !takhi && std::any_of(stock.begin(), stock.end(), [](double s) { return s < 100; });
}

void PopHarvest::setQuota(int q)
{
    if (q == quota)
        return;
    quota = q;
    if (stock.size() > 1)
        quotaChanged = true;
}

void PopHarvest::dzud()
{
    if (!takhi)
        return;
    const int y = year();
    const double before = stock.back();
    events.push_back({y, before});
    const double after = std::max<double>(0, double(popRound(before) - popDzudDeaths(before)));
    stock.back() = after;
    dzudYears.push_back(y);
    dzudBefore = before;
    dzudAfter = after;
}

void PopHarvest::transport()
{
    if (!takhi)
        return;
    const int y = year();
    events.push_back({y, stock.back()});
    stock.back() += kTakhiTransport;
    transportYears.push_back(y);
}

// ---- Numbers and slugs ----------------------------------------------------------------------

QString popInt(double value)
{
    const std::int64_t n = popRound(value);
    const QString digits = QString::number(n < 0 ? -n : n);
    QString out;
    if (n < 0)
        out += QChar(0x2212);
    for (int i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += QChar(0x00A0);
        out += digits[i];
    }
    return out;
}

QString popUnit(double value, const QString& unit)
{
    return popInt(value) + QChar(0x00A0) + unit;
}

PopMode popModeForSlug(const QString& slug)
{
    struct Word {
        const char* word;
        PopMode mode;
    };
    static constexpr Word kWords[] = {
        {"mahchin", PopMode::predator}, {"zolios", PopMode::predator},  {"ursuldun", PopMode::compete},
        {"gauze", PopMode::compete},    {"niits", PopMode::compete},    {"ashiglalt", PopMode::harvest},
        {"kvot", PopMode::harvest},     {"tahi", PopMode::harvest},
    };
    for (const Word& w : kWords)
        if (slug.contains(QLatin1String(w.word)))
            return w.mode;
    return PopMode::growth;
}

bool popTakhiForSlug(const QString& slug)
{
    return slug.contains(QLatin1String("tahi"));
}

}  // namespace zirvel::population

namespace zirvel::population {

std::vector<double> popTicks(double max)
{
    std::vector<double> out;
    if (!(max > 0) || !std::isfinite(max))
        return {0};
    const double raw = max / 4;
    const double m = std::pow(10.0, std::floor(std::log10(raw)));
    const double r = raw / m;
    const double factor = r <= 1 ? 1 : r <= 2 ? 2 : r <= 2.5 ? 2.5 : r <= 5 ? 5 : 10;
    const double step = factor * m;
    for (int i = 0; double(i) * step <= max + 1e-9; ++i)
        out.push_back(double(i) * step);
    return out;
}

QString popTickText(double value)
{
    const QString plain = QString::number(popRound(value));
    if (plain.size() <= 4)
        return plain;
    return popInt(value);
}

}  // namespace zirvel::population
