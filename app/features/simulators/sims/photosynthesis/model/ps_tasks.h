#pragma once
// The simulator's five guided tasks: their titles, the checks that read the bubble table or the
// indicator tubes, and the lab and task that a lesson's slug opens with.
#include "app/features/simulators/sims/photosynthesis/model/ps_table.h"

#include <QString>
#include <optional>
#include <vector>

namespace zirvel::photosynthesis {

struct PsCheck {
    bool ok = false;
    QString progress;
    QString note;
};

struct PsStart {
    PsLab lab = PsLab::bubbles;
    std::optional<PsTask> task;
};

inline constexpr PsTask kPsTasks[kPsTaskCount] = {PsTask::light, PsTask::limiting, PsTask::hot,
                                                  PsTask::fair, PsTask::compensation};

QString psTaskTitle(PsTask task);
PsLab psTaskLab(PsTask task);
PsCheck psCheckTask(PsTask task, const PsTable& table, const std::vector<PsIndicatorRun>& runs);
PsStart psStartForSlug(const QString& slug);
// The two set-ups agree in everything but q: light (on/off and distance), soda, the water within
// 1 °C, the filter. Lamp kind and shield count only through the water they warm.
bool psSameExcept(const PsConditions& a, const PsConditions& b, PsVar q);

}  // namespace zirvel::photosynthesis
