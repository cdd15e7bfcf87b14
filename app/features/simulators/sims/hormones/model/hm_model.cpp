#include "app/features/simulators/sims/hormones/model/hm_model.h"

#include "app/features/simulators/sims/bio_common/model/bio_text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zirvel::hormones {

namespace {

QString say(const char* text)
{
    return bioText(QString::fromUtf8(text));
}

const std::set<HmOrgan> kEveryOrgan{HmOrgan::pituitary, HmOrgan::thyroid, HmOrgan::heart,
                                    HmOrgan::lungs,     HmOrgan::liver,   HmOrgan::kidney,
                                    HmOrgan::muscle,    HmOrgan::bone};

double dist(QPointF a, QPointF b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

}  // namespace

const HmHormoneInfo& hmInfo(HmHormone hormone)
{
    static const std::array<HmHormoneInfo, kHmHormones> rows{{
        {HmGland::hypothalamus, "Гипоталамус", "Чөлөөлөгч даавар", HmShape::pill,
         {HmOrgan::pituitary}, "Өнчин тархины урд хэсэг", "Урд хэсгийн ялгаралтыг удирдана"},
        {HmGland::pituitary, "Өнчин тархины урд хэсэг", "TSH", HmShape::square, {HmOrgan::thyroid},
         "Бамбай", "Бамбайг өдөөж тироксин ялгаруулна"},
        {HmGland::pituitary, "Өнчин тархины урд хэсэг", "Өсөлтийн даавар", HmShape::triangle,
         {HmOrgan::bone, HmOrgan::muscle}, "Яс, булчин", "Өсөлт, уургийн нийлэгжил"},
        {HmGland::thyroid, "Бамбай булчирхай", "Тироксин", HmShape::hexagon, kEveryOrgan,
         "Бараг бүх эс", "Бодисын солилцоо, дулаан үүсэлт ихэснэ"},
        {HmGland::adrenal, "Бөөрний дээд — тархилаг", "Адреналин", HmShape::circle,
         {HmOrgan::heart, HmOrgan::lungs, HmOrgan::liver, HmOrgan::muscle},
         "Зүрх, уушги, элэг, булчин", "«Тэмцэх эсвэл зугтах»"},
        {HmGland::adrenal, "Бөөрний дээд — холтослог", "Альдостерон", HmShape::diamond,
         {HmOrgan::kidney}, "Бөөр", "Натри буцааж шимүүлнэ"},
        {HmGland::pancreas, "Нойр булчирхай", "Инсулин", HmShape::star,
         {HmOrgan::liver, HmOrgan::muscle}, "Элэг, булчин", "Эсэд глюкоз орж, гликоген үүснэ"},
        {HmGland::pancreas, "Нойр булчирхай", "Глюкагон", HmShape::cross, {HmOrgan::liver}, "Элэг",
         "Гликоген задарч глюкоз гарна"},
    }};
    return rows[size_t(hormone)];
}

bool hmResponds(HmHormone hormone, HmOrgan organ)
{
    return hmInfo(hormone).targets.count(organ) > 0;
}

std::vector<HmHormone> hmHormonesOf(HmGland gland)
{
    std::vector<HmHormone> out;
    for (int h = 0; h < kHmHormones; ++h) {
        if (hmInfo(HmHormone(h)).gland == gland)
            out.push_back(HmHormone(h));
    }
    return out;
}

// ---- Body geometry ----

QPointF hmGlandPos(HmGland gland)
{
    static const std::array<QPointF, kHmGlands> at{
        {{106, 28}, {106.5, 32}, {100, 72}, {84, 163}, {101, 167}}};
    return at[size_t(gland)];
}

std::vector<QPointF> hmOrganPos(HmOrgan organ)
{
    switch (organ) {
    case HmOrgan::pituitary:
        return {{106.5, 32}};
    case HmOrgan::thyroid:
        return {{100, 72}};
    case HmOrgan::heart:
        return {kHmHeart};
    case HmOrgan::lungs:
        return {{84, 108}, {116, 108}};
    case HmOrgan::liver:
        return {{88, 148}};
    case HmOrgan::kidney:
        return {{84, 174}, {116, 174}};
    case HmOrgan::muscle:
        return {{54, 124}, {146, 124}};
    case HmOrgan::bone:
        return {{74, 232}, {126, 232}};
    }
    return {};
}

const std::vector<QPointF>& hmRoute(int route)
{
    static const std::array<std::vector<QPointF>, kHmRoutes> routes{{
        {{106, 122}, {100, 98}, {100, 72}, {102, 52}, {106.5, 32}},
        {{106, 122}, {86, 108}, {62, 92}, {54, 124}, {47, 176}},
        {{106, 122}, {116, 106}, {138, 92}, {146, 124}, {153, 176}},
        {{106, 122}, {98, 138}, {88, 150}, {84, 174}, {76, 206}, {74, 232}, {74, 250}},
        {{106, 122}, {112, 144}, {116, 174}, {104, 192}, {124, 206}, {126, 232}, {126, 250}},
    }};
    return routes[size_t(std::clamp(route, 0, kHmRoutes - 1))];
}

double hmRouteLength(const std::vector<QPointF>& route)
{
    double sum = 0;
    for (size_t i = 1; i < route.size(); ++i)
        sum += dist(route[i - 1], route[i]);
    return sum;
}

double hmRouteLength(int route)
{
    static const std::array<double, kHmRoutes> lengths = [] {
        std::array<double, kHmRoutes> out{};
        for (int r = 0; r < kHmRoutes; ++r)
            out[size_t(r)] = hmRouteLength(hmRoute(r));
        return out;
    }();
    return lengths[size_t(std::clamp(route, 0, kHmRoutes - 1))];
}

QPointF hmRouteAt(const std::vector<QPointF>& route, double distance)
{
    if (route.empty())
        return {};
    double d = std::max(distance, 0.0);
    for (size_t i = 1; i < route.size(); ++i) {
        const QPointF a = route[i - 1];
        const QPointF b = route[i];
        const double len = dist(a, b);
        if (d > len) {
            d -= len;
            continue;
        }
        const double f = len > 0 ? d / len : 0;
        return a + (b - a) * f;
    }
    return route.back();
}

std::pair<double, double> hmRouteNearest(const std::vector<QPointF>& route, QPointF p)
{
    double bestAlong = 0;
    double bestOff = std::numeric_limits<double>::infinity();
    double before = 0;
    for (size_t i = 1; i < route.size(); ++i) {
        const QPointF a = route[i - 1];
        const QPointF ab = route[i] - a;
        const double len2 = QPointF::dotProduct(ab, ab);
        const double t = len2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / len2, 0.0, 1.0) : 0;
        const double off = dist(p, a + ab * t);
        const double len = std::sqrt(len2);
        if (off < bestOff) {
            bestOff = off;
            bestAlong = before + t * len;
        }
        before += len;
    }
    if (route.size() == 1)
        return {0, dist(p, route.front())};
    return {bestAlong, bestOff};
}

