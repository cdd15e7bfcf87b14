#include "app/features/simulators/sims/infection_spread/model/inf_outbreak.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

namespace zirvel::infection {

namespace {

constexpr std::array<double, 2> kLatentWeights = {0.0, 0.7};
constexpr std::array<double, 3> kIllWeights = {1.0, 0.8, 0.5};
constexpr std::array<double, 3> kHomeFactors = {1.0, 0.0, 0.0};

struct Seat {
    int row;
    int col;
};
constexpr std::array<Seat, 4> kBabySeats = {{{0, 6}, {4, 3}, {5, 10}, {7, 2}}};

bool isClass(const InfConfig& c)
{
    return c.mode == InfMode::classroom;
}

double measureFactor(const InfConfig& c)
{
    if (!isClass(c))
        return 1;
    double m = 1;
    if (c.hand)
        m *= 0.75;
    if (c.air)
        m *= 0.75;
    if (c.mask)
        m *= 0.7;
    return m;
}

double baseR(const InfConfig& c)
{
    return isClass(c) ? 3.0 : double(c.r0);
}

double neighbourShare(const InfConfig& c)
{
    return isClass(c) ? 0.5 : 0.3;
}

}  // namespace

InfMode infTaskMode(InfTask task)
{
    return task == InfTask::herd4 || task == InfTask::herd10 ? InfMode::herd : InfMode::classroom;
}

QString InfConfig::key() const
{
    if (mode == InfMode::herd)
        return QStringLiteral("herd|%1|%2").arg(vaccinePct).arg(r0);
    const auto bit = [](bool b) { return b ? QLatin1Char('1') : QLatin1Char('0'); };
    return QStringLiteral("class|%1|").arg(vaccinePct) + bit(hand) + bit(air) + bit(mask) + bit(home);
}

int InfConfig::measureCount() const
{
    if (mode == InfMode::herd)
        return 0;
    return int(hand) + int(air) + int(mask) + int(home);
}

int infPoisson(platform::app::RandomSource& rng, double lambda)
{
    if (!(lambda > 0))
        return 0;
    const double limit = std::exp(-lambda);
    int k = 0;
    double product = 1;
    do {
        ++k;
        product *= rng.nextDouble();
    } while (product > limit);
    return k - 1;
}

// ---- Outbreak ----

InfOutbreak::InfOutbreak(const InfConfig& config, std::uint64_t seed)
    : m_config(config)
    , m_seed(seed)
    , m_rng(std::make_unique<platform::app::SeededRandom>(seed))
{
    build();
}

InfOutbreak::InfOutbreak(const InfConfig& config, std::unique_ptr<platform::app::RandomSource> rng)
    : m_config(config)
    , m_rng(std::move(rng))
{
    build();
}

int InfOutbreak::rows() const
{
    return isClass(m_config) ? kClassRows : kHerdRows;
}

int InfOutbreak::cols() const
{
    return isClass(m_config) ? kClassCols : kHerdCols;
}

void InfOutbreak::build()
{
    const int r = rows();
    const int c = cols();
    m_people.reserve(std::size_t(r * c));
    for (int row = 0; row < r; ++row) {
        for (int col = 0; col < c; ++col) {
            InfPerson p;
            p.id = row * c + col;
            p.row = row;
            p.col = col;
            p.baby = !isClass(m_config)
                     && std::any_of(kBabySeats.begin(), kBabySeats.end(),
                                    [&](const Seat& s) { return s.row == row && s.col == col; });
            m_people.push_back(p);
        }
    }
    std::vector<int> candidates;
    for (const InfPerson& p : m_people) {
        if (!p.baby)
            candidates.push_back(p.id);
    }
    m_indexId = candidates[std::size_t(m_rng->nextInt(std::int64_t(candidates.size())))];
    candidates.erase(std::find(candidates.begin(), candidates.end(), m_indexId));
    m_rng->shuffle(candidates);
    // round(pct / 100 × (people − 1)), halves away from zero, in whole numbers.
    const int pct = std::clamp(m_config.vaccinePct, 0, 100);
    const int wanted = (pct * (size() - 1) * 2 + 100) / 200;
    const int vaccinated = std::min(wanted, int(candidates.size()));
    for (int i = 0; i < vaccinated; ++i)
        m_people[std::size_t(candidates[std::size_t(i)])].vaccinated = true;
    InfPerson& index = m_people[std::size_t(m_indexId)];
    index.state = InfState::latent;
    index.days = 1;
}

int InfOutbreak::count(InfState state) const
{
    return int(std::count_if(m_people.begin(), m_people.end(),
                             [state](const InfPerson& p) { return p.state == state; }));
}

int InfOutbreak::totalInfected() const
{
    return size() - count(InfState::healthy);
}

int InfOutbreak::babiesInfected() const
{
    return int(std::count_if(m_people.begin(), m_people.end(),
                             [](const InfPerson& p) { return p.baby && p.state != InfState::healthy; }));
}

int InfOutbreak::peak() const
{
    return *std::max_element(m_illByDay.begin(), m_illByDay.end());
}

int InfOutbreak::peakDay() const
{
    if (m_illByDay.empty())
        return -1;
    return int(std::max_element(m_illByDay.begin(), m_illByDay.end()) - m_illByDay.begin());
}

bool InfOutbreak::finished() const
{
    return m_day >= kInfDayCap || (latentNow() == 0 && illNow() == 0);
}

std::vector<int> InfOutbreak::neighbours(int id) const
{
    const int r = rows();
    const int c = cols();
    const int row = id / c;
    const int col = id % c;
    std::vector<int> out;
    out.reserve(8);
    for (int dr = -1; dr <= 1; ++dr) {
        for (int dc = -1; dc <= 1; ++dc) {
            const int nr = row + dr;
            const int nc = col + dc;
            if ((dr == 0 && dc == 0) || nr < 0 || nr >= r || nc < 0 || nc >= c)
                continue;
            out.push_back(nr * c + nc);
        }
    }
    return out;
}

double InfOutbreak::weightOf(const InfPerson& person) const
{
    switch (person.state) {
    case InfState::latent:
        return kLatentWeights[std::size_t(std::clamp(person.days, 0, 1))];
    case InfState::ill: {
        const auto i = std::size_t(std::clamp(person.days, 0, 2));
        const double home = isClass(m_config) && m_config.home ? kHomeFactors[i] : 1.0;
        return kIllWeights[i] * home;
    }
    case InfState::healthy:
    case InfState::recovered:
        break;
    }
    return 0;
}

double InfOutbreak::lambdaOf(const InfPerson& person) const
{
    return baseR(m_config) * measureFactor(m_config) * weightOf(person) / kTotalWeight;
}

void InfOutbreak::step()
{
    if (finished())
        return;
    std::vector<int> spreaders;
    for (const InfPerson& p : m_people) {
        if (p.state == InfState::latent || p.state == InfState::ill)
            spreaders.push_back(p.id);
    }
    const double share = neighbourShare(m_config);
    const int n = size();
    std::vector<bool> fresh(std::size_t(n), false);
    std::vector<int> freshIds;
    std::vector<InfLink> today;
    for (const int id : spreaders) {
        const int contacts = infPoisson(*m_rng, lambdaOf(m_people[std::size_t(id)]));
        for (int i = 0; i < contacts; ++i) {
            const std::vector<int> near = neighbours(id);
            int target = 0;
            if (m_rng->nextDouble() < share && !near.empty()) {
                target = near[std::size_t(m_rng->nextInt(std::int64_t(near.size())))];
            } else {
                const int k = int(m_rng->nextInt(n - 1));
                target = k >= id ? k + 1 : k;
            }
            const InfPerson& t = m_people[std::size_t(target)];
            if (!t.vaccinated && t.state == InfState::healthy && !fresh[std::size_t(target)]) {
                fresh[std::size_t(target)] = true;
                freshIds.push_back(target);
                today.push_back({id, target, true});
            } else if (t.vaccinated || t.state == InfState::recovered) {
                today.push_back({id, target, false});
            }
        }
    }
    for (InfPerson& p : m_people) {
        if (p.state == InfState::latent) {
            if (++p.days > 1) {
                p.state = InfState::ill;
                p.days = 0;
            }
        } else if (p.state == InfState::ill) {
            if (++p.days > 2) {
                p.state = InfState::recovered;
                p.days = 0;
            }
        }
    }
    for (const int id : freshIds) {
        m_people[std::size_t(id)].state = InfState::latent;
        m_people[std::size_t(id)].days = 0;
    }
    ++m_day;
    m_illByDay.push_back(illNow());
    m_newByDay.push_back(int(freshIds.size()));
    m_links = std::move(today);
}

InfRun InfOutbreak::result(int index) const
{
    return {index, peak(), totalInfected(), babiesInfected(), m_illByDay};
}

// ---- Records ----

namespace {

template <class F>
double meanOf(const std::vector<InfRun>& runs, F value)
{
    if (runs.empty())
        return 0;
    double sum = 0;
    for (const InfRun& r : runs)
        sum += value(r);
    return sum / double(runs.size());
}

}  // namespace

double InfRecord::meanTotal() const
{
    return meanOf(runs, [](const InfRun& r) { return r.total; });
}

double InfRecord::meanBabies() const
{
    return meanOf(runs, [](const InfRun& r) { return r.babies; });
}

double InfRecord::meanPeak() const
{
    return meanOf(runs, [](const InfRun& r) { return r.peak; });
}

bool InfRecord::varied() const
{
    return std::any_of(runs.begin(), runs.end(), [&](const InfRun& r) { return r.total != runs.front().total; });
}

InfMode infModeForSlug(const QString& slug)
{
    for (const char* word : {"surg", "darhlaa", "vaktsin", "bosgo"}) {
        if (slug.contains(QLatin1String(word), Qt::CaseSensitive))
            return InfMode::herd;
    }
    return InfMode::classroom;
}

// ---- Lab ----

InfLab::InfLab(std::int64_t baseSeed, InfMode mode)
    : m_mode(mode)
    , m_baseSeed(baseSeed)
{
    newOutbreak();
}

std::int64_t InfLab::seedOf(std::int64_t baseSeed, int k)
{
    return baseSeed * 100003 + std::int64_t(k) * 7919 + 7919;
}

std::int64_t InfLab::nextSeed()
{
    return seedOf(m_baseSeed, m_seedCount++);
}

void InfLab::newOutbreak()
{
    m_outbreak = std::make_unique<InfOutbreak>(config(), std::uint64_t(nextSeed()));
    m_recorded = false;
}

bool InfLab::stepDay()
{
    if (!m_outbreak->finished())
        m_outbreak->step();
    record();
    return m_outbreak->finished();
}

void InfLab::record()
{
    if (m_recorded || !m_outbreak->finished())
        return;
    m_recorded = true;
    const QString key = m_outbreak->config().key();
    auto it = std::find_if(m_records.begin(), m_records.end(),
                           [&](const InfRecord& r) { return r.config.key() == key; });
    if (it == m_records.end()) {
        m_records.push_back({m_outbreak->config(), {}});
        it = m_records.end() - 1;
    }
    it->runs.push_back(m_outbreak->result(m_runCount++));
    if (int(it->runs.size()) > kInfMaxRuns)
        it->runs.erase(it->runs.begin());
    m_order.erase(std::remove(m_order.begin(), m_order.end(), key), m_order.end());
    m_order.push_back(key);
}

void InfLab::repeat()
{
    for (int i = 0; i < 5; ++i) {
        newOutbreak();
        while (!m_outbreak->finished())
            m_outbreak->step();
        record();
    }
}

void InfLab::setConfig(const InfConfig& config)
{
    (config.mode == InfMode::herd ? m_herdConfig : m_classConfig) = config;
    if (config.mode == m_mode)
        newOutbreak();
}

void InfLab::setMode(InfMode mode)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    newOutbreak();
}

