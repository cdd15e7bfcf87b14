#pragma once
// The nerve reflex lab's words: part names, results, the race verdicts, the synapse messages and
// the tasks, each translated when asked for. Joined sentences translate their words first.
#include "app/features/simulators/sims/nerve_reflex/model/nr_model.h"

#include <QString>

namespace zirvel::nerve_reflex {

// ---- Arc ----
QString nrPartName(NrStimulus stim, NrPart part);
QString nrStimulusName(NrStimulus stim);
// The short label of a cut choice.
QString nrCutChip(NrStimulus stim, NrPart part);
QString nrFirstName(NrStimulus stim, NrFirst first);
QString nrLossName(NrLoss loss);
// The notice of a failed chain check (`ok` has none).
QString nrChainText(NrChainCheck check);
QString nrRepeatedPartText(NrPart part);
QString nrResultText(NrStimulus stim, std::optional<NrPart> cut);
QString nrFeelingText(NrStimulus stim, bool felt);
QString nrMovementText(NrStimulus stim, bool moved);
// The verdict at the end of a run: a cut with a loss guess, or no cut with a first guess (not for
// the eye, whose feeling always comes after the movement). None without a verdict.
struct NrVerdict {
    QString text;
    bool good = false;
};
std::optional<NrVerdict> nrRunVerdict(NrStimulus stim, std::optional<NrPart> cut,
                                      std::optional<NrLoss> lossGuess, std::optional<NrFirst> firstGuess);

// ---- Race ----
QString nrAxonName(const NrAxon& axon);
QString nrRaceText(const NrRace& race);
// Seconds as the race prints them: 1 decimal from 1 s, 2 from 0.1 s, 3 below.
QString nrSec(double seconds);
// A lane's arrival chip: the seconds its impulse takes along the metre.
QString nrArrivalChip(const NrAxon& axon);
// The chip of a running race: how many times slower than life it is shown.
QString nrSlowDownText(const NrRace& race);

// ---- Synapse ----
QString nrSynStepName(NrSynStep step);
QString nrSynStepText(NrSynStep step);
QString nrSubstanceName(NrSubstance substance);
QString nrSubstanceNote(NrSubstance substance);
QString nrBlockedText(NrSubstance substance);
QString nrAlreadyText();
QString nrStoppedText();
QString nrTooEarlyText(NrSynStep step, std::optional<NrSynStep> blockedAt, bool released);
// The send-back explanation as written, for the caller to translate.
QString nrSendBackSource();
QString nrPassedText();
QString nrCurareOverText();
QString nrSynIdleText();

// ---- Tasks ----
QString nrTaskText(NrTask task);
QString nrTaskSuccess(NrTask task);
// The task's hints in the order they are tried.
QString nrTaskHint(NrTask task, int which);

}  // namespace zirvel::nerve_reflex
