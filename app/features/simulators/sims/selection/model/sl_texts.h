#pragma once
// The names and hints the selection lab shows beside its three populations, in the current
// language.
#include "app/features/simulators/sims/selection/model/sl_models.h"

#include <QString>

namespace zirvel::selection {

QString slModeName(SlMode mode);
QString slBarkName(SlBark bark);
QString slCourseName(SlCourse course);
QString slCourseNote(SlCourse course);
QString slHerdHint(const SlHerd& herd);
QString slDishHint(const SlDish& dish);
QString slMothHint(const SlMothPop& pop, bool hunting, bool learnerHunts);
// Shown from day 14 on.
QString slDishVerdict(const SlDish& dish);

}  // namespace zirvel::selection
