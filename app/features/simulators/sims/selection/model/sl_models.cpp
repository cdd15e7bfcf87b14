#include "app/features/simulators/sims/selection/model/sl_models.h"


#include <algorithm>
#include <cmath>
#include <numbers>

namespace zirvel::selection {

using platform::app::RandomSource;
using platform::app::SeededRandom;

SlRandomMaker slSeededRandom()
{
    return [](int seed) -> std::unique_ptr<RandomSource> {
        return std::make_unique<SeededRandom>(std::uint64_t(std::int64_t(seed)));
    };
}

int SlDraws::below(int n)
{
    const int drawn = int(std::floor(u() * n));
    return std::clamp(drawn, 0, std::max(0, n - 1));
}

double SlDraws::gauss()
{
    const double u1 = std::max(u(), 1e-9);
    const double u2 = u();
    return std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * std::numbers::pi * u2);
}

// ---- goats ----

double SlGoat::genetic() const
{
    int ones = 0;
    for (const int a : alleles)
        ones += a;
    return 180.0 + 10.0 * ones;
}

double SlGoat::cashmere() const { return std::max(80.0, genetic() + pasture); }

long SlGoat::grams() const { return std::lround(cashmere()); }

SlHerd::SlHerd(SlRandomMaker maker) : m_draws(std::move(maker)) { reset(1); }

void SlHerd::reset(int newSeed)
{
    seed = newSeed;
    m_draws.reseed(newSeed);
    std::vector<int> uniformGenome(2 * kSlLoci, 0);
    for (int locus = 0; locus < 4; ++locus)
        uniformGenome[size_t(2 * locus)] = uniformGenome[size_t(2 * locus + 1)] = 1;
    std::vector<SlGoat> herd;
    herd.reserve(kSlGoats);
    for (int i = 0; i < kSlGoats; ++i) {
        SlGoat goat;
        if (uniform) {
            goat.alleles = uniformGenome;
        } else {
            goat.alleles.resize(2 * kSlLoci);
            for (int& a : goat.alleles)
                a = m_draws.u() < 0.3 ? 1 : 0;
        }
        goat.isBuck = i < kSlBucks;
        goat.pasture = kSlPastureSd * m_draws.gauss();
        herd.push_back(std::move(goat));
    }
    goats = std::move(herd);
    picked.clear();
    history.clear();
    record(0);
}

void SlHerd::record(int gen)
{
    SlHerdRecord r;
    r.gen = gen;
    r.min = r.max = goats.front().cashmere();
    double sum = 0;
    for (const SlGoat& g : goats) {
        const double c = g.cashmere();
        sum += c;
        r.min = std::min(r.min, c);
        r.max = std::max(r.max, c);
    }
    r.mean = sum / double(goats.size());
    history.push_back(r);
}

double SlHerd::mean() const
{
    double sum = 0;
    for (const SlGoat& g : goats)
        sum += g.cashmere();
    return goats.empty() ? 0.0 : sum / double(goats.size());
}

bool SlHerd::isPicked(int index) const
{
    return std::find(picked.begin(), picked.end(), index) != picked.end();
}

int SlHerd::pickedBucks() const
{
    return int(std::count_if(picked.begin(), picked.end(),
        [this](int i) { return goats[size_t(i)].isBuck; }));
}

void SlHerd::pickBest()
{
    auto bestOf = [this](bool bucks) {
        std::vector<int> order;
        for (int i = 0; i < int(goats.size()); ++i)
            if (goats[size_t(i)].isBuck == bucks)
                order.push_back(i);
        std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
            return goats[size_t(a)].cashmere() > goats[size_t(b)].cashmere();
        });
        return order;
    };
    const std::vector<int> bucks = bestOf(true);
    const std::vector<int> does = bestOf(false);
    picked.clear();
    picked.push_back(bucks.front());
    picked.insert(picked.end(), does.begin(), does.begin() + 4);
}

