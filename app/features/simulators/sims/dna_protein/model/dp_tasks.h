#pragma once
// The five tasks of the DNA-to-protein screen, their checks and texts, and the start a lesson
// record's slug chooses.
#include "app/features/simulators/sims/dna_protein/model/dp_mutation.h"
#include "app/features/simulators/sims/dna_protein/model/dp_replication.h"
#include "app/features/simulators/sims/dna_protein/model/dp_ribosome.h"
#include "app/features/simulators/sims/dna_protein/model/dp_transcription.h"

namespace zirvel {

enum class DpMode { replication, transcription, translation, mutation };
enum class DpRepView { fork, meselson };

enum class DpTask { replicate, geneToProtein, silent, sickle, frameshift };
inline constexpr std::array<DpTask, 5> kDpTasks = {DpTask::replicate, DpTask::geneToProtein,
                                                   DpTask::silent, DpTask::sickle,
                                                   DpTask::frameshift};

struct DpStart {
    DpMode mode = DpMode::replication;
    DpRepView repView = DpRepView::fork;
    std::optional<DpTask> task;
    bool operator==(const DpStart&) const = default;
};
// The first ending of the slug that matches decides; anything else is the plain fork.
DpStart dpStartForSlug(const QString& slug);

// What a check reads; the screen refills one record before every check.
struct DpTaskState {
    const DpReplication* rep = nullptr;
    const DpTranscription* tr = nullptr;
    const DpRibosomeRun* run = nullptr;
    bool ownMrna = false;
    // Only while a prediction exists.
    const DpMutationResult* result = nullptr;
    std::optional<DpEffect> prediction;
    std::optional<int> why;
};

struct DpCheck {
    bool done = false;
    QString hint;  // translated
};

DpCheck dpCheckTask(DpTask task, const DpTaskState& state);
// Translated.
QString dpTaskText(DpTask task);
QString dpTaskSuccess(DpTask task);
QString dpAllTasksDoneText();

}  // namespace zirvel