double hmToHeartTime(HmGland gland)
{
    return dist(hmGlandPos(gland), kHmHeart) / kHmBloodSpeed;
}

namespace {
// Seconds along the nearest vessel from the heart to the organ (0 when no vessel passes within
// 14 units, or when it is the heart itself).
double vesselTime(HmOrgan organ)
{
    static const std::array<double, kHmOrgans> times = [] {
        std::array<double, kHmOrgans> out{};
        for (int o = 0; o < kHmOrgans; ++o) {
            double best = std::numeric_limits<double>::infinity();
            for (QPointF p : hmOrganPos(HmOrgan(o))) {
                for (int r = 0; r < kHmRoutes; ++r) {
                    const auto [along, off] = hmRouteNearest(hmRoute(r), p);
                    if (off <= 14)
                        best = std::min(best, along / kHmBloodSpeed);
                }
            }
            out[size_t(o)] = std::isfinite(best) ? best : 0;
        }
        return out;
    }();
    return times[size_t(organ)];
}
}  // namespace

double hmReachTime(HmGland gland, HmOrgan organ)
{
    return hmToHeartTime(gland) + vesselTime(organ);
}

std::optional<QPointF> hmDotAt(HmGland gland, int index, double elapsed)
{
    const double spread = index * 0.618034;
    const double x = elapsed - (spread - std::floor(spread)) * 1.4;
    if (x < 0)
        return std::nullopt;
    const double h = hmToHeartTime(gland);
    if (x < h)
        return hmGlandPos(gland) + (kHmHeart - hmGlandPos(gland)) * (x / h);
    const int route = ((index % kHmRoutes) + kHmRoutes) % kHmRoutes;
    const double length = hmRouteLength(route);
    const double m = std::fmod((x - h) * kHmBloodSpeed, 20 + length);
    if (m > length)
        return std::nullopt;
    return hmRouteAt(hmRoute(route), m);
}

std::pair<double, QPointF> hmBodyFit(QSizeF size)
{
    const double w = std::max(0.0, size.width());
    const double h = std::max(0.0, size.height());
    const double s = std::min(w / 144, h / 256);
    return {s, QPointF((w - 144 * s) / 2 - 28 * s, (h - 256 * s) / 2)};
}

// ---- Signal run ----

