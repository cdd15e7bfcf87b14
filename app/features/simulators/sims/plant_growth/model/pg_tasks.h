#pragma once
// The plant growth screen's five guided tasks (two in the germination lab, three in the mineral
// lab): the check that says whether a task is done or what is still missing, the task and success
// texts, the info-bar hints with the tasks off, and the lab a lesson's slug starts in.
#include "app/features/simulators/sims/plant_growth/model/pg_labs.h"

#include <QString>

namespace zirvel::plant_growth {

enum class PgTask { three, light, nitrogen, magnesium, excess };
inline constexpr int kPgTaskCount = 5;

struct PgCheck {
    bool ok = false;
    QString hint;  // empty when ok
};

PgMode pgTaskMode(PgTask task);
PgCheck pgCheckTask(PgTask task, const PgGermLab& germ, const PgMineralLab& mineral);
QString pgTaskText(PgTask task);
QString pgTaskSuccess(PgTask task);
QString pgGermHint(const PgGermLab& lab);
QString pgMineralHint(const PgMineralLab& lab);
PgMode pgModeForSlug(const QString& slug);

}  // namespace zirvel::plant_growth
