#include "app/features/simulators/sims/enzyme_lab/model/el_lab.h"

#include <algorithm>
#include <cmath>

namespace zirvel {

namespace {

constexpr double kEps = 0.000000001;
constexpr int kMaxResults = 60;
constexpr int kMaxSpots = 20;

quint32 blend(quint32 a, quint32 b, double t)
{
    quint32 out = 0;
    for (int shift = 0; shift <= 24; shift += 8) {
        const double ca = double((a >> shift) & 0xFF);
        const double cb = double((b >> shift) & 0xFF);
        const auto c = quint32(std::clamp(std::lround(ca + (cb - ca) * t), 0L, 255L));
        out |= c << shift;
    }
    return out;
}

double shareOf(double s0, double left)
{
    return s0 <= 0 ? 0 : std::clamp((s0 - left) / s0, 0.0, 1.0);
}

int spotIndex(double t)
{
    return int(std::floor(t / kElSpotEverySec + kEps));
}

}  // namespace

ElRun::ElRun(const ElCond& c)
    : cond(c),
      left(c.substrate),
      native(elNativeAfterPre(c)),
      initialRate(elInitialRate(c)),
      rate(initialRate)
{
    progress.push_back({0, 0, initialRate});
    if (c.enzyme == ElEnzyme::amylase)
        spots.push_back(elIodineColor(left));
}

double ElRun::foam() const
{
    return std::min((cond.substrate - left) * 76.4, 110.0);
}

double ElRun::productFraction() const
{
    return shareOf(cond.substrate, left);
}

ElLab::ElLab(const ElSetup& setup) : m_cond(setup.cond), m_graphVar(setup.graphVar) {}

void ElLab::start()
{
    m_run.emplace(m_cond);
}

void ElLab::stop()
{
    if (m_run)
        m_run->done = true;
}

void ElLab::removeRun()
{
    m_run.reset();
}

bool ElLab::setCond(const ElCond& cond)
{
    const ElCond old = m_cond;
    m_cond = cond;
    if (!running())
        return false;
    if (old.enzyme == cond.enzyme && old.source == cond.source && old.pretreat == cond.pretreat
        && old.inhibitor == cond.inhibitor && elSame(old.amount, cond.amount)
        && elSame(old.substrate, cond.substrate))
        return false;
    m_run->done = true;
    return true;
}

void ElLab::clearResults()
{
    m_results.clear();
}

ElEvents ElLab::step(double dt)
{
    ElEvents events;
    if (!running())
        return events;
    ElRun& run = *m_run;
    const double s0 = run.cond.substrate;
    const ElEnzyme enzyme = run.cond.enzyme;
    const ElEnzymeInfo& info = elInfo(enzyme);
    while (dt > kEps && !run.done) {
        const double h = std::min(dt, 0.1);
        dt -= h;
        double kd = elDenatureRate(m_cond.temp);
        if (elPhFactor(enzyme, m_cond.ph) == 0)
            kd += 0.5;
        run.native *= std::exp(-kd * h / 60);
        run.rate = elRate(run.cond, run.native, m_cond.ph, run.left, m_cond.temp);
        run.left = std::max(run.left - info.useFactor * run.rate * h, 0.0);
        const double t0 = run.elapsed;
        run.elapsed = t0 + h;
        if (enzyme == ElEnzyme::amylase && spotIndex(run.elapsed) > spotIndex(t0)
            && int(run.spots.size()) < kMaxSpots) {
            run.spots.push_back(elIodineColor(run.left));
            events.spot = true;
            if (!run.endSec && run.left < 0.02) {
                run.endSec = kElSpotEverySec * spotIndex(run.elapsed);
                events.endPoint = true;
            }
        }
        if (enzyme == ElEnzyme::catalase && !run.foamAt60 && run.elapsed >= 59.999999999)
            run.foamAt60 = std::min((s0 - run.left) * 76.4, 110.0);
        if (!run.resultNo && run.elapsed >= 29.999999999)
            events.result = record(run);
        if (run.resultNo)
            syncResult(run);
        const auto appendPoint = [&] {
            run.progress.push_back({run.elapsed, shareOf(s0, run.left), run.rate});
        };
        if (run.elapsed - run.progress.back().t >= 0.999999999)
            appendPoint();
        bool ends = false;
        switch (enzyme) {
        case ElEnzyme::amylase: ends = run.endSec || int(run.spots.size()) >= kMaxSpots; break;
        case ElEnzyme::catalase: ends = run.elapsed >= info.runSec - kEps; break;
        case ElEnzyme::pepsin:
        case ElEnzyme::trypsin:
            ends = run.elapsed >= info.runSec - kEps
                   || (run.elapsed >= 30 && shareOf(s0, run.left) > 0.98);
            break;
        }
        if (ends) {
            run.done = true;
            events.finished = true;
            if (run.progress.back().t < run.elapsed)
                appendPoint();
        }
    }
    if (events.result && run.resultNo) {
        // The reported result carries what the run knew by the end of this call.
        for (const ElResult& r : m_results)
            if (r.no == *run.resultNo)
                events.result = r;
    }
    return events;
}

ElResult ElLab::record(ElRun& run)
{
    ElResult result;
    result.no = m_nextNo++;
    result.cond = run.cond;
    result.rate = run.initialRate;
    result.activityPct = elActivityPct(run.cond);
    result.endSec = run.endSec;
    result.foam = run.foamAt60;
    run.resultNo = result.no;
    m_results.push_back(result);
    if (int(m_results.size()) > kMaxResults)
        m_results.erase(m_results.begin());
    if (m_results.size() >= 2) {
        if (const auto var = elSingleDiff(m_results[m_results.size() - 2].cond, result.cond))
            m_graphVar = *var;
    }
    return result;
}

void ElLab::syncResult(const ElRun& run)
{
    for (auto it = m_results.rbegin(); it != m_results.rend(); ++it) {
        if (it->no == *run.resultNo) {
            it->endSec = run.endSec;
            it->foam = run.foamAt60;
            return;
        }
    }
}

double elActivityPct(const ElCond& cond)
{
    const double best = elInitialRate(cond.with(ElVar::ph, cond.info().optPh));
    if (best <= 0.000000001)
        return 0;
    return std::clamp(elInitialRate(cond) / best * 100, 0.0, 100.0);
}

quint32 elIodineColor(double left)
{
    constexpr quint32 brown = 0xFFB9772A, blueBlack = 0xFF2C2A4A, mid = 0xFF5A3A24;
    if (left < 0.02)
        return brown;
    if (left >= 0.4)
        return blueBlack;
    if (left >= 0.1)
        return blend(blueBlack, mid, (0.4 - left) / 0.3);
    return blend(mid, blend(mid, brown, 0.6), (0.1 - left) / 0.08);
}

ElSetup elSetupForSlug(const QString& raw)
{
    const QString slug = raw.toLower();
    const auto setup = [](ElEnzyme enzyme, double temp, double substrate, ElVar var,
                          std::optional<ElTask> task = std::nullopt) {
        ElSetup s;
        s.cond.enzyme = enzyme;
        s.cond.temp = temp;
        s.cond.substrate = substrate;
        s.graphVar = var;
        s.task = task;
        return s;
    };
    const auto has = [&](const char* word) { return slug.contains(QLatin1String(word)); };
    if (has("katalaz"))
        return setup(ElEnzyme::catalase, 20, 3, ElVar::temp);
    if (slug.endsWith(QLatin1String("-ph")) || has("-ph-") || has("hool"))
        return setup(ElEnzyme::pepsin, 37, 1, ElVar::ph);
    if (has("darangui") || has("substrat") || has("hanalt") || has("kontsentrats"))
        return setup(ElEnzyme::amylase, 37, 0.5, ElVar::substrate);
    if (has("denaturats"))
        return setup(ElEnzyme::amylase, 37, 1, ElVar::temp);
    if (has("shudarga"))
        return setup(ElEnzyme::amylase, 20, 1, ElVar::temp, ElTask::fairTemp);
    return setup(ElEnzyme::amylase, 20, 1, ElVar::temp);
}

}  // namespace zirvel
