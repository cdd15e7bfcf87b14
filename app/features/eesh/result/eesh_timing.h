#pragma once
// How long the learner spent on each task of a finished attempt, and what stands out: the
// slowest task, cheap tasks that took three minutes or more, and wrong answers given in a rush.
// Also the chart's scale, gaps and axis labels, so the view only draws.
#include "app/data/models/eesh_attempt.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace zirvel {

struct EeshTimingBar {
    EeshTask task;
    int sec = 0;  // whole seconds, never negative
    EeshTimeStatus status = EeshTimeStatus::none;
};

struct EeshTiming {
    static EeshTiming of(const EeshAttempt& attempt);

    int maxSec() const;
    double avgSec() const;
    // The index of the first bar at the largest time; none when every bar is 0 s.
    std::optional<size_t> slowest() const;
    // 1-point tasks (or less) of 180 s or more.
    std::vector<EeshTimingBar> slowEasy() const;
    // Wrong answers in under 30 s, 0 s included.
    std::vector<EeshTimingBar> rushedWrong() const;
    bool isEmpty() const { return totalSec < 1; }

    std::vector<EeshTimingBar> bars;  // in paper order
    int totalSec = 0;
};

// "45 с" under a minute (rounded), else "1.6 мин" with one decimal.
QString eeshDur(double seconds);
// "зөв", "буруу", "хариулаагүй", translated.
QString eeshTimeStatusWord(EeshTimeStatus status);

namespace eesh_timing {

// The chart's top value: a little above the larger of the slowest bar and the average.
double chartTop(const EeshTiming& timing);
// A bar's height in a chart `height` px tall: never below 3 px, so a 0 s bar can still be tapped.
double barHeight(int sec, double top, double height);
// Gap between bars: 4 px up to 30 bars, 2 px beyond.
double barGap(size_t bars);
// The numbers under the chart: every task up to 12 bars; beyond that the 1st, 10th, 20th, …
// choice task and the open tasks as one number or a "first–last" range.
QStringList axisLabels(const std::vector<EeshTimingBar>& bars);
// The selected bar: the chosen one when set, else the slowest (0 without one), kept in range.
size_t selectedBar(const EeshTiming& timing, std::optional<size_t> chosen);

}  // namespace eesh_timing

}  // namespace zirvel
