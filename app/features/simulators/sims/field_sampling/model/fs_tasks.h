#pragma once
// The five field-sampling tasks: few quadrats against many, quadrats chosen by eye, the peak of
// a kite diagram, a valid Lincoln-index estimate and too short a mixing time. The checks only
// read the models and the learner's two answers.
#include "app/features/simulators/sims/field_sampling/model/fs_quadrat.h"
#include "app/features/simulators/sims/field_sampling/model/fs_recapture.h"
#include "app/features/simulators/sims/field_sampling/model/fs_transect.h"

#include <QString>
#include <optional>

namespace zirvel::fieldsampling {

enum class FsTask { fewMany, chosen, transectPeak, estimate, mixing };
enum class FsMode { quadrat, transect, recapture };

// The two estimates the few-against-many task compares, kept when the task is solved: the
// learner may start a new series afterwards, which takes the history entries away.
struct FsFewMany {
    int population3 = 0;
    double error3 = 0;
    int population10 = 0;
    double error10 = 0;
};

struct FsCheck {
    bool ok = false;
    std::optional<QString> hint;
    // Set when the few-against-many check passes.
    std::optional<FsFewMany> fewMany;
};

FsMode fsTaskMode(FsTask task);
QString fsTaskText(FsTask task);
// `answer` is the mixing answer (0 too low, 1 about equal, 2 too high), `kitePick` the reading
// tapped on the kite diagram.
FsCheck fsCheckTask(FsTask task, std::optional<int> answer, const FsRecaptureSim& mr,
                    std::optional<int> kitePick, const FsQuadratSim& quad,
                    const FsTransectSim& transect);
// The text shown once the task is solved. The few-against-many text is built from the kept
// estimates when given, else from the current series (empty when that has lost them).
QString fsTaskSuccess(FsTask task, const FsRecaptureSim& mr, const FsQuadratSim& quad,
                      const std::optional<FsFewMany>& solved = std::nullopt);

// The right mixing answer for an estimate's error in per cent: 0 below −10, 2 above +10, else 1.
int fsMixingAnswer(double errorPct);

}  // namespace zirvel::fieldsampling
