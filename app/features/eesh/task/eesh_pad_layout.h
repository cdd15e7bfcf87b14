#pragma once
// The rules of the open-answer pad that do not need a scene: how slot groups pack into rows, how
// many digit columns fit, how tall the keys are, where the pad goes beside a task, and which
// separators stand between the digits of a group (read from the task text's answer boxes).
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace zirvel {

struct EeshTask;

namespace eesh_pad {

inline constexpr double kGap = 6;
inline constexpr double kDigitsGap = 12;  // between the slots and the digit keys
inline constexpr double kRowNeed = 40;    // the key height the fitting rules count with

// Rows of four cells; a group takes its key count clamped to 1..4 cells and starts a new row
// when it does not fit in the rest of the current one.
int slotRowsFor(const std::vector<QStringList>& groups);
// slotRowsFor(groups) with groups, else the slots four to a row.
int slotRowsOf(const QStringList& slots, const std::optional<std::vector<QStringList>>& groups);
// 4 or 5 digit columns for the pad's width and height (a negative height is unbounded).
int digitColsFor(int slotRows, double width, double height);
// Rows of digit keys: none in review, else 10 keys in `cols` columns.
int digitRowsFor(int cols, bool review);
// The height every key of the pad shares (a negative height is unbounded).
double keyHeight(int slotRows, int digitRows, double height);
// The width of a single slot key, of a group tile of n cells and of a digit key.
double slotWidth(double width);
double groupWidth(double width, int cells);
double digitWidth(double width, int cols);

struct Fit {
    bool tall = false;  // beside both the task and the bottom bar
    double width = 0;
    bool operator==(const Fit&) const = default;
};
Fit fit(const std::optional<std::vector<QStringList>>& groups, const QStringList& slots,
        double heightAboveBar, double fullHeight, double width);

}  // namespace eesh_pad

// The groups a pad shows as tiles; none for chemistry tasks (always flat) and tasks without groups.
std::optional<std::vector<QStringList>> eeshPadGroups(const EeshTask& task);
// For each group of two or more keys, its first key mapped to the answer box that spells it.
QHash<QString, QString> eeshSlotNotation(const EeshTask& task);
// The separators between a group's keys as its answer box writes them (one fewer than the keys);
// empty ones when the box does not hold every key in order.
QStringList eeshNotationSeparators(const std::optional<QString>& token, const QStringList& keys);
// The contents of every "[[…]]" answer box in a text, in order.
QStringList eeshAnswerBoxes(const QString& text);

}  // namespace zirvel
