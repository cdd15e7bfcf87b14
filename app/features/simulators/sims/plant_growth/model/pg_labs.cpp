#include "app/features/simulators/sims/plant_growth/model/pg_labs.h"

#include "app/features/simulators/sims/bio_common/model/bio_format.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"

#include <algorithm>
#include <cmath>

namespace zirvel::plant_growth {

namespace {

// Base places of the ten seeds on a pad: two rows of five, arched like a smile.
constexpr std::array<std::array<double, 2>, kPgSeedsPerCup> kSeedPlaces{{
    {0.18, 0.4}, {0.34, 0.22}, {0.5, 0.12}, {0.66, 0.22}, {0.82, 0.4},
    {0.26, 0.62}, {0.42, 0.5}, {0.58, 0.5}, {0.74, 0.62}, {0.5, 0.78},
}};

// Mean stem length (cm) at the end of weeks 0..4, by solution.
constexpr std::array<std::array<double, 5>, 8> kStemWeeks{{
    {3, 7, 12, 18, 24},     // full
    {3, 5, 6, 8, 9},        // noN
    {3, 5, 7, 9, 11},       // noP
    {3, 6, 10, 14, 18},     // noK
    {3, 6, 9, 12, 15},      // noMg
    {3, 6, 9.5, 12.5, 16},  // noFe
    {3, 4, 5, 5, 5},        // water
    {3, 4, 4.5, 4.5, 4.5},  // excess
}};

constexpr double clamp01(double v)
{
    return std::clamp(v, 0.0, 1.0);
}

template <typename T>
std::vector<T> pairDiffOf(const std::vector<int>& pair, auto&& diff)
{
    if (pair.size() != 2)
        return {};
    return diff(pair[0], pair[1]);
}

QString num(int n)
{
    return QString::number(n);
}

}  // namespace

bool PgCup::factor(PgGermFactor f) const
{
    switch (f) {
    case PgGermFactor::water: return water != PgWater::dry;
    case PgGermFactor::air: return water != PgWater::flooded;
    case PgGermFactor::warmth: return warmth == PgWarmth::room;
    case PgGermFactor::light: return light;
    }
    return false;
}

double pgRand(std::uint32_t seed, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d)
{
    std::uint32_t h = seed ^ 0x9E3779B9u;
    for (std::uint32_t v : {a, b, c, d}) {
        const std::uint32_t t = v + 0x7F4A7C15u;
        std::uint32_t x = (h ^ t) * 0x85EBCA6Bu;
        x ^= x >> 13;
        x *= 0xC2B2AE35u;
        h = x ^ (x >> 16);
    }
    return double(h & 0xFFFFFFu) / 16777216.0;
}

std::array<PgSeed, kPgSeedsPerCup> pgMakeSeeds(std::uint32_t seed, int cup, int repeat)
{
    std::array<PgSeed, kPgSeedsPerCup> seeds;
    for (int i = 0; i < kPgSeedsPerCup; ++i) {
        const auto r = [&](int k) { return pgRand(seed, std::uint32_t(cup), std::uint32_t(repeat), std::uint32_t(i), std::uint32_t(k)); };
        PgSeed& s = seeds[std::size_t(i)];
        s.x = kSeedPlaces[std::size_t(i)][0] + (r(1) - 0.5) * 0.06;
        s.y = kSeedPlaces[std::size_t(i)][1] + (r(2) - 0.5) * 0.06;
        s.viable = r(3) < 0.9;
        s.germDays = r(4) * 2 + 1.5;
    }
    return seeds;
}

std::optional<double> pgGermDay(const PgSeed& seed, const PgCup& cup)
{
    // A dry seed lacks water and a drowned one air, whatever else holds; light plays no part.
    if (!seed.viable || cup.water != PgWater::moist)
        return std::nullopt;
    return cup.warmth == PgWarmth::fridge ? seed.germDays * 3.5 : seed.germDays;
}

PgSeedLook pgSeedLook(const PgSeed& seed, const PgCup& cup, double day)
{
    const double swell = cup.water == PgWater::dry ? 0.0 : clamp01(day / 0.8);
    if (cup.water == PgWater::flooded)
        return {swell, 0, 0, clamp01((day - 4) / 3)};
    const std::optional<double> g = pgGermDay(seed, cup);
    if (g && day >= *g) {
        const double t = day - *g;
        const double root = clamp01(0.3 * t + 0.25);
        // In the dark the shoot stretches faster and further.
        const double k = cup.light ? 0.26 : 0.36;
        const double m = cup.light ? 0.8 : 1.0;
        const double shoot = t < 0.6 ? 0.0 : std::clamp((t - 0.6) * k, 0.0, m);
        return {1, root, shoot, 0};
    }
    return {swell, 0, 0, 0};
}

double pgStemMean(PgSolution solution, double day)
{
    const auto& t = kStemWeeks[std::size_t(solution)];
    const double w = std::clamp(day / 7, 0.0, 4.0);
    const int i = std::clamp(int(std::floor(w)), 0, 3);
    return t[std::size_t(i)] + (t[std::size_t(i) + 1] - t[std::size_t(i)]) * (w - i);
}

double pgStem(PgSolution solution, double day, double u)
{
    return (pgStemMean(solution, day) - 3) * (1 + (2 * u - 1) * 0.06) + 3;
}

double pgSignLevel(PgSolution solution, double day)
{
    const double start = solution == PgSolution::excess ? 4 : 7;
    return clamp01((day - start) / 14);
}

bool pgHas(PgSolution solution, PgMineral mineral)
{
    if (mineral == PgMineral::dose)
        return solution == PgSolution::excess;
    if (solution == PgSolution::water)
        return false;
    switch (mineral) {
    case PgMineral::n: return solution != PgSolution::noN;
    case PgMineral::p: return solution != PgSolution::noP;
    case PgMineral::k: return solution != PgSolution::noK;
    case PgMineral::mg: return solution != PgSolution::noMg;
    case PgMineral::fe: return solution != PgSolution::noFe;
    case PgMineral::dose: break;
    }
    return false;
}

std::vector<PgMineral> pgSolutionDiff(PgSolution a, PgSolution b)
{
    std::vector<PgMineral> out;
    for (PgMineral m : {PgMineral::n, PgMineral::p, PgMineral::k, PgMineral::mg, PgMineral::fe, PgMineral::dose})
        if (pgHas(a, m) != pgHas(b, m))
            out.push_back(m);
    return out;
}

std::vector<PgGermFactor> pgCupDiff(const PgCup& a, const PgCup& b)
{
    std::vector<PgGermFactor> out;
    for (PgGermFactor f : {PgGermFactor::water, PgGermFactor::air, PgGermFactor::warmth, PgGermFactor::light})
        if (a.factor(f) != b.factor(f))
            out.push_back(f);
    return out;
}

PgFairness pgFairness(int differences)
{
    return differences == 0 ? PgFairness::same : differences == 1 ? PgFairness::fair : PgFairness::unfair;
}

// ---- Clock ----

void PgClock::advance(double dt)
{
    if (!m_running || !(dt > 0))
        return;
    m_day = std::min(m_day + dt, m_length);
    if (m_day >= m_length)
        m_running = false;
}

void PgClock::start()
{
    if (m_day < m_length)
        m_running = true;
}

void PgClock::reset()
{
    m_day = 0;
    m_running = false;
    ++m_run;
}

void PgClock::setDay(double day)
{
    if (std::isnan(day))
        return;
    m_day = std::clamp(day, 0.0, m_length);
    if (m_day >= m_length)
        m_running = false;
}

void pgTogglePair(std::vector<int>& pair, int index)
{
    const auto at = std::find(pair.begin(), pair.end(), index);
    if (at != pair.end()) {
        pair.erase(at);
        return;
    }
    pair.push_back(index);
    if (pair.size() > 2)
        pair.erase(pair.begin());
}

// ---- Germination lab ----

PgGermLab::PgGermLab()
    : PgClock(kPgGermDays),
      cups{{{PgWater::moist, PgWarmth::room, false},
            {PgWater::dry, PgWarmth::room, false},
            {PgWater::flooded, PgWarmth::room, false},
            {PgWater::moist, PgWarmth::fridge, false}}}
{
}

std::vector<PgGermFactor> PgGermLab::pairDiff() const
{
    return pairDiffOf<PgGermFactor>(pair, [&](int a, int b) { return pgCupDiff(cups[std::size_t(a)], cups[std::size_t(b)]); });
}

std::array<PgSeed, kPgSeedsPerCup> PgGermLab::seeds(int cup, int repeat) const
{
    return pgMakeSeeds(runSeed(), cup, repeat);
}

int PgGermLab::count(int cup, int repeat) const
{
    int n = 0;
    for (const PgSeed& s : seeds(cup, repeat)) {
        const std::optional<double> g = pgGermDay(s, cups[std::size_t(cup)]);
        if (g && *g <= day())
            ++n;
    }
    return n;
}

std::vector<int> PgGermLab::counts(int cup) const
{
    std::vector<int> out;
    for (int r = 0; r < repeats; ++r)
        out.push_back(count(cup, r));
    return out;
}

double PgGermLab::meanPercent(int cup) const
{
    int sum = 0;
    for (int c : counts(cup))
        sum += c;
    return double(sum) / repeats / 10 * 100;
}

// ---- Mineral lab ----

PgMineralLab::PgMineralLab() : PgClock(kPgMineralDays) {}

std::vector<PgMineral> PgMineralLab::pairDiff() const
{
    return pairDiffOf<PgMineral>(pair, [&](int a, int b) { return pgSolutionDiff(jars[std::size_t(a)], jars[std::size_t(b)]); });
}

double PgMineralLab::plantU(int jar, int plant) const
{
    return pgRand(runSeed(), std::uint32_t(jar), std::uint32_t(plant), 0, 9);
}

std::array<double, kPgPlantsPerJar> PgMineralLab::stems(int jar) const
{
    std::array<double, kPgPlantsPerJar> out{};
    for (int i = 0; i < kPgPlantsPerJar; ++i)
        out[std::size_t(i)] = pgStem(jars[std::size_t(jar)], day(), plantU(jar, i));
    return out;
}

double PgMineralLab::stemMean(int jar) const
{
    const auto s = stems(jar);
    return (s[0] + s[1] + s[2]) / 3;
}

// ---- Verdicts and findings ----

QString pgVerdictText(const QStringList& names)
{
    switch (pgFairness(int(names.size()))) {
    case PgFairness::same: return bioSay("Нөхцөл ижил — энэ бол давталт");
    case PgFairness::fair: return bioSayArgs("Зөвхөн {0} ялгаатай — шударга туршилт", {names.front()});
    case PgFairness::unfair: break;
    }
    if (names.size() <= 3)
        return bioSayArgs("{0} ялгаатай — аль нь нөлөөлснийг мэдэх боломжгүй", {pgJoinFactors(names)});
    return bioSayCount("{0} нөхцөл ялгаатай — аль нь нөлөөлснийг мэдэх боломжгүй", qint64(names.size()),
                       {num(int(names.size()))});
}

QString pgGermVerdict(const PgGermLab& lab)
{
    if (lab.pair.size() != 2)
        return bioSay("Харьцуулах хоёр аягаа дээд мөрөөс сонго");
    QStringList names;
    for (PgGermFactor f : lab.pairDiff())
        names << pgGermFactorName(f);
    return pgVerdictText(names);
}

QString pgMineralVerdict(const PgMineralLab& lab)
{
    if (lab.pair.size() != 2)
        return bioSay("Харьцуулах хоёр савыг дээд мөрөөс сонго");
    const PgSolution a = lab.jars[std::size_t(lab.pair[0])];
    const PgSolution b = lab.jars[std::size_t(lab.pair[1])];
    if ((a == PgSolution::full && b == PgSolution::water) || (a == PgSolution::water && b == PgSolution::full))
        return bioSay("Бүх эрдэс ялгаатай — сөрөг хяналт: эрдэс хэрэгтэйг харуулна, аль элемент гэдгийг биш");
    QStringList names;
    for (PgMineral m : lab.pairDiff())
        names << pgMineralName(m);
    return pgVerdictText(names);
}

std::optional<QString> pgGermDiscovery(const PgGermLab& lab)
{
    if (lab.pair.size() != 2 || lab.day() < 3)
        return std::nullopt;
    const std::vector<PgGermFactor> diff = lab.pairDiff();
    if (diff.size() != 1)
        return std::nullopt;
    const PgGermFactor f = diff.front();
    const bool firstHas = lab.cups[std::size_t(lab.pair[0])].factor(f);
    const int w = firstHas ? lab.pair[0] : lab.pair[1];
    const int o = firstHas ? lab.pair[1] : lab.pair[0];
    const PgCup& cupW = lab.cups[std::size_t(w)];
    const PgCup& cupO = lab.cups[std::size_t(o)];
    const QStringList both{pgPercent(lab.meanPercent(o)), pgPercent(lab.meanPercent(w))};
    if (f == PgGermFactor::light) {
        if (!cupO.allThree())
            return bioSay("Хоёр аяганд ч ус, агаар, дулааны аль нэг нь дутуу — гэрлийн нөлөө харагдахгүй.");
        return bioSayArgs("Харанхуйд {0}, гэрэлд {1} — улаан буудайн үр соёолоход гэрэл хэрэггүй.", both);
    }
    if (!cupW.allThree())
        return bioSayArgs("Хоёр аяганд ч өөр нөхцөл дутуу — {0} ба {1}. Харьцуулах аягатай харьцуул.", both);
    switch (f) {
    case PgGermFactor::warmth:
        if (lab.meanPercent(o) > 0)
            return bioSayArgs("Хөргөгчинд {0}, тасалгаанд {1} — хүйтэнд маш удаан соёолно, тохиромжтой дулаан хэрэгтэй.", both);
        return bioSayArgs("Хөргөгчинд {0}, тасалгаанд {1} — үр соёолоход тохиромжтой дулаан хэрэгтэй.", both);
    case PgGermFactor::air:
        return bioSayArgs("Живсэн аяганд {0}, норгосонд {1} — үр хөврөл амьсгалахад хүчилтөрөгч хэрэгтэй.", both);
    case PgGermFactor::water:
        return bioSayArgs("Хуурай аяганд {0}, норгосонд {1} — үр соёолоход ус хэрэгтэй.", both);
    case PgGermFactor::light: break;
    }
    return std::nullopt;
}

std::optional<QString> pgMineralDiscovery(const PgMineralLab& lab)
{
    if (lab.pair.size() != 2 || lab.day() < 14)
        return std::nullopt;
    const std::vector<PgMineral> diff = lab.pairDiff();
    if (diff.size() != 1)
        return std::nullopt;
    const bool firstFull = lab.jars[std::size_t(lab.pair[0])] == PgSolution::full;
    const int r = firstFull ? lab.pair[0] : lab.pair[1];
    const int d = firstFull ? lab.pair[1] : lab.pair[0];
    const QString sD = pgCm(lab.stemMean(d));
    const QString sR = pgCm(lab.stemMean(r));
    switch (diff.front()) {
    case PgMineral::n:
        return bioSayArgs("Азотгүй {0}, бүх эрдэстэй {1} — азот иш, навч ургах, ногоон өнгөнд хэрэгтэй.", {sD, sR});
    case PgMineral::p:
        return bioSayArgs("Фосфоргүй ургамлын үндэс сул, {0} — фосфор үндэс ургахад хэрэгтэй.", {sD});
    case PgMineral::k:
        return bioSay("Калигүй ургамлын хөгшин навчны зах хүрэн болов — кали дутсан шинж.");
    case PgMineral::mg:
        return bioSay("Магнигүй ургамлын хөгшин навч судал хоорондоо шарлав — магни хлорофиллийн төвд байдаг.");
    case PgMineral::fe:
        return bioSay("Төмөргүй ургамлын залуу навч судал хоорондоо шарлав — төмөр хлорофилл үүсгэхэд хэрэгтэй.");
    case PgMineral::dose:
        return bioSayArgs("Хэт их бордоонд {0}, хэвийнд {1} — ургамал гандав. Бордоо их байх тусам сайн биш.", {sD, sR});
    }
    return std::nullopt;
}

QString pgObservation(PgSolution solution, double day)
{
    if (day < 7)
        return bioSay("Ялгаа хараахан илрээгүй. Долоо хоног бүр ишний уртыг хэмж.");
    switch (solution) {
    case PgSolution::full: return bioSay("Ургамал өндөр, навч ногоон, үндэс урт, олон салаатай.");
    case PgSolution::noN: return bioSay("Ургамал жижиг, туранхай, цайвар. Доод, хөгшин навч эхэлж шарласан.");
    case PgSolution::noP: return bioSay("Үндэс сул, ургамал жижиг. Хөгшин навч бараан ногоон, ягаан туяатай.");
    case PgSolution::noK: return bioSay("Хөгшин навчны зах шарлаж, хүрэн болж хатсан.");
    case PgSolution::noMg: return bioSay("Хөгшин навч судал хоорондоо шарласан, судал ногоон хэвээр.");
    case PgSolution::noFe: return bioSay("Залуу, дээд навч судал хоорондоо шарласан, судал ногоон хэвээр.");
    case PgSolution::water: return bioSay("Хамгийн муу ургасан: үрийн нөөц дуусмагц ургалт зогсов.");
    case PgSolution::excess: return bioSay("Услаад ч гандсан мэт унжсан, навчны зах хүрэн. Уусмал хэт өтгөн.");
    }
    return {};
}

// ---- Names ----

QString pgWaterName(PgWater water)
{
    switch (water) {
    case PgWater::dry: return bioSay("Хуурай");
    case PgWater::moist: return bioSay("Норгосон");
    case PgWater::flooded: return bioSay("Живсэн");
    }
    return {};
}

QString pgWarmthName(PgWarmth warmth)
{
    return warmth == PgWarmth::room ? bioSay("Тасалгаа ≈20\u00A0°C") : bioSay("Хөргөгч ≈4\u00A0°C");
}

QString pgWarmthShort(PgWarmth warmth)
{
    return warmth == PgWarmth::room ? QStringLiteral("≈20\u00A0°C") : QStringLiteral("≈4\u00A0°C");
}

QString pgModeName(PgMode mode)
{
    return mode == PgMode::germ ? bioSay("Соёололт") : bioSay("Эрдэс");
}

QString pgGermFactorName(PgGermFactor factor)
{
    switch (factor) {
    case PgGermFactor::water: return bioSay("ус");
    case PgGermFactor::air: return bioSay("агаар");
    case PgGermFactor::warmth: return bioSay("дулаан");
    case PgGermFactor::light: return bioSay("гэрэл");
    }
    return {};
}

QString pgSolutionName(PgSolution solution)
{
    switch (solution) {
    case PgSolution::full: return bioSay("Бүх эрдэстэй");
    case PgSolution::noN: return bioSay("Азотгүй");
    case PgSolution::noP: return bioSay("Фосфоргүй");
    case PgSolution::noK: return bioSay("Калигүй");
    case PgSolution::noMg: return bioSay("Магнигүй");
    case PgSolution::noFe: return bioSay("Төмөргүй");
    case PgSolution::water: return bioSay("Нэрмэл ус");
    case PgSolution::excess: return bioSay("Хэт их бордоо");
    }
    return {};
}

QString pgMineralName(PgMineral mineral)
{
    switch (mineral) {
    case PgMineral::n: return bioSay("азот");
    case PgMineral::p: return bioSay("фосфор");
    case PgMineral::k: return bioSay("кали");
    case PgMineral::mg: return bioSay("магни");
    case PgMineral::fe: return bioSay("төмөр");
    case PgMineral::dose: return bioSay("бордооны хэмжээ");
    }
    return {};
}

// ---- Formats ----

QString pgNum(double x)
{
    return bioNum(x, 1);
}

QString pgCm(double x)
{
    return bioSayArgs("{0} см", {pgNum(x)});
}

QString pgPercent(double x)
{
    return QString::number(qint64(std::round(x))) + u'%';
}

QString pgDayText(double day)
{
    return bioTextCount(QStringLiteral("{0} хоног"), qint64(std::floor(day)));
}

QString pgWeekText(double day)
{
    const qint64 n = qint64(std::floor(day));
    if (n >= 1 && n % 7 == 0)
        return bioTextCount(QStringLiteral("{0} долоо хоног"), n / 7);
    return bioTextCount(QStringLiteral("{0} хоног"), n);
}

QString pgCountLine(const PgGermLab& lab, int cup)
{
    const std::vector<int> counts = lab.counts(cup);
    if (counts.size() == 1)
        return num(counts[0]) + QStringLiteral(" / 10 · ") + pgPercent(counts[0] * 10);
    QStringList parts;
    for (int c : counts)
        parts << num(c);
    return parts.join(QStringLiteral(" · "));
}

QString pgStemLine(const PgMineralLab& lab, int jar)
{
    QStringList parts;
    for (double s : lab.stems(jar))
        parts << pgNum(s);
    return parts.join(QStringLiteral(" · "));
}

QString pgCupCaption(const PgCup& cup)
{
    return pgWarmthShort(cup.warmth) + QStringLiteral(" · ") + (cup.light ? bioSay("гэрэлтэй") : bioSay("харанхуй"));
}

QString pgWaterNote(PgWater water)
{
    switch (water) {
    case PgWater::dry: return bioSay("Хуурай хөвөн — үр ус шингээж чадахгүй.");
    case PgWater::moist: return bioSay("Норгосон хөвөн — ус ч, агаар ч хүрнэ.");
    case PgWater::flooded:
        return bioSay("Үр бүрэн живтэл буцалгаж хөргөсөн ус, дээр нь тосны давхарга — агаар бараг хүрэхгүй.");
    }
    return {};
}

QString pgCupNote(const PgCup& cup)
{
    QStringList parts{pgWaterNote(cup.water)};
    // The fridge is cold; whether the cup is lit is the learner's own setting.
    if (cup.warmth == PgWarmth::fridge)
        parts << (cup.light ? bioSay("Хөргөгч дотор хүйтэн.") : bioSay("Хөргөгч дотор харанхуй."));
    if (cup.light)
        parts << bioSay("Гэрэлтэй газар.");
    return parts.join(u' ');
}

QString pgJoinFactors(const QStringList& names)
{
    QString joined = names.join(QStringLiteral(", "));
    for (qsizetype i = 0; i < joined.size(); ++i) {
        if (joined[i].isLetter()) {
            joined[i] = joined[i].toUpper();
            break;
        }
    }
    return joined;
}

}  // namespace zirvel::plant_growth