double hmEffectArrive(HmEffect effect)
{
    static const std::array<double, kHmEffects> d{0.4, 0.6, 0.7, 1.2, 0.8, 1.0, 1.3};
    return 2 + d[size_t(effect)] / 0.3;
}

namespace {
double earliestEffect()
{
    double best = std::numeric_limits<double>::infinity();
    for (int e = 0; e < kHmEffects; ++e)
        best = std::min(best, hmEffectArrive(HmEffect(e)));
    return best;
}
}  // namespace

double hmTimeFrac(double seconds)
{
    const double t = std::isnan(seconds) ? 0.0001 : std::max(seconds, 0.0001);
    return std::clamp((std::log10(t) + 3) / kHmDecades, 0.0, 1.0);
}

double HmSignalRun::modelAt(double clock)
{
    const double f = std::isnan(clock) ? 0 : std::clamp(clock / kHmPlayEnd, 0.0, 1.0);
    return std::pow(10.0, kHmDecades * f - 3);
}

void HmSignalRun::advance(double dt)
{
    clock = std::min(clock + std::max(dt, 0.0), kHmPlayEnd);
    t = modelAt(clock);
}

HmFirst HmSignalRun::first() const
{
    return earliestEffect() > kHmNerveArrive ? HmFirst::nerve : HmFirst::hormone;
}

bool HmSignalRun::hormoneReached() const
{
    return t >= earliestEffect();
}

bool HmSignalRun::effectOn(HmEffect effect) const
{
    return t >= hmEffectArrive(effect) && t <= kHmEffectEnd;
}

// ---- Release ----

bool HmRelease::reached(HmOrgan organ) const
{
    return t >= hmReachTime(gland(), organ);
}

double HmRelease::duration() const
{
    double latest = 0;
    for (int o = 0; o < kHmOrgans; ++o)
        latest = std::max(latest, hmReachTime(gland(), HmOrgan(o)));
    return latest + 0.8;
}

std::optional<bool> HmRelease::guessRight() const
{
    if (!guess)
        return std::nullopt;
    return hmResponds(hormone, *guess);
}

// ---- Thyroid loop ----

void HmLoop::step()
{
    const double hypTarget = feedback ? std::clamp(1 + 1.5 * (1 - t4), 0.1, 2.5) : 2.5;
    const double gain = feedback ? 1 + 1.5 * (1 - t4) : 1.2;
    const double tshTarget = std::clamp(releasing * gain, 0.1, 3.0);
    releasing += 0.2 * (hypTarget - releasing);
    tsh += 0.2 * (tshTarget - tsh);
    const double t4Target = std::min(iodine ? 2.6 : 0.35, tsh);
    t4 += 0.1 * (t4Target - t4);
    const double goitre = tsh <= 1 ? 1 : std::min(1 + 0.5 * (tsh - 1), 2.0);
    size += 0.015 * (goitre - size);
}

HmLevel hmLevelOf(double level)
{
    if (level < 0.75)
        return HmLevel::low;
    if (level > 1.3)
        return HmLevel::high;
    return HmLevel::normal;
}

HmLevel HmLoop::tshLevel() const
{
    return hmLevelOf(tsh);
}

HmLevel HmLoop::t4Level() const
{
    return hmLevelOf(t4);
}

HmDir hmDirOf(double from, double to)
{
    if (to - from >= 0.15)
        return HmDir::up;
    if (from - to >= 0.15)
        return HmDir::down;
    return HmDir::same;
}

HmLoopRun::HmLoopRun(HmLoop& loop, std::optional<HmDir> tshGuess_, std::optional<HmDir> t4Guess_)
    : tshGuess(tshGuess_)
    , t4Guess(t4Guess_)
    , tshStart(loop.tsh)
    , t4Start(loop.t4)
    , tshSeries{loop.tsh}
    , t4Series{loop.t4}
    , sizeSeries{loop.size}
    , m_loop(&loop)
{
}

void HmLoopRun::advance(int n)
{
    for (int i = 0; i < n && steps < kHmLoopSteps; ++i) {
        m_loop->step();
        ++steps;
        tshSeries.push_back(m_loop->tsh);
        t4Series.push_back(m_loop->t4);
        sizeSeries.push_back(m_loop->size);
    }
}

std::optional<bool> HmLoopRun::tshRight() const
{
    if (!tshGuess)
        return std::nullopt;
    return *tshGuess == tshDir();
}

std::optional<bool> HmLoopRun::t4Right() const
{
    if (!t4Guess)
        return std::nullopt;
    return *t4Guess == t4Dir();
}

// ---- Tasks ----

HmMode hmTaskMode(HmTask task)
{
    switch (task) {
    case HmTask::targetTsh:
    case HmTask::table:
        return HmMode::targets;
    case HmTask::iodine:
    case HmTask::cut:
        return HmMode::loop;
    case HmTask::signal:
        return HmMode::signal;
    }
    return HmMode::targets;
}

