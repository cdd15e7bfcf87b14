#include "app/features/simulators/sims/population/model/pop_controller.h"

#include "app/features/simulators/sims/bio_common/model/bio_format.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"
#include "app/features/simulators/sims/population/model/pop_texts.h"

#include <algorithm>
#include <cmath>

namespace zirvel::population {

namespace {

constexpr double kTolerance = 1e-9;

BioTaskCheck hint(const char* text)
{
    return {false, bioSay(text)};
}

BioTaskCheck hintArgs(const char* text, const QStringList& args)
{
    return {false, bioSayArgs(text, args)};
}

QString number(int n)
{
    return QString::number(n);
}

// " Чиний таамаг зөв!" when the guess came true, else `otherwise`; nothing without a guess.
template <class T> QString guessFeedback(const std::optional<T>& guess, T outcome, const QString& otherwise)
{
    if (!guess)
        return {};
    if (*guess == outcome)
        return bioSay(" Чиний таамаг зөв!");
    return otherwise;
}

}  // namespace

int popSnapQuota(double value)
{
    const int snapped = int(popRound(value / 20)) * 20;
    return std::clamp(snapped, 0, 200);
}

PopController::PopController(const QString& slug, SoundSink sounds, bool ticking)
    : m_sounds(bioSoundSink(std::move(sounds)))
    , m_mode(popModeForSlug(slug))
    , m_years{{kPopStartCount, 0, 0, 0, 0, 0}}
    , m_days{PopDay{}}
    , m_harvest(popTakhiForSlug(slug))
    , m_sustainable(popLargestSustainableQuota())
    , m_tasks(BioTaskLab::population, hooks())
    , m_stepper(interval())
{
    bioJoinTasks(
        m_tasks, [this](LabSound s) { sound(s); }, [this] { redraw(); });
    m_tasks.start(std::nullopt);
    if (ticking) {
        m_ticker = std::make_unique<platform::time::Ticker>([this](platform::time::Micros e) { tick(e); });
        m_ticker->start();
    }
}

PopController::~PopController() = default;

BioTaskHooks PopController::hooks()
{
    BioTaskHooks hooks;
    hooks.setUp = [this](int task) { switchMode(popTaskMode(PopTask(task))); };
    hooks.check = [this](int task) { return check(PopTask(task)); };
    hooks.text = [](int task) { return popTaskText(PopTask(task)); };
    hooks.success = [](int task) { return popTaskSuccess(PopTask(task)); };
    return hooks;
}

void PopController::sound(LabSound s)
{
    if (m_sounds)
        m_sounds(s);
}

void PopController::redraw()
{
    if (onRebuild)
        onRebuild();
    Q_EMIT rebuilt();
}

std::optional<PopTask> PopController::currentTask() const
{
    if (const std::optional<int> t = m_tasks.current())
        return PopTask(*t);
    return std::nullopt;
}

// ---- Runs ----

double PopController::interval() const
{
    switch (m_mode) {
    case PopMode::growth: return 0.35;
    case PopMode::predator: return 0.03;
    case PopMode::compete: return 0.3;
    case PopMode::harvest: return m_harvest.takhi ? 0.3 : 0.25;
    }
    return 0.3;
}

bool PopController::started() const
{
    switch (m_mode) {
    case PopMode::growth: return m_years.size() > 1;
    case PopMode::predator: return m_pred.steps > 0;
    case PopMode::compete: return m_days.size() > 1;
    case PopMode::harvest: return m_harvest.stock.size() > 1;
    }
    return false;
}

bool PopController::finished() const
{
    switch (m_mode) {
    case PopMode::growth: return m_years.size() > 20;
    case PopMode::predator: return m_pred.steps >= PopPredPrey::kLastStep;
    case PopMode::compete: return m_days.size() > std::size_t(kPopCompeteDays);
    case PopMode::harvest: return m_harvest.finished();
    }
    return false;
}

void PopController::stepOnce()
{
    ++m_stepsTaken;
    switch (m_mode) {
    case PopMode::growth:
        if (m_years.size() == 1)
            m_levelGuessAtStart = m_levelGuess;
        m_years.push_back(popGrowthStep(m_years.back().count, m_growth));
        break;
    case PopMode::predator:
        m_pred.stepTenth();
        break;
    case PopMode::compete:
        if (m_days.size() == 1)
            m_competeGuessAtStart = m_competeGuess;
        m_days.push_back(popCompeteStep(m_days.back(), m_compete));
        break;
    case PopMode::harvest:
        if (m_harvest.stock.size() == 1)
            m_quotaGuessAtStart = m_quotaGuess;
        m_harvest.step();
        break;
    }
}

void PopController::onFinished()
{
    if (m_mode == PopMode::compete && m_compete.together) {
        if (!m_compete.split && popCompeteOutcome(m_compete) != PopCompeteGuess::both) {
            m_exclusionSeen = true;
            if (m_competeGuessAtStart)
                m_exclusionGuessed = true;
        }
        if (m_compete.split)
            m_coexistenceSeen = true;
    }
    // A quota changed midway tells nothing about either quota.
    if (m_mode == PopMode::harvest && !m_harvest.takhi && !m_harvest.quotaChanged) {
        if (m_harvest.held())
            m_heldQuotas.insert(m_harvest.quota);
        if (m_harvest.collapsed())
            m_collapsedQuotas.insert(m_harvest.quota);
    }
}

void PopController::tick(platform::time::Micros elapsed)
{
    frame(m_delta.next(elapsed));
}

void PopController::frame(double dt)
{
    if (!(dt > 0) || dt > 0.1)
        dt = platform::time::kFrameSeconds;
    if (!m_running)
        return;
    int due = m_stepper.advance(dt) + (m_stepNow ? 1 : 0);
    m_stepNow = false;
    int stepped = 0;
    while (m_running && due-- > 0) {
        stepOnce();
        ++stepped;
        if (finished()) {
            m_running = false;
            onFinished();
            sound(LabSound::ding);
        }
    }
    if (stepped > 0)
        m_tasks.ticked(true);
}

// ---- Actions ----

void PopController::switchMode(PopMode mode)
{
    if (mode == m_mode)
        return;
    m_running = false;
    m_mode = mode;
}

void PopController::goMode(PopMode mode)
{
    m_tasks.changed([&] { switchMode(mode); });
}

void PopController::resetRunNow()
{
    m_running = false;
    m_stepNow = false;
    m_stepper.reset();
    switch (m_mode) {
    case PopMode::growth:
        m_years = {{kPopStartCount, 0, 0, 0, 0, 0}};
        m_levelGuessAtStart.reset();
        break;
    case PopMode::predator:
        m_pred = PopPredPrey();
        m_predGuessAtRemoval.reset();
        break;
    case PopMode::compete:
        m_days = {PopDay{}};
        m_competeGuessAtStart.reset();
        break;
    case PopMode::harvest:
        m_harvest.reset();
        m_quotaGuessAtStart.reset();
        break;
    }
}

void PopController::resetRun()
{
    m_tasks.changed([&] { resetRunNow(); });
}

void PopController::action()
{
    m_tasks.changed([&] {
        if (m_running) {
            m_running = false;
            return;
        }
        if (finished())
            resetRunNow();
        m_stepper = platform::time::FixedStepper(interval());
        m_stepNow = true;
        m_running = true;
    });
}

QString PopController::actionText() const
{
    if (m_running)
        return bioSay("Түр зогсоох");
    if (finished())
        return bioSay("Дахин");
    if (started())
        return bioSay("Үргэлжлүүлэх");
    return bioSay("Эхлүүлэх");
}

QString PopController::stepLabel() const
{
    switch (m_mode) {
    case PopMode::growth: return bioSayArgs("{0}-р жил", {number(int(m_years.size()) - 1)});
    case PopMode::predator: return bioSayArgs("{0}-р жил", {number(m_pred.steps / PopPredPrey::kStepsPerYear)});
    case PopMode::compete: return bioSayArgs("{0}-р өдөр", {number(int(m_days.size()) - 1)});
    case PopMode::harvest: return bioSayArgs("{0}-р жил", {number(m_harvest.year())});
    }
    return {};
}

QString PopController::stageTitle() const
{
    switch (m_mode) {
    case PopMode::growth: return bioSay("ОГДОЙН ПОПУЛЯЦ");
    case PopMode::predator: return bioSay("ТАЛ ХЭЭР · 100 КМ²");
    case PopMode::compete: return m_compete.together ? bioSay("ШААХАЙ · НЭГ САВАНД") : bioSay("ШААХАЙ · ТУС ТУСДАА");
    case PopMode::harvest: return m_harvest.takhi ? bioSay("ТАХЬ") : bioSay("НУУРЫН ЗАГАС");
    }
    return {};
}

QString PopController::exampleText() const
{
    return m_mode == PopMode::compete ? bioSay("Гаузе, 1934 — загвар") : bioSay("тоо — загварын жишээ");
}

void PopController::setGrowth(const PopGrowthConfig::Change& change)
{
    m_tasks.changed([&] {
        m_growth = m_growth.copyWith(change);
        if (m_mode == PopMode::growth)
            resetRunNow();
        else {
            m_years = {{kPopStartCount, 0, 0, 0, 0, 0}};
            m_levelGuessAtStart.reset();
        }
    });
}

void PopController::setLevelGuess(PopLevel guess)
{
    m_tasks.changed([&] { m_levelGuess = guess; });
}

void PopController::removeBuzzards()
{
    if (m_pred.noBuzzards())
        return;
    m_tasks.changed([&] {
        m_predGuessAtRemoval = m_predGuess;
        m_pred.removeBuzzards();
    });
}

void PopController::returnBuzzards()
{
    m_tasks.changed([&] { m_pred.returnBuzzards(); });
}

void PopController::addBuzzards()
{
    m_tasks.changed([&] { m_pred.addBuzzards(); });
}

void PopController::setPredGuess(PopPredGuess guess)
{
    m_tasks.changed([&] { m_predGuess = guess; });
}

void PopController::setCompete(const PopCompeteConfig::Change& change)
{
    m_tasks.changed([&] {
        m_compete = m_compete.copyWith(change);
        if (m_mode == PopMode::compete)
            resetRunNow();
        else {
            m_days = {PopDay{}};
            m_competeGuessAtStart.reset();
        }
    });
}

void PopController::setCompeteGuess(PopCompeteGuess guess)
{
    m_tasks.changed([&] { m_competeGuess = guess; });
}

void PopController::setTakhi(bool takhi)
{
    m_tasks.changed([&] {
        m_running = false;
        m_harvest.takhi = takhi;
        m_harvest.reset();
        m_quotaGuessAtStart.reset();
        if (m_mode == PopMode::harvest)
            resetRunNow();
    });
}

void PopController::setTakhiStart(int herd)
{
    m_tasks.changed([&] {
        m_harvest.takhiStart = herd;
        m_harvest.reset();
        m_quotaGuessAtStart.reset();
        if (m_mode == PopMode::harvest)
            resetRunNow();
    });
}

void PopController::dzud()
{
    if (!takhiEventsOpen())
        return;
    m_tasks.changed([&] { m_harvest.dzud(); });
}

void PopController::transport()
{
    if (!takhiEventsOpen())
        return;
    m_tasks.changed([&] { m_harvest.transport(); });
}

void PopController::setQuota(double value)
{
    const int q = popSnapQuota(value);
    if (q == m_harvest.quota)
        return;
    m_tasks.changed([&] { m_harvest.setQuota(q); });
}

void PopController::setQuotaGuess(int tonnes)
{
    m_tasks.changed([&] { m_quotaGuess = tonnes; });
}

// ---- Tasks ----

BioTaskCheck PopController::check(PopTask task) const
{
    const std::size_t years = m_years.size();
    switch (task) {
    case PopTask::levelOff:
        if (!m_growth.capacity)
            return hint("Бэлчээрийн хэмжээг сонго — хязгааргүй биш.");
        if (years == 1 && !m_levelGuess)
            return hint("Эхлээд муруй хаана тогтворжихыг таамагла.");
        if (years > 1 && !m_levelGuessAtStart)
            return hint("Таамаглаагүй эхэлсэн — «Дахин» дараад эхлээд таамагла.");
        if (years > 20) {
            const PopLevel outcome = popGrowthOutcome(m_growth);
            if (outcome == PopLevel::grows || outcome == PopLevel::declines)
                return hint("Энэ удаа популяц тогтворжсонгүй. Төрөлт, нүүдлээ өөрчлөөд дахин оролд.");
            if (outcome == *m_levelGuessAtStart)
                return kBioTaskMet;
            return hintArgs("Чиний таамаг {0}, муруй {1} орчим тогтворжлоо. Дахин таамаглаад оролд.",
                            {popLevelLabel(*m_levelGuessAtStart), popInt(double(m_years.back().count))});
        }
        if (years == 1)
            return hint("«Эхлүүлэх» дараад 20 жил ажигла.");
        break;
    case PopTask::jCurve:
        if (m_growth.capacity)
            return hint("Бэлчээр, усыг «Хязгааргүй» болго.");
        if (!m_growth.births)
            return hint("Төрөлтийг асаа.");
        if (years > 8) {
            if (m_years[8].count >= 1000)
                return kBioTaskMet;
            return hint("Үхлийг 25% болгоод дахин оролд.");
        }
        if (years == 1)
            return hint("«Эхлүүлэх» дарж 8 жил ажигла.");
        break;
    case PopTask::removePredator:
        if (!m_pred.removedAt) {
            if (!m_predGuess)
                return hint("Эхлээд оготно яахыг таамагла.");
            if (m_pred.now() >= 3)
                return hint("«Зайлуулах» дарж сар шувууг зайлуул.");
            return hint("«Эхлүүлэх» дараад хэдэн жил ажигла, дараа нь сар шувууг зайлуул.");
        }
        if (!m_predGuessAtRemoval)
            return hint("Таамаглаагүй зайлуулсан — «Эхнээс» дараад эхлээд таамагла.");
        if (m_pred.crashSeen())
            return kBioTaskMet;
        if (m_pred.steps < PopPredPrey::kLastStep)
            return hint("Үргэлжлүүлж оготны тоог ажигла.");
        return hint("«Эхнээс» дараад дахин оролд.");
    case PopTask::gause:
        if (m_exclusionSeen) {
            if (m_exclusionGuessed && m_coexistenceSeen)
                return kBioTaskMet;
            if (m_exclusionGuessed)
                return hint("Одоо «Нөөцөө хуваана» сонгоод дахин туршаад үз.");
            return hint("Таамаглаад «Ижил хоол»-оор дахин туршаад үз.");
        }
        if (!m_compete.together || m_compete.split)
            return hint("«Хамт» ба «Ижил хоол» сонго.");
        if (m_days.size() == 1 && !m_competeGuess)
            return hint("Эхлээд хэн үлдэхийг таамагла.");
        if (m_days.size() == 1)
            return hint("«Эхлүүлэх» дарж 20 өдөр ажигла.");
        break;
    case PopTask::quota: {
        if (m_harvest.takhi)
            return hint("«Загас» сонго.");
        if (!m_quotaGuess)
            return hint("Эхлээд дээд квотыг таамагла.");
        const bool heldBest = m_heldQuotas.count(m_sustainable) > 0;
        if (heldBest && !m_collapsedQuotas.empty() && *m_collapsedQuotas.rbegin() > m_sustainable)
            return kBioTaskMet;
        if (m_harvest.quotaChanged)
            return hint("Квотыг дундаас нь өөрчилсөн — «Дахин» дараад тогтмол квотоор турш.");
        if (heldBest)
            return hintArgs("{0}-д нөөц тогтлоо. Үүнээс их квотыг туршаад үз.", {popTonnes(m_sustainable)});
        if (m_collapsedQuotas.empty() && m_heldQuotas.empty())
            return hint("Квотоо сонгоод 40 жил ажиллуул.");
        if (m_collapsedQuotas.empty())
            return hintArgs("{0}-д нөөц тогтлоо. Илүү ихийг туршаад үз.", {popTonnes(*m_heldQuotas.rbegin())});
        const int smallestCollapse = *m_collapsedQuotas.begin();
        const auto below = m_heldQuotas.lower_bound(smallestCollapse);
        if (below != m_heldQuotas.begin())
            return hintArgs("{0}-д тогтож, {1}-д сүйрлээ. Хооронд нь туршаад үз.",
                            {popTonnes(*std::prev(below)), popTonnes(smallestCollapse)});
        return hintArgs("{0}-д нөөц сүйрлээ. Квотоо багасгаж үз.", {popTonnes(smallestCollapse)});
    }
    }
    return hint("Үргэлжлүүлж ажигла.");
}

// ---- What the run shows ----

QString PopController::infoText() const
{
    QString text;
    switch (m_mode) {
    case PopMode::growth: text = growthInfo(); break;
    case PopMode::predator: text = predatorInfo(); break;
    case PopMode::compete: text = competeInfo(); break;
    case PopMode::harvest: text = harvestInfo(); break;
    }
    return text.isEmpty() ? popRuleText(m_mode, m_harvest.takhi) : text;
}

QString PopController::growthInfo() const
{
    const PopYear& last = m_years.back();
    if (m_years.size() > 20) {
        const PopLevel outcome = popGrowthOutcome(m_growth);
        const QString g = guessFeedback(
            m_levelGuessAtStart, outcome,
            m_levelGuessAtStart ? bioSayArgs(" Чиний таамаг: {0}.", {popLevelLabel(*m_levelGuessAtStart)}) : QString());
        if (outcome == PopLevel::grows && !m_growth.capacity)
            return bioSayCount(
                "8 жилд {0}, 20 жилд {1} огдой болов: нөөц хязгааргүй үед J муруй.{2}",
                qRound64(double(m_years[8].count)),
                {popInt(double(m_years[8].count)), popInt(double(last.count)), g});
        if (outcome == PopLevel::grows)
            return bioSayCount("20 жилд {0} огдой болов — өссөөр байна.{1}",
                               qRound64(double(last.count)), {popInt(double(last.count)), g});
        if (outcome == PopLevel::declines)
            return bioSayArgs("Популяц цөөрөв: төрсөнөөс үхсэн, нүүсэн нь их.{0}", {g});
        return bioSayArgs("Муруй {0} орчим тогтворжлоо. Төрөлт ({1}) ба үхэл ({2}) тэнцэв.{3}",
                          {popInt(double(last.count)), popInt(double(last.born)),
                           popInt(double(last.died + last.diedOfShortage)), g});
    }
    if (m_years.size() < 2)
        return {};
    const QString crowded = last.diedOfShortage >= 1
                                ? bioSayArgs(" (үүнээс хоол, орон зай хүрэлцэхгүйгээс −{0})",
                                             {popInt(double(last.diedOfShortage))})
                                : QString();
    QStringList moves;
    if (last.arrived > 0)
        moves << bioSay("ирсэн +") + popInt(double(last.arrived));
    if (last.left > 0)
        moves << bioSay("нүүсэн −") + popInt(double(last.left));
    const QString migration = moves.isEmpty() ? QString() : QStringLiteral(", ") + moves.join(QStringLiteral(", "));
    return bioSayArgs("{0}-р жил: төрсөн +{1}, үхсэн −{2}{3}{4}.",
                      {number(int(m_years.size()) - 1), popInt(double(last.born)),
                       popInt(double(last.died + last.diedOfShortage)), crowded, migration});
}

QString PopController::predatorInfo() const
{
    if (m_pred.now() == 0)
        return {};
    const QString voles = popInt(m_pred.voles * 1000);
    const QString grass = number(int(popRound(m_pred.grass * 100)));
    if (!m_pred.removedAt) {
        if (const std::optional<double> lag = m_pred.lastLag())
            return bioSayArgs("Сар шувууны оргил оготныхоос {0} жил хоцорлоо: хоол элбэгшсэний дараа махчин олширдог.",
                              {bioNum(*lag, 1)});
        return bioSayArgs("Оготно {0} мянга, сар шувуу {1}, бэлчээр {2}%.",
                          {voles, number(m_pred.points().back().buzzardsN()), grass});
    }
    if (m_pred.crashSeen())
        return bioSayArgs("Сар шувуугүй үед оготно огцом олширч бэлчээрээ идэж дуусгаад огцом цөөрөв.{0}",
                          {guessFeedback(m_predGuessAtRemoval, PopPredGuess::boomBust,
                                         bioSay(" Чиний таамаг өөр байв."))});
    return bioSayArgs("Сар шувуугүй: оготно {0} мянга, бэлчээр {1}%.", {voles, grass});
}

QString PopController::competeInfo() const
{
    const PopDay& last = m_days.back();
    if (m_days.size() >= 2 && m_days.size() <= std::size_t(kPopCompeteDays))
        return bioSayArgs("{0}-р өдөр: P. aurelia {1}, P. caudatum {2} (мл-т).",
                          {number(int(m_days.size()) - 1), popInt(last.aurelia), popInt(last.caudatum)});
    if (m_days.size() <= std::size_t(kPopCompeteDays))
        return {};
    const PopCompeteGuess outcome = popCompeteOutcome(m_compete);
    const QString g = guessFeedback(m_competeGuessAtStart, outcome, bioSay(" Чиний таамаг өөр байв."));
    if (!m_compete.together)
        return bioSayArgs("Тус тусдаа саванд хоёулаа өсөж, тус бүр өөрийн хэмжээнд тогтворжлоо.{0}", {g});
    if (outcome == PopCompeteGuess::both)
        return bioSayArgs("Нөөцөө хуваасан хоёр зүйл хоёулаа үлдэв.{0}", {g});
    int gone = int(m_days.size()) - 1;
    for (int d = 0; d < int(m_days.size()); ++d) {
        if (m_days[d].caudatum == 0) {
            gone = d;
            break;
        }
    }
    return bioSayArgs("Ижил нийцтэй хоёр зүйл нэг хоолны төлөө: P. caudatum {0}-р өдөр алга болов.{1}",
                      {number(gone), g});
}

QString PopController::harvestInfo() const
{
    const PopHarvest& h = m_harvest;
    if (h.takhi) {
        if (h.dzudBefore && h.dzudAfter) {
            const std::optional<int> back = popTakhiRecoveryYears(*h.dzudBefore, *h.dzudAfter);
            const QString recovery =
                back ? bioSayCount("өмнөх тоондоо {0} жилийн дараа хүрнэ", *back, {number(*back)})
                     : bioSay("өмнөх тоондоо 60 жилд ч хүрэхгүй");
            return popDzudText(*h.dzudBefore, *h.dzudAfter, recovery);
        }
        if (h.year() >= 1)
            return bioSayArgs("{0}-р жил: {1} тахь. Цөөн өвгөөс гаралтай тахийн генетик олон янз байдал бага.",
                              {number(h.year()), popInt(h.now())});
        return {};
    }
    if (h.year() < 1)
        return {};
    const QString g = m_quotaGuessAtStart ? bioSayArgs(" Чиний таамаг: {0}.", {popTonnes(*m_quotaGuessAtStart)})
                                          : QString();
    if (h.finished()) {
        if (h.held())
            return bioSayArgs("Квот {0}: 40 жил нөөц тогтов — нөхөн сэргэхээс илүүгүй агнав.{1}",
                              {popTonnes(h.quota), g});
        if (h.collapsed())
            return bioSayArgs("Квот нөхөн сэргэлтээс их байв: нөөц удаан буурч байгаад гэнэт сүйрлээ. Квотоо "
                              "бууруулж сэргэлтийг ажигла.{0}",
                              {g});
        return bioSayArgs("40 жил: нөөц {0}.{1}", {popTonnes(h.now()), g});
    }
    const QString shortfall = h.caught.back() < h.quotas.back() - kTolerance
                                  ? bioSay(" Квот биелсэнгүй — загас хүрэлцээгүй.")
                                  : QString();
    return bioSayArgs("{0}-р жил: нөөц {1}, барьсан {2}.{3}",
                      {number(h.year()), popTonnes(h.now()), popTonnes(h.caught.back()), shortfall});
}

}  // namespace zirvel::population
