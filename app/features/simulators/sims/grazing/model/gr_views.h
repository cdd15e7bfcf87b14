#pragma once
// What the twenty-year and rotation stages show, worked out from the state: chips, the chart's
// series, the steppe thumbnail, the zud entries, the two halves with their herd and labels, and
// the rows of the comparison table.
#include "app/features/simulators/sims/grazing/model/gr_runs.h"
#include "app/features/simulators/sims/grazing/model/gr_scene.h"

#include <QString>
#include <map>
#include <set>
#include <vector>

namespace zirvel::grazing {

class GrController;

struct GrZudEntry {
    int year = 0;
    QString text;  // "{n}-р жил\n−lost (pct)"
};

struct GrYearsView {
    QString yearChip;
    QString herdChip;
    QString coverChip;
    QString nextRainChip;
    bool nextRainDry = false;
    std::map<int, int> losses;  // year (from 1) → animals lost in a zud
    std::set<int> dryYears;
    int scaleTop = 400;
    GrSceneInput thumbnail;
    QString stageName;
    std::vector<GrZudEntry> zudEntries;
};

GrYearsView grYearsView(const GrController& lab);
// How many zud winters the run's weather series holds: the places the zud list keeps (at least
// one, for the "–" of a run that has met none).
int grZudSlots(const GrController& lab);

struct GrRotationStage {
    QString labelA;
    QString labelB;
    int iconsA = 0;
    int iconsB = 0;
    GrPastureRef pasture;
    QString yearChip;
    QString coverA, rootsA, coverB, rootsB;
};

GrRotationStage grRotationStage(const GrController& lab);
// The plan's name in keys: "all", "rotate", "rest".
QString grPlanKey(GrPlan plan);
// The table's rows for the current herd, by plan (all, rotate, rest).
std::vector<GrRotationRow> grRotationTableRows(const GrController& lab);

}  // namespace zirvel::grazing
