#pragma once
// The kidney lab's four modes, its title, the mode a lesson's slug opens, and its five tasks
// with their checks.
#include "app/features/simulators/sims/kidney/model/kd_parts.h"
#include "app/features/simulators/sims/kidney/model/kd_water.h"

#include <QString>
#include <set>

namespace zirvel::kidney {

enum class KdMode { nephron, water, analysis, dialysis };
inline constexpr int kKdModeCount = 4;
QString kdModeName(KdMode mode);

// The frame's two side margins: the title and the layout are chosen on the width without them.
inline constexpr double kKdSideMargins = 152;
// On one line from a content width of 660, else broken after "ба".
QString kdTitleFor(double width);
// Compact below a content width of 640.
bool kdCompactFor(double width);

// "dializ" opens dialysis, "shinjilgee" or "glukoz" the urine test, "tentsver" water balance,
// anything else the nephron; letter case does not matter.
KdMode kdModeForSlug(const QString& slug);

enum class KdTask { followTwo, table, hotDay, muchWater, threshold };
inline constexpr int kKdTaskCount = 5;
QString kdTaskText(KdTask task);
QString kdTaskSuccess(KdTask task);
KdMode kdTaskMode(KdTask task);

struct KdCheck {
    bool ok = false;
    QString hint;  // empty when ok
};

// `day` is the finished water day or none; `followed` the kinds followed to the end of a route.
KdCheck kdCheckTask(KdTask task, const KdAnalysis& analysis, const KdWaterDay* day, const std::set<KdKind>& followed);

}  // namespace zirvel::kidney
