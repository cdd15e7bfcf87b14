#pragma once
// The task strip of the labs that run the guided task cycle (bio_task_cycle.h), built on the
// shared bar's task column: while the current task is unmet, or after the fifth, the cream
// column of the bar (badge, task, hint, skip or restart); once met, a green strip with the
// success words. Either way a tap opens the task's reading page. The next button stands beside
// the strip once the task is met. Keys: "<prefix>-task-open", "-task-success", "-task-next",
// and the bar column's own.
#include "app/features/simulators/sims/bio_common/model/bio_task_cycle.h"
#include "app/features/simulators/sims/bio_common/view/bio_lab_screen.h"
#include "app/features/simulators/sims/bio_common/view/bio_task_bar.h"

#include <QStringList>
#include <functional>

class QGraphicsWidget;

namespace zirvel {

// What the bar column and its page show for the cycle right now; its actions act on the cycle.
BioTaskState bioTaskStateOf(BioTaskCycle& cycle);

// The reading page of the cycle as it stands.
SimReadableContent bioTaskCycleReadable(BioTaskCycle& cycle);

// The strip (none while the tasks are closed: the lab shows its own hint strip then). The cycle
// outlives the strip.
QGraphicsWidget* bioTaskStrip(BioTaskCycle& cycle, const BioTaskLook& look, bool compact);

// The next button once the current task is met ("Дараагийн даалгавар ›", "Дуусгах" on the
// fifth); none otherwise.
QGraphicsWidget* bioTaskNextButton(BioTaskCycle& cycle, double fontSize = 11);

// The strip's height in a stage column of that height.
double bioTaskStripHeight(const BioTaskCycle& cycle, double columnHeight);

// The strip's part of a lab's layout key: while the tasks are open, the strip's text and the open
// task's hint, so that the screen is laid out again when either changes.
void bioAddTaskStripKey(QStringList& parts, const BioTaskCycle& cycle);

// A lab screen on the task cycle: a change that keeps the layout key renews every live part in
// place (the pictures, the value texts and the kept parts).
class BioTaskLabScreen : public BioLabScreen {
protected:
    using BioLabScreen::BioLabScreen;
    void refresh() override { renewLive(); }

    // The lab's own message while the tasks are closed: an icon and the hint, renewed in place.
    struct HintRow {
        QString key;                    // of the hint's text ("<prefix>-hint")
        std::function<QString()> text;  // what it says now
        // Whether it tells of a result the lab was after: a green ticked circle, else the blue
        // info sign (renewed in place; none: always the info sign).
        std::function<bool()> good;
        double size = 11.5;
        double least = 8.5;
        // A tap on the row opens this page (none: the row is no reading tap).
        std::function<SimReadableContent()> page;
        QString pageKey;
    };
    // The bottom bar of a lab on the task cycle: the task strip while the tasks are open (its
    // texts at the compact size in the compact layout), else the hint row; once a task is met the
    // next button (its text at `nextSize`) stands beside it, `nextShare` of the bar wide and at
    // most `nextMost`.
    QGraphicsWidget* taskBottomBar(BioTaskCycle& tasks, const HintRow& hint, double nextSize, double nextShare,
                                   double nextMost);
};

}  // namespace zirvel
