#include "app/features/simulators/sims/carbon_cycle/model/cc_controller.h"

#include "app/features/simulators/sims/carbon_cycle/model/cc_text.h"
#include "platform/time/frame_step.h"

#include <algorithm>
#include <cmath>

namespace zirvel {

namespace {

QString num(int n)
{
    return QString::number(n);
}

}  // namespace

CcController::CcController(const QString& slug, SoundSink sounds, QObject* parent)
    : QObject(parent)
    , m_sounds(std::move(sounds))
    , m_mode(ccModeForSlug(slug))
    , m_view(ccGhViewForSlug(slug))
    , m_cycleBox(std::make_unique<CcBox>())
    , m_balanceBox(std::make_unique<CcBox>())
{
    if (!m_sounds)
        m_sounds = [](LabSound s) { platform::state::service(labSfxProvider).play(s); };
    m_tasks.ding = [this] { sound(LabSound::ding); };
    m_loop = std::make_unique<platform::time::FrameLoop>(
        platform::time::FrameDelta::substituting(), [this](double dt) { frame(dt); });
    m_loop->start();
}

CcController::~CcController() = default;

void CcController::change(const std::function<void()>& step)
{
    step();
    evalTask();
    Q_EMIT changed();
}

// ---- Runs ----

bool CcController::started() const
{
    switch (m_mode) {
    case CcMode::cycle: return m_cycleBox->year() > 0;
    case CcMode::balance: return m_balanceBox->year() > 0;
    case CcMode::greenhouse: return m_view == CcGhView::jars && m_jarMinutes > 0;
    }
    return false;
}

bool CcController::finished() const
{
    switch (m_mode) {
    case CcMode::cycle: return m_cycleBox->year() > 9;
    case CcMode::balance: return m_balanceBox->year() > 99;
    case CcMode::greenhouse: return m_view == CcGhView::jars && m_jarMinutes >= 20;
    }
    return false;
}

double CcController::interval() const
{
    switch (m_mode) {
    case CcMode::cycle: return kCcCycleYearSeconds;
    case CcMode::balance: return kCcBalanceYearSeconds;
    case CcMode::greenhouse: return kCcJarMinuteSeconds;
    }
    return kCcCycleYearSeconds;
}

CcLevers CcController::cycleLevers() const
{
    CcLevers l;
    l.decomposersOn = !m_noDecomposers;
    l.photosynthesisOn = !m_noPhotosynthesis;
    return l;
}

void CcController::start()
{
    m_acc = interval();
    m_running = true;
}

void CcController::stepOnce()
{
    switch (m_mode) {
    case CcMode::cycle:
        if (m_cycleBox->year() == 0)
            m_cycleGuessAtStart = m_cycleGuess;
        m_cycleBox->step();
        break;
    case CcMode::balance:
        if (m_balanceBox->year() == 0) {
            m_trendGuessAtStart = m_trendGuess;
            m_burnAtStart = m_levers.burn;
        }
        m_balanceBox->step();
        if (m_balanceBox->levers().extraFlows() && m_balanceBox->ppm() >= 300)
            m_rose = true;
        break;
    case CcMode::greenhouse:
        if (m_jarMinutes == 0)
            m_jarGuessAtStart = m_jarGuess;
        m_jarMinutes = std::min(20.0, m_jarMinutes + 1);
        break;
    }
}

void CcController::onFinished()
{
    switch (m_mode) {
    case CcMode::cycle:
        if (m_noDecomposers && !m_noPhotosynthesis)
            m_noDecRunDone = true;
        break;
    case CcMode::balance: break;
    case CcMode::greenhouse:
        m_jarTrials.push_back(m_jarTrial);
        if (m_jarGuessAtStart)
            ++m_guessedJarRuns;
        break;
    }
}

void CcController::resetRun()
{
    m_running = false;
    m_acc = 0;
    switch (m_mode) {
    case CcMode::cycle:
        m_cycleBox = std::make_unique<CcBox>(cycleLevers());
        m_cycleGuessAtStart.reset();
        break;
    case CcMode::balance:
        m_balanceBox = std::make_unique<CcBox>(m_levers);
        m_trendGuessAtStart.reset();
        m_stopYear.reset();
        m_stopPpm.reset();
        m_rose = false;
        break;
    case CcMode::greenhouse:
        if (m_jarMinutes >= 20)
            m_jarTrial = (m_jarTrial + 1) % 3;
        m_jarMinutes = 0;
        m_jarGuessAtStart.reset();
        break;
    }
}

void CcController::frame(double dt)
{
    bool any = false;
    if (m_moveT < 1) {
        m_moveT = std::min(1.0, m_moveT + dt / kCcMoveSeconds);
        any = true;
    }
    if (m_photonT) {
        const double old = *m_photonT;
        const double now = old + dt / kCcPhotonSeconds;
        if (old < kCcHitFraction && now >= kCcHitFraction) {
            m_lastAbsorbed = ccAbsorbs(m_molecule);
            if (*m_lastAbsorbed)
                ++m_photonsAbsorbed;
        }
        if (now >= 1)
            m_photonT.reset();
        else
            m_photonT = now;
        any = true;
    }
    const double target = ccSurfaceTemp(m_ghg);
    if (std::abs(m_shownTemp - target) > 0.05) {
        m_shownTemp += (target - m_shownTemp) * (1 - std::exp(-dt / kCcTempTau));
        if (std::abs(m_shownTemp - target) <= 0.05)
            m_shownTemp = target;
        any = true;
    }
    if (m_running) {
        m_acc += dt;
        while (m_running && m_acc >= interval()) {
            m_acc -= interval();
            stepOnce();
            any = true;
            if (finished()) {
                m_running = false;
                onFinished();
                sound(LabSound::ding);
            }
        }
    }
    if (any) {
        evalTask();
        Q_EMIT changed();
    }
}

// ---- Controls ----

void CcController::goMode(CcMode mode)
{
    if (mode == m_mode)
        return;
    change([&] {
        m_running = false;
        m_mode = mode;
    });
}

QString CcController::actionLabel() const
{
    if (m_mode == CcMode::greenhouse && m_view == CcGhView::earth)
        return ccText("Молекул харах");
    if (m_mode == CcMode::greenhouse && m_view == CcGhView::molecule)
        return ccText("Туяа илгээх");
    if (m_running)
        return ccText("Түр зогсоох");
    if (finished())
        return ccText("Дахин");
    if (started())
        return ccText("Үргэлжлүүлэх");
    if (m_mode == CcMode::cycle)
        return ccText("10 жил ажиллуулах");
    return ccText("Эхлүүлэх");
}

bool CcController::actionEnabled() const
{
    return !(m_mode == CcMode::greenhouse && m_view == CcGhView::molecule && photonFlying());
}

void CcController::action()
{
    change([&] {
        if (m_mode == CcMode::greenhouse && m_view == CcGhView::earth) {
            m_view = CcGhView::molecule;
        } else if (m_mode == CcMode::greenhouse && m_view == CcGhView::molecule) {
            if (!m_photonT) {
                m_photonT = 0;
                ++m_photonsSent;
                m_lastAbsorbed.reset();
            }
        } else if (m_running) {
            m_running = false;
        } else if (finished()) {
            resetRun();
            start();
        } else {
            start();
        }
    });
}

void CcController::setLevers(const CcLevers& levers)
{
    change([&] {
        const CcLevers previous = m_levers;
        m_levers = levers;
        if (m_balanceBox->year() == 0 || m_balanceBox->year() > 99) {
            const CcMode mode = m_mode;
            m_mode = CcMode::balance;
            resetRun();
            m_mode = mode;
            return;
        }
        m_balanceBox->setLevers(levers);
        if (previous.extraFlows() && !levers.extraFlows() && m_rose) {
            m_stopYear = m_balanceBox->year();
            m_stopPpm = m_balanceBox->ppm();
        } else if (levers.extraFlows()) {
            m_stopYear.reset();
            m_stopPpm.reset();
        }
    });
}

int CcController::plantShown() const
{
    return std::max(m_levers.plantPct, ccRound(m_balanceBox->plantedFrac() * 100));
}

bool CcController::plantEnabled(int pct) const
{
    return !(m_balanceBox->year() > 0 && pct < ccRound(m_balanceBox->plantedFrac() * 100));
}

void CcController::setTrendGuess(CcTrend trend)
{
    change([&] { m_trendGuess = trend; });
}

void CcController::toggleNoDecomposers()
{
    change([&] {
        m_noDecomposers = !m_noDecomposers;
        const CcMode mode = m_mode;
        m_mode = CcMode::cycle;
        resetRun();
        m_mode = mode;
    });
}

void CcController::toggleNoPhotosynthesis()
{
    change([&] {
        m_noPhotosynthesis = !m_noPhotosynthesis;
        const CcMode mode = m_mode;
        m_mode = CcMode::cycle;
        resetRun();
        m_mode = mode;
    });
}

void CcController::setCycleGuess(CcStore store)
{
    change([&] { m_cycleGuess = store; });
}

std::vector<CcFlow> CcController::offeredFlows() const
{
    if (m_running || m_cycleBox->year() > 0 || m_moveT < 1)
        return {};
    return m_atom.next();
}

bool CcController::atomResetEnabled() const
{
    return !m_atom.path().empty() && !m_running && m_cycleBox->year() == 0;
}

void CcController::moveAtom(CcFlow flow)
{
    const auto offered = offeredFlows();
    if (std::find(offered.begin(), offered.end(), flow) == offered.end())
        return;
    change([&] {
        if (m_atom.move(flow)) {
            m_lastFlow = flow;
            m_moveT = 0;
            sound(LabSound::pop);
        }
    });
}

void CcController::resetAtom()
{
    if (!atomResetEnabled())
        return;
    change([&] {
        m_atom.reset();
        m_lastFlow.reset();
        m_moveT = 1;
    });
}

void CcController::setView(CcGhView view)
{
    change([&] {
        m_view = view;
        m_running = false;
    });
}

void CcController::setGhg(CcGhg ghg)
{
    change([&] {
        m_ghg = ghg;
        if (ghg == CcGhg::none)
            m_sawNoGas = true;
    });
}

void CcController::setMolecule(CcMolecule molecule)
{
    if (photonFlying())
        return;
    change([&] {
        m_molecule = molecule;
        m_lastAbsorbed.reset();
    });
}

void CcController::setJarGuess(CcJarGuess guess)
{
    change([&] { m_jarGuess = guess; });
}

bool CcController::lampOn() const
{
    if (m_jarMinutes > 0 && m_jarMinutes < 20)
        return true;
    return m_running && m_mode == CcMode::greenhouse;
}

// ---- Tasks ----

std::optional<CcTask> CcController::currentTask() const
{
    if (!m_tasks.isOpen() || m_allTasksDone)
        return std::nullopt;
    return CcTask(m_tasks.index());
}

void CcController::goToTask()
{
    const CcMode mode = ccTaskMode(CcTask(m_tasks.index()));
    if (mode != m_mode) {
        m_running = false;
        m_mode = mode;
    }
}

void CcController::toggleTasks()
{
    change([&] {
        m_tasks.toggle();
        m_taskDone = false;
        m_allTasksDone = false;
        if (m_tasks.isOpen())
            goToTask();
    });
}

void CcController::nextTask()
{
    change([&] {
        m_taskDone = false;
        if (m_tasks.index() < kCcTaskCount - 1) {
            m_tasks.next();
            goToTask();
        } else {
            m_allTasksDone = true;
        }
    });
}

void CcController::restartTasks()
{
    change([&] {
        m_tasks.restart();
        m_taskDone = false;
        m_allTasksDone = false;
        goToTask();
    });
}

void CcController::taskPageAction()
{
    if (!currentTask() && !(tasksOn() && m_allTasksDone))
        return;
    if (m_allTasksDone)
        restartTasks();
    else
        nextTask();
}

void CcController::evalTask()
{
    const auto task = currentTask();
    if (!task || m_taskDone)
        return;
    if (!check(*task).first)
        return;
    m_taskDone = true;
    // A task solved again after a skip back still rings.
    if (!m_tasks.solve())
        sound(LabSound::ding);
}

std::pair<bool, std::optional<QString>> CcController::check(CcTask task) const
{
    const auto hint = [](const char* text) {
        return std::pair<bool, std::optional<QString>>{false, ccText(text)};
    };
    const std::pair<bool, std::optional<QString>> done{true, std::nullopt};
    switch (task) {
    case CcTask::atomTrip:
        if (m_atom.didPlantAnimalLoop())
            return done;
        switch (m_atom.store()) {
        case CcStore::air: return hint("Агаараас ургамал руу орох сумыг дар.");
        case CcStore::plants: return hint("Ургамлаас хонь руу явах сумыг дар.");
        case CcStore::animals: return hint("Хониноос агаар руу гарах сумыг дар.");
        default: return hint("Атомыг агаарт буцаагаад дахин оролд.");
        }
    case CcTask::noDecomposers: {
        const int year = m_cycleBox->year();
        const bool switches = m_noDecomposers && !m_noPhotosynthesis;
        if (m_noDecRunDone && m_cycleGuessAtStart == CcStore::soil && year >= 10 && switches)
            return done;
        if (!switches)
            return hint("«Задлагч үгүй»-г сонго, фотосинтез ажилласаар байна.");
        if (year == 0 && !m_cycleGuess)
            return hint("Эхлээд аль сан дүүрэхийг таамагла.");
        if (year > 0 && !m_cycleGuessAtStart)
            return hint("Таамаглаагүй эхэлсэн — дуусгаад «Дахин» дар, эхлээд таамагла.");
        if (year >= 10)
            return {false, ccTextArgs("Чиний таамаг {0} байв. Дахин таамаглаад оролд.",
                                      {ccInSentence(ccStoreName(*m_cycleGuessAtStart))})};
        if (year > 0)
            return hint("Үргэлжлүүлж ажигла.");
        return hint("«10 жил ажиллуулах» дар.");
    }
    case CcTask::burnPredict: {
        const int year = m_balanceBox->year();
        if (year >= 50 && m_trendGuessAtStart == CcTrend::rises && m_burnAtStart != 0)
            return done;
        if (year == 0 && m_levers.burn > 0 && !m_trendGuess)
            return hint("Эхлээд CO₂-ын муруй яахыг таамагла.");
        if (year == 0 && m_levers.burn > 0)
            return hint("«Эхлүүлэх» дарж 50 жил ажигла.");
        if (year == 0)
            return hint("Түлш шатаахыг 5 эсвэл 10 болго.");
        if (!m_trendGuessAtStart)
            return hint("Таамаглаагүй эхэлсэн — «Эхнээс» дараад эхлээд таамагла.");
        if (m_burnAtStart == 0)
            return hint("Түлш шатаахгүй эхэлсэн — «Эхнээс» дараад түлш шатаа.");
        if (year < 50)
            return hint("Үргэлжлүүлж 50 жил хүртэл ажигла.");
        return {false, ccTextArgs("Чиний таамаг «{0}» байв. «Эхнээс» дараад дахин таамагла.",
                                  {ccTrendLabel(*m_trendGuessAtStart)})};
    }
    case CcTask::stopRise: {
        const int year = m_balanceBox->year();
        if (m_stopYear && year >= *m_stopYear + 20 && m_balanceBox->ppm() <= *m_stopPpm + 0.5)
            return done;
        const bool over = year > 99;
        if (m_rose && !m_stopYear && over)
            return hint("«Эхнээс» дараад эртхэн зогсоогоорой.");
        if (m_rose && !m_stopYear)
            return hint("Одоо түлш шатаах, ой огтлохыг 0 болго.");
        if (m_rose && over)
            return hint("20 жил хүрэлгүй дууслаа — «Эхнээс» дараад эртхэн зогсоо.");
        if (m_rose)
            return hint("Үргэлжлүүлж 20 жил ажигла.");
        if (m_levers.extraFlows())
            return hint("Үргэлжлүүлж CO₂-ыг 300 ppm-ээс дээш өсгө.");
        return hint("Түлш шатаахыг асаагаад эхлүүл.");
    }
    case CcTask::greenhouse:
        if (m_sawNoGas && m_guessedJarRuns > 0)
            return done;
        if (!m_sawNoGas && m_view == CcGhView::earth)
            return hint("Хүлэмжийн хийг «Байхгүй» болго.");
        if (!m_sawNoGas)
            return hint("«Дэлхий» сонгоод хийг «Байхгүй» болго.");
        if (m_view != CcGhView::jars)
            return hint("«Битүү сав» сонгоод туршилт хий.");
        if (m_jarMinutes == 0 && !m_jarGuess)
            return hint("Эхлээд аль сав илүү халахыг таамагла.");
        if (m_jarMinutes > 0 && !m_jarGuessAtStart)
            return hint("Таамаглаагүй эхэлсэн — дуусгаад «Дахин» дар, эхлээд таамагла.");
        if (m_jarMinutes > 0)
            return hint("Үргэлжлүүлж ажигла.");
        return hint("«Эхлүүлэх» дарж 20 минут ажигла.");
    }
    return {false, std::nullopt};
}

CcTaskPage CcController::taskPage() const
{
    CcTaskPage page;
    if (!m_tasks.isOpen())
        return page;
    page.empty = false;
    if (m_allTasksDone) {
        page.badge = ccTextArgs("Даалгавар {0}/{1}", {num(kCcTaskCount), num(kCcTaskCount)});
        page.paragraph = ccText("Бүх даалгаврыг гүйцэтгэлээ! Дахин эхлүүлж болно.");
        page.actionLabel = ccText("Дахин эхлүүлэх");
        return page;
    }
    const CcTask task = CcTask(m_tasks.index());
    page.badge = ccTextArgs("Даалгавар {0}/{1}", {num(m_tasks.index() + 1), num(kCcTaskCount)});
    page.paragraph = m_taskDone ? ccTaskSuccess(task) : ccTaskText(task);
    if (!m_taskDone) {
        page.hint = check(task).second;
        page.actionLabel = ccText("Дараах");
    } else {
        page.actionLabel = m_tasks.index() < kCcTaskCount - 1 ? ccText("Дараагийн даалгавар")
                                                              : ccText("Дуусгах");
    }
    return page;
}

QString CcController::taskChipText() const
{
    if (!m_tasks.isOpen())
        return ccText("Даалгаврууд");
    const int shown = m_allTasksDone ? kCcTaskCount : m_tasks.index() + 1;
    return ccTextArgs("Даалгавар {0}/{1}", {num(shown), num(kCcTaskCount)});
}

// ---- Explanation ----

QString CcController::guessTail(bool correct, const QString& label) const
{
    if (correct)
        return ccText(" Чиний таамаг зөв!");
    return ccTextArgs(" Чиний таамаг: {0}.", {label});
}

CcStore CcController::filledMost() const
{
    const CcYear& first = m_cycleBox->history().front();
    const CcYear& last = m_cycleBox->history().back();
    CcStore best = CcStore::air;
    double bestRatio = -1;
    for (const CcStore s : {CcStore::air, CcStore::plants, CcStore::soil, CcStore::ocean}) {
        const double ratio = last.of(s) / first.of(s);
        if (ratio > bestRatio) {
            bestRatio = ratio;
            best = s;
        }
    }
    return best;
}

QString CcController::infoText() const
{
    switch (m_mode) {
    case CcMode::cycle: return cycleInfo();
    case CcMode::balance: return balanceInfo();
    case CcMode::greenhouse: return greenhouseInfo();
    }
    return {};
}

QString CcController::cycleInfo() const
{
    const int year = m_cycleBox->year();
    if (year == 0 && m_atom.path().empty())
        return ccText("Атом агаарт нүүрсхүчлийн хийн молекулд байна. «?» тэмдэгтэй сумыг дарж "
                      "дараагийн замыг сонго.");
    if (year == 0)
        return ccFlowExplain(m_atom.path().back());
    const CcYear& first = m_cycleBox->history().front();
    const CcYear& last = m_cycleBox->history().back();
    const QString co2 = ccPpm(last.air);
    const QString plants = ccPct(last.plants / first.plants);
    const QString soil = ccPct(last.soil / first.soil);
    if (year < 10)
        return ccTextArgs("{0}-р жил: агаар {1}, ургамал {2}, хөрс {3}.",
                          {num(year), co2, plants, soil});
    QString tail;
    if (m_cycleGuessAtStart)
        tail = guessTail(*m_cycleGuessAtStart == filledMost(),
                         ccInSentence(ccStoreName(*m_cycleGuessAtStart)));
    if (m_noDecomposers && !m_noPhotosynthesis)
        return ccTextArgs("Задлагчгүй 10 жил: үлдэгдэл задрахгүй тул хөрс {0} болж дүүрэв, "
                          "агаарын CO₂ {1} болж буурав.{2}",
                          {soil, co2, tail});
    if (m_noDecomposers && m_noPhotosynthesis)
        return ccTextArgs("10 жилд сангууд өөрчлөгдсөнгүй — урсгалууд тэнцвэртэй, атом зөвхөн "
                          "шилжиж байна.{0}",
                          {tail});
    if (!m_noPhotosynthesis)
        return ccTextArgs("10 жил: агаар {0}, ургамал {1}, хөрс {2}.{3}",
                          {co2, plants, soil, tail});
    return ccTextArgs("Фотосинтезгүй 10 жил: агаарын CO₂ {0} болж өсөв, ургамлын {1} нь л "
                      "үлдэв.{2}",
                      {co2, plants, tail});
}

QString CcController::balanceInfo() const
{
    const CcBox& box = *m_balanceBox;
    const int year = box.year();
    if (year == 0)
        return ccText("Эхэнд эргэлт тэнцвэртэй: 280 ppm (1750 он). Хөшүүрэг сонгоод, муруй "
                      "яахыг таамаглаад эхлүүл.");
    const QString co2 = ccPpm(box.air());
    if (m_stopYear)
        return ccTextArgs("Нэмэлт урсгал зогссоноос хойш CO₂ өсөхөө больж, маш удаан буурч "
                          "байна ({0}).",
                          {co2});
    if (year > 99) {
        const CcTrend trend = ccTrendOf(box.history());
        QString tail;
        if (m_trendGuessAtStart)
            tail = guessTail(*m_trendGuessAtStart == trend,
                             ccInSentence(ccTrendLabel(*m_trendGuessAtStart)));
        switch (trend) {
        case CcTrend::falls:
            return ccTextArgs("CO₂ {0} болж буурав: шинэ ой нүүрстөрөгчийг аажим шингээв.{1}",
                              {co2, tail});
        case CcTrend::level:
            return ccTextArgs("CO₂ тэгшхэн хэвээр: урсгалууд тэнцвэртэй байна.{0}", {tail});
        case CcTrend::rises:
            return ccTextArgs("100 жилд CO₂ {0} болж өсөв: нэг чиглэлтэй урсгал тэнцвэрийг "
                              "алдагдуулав.{1}",
                              {co2, tail});
        }
    }
    const double burnt = 4000 - box.fossil();
    if (burnt > 0)
        return ccTextArgs("{0}-р жил: CO₂ {1}. Түлшнээс {2} тэрбум т шатаж, далай {3} тэрбум т "
                          "шингээв.",
                          {num(year), co2, num(ccRound(burnt)),
                           num(ccRound(box.ocean() + box.deepOcean() - 900 - kCcDeepOceanStart))});
    return ccTextArgs("{0}-р жил: CO₂ {1}.", {num(year), co2});
}

QString CcController::greenhouseInfo() const
{
    switch (m_view) {
    case CcGhView::jars: {
        const CcJarTrial& trial = kCcJarTrials[std::size_t(m_jarTrial)];
        if (m_jarMinutes == 0)
            return ccText("Хоёр ижил битүү сав, ижил чийдэн, ижил зай — зөвхөн хий өөр. CO₂-ыг "
                          "хүнсний сода, цуугаар гаргана.");
        if (m_jarMinutes < 20)
            return ccTextArgs("{0}-р минут: агаартай {1}, CO₂-той {2}.",
                              {num(ccRound(m_jarMinutes)),
                               ccTemp(ccJarTemp(trial.airRise, m_jarMinutes), 1),
                               ccTemp(ccJarTemp(trial.co2Rise, m_jarMinutes), 1)});
        std::set<int> different(m_jarTrials.begin(), m_jarTrials.end());
        QString repeat;
        if (different.size() < 3) {
            repeat = ccText(" «Дахин» дарж давтаарай.");
        } else {
            std::vector<double> air, co2;
            for (const CcJarTrial& t : kCcJarTrials) {
                air.push_back(t.airRise);
                co2.push_back(t.co2Rise);
            }
            repeat = ccTextArgs(" Гурван туршилтын дундаж: {0} ба {1}.",
                                {ccTemp(ccMean(air), 1, true), ccTemp(ccMean(co2), 1, true)});
        }
        QString tail;
        if (m_jarGuessAtStart)
            tail = guessTail(*m_jarGuessAtStart == CcJarGuess::co2,
                             ccInSentence(ccJarGuessLabel(*m_jarGuessAtStart)));
        return ccTextArgs("Туршилт {0}: агаартай {1}, CO₂-той {2} халав.{3}{4}",
                          {num(m_jarTrial + 1), ccTemp(trial.airRise, 1, true),
                           ccTemp(trial.co2Rise, 1, true), repeat, tail});
    }
    case CcGhView::earth:
        switch (m_ghg) {
        case CcGhg::none:
            return ccText("Хүлэмжийн хий огт байгаагүй бол дулаан бүгд сансарт алдагдаж гадаргуу "
                          "\u221218\u00A0°C орчим болж, нуур хөлдөх байсан.");
        case CcGhg::natural:
            return ccText("Байгалийн хүлэмжийн хий газраас буцах дулааны нэг хэсгийг барьж "
                          "гадаргууг +15\u00A0°C орчим байлгадаг — амьдралд хэрэгтэй.");
        case CcGhg::now:
            return ccTextArgs("CO₂ 427\u00A0ppm (2025 он): 1850–1900 оныхоос {0}–{1}\u00A0°C-аар "
                              "дулаарсан (хэмжилт). Илүү их дулаан газарт буцна.",
                              {ccNum(kCcMeasuredWarming.low, 1), ccNum(kCcMeasuredWarming.high, 1)});
        case CcGhg::doubled:
            return ccText("Хэрэв CO₂ 560\u00A0ppm болбол загварын дүрмээр +3\u00A0°C — IPCC-ийн "
                          "хамгийн магадлалтай үнэлгээ (2021). Энэ бол урьдчилсан мэдээ биш, энгийн "
                          "загварын жишээ.");
        }
        break;
    case CcGhView::molecule: {
        if (!m_lastAbsorbed)
            return ccText("Халсан газраас дулааны (хэт улаан) туяа гарна. Молекул сонгоод «Туяа "
                          "илгээх» дар.");
        const QStringList args{ccMoleculeName(m_molecule), ccMoleculeFormula(m_molecule)};
        if (*m_lastAbsorbed)
            return ccTextArgs("{0} ({1}) туяаг шингээгээд доргиж, дараа нь аль нэг зүг рүү — "
                              "заримдаа газар руу — буцааж цацруулав.",
                              args);
        return ccTextArgs("{0} ({1}) дулааны туяаг нэвтрүүлэв: агаарын 99%-ийг эзэлдэг азот, "
                          "хүчилтөрөгч дулаан барьдаггүй.",
                          args);
    }
    }
    return {};
}

}  // namespace zirvel
