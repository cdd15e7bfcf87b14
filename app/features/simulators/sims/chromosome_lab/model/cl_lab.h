#pragma once
// What the chromosome lab screen says about a run: stage names and captions, the per-cell
// counters, the comparison of mitosis and meiosis, the lesson start and the five tasks with their
// checks. Every text is translated here; the screen only places them.
#include "app/features/simulators/sims/chromosome_lab/model/cl_division.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <vector>

namespace zirvel {

enum class ClMode { mitosis, meiosis, compare };
enum class ClTask { mitosisKeeps, meiosisHalves, assortment, crossingOver, nondisjunction };
inline constexpr int kClTaskCount = 5;
// The stage list index after which the meiosis settings are locked (anaphase I).
inline constexpr int kClMeiosisLockedFrom = 4;

// Cells with different keys among these.
int clDistinctCells(const std::vector<ClCell>& cells);
// Whether some chromatid of these cells holds material of the other parent.
bool clHasRecombinant(const std::vector<ClCell>& cells);
// Whether every cell of the run's last stage carries the material of its first cell.
bool clDaughtersIdentical(const ClRun& run);

struct ClCount {
    int chromosomes = 0;
    int chromatids = 0;
    double c = 0;
};
std::vector<ClCount> clCounts(const ClSnapshot& snapshot, int pairs);
// "2c", or "≈1,44c" for a value that is not whole (the decimal mark of the language).
QString clFormatC(double x);
// The DNA counter: one value when the cells agree, else each cell's value to one decimal, the
// same text listed once, joined with " / ".
QString clDnaText(const std::vector<ClCount>& counts);
// One value when all agree ("3"), else all in cell order joined with "·" ("3·3·1·1").
QString clCellList(const QStringList& values);

// "2³ = 8": how many gametes independent assortment of n pairs can give.
QString clPow(int n);
int clPowValue(int n);

QString clModeLabel(ClMode mode);
QString clStageName(ClStage stage);
// "Мейоз I", "Мейоз II" or empty.
QString clStagePart(ClStage stage);
QString clStageCaption(const ClRun& run, int index);
// What the stage's gesture is, or empty for a stage without one.
QString clInteractionHint(ClMode mode, int stageIndex);

// The compare mode: its three steps on each run's stage list, and its meiosis run.
inline constexpr int kClCompareMitosis[3] = {0, 3, 6};
inline constexpr int kClCompareMeiosis[3] = {0, 3, 9};
ClRun clCompareMeiosis(int pairs, bool crossover);
// "{0} эс · {0} хромосом" and the verdict of one half at a stage index of its run.
QString clCompareSummary(const ClRun& run, int index);

struct ClCompareRow {
    QString label;
    QString mitosis;
    QString meiosis;
};
std::vector<ClCompareRow> clCompareRows(const ClRun& mitosis, const ClRun& meiosis);

struct ClStart {
    ClMode mode = ClMode::mitosis;
    int pairs = 2;
    int stage = 0;
    ClNondisjunction nondisjunction = ClNondisjunction::none;
    bool alleles = false;
};
ClStart clStartForSlug(const QString& slug);

struct ClTaskStart {
    ClMode mode;
    int pairs;
};
ClTaskStart clTaskStart(ClTask task);
QString clTaskText(ClTask task);

struct ClTaskState {
    ClMode mode = ClMode::mitosis;
    ClRun run;
    int stage = 0;
    QSet<QString> combos;
    bool userAligned = false;
    bool userPulled = false;

    ClStage current() const;
};

struct ClCheck {
    bool done = false;
    QString hint;     // set while not done
    QString success;  // set once done
};
ClCheck clCheckTask(ClTask task, const ClTaskState& state);

}  // namespace zirvel