std::pair<HmMode, std::optional<HmTask>> hmStartForSlug(const QString& slug)
{
    if (slug.endsWith(QLatin1String("-zorilt")))
        return {HmMode::targets, HmTask::targetTsh};
    if (slug.endsWith(QLatin1String("-ergeh")))
        return {HmMode::loop, HmTask::iodine};
    if (slug.endsWith(QLatin1String("-medrel")))
        return {HmMode::signal, HmTask::signal};
    return {HmMode::targets, std::nullopt};
}

int hmGlandCount(const std::set<HmHormone>& released)
{
    std::set<HmGland> glands;
    for (HmHormone h : released)
        glands.insert(hmInfo(h).gland);
    return int(glands.size());
}

namespace {

HmCheck notYet(QString hint)
{
    return {false, std::move(hint)};
}

const HmCheck kDone{true, {}};

HmCheck checkTargetTsh(const HmTaskState& s)
{
    if (s.lastHormone == HmHormone::tsh) {
        if (s.lastGuessRight == true)
            return kDone;
        if (s.lastGuessRight == false)
            return notYet(say("Таамаг зөрлөө — аль эрхтэн гэрэлтснийг хараад дахин таамагла."));
        return notYet(say("Ялгаруулахаас өмнө эрхтнээ таамагла."));
    }
    if (s.gland != HmGland::pituitary)
        return notYet(say("Хүний биеийн дэргэдэх «Өнчин тархи»-г дар."));
    if (s.hormone != HmHormone::tsh)
        return notYet(say("Даавраас «TSH»-ийг сонго."));
    if (!s.guessOrgan)
        return notYet(say("Аль эрхтэн хариу өгөхийг таамагла."));
    return notYet(say("«Цусанд ялгаруулах» дар."));
}

HmCheck checkIodine(const HmTaskState& s)
{
    const bool thisRun = s.loopDone && !s.loopIodine && s.loopFeedback;
    if (thisRun && s.loopTshGuess == HmDir::up)
        return kDone;
    if (thisRun && s.loopTshGuess)
        return notYet(say("Таамаг зөрлөө — TSH-ийн графикийг хар. «Хэвийн болгох» дараад дахин."));
    if (s.iodine)
        return notYet(say("«Хоолонд иод» — «Дутуу»-г сонго."));
    if (s.feedback)
        return notYet(say("TSH-ийн таамгаа сонгоод «Хугацаа гүйлгэх» дар."));
    return notYet(say("«−» сумыг «Бүрэн бүтэн» болго."));
}

HmCheck checkCut(const HmTaskState& s)
{
    const bool thisRun = s.loopDone && s.loopIodine && !s.loopFeedback;
    if (thisRun && s.loopT4Guess == HmDir::up)
        return kDone;
    if (thisRun && s.loopT4Guess)
        return notYet(
            say("Таамаг зөрлөө — тироксины графикийг хар. «Хэвийн болгох» дараад дахин."));
    if (s.feedback)
        return notYet(say("«−» сум — «Тасалсан»-ыг сонго."));
    if (s.iodine)
        return notYet(say("Тироксины таамгаа сонгоод «Хугацаа гүйлгэх» дар."));
    return notYet(say("«Хоолонд иод» — «Хангалттай»-г сонго."));
}

HmCheck checkSignal(const HmTaskState& s)
{
    if (s.signalDone && s.signalGuess == HmFirst::nerve)
        return kDone;
    if (s.signalDone && s.signalGuess == HmFirst::hormone)
        return notYet(say("Таамаг зөрлөө — хугацааны шугамыг хар. Дахин таамаглаад илгээ."));
    if (!s.firstGuess)
        return notYet(say("Эхлээд «Аль нь түрүүлэх вэ?» таамгаа сонго."));
    return notYet(say("«Хоёр замаар илгээх» дар."));
}

}  // namespace

HmCheck hmCheckTask(HmTask task, const HmTaskState& state)
{
    switch (task) {
    case HmTask::targetTsh:
        return checkTargetTsh(state);
    case HmTask::table: {
        const int glands = hmGlandCount(state.released);
        if (glands >= 4)
            return kDone;
        return notYet(bioTextArgs(QString::fromUtf8("Хүснэгтэд {0}/4 булчирхай. Өөр булчирхайг "
                                                    "дараад ялгаруул."),
                                  {QString::number(glands)}));
    }
    case HmTask::iodine:
        return checkIodine(state);
    case HmTask::cut:
        return checkCut(state);
    case HmTask::signal:
        return checkSignal(state);
    }
    return notYet({});
}

}  // namespace zirvel::hormones