const InfRecord* InfLab::recordOf(const InfConfig& config) const
{
    const QString key = config.key();
    for (const InfRecord& r : m_records) {
        if (r.config.key() == key)
            return &r;
    }
    return nullptr;
}

std::vector<const InfRecord*> InfLab::tableRows() const
{
    std::vector<const InfRecord*> rows;
    for (const QString& key : m_order) {
        for (const InfRecord& r : m_records) {
            if (r.config.key() == key && r.config.mode == m_mode)
                rows.push_back(&r);
        }
    }
    if (rows.size() > 4)
        rows.erase(rows.begin(), rows.end() - 4);
    return rows;
}

// ---- Axes, fills and the map's geometry ----

int niceMaxX(int n)
{
    for (const int v : {20, 30, 40, 60, 90}) {
        if (v >= n)
            return v;
    }
    return n;
}

int niceMaxY(int v)
{
    for (const int top : {5, 10, 15, 20, 30, 40, 60, 80, 100}) {
        if (top >= v)
            return top;
    }
    return (v + 19) / 20 * 20;
}

std::uint32_t infFillOf(const InfPerson& person)
{
    switch (person.state) {
    case InfState::ill:
        return kInfIll;
    case InfState::latent:
        return kInfLatent;
    case InfState::recovered:
        return kInfRecovered;
    case InfState::healthy:
        break;
    }
    if (person.vaccinated)
        return kInfVaccinated;
    return person.baby ? kInfBaby : kInfHealthy;
}