void SlHerd::pickRandom()
{
    std::vector<int> bucks, does;
    for (int i = 0; i < int(goats.size()); ++i)
        (goats[size_t(i)].isBuck ? bucks : does).push_back(i);
    m_draws.shuffle(bucks);
    m_draws.shuffle(does);
    picked.clear();
    picked.push_back(bucks.front());
    picked.insert(picked.end(), does.begin(), does.begin() + 4);
}

void SlHerd::toggle(int index)
{
    if (index < 0 || index >= int(goats.size()))
        return;
    if (const auto at = std::find(picked.begin(), picked.end(), index); at != picked.end()) {
        picked.erase(at);
        return;
    }
    const bool buck = goats[size_t(index)].isBuck;
    const int ofSex = buck ? pickedBucks() : pickedDoes();
    if (ofSex >= (buck ? 1 : 4)) {
        const auto earliest = std::find_if(picked.begin(), picked.end(),
            [&](int i) { return goats[size_t(i)].isBuck == buck; });
        picked.erase(earliest);
    }
    picked.push_back(index);
}

std::vector<int> SlHerd::gamete(const SlGoat& parent)
{
    std::vector<int> out(kSlLoci);
    for (int k = 0; k < kSlLoci; ++k)
        out[size_t(k)] = parent.alleles[size_t(m_draws.below(2) == 0 ? 2 * k + 1 : 2 * k)];
    return out;
}

void SlHerd::breed()
{
    if (!canBreed())
        return;
    std::vector<int> sires, dams;
    for (const int i : picked)
        (goats[size_t(i)].isBuck ? sires : dams).push_back(i);
    std::vector<SlGoat> kids;
    kids.reserve(kSlGoats);
    for (int i = 0; i < kSlGoats; ++i) {
        const SlGoat& sire = goats[size_t(sires[size_t(m_draws.below(int(sires.size())))])];
        const SlGoat& dam = goats[size_t(dams[size_t(i % 4)])];
        const std::vector<int> fromSire = gamete(sire);
        const std::vector<int> fromDam = gamete(dam);
        SlGoat kid;
        kid.alleles.resize(2 * kSlLoci);
        for (int k = 0; k < kSlLoci; ++k) {
            kid.alleles[size_t(2 * k)] = fromSire[size_t(k)];
            kid.alleles[size_t(2 * k + 1)] = fromDam[size_t(k)];
        }
        kid.isBuck = i < kSlBucks;
        kid.pasture = kSlPastureSd * m_draws.gauss();
        kids.push_back(std::move(kid));
    }
    goats = std::move(kids);
    picked.clear();
    record(generation() + 1);
}

// ---- the dish ----

int slDrugDays(SlCourse course)
{
    switch (course) {
    case SlCourse::full: return 7;
    case SlCourse::early: return 3;
    case SlCourse::none: return 0;
    }
    return 0;
}

SlDish::SlDish(SlRandomMaker maker) : m_draws(std::move(maker)) { reset(1); }

void SlDish::reset(int newSeed)
{
    seed = newSeed;
    m_draws.reseed(newSeed);
    reinfections = 0;
    infect(few ? 20 : 0);
}

void SlDish::infect(int resistantCount)
{
    std::vector<bool> flags(kSlDishCapacity, false);
    std::fill_n(flags.begin(), std::clamp(resistantCount, 0, kSlDishCapacity), true);
    m_draws.shuffle(flags);
    bacteria.clear();
    bacteria.reserve(kSlDishCapacity);
    for (const bool flag : flags) {
        SlBacterium b;
        b.resistant = flag;
        b.pos = randomPos();
        b.angle = std::numbers::pi * m_draws.u();
        bacteria.push_back(b);
    }
    day = 0;
    history.clear();
    history.push_back({0, susceptible(), resistant()});
}

void SlDish::reinfect()
{
    const double carried = resistantShare();
    ++reinfections;
    infect(int(std::lround(kSlDishCapacity * carried)));
}

QPointF SlDish::randomPos()
{
    const double a = 2.0 * std::numbers::pi * m_draws.u();
    const double r = kSlDishRadius * std::sqrt(m_draws.u());
    return {r * std::cos(a), r * std::sin(a)};
}

