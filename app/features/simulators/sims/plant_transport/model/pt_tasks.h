#pragma once
// The plant transport lab's five tasks: which mode each belongs to, whether the lab's state
// solves it and what it still lacks, and where a lesson's link opens the lab.
#include "app/features/simulators/sims/plant_transport/model/pt_leaf_path.h"
#include "app/features/simulators/sims/plant_transport/model/pt_potometer.h"

#include <QString>

#include <optional>
#include <set>
#include <vector>

namespace zirvel::plant {

enum class PtMode { potometer, leaf, path };
// In the order the lab offers them.
enum class PtTask { wind, factors, leaves, stoma, dye };
inline constexpr int kPtTaskCount = 5;

struct PtStart {
    PtMode mode = PtMode::potometer;
    PtLeafLab leafLab = PtLeafLab::cobalt;
    PtPathLab pathLab = PtPathLab::dye;
    std::optional<PtTask> task;
};

struct PtCheck {
    bool done = false;
    QString progress;  // shown under an unsolved task
    QString note;      // what the result means, shown once solved
};

// Everything the checks read.
struct PtTaskState {
    std::vector<PtCut> cuts;
    std::optional<bool> leafAnswerLower;  // true: the lower surface; none before an answer
    int hoursWeighed = 0;
    std::vector<PtStalk> stalks;
    std::set<PtStomaState> stomaSeen;
    const PtTable* table = nullptr;
};

QString ptTaskTitle(PtTask task);
PtMode ptTaskMode(PtTask task);
PtCheck ptCheckTask(PtTask task, const PtTaskState& state);
// The first word the slug holds (case aside) picks the mode, labs and task.
PtStart ptStartForSlug(const QString& slug);

}  // namespace zirvel::plant
