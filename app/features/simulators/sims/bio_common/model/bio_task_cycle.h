#pragma once
// The guided five-task cycle of the nerve, hormone, lungs, kidney, skeleton, infection and
// membrane transport labs (hormones, nerve reflex, neuron, senses, reaction time, lungs, kidney,
// skeleton and muscle, infection outbreak, membrane transport, microbe culture, plant growth, pollination, plant transport, population,
// selection), on TaskSeries: a learner's change
// and the task check run in one redraw, a met task rings once and stays met while the learner
// stays on it, the strip reopens at the first unmet of the first four tasks (else the fifth),
// skipping leaves a task unmet, restart
// clears the marks. A notice can be shown for 3200 ms (2800 ms in the plant growth lab). Each lab gives its hooks (set-up, check,
// texts, the task a lesson slug opens) and its row of the look table.
#include "app/features/simulators/sims/bio_common/model/task_series.h"
#include "platform/time/clock.h"
#include "platform/ui/motion/guarded_task.h"

#include <QString>
#include <functional>
#include <optional>
#include <set>

namespace zirvel {

// The result of a task check: met, and what to do next while not (empty for no hint).
struct BioTaskCheck {
    bool ok = false;
    QString hint;
};

inline const BioTaskCheck kBioTaskMet{true, {}};
inline const BioTaskCheck kBioTaskNotYet{false, {}};

// The labs that run the cycle.
enum class BioTaskLab {
    hormones,
    nerveReflex,
    neuron,
    senses,
    reactionTime,
    lungs,
    kidney,
    skeletonMuscle,
    infection,
    membraneTransport,
    microbeCulture,
    plantGrowth,
    pollination,
    plantTransport,
    population,
    selection
};

// Where each lab places the cycle's parts and how they look.
struct BioTaskCycleLook {
    const char* prefix;          // key prefix: "<prefix>-task", "<prefix>-task-next", ...
    bool hasToggle;              // false: the tasks are always open
    bool hasNotice;              // the lab shows timed notices
    double stripShare;           // the strip's height as a share of the column height
    double stripMin, stripMax;   // and its clamp
    bool nextInsideStrip;        // the next button sits inside the strip (else beside it)
    double nextWidth;            // beside the strip: its width
    bool tickMark;               // after the fifth the badge shows "✓" (else the check icon)
    bool hintOpensPage;          // with the tasks closed the hint strip is a reading tap
    bool ringsAgain;             // a task met again after the strip reopened rings again
    int noticeMs = 3200;         // how long a notice stays
};

const BioTaskCycleLook& bioTaskCycleLook(BioTaskLab lab);

// What a lab plugs into the cycle. Tasks are positions 0 to 4 of the lab's fixed order.
struct BioTaskHooks {
    std::function<void(int task)> setUp;        // entering a task (none: nothing to set up)
    std::function<BioTaskCheck(int task)> check;
    std::function<QString(int task)> text;      // what to do, translated
    std::function<QString(int task)> success;   // what the learner has just shown, translated
    // Only on "next", after setUp, when it lands on a task (a lab that starts the task afresh).
    std::function<void(int task)> enterNext;
    // On restart, before the first task is set up (a lab that forgets what was shown).
    std::function<void()> restarted;
};

// The readable task page as the cycle sees it (the view makes the reading dialog of it).
struct BioTaskPage {
    QString title;                 // empty with the tasks closed
    QStringList paragraphs;
    QString feedback;              // the hint while unmet
    QString actionLabel;           // empty: no action
};

class BioTaskCycle {
public:
    static constexpr int kCount = 5;
    static constexpr int kNoticeMs = 3200;

    BioTaskCycle(BioTaskLab lab, BioTaskHooks hooks);

    const BioTaskCycleLook& look() const { return bioTaskCycleLook(m_lab); }
    bool alwaysOpen() const { return !look().hasToggle; }

    // Opens the cycle at the task a lesson chose (the lab's slug function gave it), set up;
    // none keeps the tasks closed (the reaction-time lab opens at the first task).
    void start(std::optional<int> task);

    // ---- State ----
    bool tasksOn() const { return alwaysOpen() || m_tasks.isOpen(); }
    int taskIndex() const { return m_tasks.index(); }
    bool taskDone() const { return m_taskDone; }
    bool allDone() const { return m_allDone; }
    bool isDone(int task) const { return m_tasks.isSolved(task); }
    // The current task: none while closed or after the fifth.
    std::optional<int> current() const;
    // The check of the current task right now (the hint line is built from it).
    std::optional<BioTaskCheck> check() const;
    // "Даалгаврууд" (Tasks) closed, else "Даалгавар {0}/{1}" (5/5 after the fifth).
    QString toggleText() const;
    // "Дараагийн даалгавар ›", or "Дуусгах" on the fifth (the reaction-time lab: "Дараагийн ›").
    QString nextText() const;
    // The strip's words for the current state: the task or the closing words, the hint, and the
    // success text once met.
    QString stripText() const;
    QString successText() const;
    BioTaskPage page() const;
    // The page's action: next (or skip), or restart after the fifth.
    void pageAction();

    // ---- Changes ----
    // Runs a learner's change and the task check in one redraw.
    void changed(const std::function<void()>& mutation);
    // After a frame: checks when this frame evaluates, then redraws.
    void ticked(bool evaluates = true);
    // Checks the current task once; a met one rings (the first time in a series) and stays met.
    void evalTask();
    void toggleTasks();
    void nextTask();
    void restartTasks();
    // The learner removed what met the current task (a cleared table): it is unmet until the next
    // check holds again.
    void forgetMet() { m_taskDone = false; }

    // ---- Notice ----
    void showNotice(const QString& text, bool good = false);
    const QString& notice() const { return m_notice; }
    bool noticeGood() const { return m_noticeGood; }
    // The badge colours: green when good, orange-red otherwise.
    static constexpr unsigned kGoodColour = 0xFF1A936F;
    static constexpr unsigned kWarnColour = 0xFFE05A24;

    // A redraw of the screen (after every change, tick and notice end).
    std::function<void()> redraw;
    // The chime (by default the lab's ding; tests may count it).
    void setDing(std::function<void()> ding) { m_tasks.ding = std::move(ding); }

private:
    void setUp();
    void draw();

    BioTaskLab m_lab;
    BioTaskHooks m_hooks;
    TaskSeries m_tasks{kCount};
    bool m_taskDone = false;
    bool m_allDone = false;
    QString m_notice;
    bool m_noticeGood = true;
    platform::time::Timer m_noticeTimer;
    platform::ui::AliveToken m_alive;
};

}  // namespace zirvel
