#include "app/features/eesh/result/eesh_timing.h"

#include "app/core/format/number_text.h"
#include "app/core/l10n/l10n_string.h"

#include <algorithm>
#include <cmath>

namespace zirvel {

EeshTiming EeshTiming::of(const EeshAttempt& attempt)
{
    EeshTiming timing;
    for (const EeshTask& task : attempt.tasks) {
        const auto spent = attempt.timeSpent.find(task.id);
        const int sec = spent == attempt.timeSpent.end() ? 0 : std::max(spent->second, 0);
        const EeshTaskResult* result = attempt.resultFor(task.id);
        std::optional<EeshAnswer> given = result ? result->given : std::nullopt;
        if (!given) {
            const auto answer = attempt.answers.find(task.id);
            if (answer != attempt.answers.end())
                given = answer->second;
        }
        EeshTimeStatus status = EeshTimeStatus::none;
        if (result && result->correct)
            status = EeshTimeStatus::ok;
        else if ((result && result->answered) || (given && !given->isEmpty()))
            status = EeshTimeStatus::bad;
        timing.bars.push_back({task, sec, status});
        timing.totalSec += sec;
    }
    return timing;
}

int EeshTiming::maxSec() const
{
    int max = 0;
    for (const EeshTimingBar& bar : bars)
        max = std::max(max, bar.sec);
    return max;
}

double EeshTiming::avgSec() const
{
    return bars.empty() ? 0.0 : static_cast<double>(totalSec) / static_cast<double>(bars.size());
}

std::optional<size_t> EeshTiming::slowest() const
{
    const int max = maxSec();
    if (max <= 0)
        return std::nullopt;
    for (size_t i = 0; i < bars.size(); ++i)
        if (bars[i].sec == max)
            return i;
    return std::nullopt;
}

std::vector<EeshTimingBar> EeshTiming::slowEasy() const
{
    std::vector<EeshTimingBar> out;
    for (const EeshTimingBar& bar : bars)
        if (bar.task.points <= 1 && bar.sec >= 180)
            out.push_back(bar);
    return out;
}

std::vector<EeshTimingBar> EeshTiming::rushedWrong() const
{
    std::vector<EeshTimingBar> out;
    for (const EeshTimingBar& bar : bars)
        if (bar.status == EeshTimeStatus::bad && bar.sec < 30)
            out.push_back(bar);
    return out;
}

QString eeshDur(double seconds)
{
    if (seconds < 60)
        return trArgs(QStringLiteral("{0} с"), {QString::number(static_cast<long long>(std::round(seconds)))});
    return trArgs(QStringLiteral("{0} мин"), {numTextMnPoint(seconds / 60.0, 1)});
}

QString eeshTimeStatusWord(EeshTimeStatus status)
{
    switch (status) {
    case EeshTimeStatus::ok: return tr(QStringLiteral("зөв"));
    case EeshTimeStatus::bad: return tr(QStringLiteral("буруу"));
    case EeshTimeStatus::none: break;
    }
    return tr(QStringLiteral("хариулаагүй"));
}

namespace eesh_timing {

double chartTop(const EeshTiming& timing)
{
    return 1.08 * std::max(static_cast<double>(timing.maxSec()), timing.avgSec());
}

double barHeight(int sec, double top, double height)
{
    if (!(top > 0))
        return 3.0;
    return std::max(sec * (height - 2.0) / top, 3.0);
}

double barGap(size_t bars)
{
    return bars <= 30 ? 4.0 : 2.0;
}

QStringList axisLabels(const std::vector<EeshTimingBar>& bars)
{
    QStringList labels;
    if (bars.size() <= 12) {
        for (const EeshTimingBar& bar : bars)
            labels << bar.task.no;
        return labels;
    }
    QStringList open;
    int choice = 0;
    for (const EeshTimingBar& bar : bars) {
        if (bar.task.isOpen()) {
            open << bar.task.no;
            continue;
        }
        ++choice;
        if (choice == 1 || choice % 10 == 0)
            labels << bar.task.no;
    }
    if (open.size() == 1)
        labels << open.front();
    else if (open.size() > 1)
        labels << open.front() + QChar(0x2013) + open.back();
    return labels;
}

size_t selectedBar(const EeshTiming& timing, std::optional<size_t> chosen)
{
    if (timing.bars.empty())
        return 0;
    const size_t index = chosen ? *chosen : timing.slowest().value_or(0);
    return std::min(index, timing.bars.size() - 1);
}

}  // namespace eesh_timing

}  // namespace zirvel