QPointF SlDish::near(QPointF p)
{
    for (int tries = 0; tries < 6; ++tries) {
        const double dx = (m_draws.u() - 0.5) * 0.3;
        const double dy = (m_draws.u() - 0.5) * 0.3;
        const QPointF q(p.x() + dx, p.y() + dy);
        if (std::hypot(q.x(), q.y()) <= kSlDishRadius)
            return q;
    }
    return randomPos();
}

// Bacteria die of old age and the patient's defences too, drug or not: half the quarter days
// lose one. This is what finally clears the last few of a completed course.
void SlDish::naturalLoss(std::vector<SlBacterium>& list)
{
    if (m_draws.u() < 0.5 && !list.empty())
        list.erase(list.begin() + m_draws.below(int(list.size())));
}

void SlDish::stepDay()
{
    if (day >= kSlCourseDays)
        return;
    const bool drug = drugOn(day + 1);
    for (int quarter = 0; quarter < 4; ++quarter) {
        const double room = std::max(0.0, 1.0 - double(bacteria.size()) / kSlDishCapacity);
        std::vector<SlBacterium> next;
        next.reserve(bacteria.size() * (drug ? 1 : 2));
        for (const SlBacterium& b : bacteria) {
            if (drug) {
                const double kill = b.resistant ? 0.25 : 0.85;
                const double stay = std::pow(1.0 - kill, 0.25);
                if (m_draws.u() >= 1.0 - stay)
                    next.push_back(b);
            } else {
                next.push_back(b);
                const double growth = b.resistant ? 1.0 : 1.2;
                if (m_draws.u() < growth * 0.25 * room) {
                    SlBacterium daughter;
                    daughter.resistant = b.resistant;
                    daughter.pos = near(b.pos);
                    daughter.angle = m_draws.u() * std::numbers::pi;
                    next.push_back(daughter);
                }
            }
        }
        naturalLoss(next);
        if (next.size() > size_t(kSlDishCapacity))
            next.resize(size_t(kSlDishCapacity));
        bacteria = std::move(next);
    }
    ++day;
    history.push_back({day, susceptible(), resistant()});
}

int SlDish::susceptible() const
{
    return int(std::count_if(bacteria.begin(), bacteria.end(),
        [](const SlBacterium& b) { return !b.resistant; }));
}

double SlDish::resistantShare() const
{
    return bacteria.empty() ? 0.0 : double(resistant()) / double(bacteria.size());
}

// ---- the moths ----

double slCatchProb(bool dark, SlBark bark, int birds)
{
    if (birds <= 0)
        return 0.0;
    const bool matches = dark == (bark == SlBark::sooty);
    const double b = matches ? 0.06 : 0.4;
    return 1.0 - std::pow(1.0 - b, birds);
}

SlMothPop::SlMothPop(int newSeed, Options options, SlRandomMaker maker)
    : size(options.size), bark(options.bark), start(options.start), m_draws(std::move(maker))
{
    reset(newSeed);
}

int SlMothPop::startDark() const
{
    switch (start) {
    case SlMothStart::allLight: return 0;
    case SlMothStart::half: return size / 2;
    case SlMothStart::fewDark:
        // 0.15 × size to the nearest whole moth, halves up, at least two.
        return std::max(2, (15 * size + 50) / 100);
    }
    return 0;
}

void SlMothPop::reset(int newSeed)
{
    seed = newSeed;
    m_draws.reseed(newSeed);
    size = std::clamp(size, 10, 60);
    const int dark = startDark();
    std::vector<bool> flags(size_t(size), false);
    std::fill_n(flags.begin(), dark, true);
    m_draws.shuffle(flags);
    moths = place(flags, {});
    history.clear();
    history.push_back({0, dark, size, bark, 0});
    mutationPeak = mutation;
    lastCaught.clear();
}

void SlMothPop::setMutation(double rate)
{
    mutation = std::clamp(rate, 0.0, 0.05);
    mutationPeak = std::max(mutationPeak, mutation);
}

