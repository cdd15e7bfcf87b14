#pragma once
// Where the membrane transport screen starts, its five tasks (start worlds, checks and texts),
// the explanation shown with tasks off, and the names of species, proteins and compartments.
#include "app/features/simulators/sims/membrane_transport/model/mt_world.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace zirvel::membrane_transport {

enum class MtTask { diffuse, glucose, pump, energy, root };
inline constexpr int kMtTaskCount = 5;

struct MtCheck {
    bool done = false;
    QString hint;  // empty when solved
};

// What the screen remembers during a task that one look at the world cannot tell.
struct MtTaskState {
    bool energyOff = false;  // the energy was switched off during the task
    bool reached = false;    // the root cell's nitrate reached its goal
    double offTime = 0;      // seconds the shown world has run without energy
};

struct MtStart {
    MtCase startCase = MtCase::gut;
    MtMode mode = MtMode::lab;
    std::optional<MtTask> task;
};

MtStart mtStartForSlug(const QString& slug);
MtWorld mtTaskWorld(MtTask task);
MtCheck mtCheckTask(MtTask task, const MtWorld& world, const MtTaskState& state);
// The root cell holds three times the soil's nitrate (and some), with energy on.
bool mtRootGoalReached(const MtWorld& world);
QString mtTaskText(MtTask task);
QString mtTaskSuccess(MtTask task);

// The explanation of what the shown world does, for the picked species, and whether it shows
// the result the learner was after.
struct MtHint {
    QString text;
    bool good = false;
};
MtHint mtHint(const MtWorld& world, MtSpecies picked);
// The further paragraphs of the explanation's reading page.
QStringList mtHintMore(const MtWorld& world);

QString mtSpeciesName(MtSpecies species);
QString mtKindName(MtKind kind);
// Short names for the count table and longer ones for the stage, one per compartment from the top.
QStringList mtColumnNames(MtMode mode, MtCase which);
QStringList mtCompartmentNames(MtMode mode, MtCase which);

}  // namespace zirvel::membrane_transport
