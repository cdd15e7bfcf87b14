#pragma once
// The task part of a biology simulator's bottom bar and the task's reading page, as every lab
// with a task series shows them: the "n/N" badge (a tick once all are done), the task and its
// hint, the reading icon, and the way on (skip while unsolved, restart once all are done). The
// screen tells what its controller knows; the keys are "<prefix>-task-text", "-hint", "-skip",
// "-restart" and "-open".
#include "app/features/simulators/sims/common/view/sim_readable.h"

#include <QString>
#include <functional>

class QGraphicsWidget;

namespace zirvel {

// Where the learner stands in the series.
struct BioTaskState {
    int index = 0;  // the current task, from 0
    int count = 0;
    bool done = false;    // every task is done
    bool solved = false;  // the current task is solved
    QString text;         // the current task, as shown
    QString hint;         // the current check's hint, as shown; empty for none
    QString solvedText;   // the page's words once the task is solved; empty: the task's
    std::function<void()> next;     // skip an unsolved task, or go on from a solved one
    std::function<void()> restart;  // start the series again once all are done
};

// The sizes of the bar's task column: the badge's and the restart button's text, the task's text
// and the size it may shrink to, the hint's.
struct BioTaskLook {
    double label = 11;
    double text = 11;
    double textMin = 10;
    double hint = 10;
    double hintMin = 9;
    // Lines the task itself may take before it is cut at a word (its whole text is on the page
    // a tap opens): a column that can grow for a longer language gives it more.
    int taskLines = 2;
    // Lines its hint may take (a progress count in a longer language may need a second).
    int hintLines = 1;
};

// The bar's task column: badge, task over its hint (while unsolved; each in the look's lines), reading
// icon, and skip or restart; a tap anywhere else opens `bioTaskReadable` of what `state` tells
// at the tap.
QGraphicsWidget* bioTaskColumn(const std::function<BioTaskState()>& state, const BioTaskLook& look,
                               const QString& prefix);

// The task's reading page: "Task n/N", the task, its hint while unsolved, and the way on
// ("Next", "Next task", "Finish"); once all are done, the closing words and "Start again".
SimReadableContent bioTaskReadable(const BioTaskState& state);

// The message box of the bar around `message`: cream while the tasks are shown, else white.
QGraphicsWidget* bioBarMessageBox(QGraphicsWidget* message, bool tasksOn, bool compact);

// The all-done badge that lies over the foot of a stage or card once every task is done (its words
// at `fontSize` on at most `maxLines` lines).
QGraphicsWidget* bioAllTasksDoneBadge(double fontSize = 12.5, int maxLines = 2);

}  // namespace zirvel
