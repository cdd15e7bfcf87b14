#pragma once
// Where the screen starts for a lesson, and the five tasks that lead the learner through the
// dig, the limb bones, the organ pairs and the DNA tree: their modes, texts and checks.
#include "app/features/simulators/sims/evolution_evidence/model/ee_dig.h"
#include "app/features/simulators/sims/evolution_evidence/model/ee_dna.h"
#include "app/features/simulators/sims/evolution_evidence/model/ee_limbs.h"
#include "app/features/simulators/sims/evolution_evidence/model/ee_sort.h"

#include <QString>

namespace zirvel {

enum class EeMode { dig, limbs, dna, time };
inline constexpr int kEeModeCount = 4;
enum class EeLimbScene { homologous, analogous };

struct EeStart {
    EeMode mode = EeMode::dig;
    EeDnaSet set = EeDnaSet::whales;
    EeLimbScene scene = EeLimbScene::homologous;
    bool operator==(const EeStart&) const = default;
};

// The first rule the lower-cased slug matches: "tsag" or "muhul" the timeline, "dnh" the DNA
// lab (dogs when "nohoi" is there too), "analog" the analogous organs, "moch" or "yas" the limb
// bones, anything else the dig.
EeStart eeStartForSlug(const QString& slug);

enum class EeTask { order, transitional, batBones, homAna, dnaTree };
inline constexpr int kEeTaskCount = 5;

EeMode eeTaskMode(EeTask task);
QString eeTaskText(EeTask task);
QString eeTaskSuccess(EeTask task);

struct EeCheck {
    bool done = false;
    QString hint;  // empty when done
};

EeCheck eeCheckTask(EeTask task, const EeDig& dig, const EeDnaLab& dna, const EeLimbLab& limbs,
                    const EeSortLab& sort);

}  // namespace zirvel