InfMapLayout::InfMapLayout(QSizeF canvas, const InfConfig& config)
    : size(canvas)
    , isClass(config.mode == InfMode::classroom)
    , rows(isClass ? InfOutbreak::kClassRows : InfOutbreak::kHerdRows)
    , cols(isClass ? InfOutbreak::kClassCols : InfOutbreak::kHerdCols)
{
    const double w = canvas.width();
    const double h = canvas.height();
    boardH = isClass ? 0.07 * h : 0;
    board = QRectF(0.18 * w, 0.025 * h, 0.64 * w, boardH);
    const double top = isClass ? 0.11 * h : 0.02 * h;
    grid = QRectF(QPointF(0.02 * w, top), QPointF(0.98 * w, 0.98 * h));
    cellW = grid.width() / cols;
    cellH = grid.height() / rows;
    figureScale = isClass ? std::min(cellW * 0.94 / 76.8, cellH * 0.8 / 76.9)
                         : std::min(cellW * 0.9 / 40.5, cellH * 0.84 / 53.1);
    hh = std::max(3.0, std::min(cellH * (isClass ? 0.36 : 0.4), cellW * 0.62));
}

QPointF InfMapLayout::center(const InfPerson& person) const
{
    return {grid.left() + cellW * (person.col + 0.5), grid.top() + cellH * (person.row + (isClass ? 0.42 : 0.5))};
}

QPointF InfMapLayout::floor(const InfPerson& person) const
{
    if (isClass)
        return {grid.left() + cellW * (person.col + 0.5), grid.top() + cellH * (person.row + 0.97)};
    return center(person) + QPointF(0, figureScale * 74);
}

}  // namespace zirvel::infection
