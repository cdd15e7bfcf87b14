#pragma once
// The task strip of the labs that run the guided task cycle (bio_task_cycle.h), built on the
// shared bar's task column: while the current task is unmet, or after the fifth, the cream
// column of the bar (badge, task, hint, skip or restart); once met, a green strip with the
// success words. Either way a tap opens the task's reading page. The next button stands beside
// the strip once the task is met. Keys: "<prefix>-task-open", "-task-success", "-task-next",
// and the bar column's own.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/bio_common/model/bio_lab_loop.h"
#include "app/features/simulators/sims/bio_common/model/bio_task_cycle.h"
#include "app/features/simulators/sims/bio_common/view/bio_lab_screen.h"
#include "app/features/simulators/sims/bio_common/view/bio_task_bar.h"

#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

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

// What a lab lays over the bottom of its stage for the cycle: once the current task is met, the
// green badge with its success words (up to six lines: a long one on a small stage is read whole)
// over the next button; once every task is done, the one-line green "all done" badge (it lets
// taps through); none otherwise. Keys: "<prefix>-task-success", "-task-next", "-all-done".
QGraphicsWidget* bioStageTaskBadge(BioTaskCycle& cycle, double textSize, double nextFontSize);

// Where that badge stands on a stage of `stage` size: centred at the bottom, `side` clear of
// either edge and `bottom` clear of the foot, as wide as its words (no wider than the stage
// leaves it).
QRectF bioStageTaskBadgePlace(QGraphicsWidget* badge, QSizeF stage, double side, double bottom);

// The strip's height in a stage column of that height.
double bioTaskStripHeight(const BioTaskCycle& cycle, double columnHeight);

// The strip's part of a lab's layout key: while the tasks are open, the strip's text and the open
// task's hint, so that the screen is laid out again when either changes.
void bioAddTaskStripKey(QStringList& parts, const BioTaskCycle& cycle);

// The bottom bar of a lab on the task cycle: the task strip while the tasks are open (its texts
// at `compactTextSize` in the compact layout), else the lab's own message row in the bar's
// message box; beside it the next button once the task is met, else the lab's own button, if it
// has one (without either the message takes the whole bar).
struct BioTaskBarParts {
    double compactTextSize = 12.5;
    std::function<QGraphicsWidget*()> ownMessage;
    double nextFontSize = 11;
    std::function<QGraphicsWidget*()> ownButton;
    std::function<double(double barWidth)> buttonWidth;
    // The lab shows the met task's success and its next button over its stage: the bar keeps the
    // task column (the task's words, no skip) beside the lab's own button.
    bool metOnStage = false;
    // The strip's look outside the compact layout (the shared one when not given); the compact
    // strip takes its task lines.
    std::optional<BioTaskLook> look;
    // With the tasks closed, the bar asks for the lines its own message needs, so that a foot
    // that grows (StageBody::ownGrowsTo) gives a long hint its lines.
    bool messageGrows = false;
};
QGraphicsWidget* bioTaskBottomBar(BioTaskCycle& cycle, bool compact, const BioTaskBarParts& parts);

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
        // Whether it warns of something the learner should mend: an orange exclamation mark,
        // before `good` is asked (renewed in place; none: never).
        std::function<bool()> warn;
        // Whether it tells of a try that failed (a step refused, a poor result): a red crossed
        // circle, asked after `good` (renewed in place; none: never).
        std::function<bool()> bad;
        double size = 11.5;
        double least = 8.5;
        // The most lines it takes (a short bar holds two; the page shows the rest).
        int lines = 3;
        // A tap on the row opens this page (none: the row is no reading tap).
        std::function<SimReadableContent()> page;
        QString pageKey;
    };
    // The hint row built from `hint`, the lab's own message for bioTaskBottomBar while the tasks
    // are closed.
    QGraphicsWidget* taskHintRow(const HintRow& hint);

    // The body of a task-cycle lab: the stage over its bottom bar in a column, beside the card of
    // the lab's controls, which scroll on a compact screen rather than squeeze their captions.
    struct StageBody {
        QString prefix;                // of the keys: "<prefix>-stage-column", "-controls", "-controls-scroll"
        QGraphicsWidget* stage = nullptr;
        QGraphicsWidget* bar = nullptr;
        QGraphicsWidget* controls = nullptr;
        double barShare = 0.14;        // of the column's height
        double leastBar = 44;          // with the tasks closed or outside the compact layout
        double columnShare = 64;       // of the body's width, against the card's
        double cardShare = 30;
        double compactColumnShare = 62;
        double compactCardShare = 32;
        // With the tasks closed, the share of the column the bar may grow to for the lab's own
        // message (0: it keeps its height).
        double ownGrowsTo = 0;
    };
    // While the tasks are open the bar may grow to 0.4 of the column; on a compact screen it is at
    // least as tall as a task's two lines and its hint.
    QGraphicsWidget* taskStageBody(const StageBody& parts, bool tasksOn);
};

// A task-cycle lab screen with its controller, made from the record's start slug, the lab's sounds
// and whether it ticks. Every change the controller announces (`onRebuild`) goes through
// changed(); the live parts, which read the controller, go before it. The screen's own
// constructor ends with startFrame().
template <class Controller> class BioTaskLabScreenOf : public BioTaskLabScreen {
public:
    Controller& controller() { return *m_controller; }

protected:
    template <class... FrameArgs>
    BioTaskLabScreenOf(Simulator record, BioSoundSink sounds, bool ticking, FrameArgs&&... frame)
        : BioTaskLabScreen(std::forward<FrameArgs>(frame)...)
        , m_record(std::move(record))
        , m_controller(std::make_unique<Controller>(m_record.slug, std::move(sounds), ticking))
    {
        m_controller->onRebuild = [this] { changed(); };
    }
    ~BioTaskLabScreenOf() override
    {
        m_controller->onRebuild = nullptr;
        clearLive();
    }

    Simulator m_record;
    std::unique_ptr<Controller> m_controller;
};

}  // namespace zirvel
