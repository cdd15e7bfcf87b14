#include "app/features/simulators/sims/infection_spread/model/inf_controller.h"

#include "app/features/simulators/sims/bio_common/model/bio_text.h"
#include "platform/time/clock.h"

#include <algorithm>
#include <cmath>

namespace zirvel::infection {

namespace {

constexpr int kPastCurves = 8;

}  // namespace

bool infCompact(double width)
{
    return std::isfinite(width) && width - 152 < 640;
}

std::vector<std::vector<int>> infPastCurves(const InfLab& lab)
{
    std::vector<std::vector<int>> past;
    const InfRecord* record = lab.currentRecord();
    if (!record)
        return past;
    auto end = record->runs.end();
    if (lab.outbreak().finished() && !record->runs.empty())
        --end;
    for (auto it = end; it != record->runs.begin() && int(past.size()) < kPastCurves;) {
        --it;
        past.push_back(it->curve);
    }
    return past;
}

int infChartMaxY(const InfLab& lab, const std::vector<std::vector<int>>& past)
{
    const auto top = [](const std::vector<int>& curve) {
        return curve.empty() ? 0 : *std::max_element(curve.begin(), curve.end());
    };
    int m = top(lab.outbreak().illByDay());
    for (const auto& curve : past)
        m = std::max(m, top(curve));
    const int floor = lab.outbreak().config().mode == InfMode::herd ? 20 : 10;
    return niceMaxY(std::max(m, floor));
}

double infTableRowHeight(double height, int rows)
{
    return std::min(42.0, height / (rows + 1));
}

double infBarShare(double meanTotal, int people)
{
    if (people <= 0)
        return 0.02;
    return std::clamp(meanTotal / people, 0.02, 1.0);
}

InfController::InfController(const QString& slug, BioSoundSink sounds, bool ticking)
    : m_sounds(bioSoundSink(std::move(sounds)))
    , m_lab(platform::time::nowMs() % 100000, infModeForSlug(slug))
    , m_tasks(BioTaskLab::infection, hooks())
{
    bioJoinTasks(
        m_tasks, [this](LabSound s) { sound(s); }, [this] { redraw(); });
    m_tasks.start(std::nullopt);
    stepAhead();
    m_loop = bioFrameLoop(ticking, [this](double dt) { frame(dt); });
}

InfController::~InfController() = default;

BioTaskHooks InfController::hooks()
{
    BioTaskHooks hooks;
    hooks.setUp = [this](int task) {
        m_taskRunStart = m_lab.runCount();
        goMode(infTaskMode(InfTask(task)));
    };
    hooks.check = [this](int task) {
        const InfCheck c = infCheckTask(InfTask(task), m_lab, m_taskRunStart);
        return BioTaskCheck{c.ok, c.hint};
    };
    hooks.text = [](int task) { return infTaskText(InfTask(task)); };
    hooks.success = [](int task) { return infTaskSuccess(InfTask(task)); };
    return hooks;
}

void InfController::sound(LabSound s)
{
    if (m_sounds)
        m_sounds(s);
}

void InfController::redraw()
{
    stepAhead();
    if (onRebuild)
        onRebuild();
}

void InfController::stepAhead()
{
    const InfOutbreak& shown = m_lab.outbreak();
    if (shown.finished()) {
        m_ahead.reset();
        return;
    }
    const auto twin = [&shown](const InfOutbreak& o) {
        return o.seed() == shown.seed() && o.config() == shown.config();
    };
    if (!m_ahead || !twin(*m_ahead) || m_ahead->day() > shown.day() + 1) {
        // Another outbreak: replayed from its seed (each day draws in a fixed order).
        m_ahead = std::make_unique<InfOutbreak>(shown.config(), shown.seed());
    }
    while (m_ahead->day() <= shown.day() && !m_ahead->finished())
        m_ahead->step();
}

std::optional<InfTask> InfController::currentTask() const
{
    if (const std::optional<int> t = m_tasks.current())
        return InfTask(*t);
    return std::nullopt;
}

QString InfController::actionLabel() const
{
    if (m_running)
        return bioSay("Түр зогсоох");
    if (m_lab.outbreak().finished())
        return bioSay("Дахин");
    return m_lab.started() ? bioSay("Үргэлжлүүлэх") : bioSay("Эхлүүлэх");
}

QString InfController::dayText() const
{
    const InfOutbreak& o = m_lab.outbreak();
    const QString day = QString::number(o.day());
    return o.finished() ? bioSayArgs("Дууссан · {0} өдөр", {day}) : bioSayArgs("{0}-р өдөр", {day});
}

void InfController::setViewWidth(double width)
{
    m_compact = infCompact(width);
}

// ---- Actions ----

void InfController::goMode(InfMode mode)
{
    if (mode == m_lab.mode())
        return;
    m_running = false;
    m_lab.setMode(mode);
}

void InfController::action()
{
    m_tasks.changed([this] {
        if (m_running) {
            m_running = false;
            return;
        }
        if (m_lab.outbreak().finished())
            m_lab.newOutbreak();
        m_dayClock = 0;
        m_running = true;
    });
}

void InfController::repeat()
{
    m_tasks.changed([this] {
        m_running = false;
        m_lab.repeat();
        m_pulse = 0;
    });
}

void InfController::setConfig(const InfConfig& config)
{
    m_tasks.changed([&] {
        m_running = false;
        m_lab.setConfig(config);
    });
}

void InfController::changeConfig(const std::function<void(InfConfig&)>& change)
{
    InfConfig config = m_lab.config();
    change(config);
    setConfig(config);
}

void InfController::setVaccine(double value)
{
    const int most = m_lab.mode() == InfMode::herd ? 95 : 100;
    const int pct = std::clamp(int(std::lround(value / 5)) * 5, 0, most);
    if (pct == m_lab.config().vaccinePct)
        return;
    changeConfig([pct](InfConfig& c) { c.vaccinePct = pct; });
}

void InfController::toggleHand()
{
    changeConfig([](InfConfig& c) { c.hand = !c.hand; });
}

void InfController::toggleAir()
{
    changeConfig([](InfConfig& c) { c.air = !c.air; });
}

void InfController::toggleMask()
{
    changeConfig([](InfConfig& c) { c.mask = !c.mask; });
}

void InfController::toggleHome()
{
    changeConfig([](InfConfig& c) { c.home = !c.home; });
}

void InfController::setR0(int r0)
{
    InfConfig herd = m_lab.herdConfig();
    herd.r0 = r0;
    setConfig(herd);
}

void InfController::setMode(InfMode mode)
{
    m_tasks.changed([&] { goMode(mode); });
}

void InfController::setShowTable(bool table)
{
    m_showTable = table;
    redraw();
}

// ---- Frame ----

void InfController::frame(double dt)
{
    if (!(dt > 0) || dt > 0.1)
        dt = 1.0 / 60;
    if (!m_running)
        return;
    m_dayClock += dt;
    m_pulse = std::max(0.35, 1 - m_dayClock / kDaySeconds * 0.6);
    if (m_dayClock < kDaySeconds) {
        m_tasks.ticked(false);
        return;
    }
    m_dayClock = 0;
    m_pulse = 1;
    if (m_lab.stepDay()) {
        m_running = false;
        sound(LabSound::ding);
    }
    m_tasks.ticked(true);
}

}  // namespace zirvel::infection
