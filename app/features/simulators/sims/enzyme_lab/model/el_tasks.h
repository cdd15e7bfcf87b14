#pragma once
// The lab's five investigations, judged only from the recorded results through fair groups:
// results that differ in the investigated variable and in nothing else.
#include "app/features/simulators/sims/enzyme_lab/model/el_lab.h"

#include <functional>

namespace zirvel {

struct ElCheck {
    bool ok = false;
    QString hint;  // when not solved
    QString note;  // when solved
};

// The saturation task asks for a substrate concentration at or below the low one and one at or
// above the high one, %.
inline constexpr double kElLowSubstrate = 0.5;
inline constexpr double kElHighSubstrate = 3;

QString elTaskText(ElTask task);
// "Оптимум", translated.
QString elOptWordCap();

std::vector<ElResult> elFairGroup(const std::vector<ElResult>& results, ElEnzyme enzyme,
                                  ElVar var,
                                  const std::function<bool(const ElCond&)>& where = {});
ElCheck elCheckTask(ElTask task, const ElLab& lab);

}  // namespace zirvel
