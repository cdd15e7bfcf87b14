#include "app/features/simulators/sims/exercise/model/ex_tasks.h"

#include <algorithm>

namespace zirvel::exercise {

ExMode exModeForSlug(const QString& slug)
{
    const QString s = slug.toLower();
    if (s.contains(QLatin1String("bulchin")))
        return ExMode::muscle;
    if (s.contains(QLatin1String("tsohilt")))
        return ExMode::pulse;
    return ExMode::exercise;
}

bool exSprintForSlug(const QString& slug)
{
    return slug.toLower().contains(QLatin1String("energi"));
}

ExMode exTaskMode(ExTask task)
{
    switch (task) {
    case ExTask::debt:
    case ExTask::threshold:
        return ExMode::exercise;
    case ExTask::muscle:
        return ExMode::muscle;
    case ExTask::recovery:
    case ExTask::compare:
        break;
    }
    return ExMode::pulse;
}

std::vector<int> exDurations(ExActivity activity)
{
    if (activity == ExActivity::sprint)
        return {10, 30, 60};
    return {60, 180, 360};
}

namespace {

ExCheck hint(ExHint h, int value = 0, int actual = 0)
{
    return ExCheck{false, h, value, actual};
}

ExCheck solved()
{
    return ExCheck{true, std::nullopt, 0, 0};
}

ExCheck checkDebt(const ExTaskFields& f)
{
    if (f.activity != ExActivity::sprint)
        return hint(ExHint::chooseSprint);
    const bool ready = f.run->phase == ExPhase::ready;
    if (ready && (!f.guessWhich || !f.guessWhy))
        return hint(ExHint::guessFirst);
    if (!ready && (!f.lockedWhich || !f.lockedWhy))
        return hint(ExHint::startedUnguessed);
    if (ready)
        return hint(ExHint::pressStart);
    if (!f.run->brAfter2)
        return hint(ExHint::watchTwoMinutes);
    if (f.lockedWhich == ExGuessWhich::breathing && f.lockedWhy == ExGuessWhy::repay)
        return solved();
    return hint(ExHint::guessAgain, exRound(*f.run->brAfter2));
}

ExCheck checkThreshold(const ExTaskFields& f)
{
    if (f.person != ExPerson::untrained)
        return hint(ExHint::chooseUntrained);
    bool jogOk = false;
    bool fastOk = false;
    for (const ExTrial& t : *f.trials) {
        if (t.person != ExPerson::untrained || !(t.seconds >= 179.999999999 || t.exhausted))
            continue;
        jogOk = jogOk || (t.activity == ExActivity::jog && t.lacticPct < 5);
        fastOk = fastOk || (t.activity == ExActivity::fast && t.lacticPct >= 20);
    }
    if (jogOk && fastOk)
        return solved();
    if (!jogOk && !fastOk)
        return hint(ExHint::jogThreeMinutes);
    return hint(fastOk ? ExHint::nowJog : ExHint::nowFast);
}

ExCheck checkMuscle(const ExTaskFields& f)
{
    const ExCell& cell = *f.cell;
    if (!f.sawLactic)
        return hint(cell.o2 > 0.5 ? ExHint::lowerOxygen : ExHint::contract);
    if (cell.working)
        return hint(ExHint::nowRest);
    if (cell.o2 >= 0.5)
        return cell.cleared > 0 && cell.lactic == 0 ? solved() : hint(ExHint::waitCleared);
    return hint(ExHint::raiseOxygen);
}

ExCheck missed(const ExCount& count)
{
    return hint(ExHint::countMissed, count.counted, count.actual);
}

ExCheck checkRecovery(const ExTaskFields& f)
{
    const ExPulseLab& lab = *f.measured;
    const bool tappedRest = std::any_of(lab.restCounts.begin(), lab.restCounts.end(),
                                        [](const ExCount& c) { return c.accurate() && c.byHand; });
    if (!tappedRest) {
        if (lab.lastCount && !lab.lastCount->accurate())
            return missed(*lab.lastCount);
        return hint(ExHint::startCounting);
    }
    if (!lab.ran)
        return hint(ExHint::runFourMinutes);
    if (lab.handAfter()) {
        if (lab.recoveredMinute())
            return solved();
        return hint(lab.minute < kExLabMinutes ? ExHint::keepCounting : ExHint::newMeasure);
    }
    if (lab.lastCount && !lab.lastCount->accurate())
        return missed(*lab.lastCount);
    return hint(ExHint::countAfterByHand);
}

ExCheck checkCompare(const ExTaskFields& f)
{
    const std::optional<int> a = f.labA->recoveredMinute();
    const std::optional<int> b = f.labB->recoveredMinute();
    if (!a && !b)
        return hint(ExHint::measureBoth);
    if (!a)
        return hint(ExHint::measureA);
    if (!b)
        return hint(ExHint::measureB);
    return *a < *b ? solved() : hint(ExHint::newMeasure);
}

}  // namespace

ExCheck exCheckTask(ExTask task, const ExTaskFields& f)
{
    switch (task) {
    case ExTask::debt:
        return checkDebt(f);
    case ExTask::threshold:
        return checkThreshold(f);
    case ExTask::muscle:
        return checkMuscle(f);
    case ExTask::recovery:
        return checkRecovery(f);
    case ExTask::compare:
        break;
    }
    return checkCompare(f);
}

ExGuessOutcome exGuessOutcome(const ExTaskFields& f)
{
    if (!f.lockedWhich || !f.lockedWhy || !f.run || !f.run->brAfter2)
        return ExGuessOutcome::none;
    return f.lockedWhich == ExGuessWhich::breathing && f.lockedWhy == ExGuessWhy::repay
               ? ExGuessOutcome::right
               : ExGuessOutcome::wrong;
}

std::optional<ExTask> ExTaskCycle::current() const
{
    if (!on || allDone)
        return std::nullopt;
    return static_cast<ExTask>(index);
}

std::optional<ExTask> ExTaskCycle::toggle()
{
    on = !on;
    solved = false;
    allDone = false;
    if (!on)
        return std::nullopt;
    index = 4;
    for (int i = 0; i < 4; ++i) {
        if (!solvedTasks.contains(i)) {
            index = i;
            break;
        }
    }
    return static_cast<ExTask>(index);
}

std::optional<ExTask> ExTaskCycle::next()
{
    solved = false;
    if (index < kExTaskCount - 1) {
        index += 1;
        return static_cast<ExTask>(index);
    }
    allDone = true;
    return std::nullopt;
}

ExTask ExTaskCycle::restart()
{
    solvedTasks.clear();
    index = 0;
    solved = false;
    allDone = false;
    return ExTask::debt;
}

bool ExTaskCycle::solve()
{
    if (!current() || solved)
        return false;
    solved = true;
    solvedTasks.insert(index);
    return true;
}

}  // namespace zirvel::exercise