void SlMothPop::setBark(SlBark newBark)
{
    bark = newBark;
    if (generation() == 0 && !history.empty())
        history.front() = {0, history.front().dark, history.front().total, newBark, 0};
}

int SlMothPop::catchCap() const { return std::max(1, (4 * int(moths.size()) + 5) / 10); }

int SlMothPop::caughtCount() const
{
    return int(std::count_if(moths.begin(), moths.end(), [](const SlMoth& m) { return m.caught; }));
}

bool SlMothPop::tryCatch(int index)
{
    if (index < 0 || index >= int(moths.size()) || moths[size_t(index)].caught || capReached())
        return false;
    moths[size_t(index)].caught = true;
    return true;
}

void SlMothPop::cancelHunt()
{
    for (SlMoth& m : moths)
        m.caught = false;
}

void SlMothPop::autoGeneration()
{
    if (moths.empty())
        return;
    for (SlMoth& m : moths)
        m.caught = m_draws.u() < slCatchProb(m.dark, bark, birds);
    reproduce();
}

void SlMothPop::reproduce()
{
    std::vector<const SlMoth*> survivors;
    std::vector<SlMoth> caught;
    for (const SlMoth& m : moths) {
        if (m.caught)
            caught.push_back(m);
        else
            survivors.push_back(&m);
    }
    std::vector<bool> colours, flags;
    if (!survivors.empty()) {
        colours.reserve(size_t(size));
        flags.reserve(size_t(size));
        for (int i = 0; i < size; ++i) {
            const SlMoth& parent = *survivors[size_t(m_draws.below(int(survivors.size())))];
            const bool mutate = mutation > 0 && m_draws.u() < mutation;
            colours.push_back(parent.dark != mutate);
            flags.push_back(mutate);
        }
    }
    const int eaten = int(caught.size());
    lastCaught = std::move(caught);
    std::vector<SlMoth> born = place(colours, flags);
    moths = std::move(born);
    history.push_back({generation() + 1, darkCount(), int(moths.size()), bark, eaten});
}

std::vector<SlMoth> SlMothPop::place(const std::vector<bool>& colours,
                                     const std::vector<bool>& mutantFlags)
{
    const double spacing = 0.62 / std::sqrt(double(std::max<size_t>(1, colours.size())));
    std::vector<SlMoth> out;
    out.reserve(colours.size());
    for (size_t i = 0; i < colours.size(); ++i) {
        QPointF at;
        for (int tries = 0; tries < 40; ++tries) {
            const double x = 0.08 + 0.84 * m_draws.u();
            const double y = 0.17 + 0.66 * m_draws.u();
            at = QPointF(x, y);
            const bool clear = std::all_of(out.begin(), out.end(), [&](const SlMoth& m) {
                return std::hypot(m.pos.x() - x, m.pos.y() - y) >= spacing;
            });
            if (clear)
                break;
        }
        SlMoth m;
        m.dark = colours[i];
        m.pos = at;
        m.angle = (m_draws.u() - 0.5) * 0.7;
        m.mutant = i < mutantFlags.size() && mutantFlags[i];
        out.push_back(m);
    }
    return out;
}

int SlMothPop::darkCount() const
{
    return int(std::count_if(moths.begin(), moths.end(), [](const SlMoth& m) { return m.dark; }));
}

double SlMothPop::darkShare() const
{
    return moths.empty() ? 0.0 : double(darkCount()) / double(moths.size());
}

double SlMothPop::lightShare() const
{
    return moths.empty() ? 0.0 : double(lightCount()) / double(moths.size());
}

int SlMothPop::gensIn() const
{
    int n = 0;
    for (size_t i = 1; i < history.size(); ++i)
        n += history[i].bark == SlBark::sooty ? 1 : 0;
    return n;
}

int SlMothPop::mutants() const
{
    return int(std::count_if(moths.begin(), moths.end(), [](const SlMoth& m) { return m.mutant; }));
}

}  // namespace zirvel::selection
