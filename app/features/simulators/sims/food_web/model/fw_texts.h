#pragma once
// What the food-web screen says about the model: number formats, the lines about one species,
// the hints of each mode, the pyramid labels, and the five guided tasks with their checks.
#include "app/features/simulators/sims/food_web/model/fw_sim.h"

#include <QString>
#include <optional>
#include <vector>

namespace zirvel::foodweb {

enum class FwMode { web, pyramid, energy, toxin };
enum class FwTask { noWolf, lag, decomposers, pyramid, toxin };
inline constexpr int kFwTaskCount = 5;

// A task check: met (done, no hint), not met although every step was taken (no hint), or a step
// still missing (a hint that says what to do).
struct FwCheck {
    bool done = false;
    std::optional<QString> hint;
};

// ---- Number formats (a decimal comma only in the Mongolian interface) ----
QString fwComma(int digits, double x);
QString fwPercent(double fraction);
QString fwPpm(double x);
QString fwGroup(double x);
QString fwAmount(double x);

// ---- One species ----
QString fwName(const QString& id);       // full name in the current language
QString fwShortName(const QString& id);  // short name in the current language
QString fwCountText(const FwSim& sim, const QString& id);
QString fwEatersText(const FwSim& sim, const QString& id);
QString fwFoodText(const FwSim& sim, const QString& id);
QString fwRoleText(const QString& id);

// ---- The selected species and the web's nodes ----
// The species plotted beside the selected one: the grass for the decomposers, else its main
// eater, else (a consumer) its main prey; none otherwise.
std::optional<QString> fwPartner(const FwSim& sim, const QString& id);
// How far a node's presence bar is filled: 0 to 250 % of the reference amount.
double fwPresenceFraction(double rel);
// The word under an absent node: removed by the learner, or died out; empty while present.
QString fwAbsentWord(const FwSim& sim, const QString& id);
// The chip of the selected species' change since the start.
QString fwChangeChip(const FwSim& sim, const QString& id);

// The note under the toxin list. The eggshell note blames the toxin the kestrel eats in its prey,
// so it shows only while a kestrel is there to eat it: a removed kestrel was the learner's doing.
struct FwToxinNote {
    QString text;
    bool kestrel = false;  // the eggshell note, in ink; else the caption about the dots
};
FwToxinNote fwToxinNote(const FwSim& sim);

// The toxin list by level: the producers, the plant eaters and the one-level secondary consumers
// (lark, wolf) as the mean ppm of their present members, then the most toxic species; "—" where
// nothing is there to measure.
struct FwToxinRow {
    QString heading;
    QString value;
};
std::vector<FwToxinRow> fwToxinRows(const FwSim& sim);

// ---- Hints and labels ----
QString fwWebHint(const FwSim& sim);
QString fwToxinHint(const FwSim& sim);
QString fwEnergyHint(int n, int shown, double efficiency);
QString fwPyramidHint(FwPyramidKind kind);
QString fwPyramidTitle(FwPyramidKind kind);
QString fwPyramidUnit(FwPyramidKind kind);

// ---- Tasks ----
QString fwTaskText(FwTask task);
QString fwTaskSuccess(FwTask task);
FwMode fwTaskMode(FwTask task);
// `answer` is the chosen answer of the pyramid question (1 is right), `kind` the pyramid on show.
FwCheck fwCheckTask(FwTask task, const FwSim& sim, std::optional<int> answer, FwPyramidKind kind);

// ---- Start from the catalogue ----
FwMode fwModeForSlug(const QString& slug);
std::optional<QString> fwFocusForSlug(const QString& slug);

}  // namespace zirvel::foodweb
