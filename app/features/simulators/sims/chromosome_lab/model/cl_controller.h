#pragma once
// What the chromosome lab screen holds while it is open: the mode, the number of pairs, the
// meiosis settings, each mode's stage, the drag state of mitosis, the tasks and the morph between
// stages. Every control goes through one change path: the change runs, the gamete combinations
// reached are recorded, the current task is checked and `changed()` is emitted once. The morph
// clock emits `morphed()` on each of its frames; the view repaints the stage then.
#include "app/features/simulators/sims/bio_common/model/task_series.h"
#include "app/features/simulators/sims/chromosome_lab/model/cl_lab.h"
#include "app/features/simulators/sims/chromosome_lab/model/cl_layout.h"
#include "app/features/simulators/sims/common/model/lab_sound.h"

#include <QHash>
#include <QObject>
#include <QPointF>
#include <QSet>
#include <QSizeF>
#include <functional>
#include <memory>
#include <optional>

namespace platform::time {
class AnimationController;
}

namespace zirvel {

inline constexpr int kClMorphMs = 420;
// Distances in the stage's own units.
inline constexpr double kClPanHit = 18;
inline constexpr double kClTapHit = 16;
inline constexpr double kClPullToPole = 16;
inline constexpr double kClPullAny = 26;

class ClController : public QObject {
    Q_OBJECT
public:
    using SoundSink = std::function<void(LabSound)>;
    // Without a sink the sounds go to LabSfx.
    explicit ClController(SoundSink sounds = {}, QObject* parent = nullptr);
    ~ClController() override;

    // The lesson's start (task mode stays off).
    void applyStart(const ClStart& start);

    // ---- State ----
    ClMode mode() const { return m_mode; }
    int pairs() const { return m_pairs; }
    const ClConfig& meiosisConfig() const { return m_mei; }
    int mitosisStage() const { return m_mitStage; }
    int meiosisStage() const { return m_meiStage; }
    int compareStage() const { return m_cmpStage; }
    bool alleles() const { return m_alleles; }
    bool compareCrossover() const { return m_cmpCross; }
    const QSet<QString>& combos() const { return m_combos; }
    const QSet<QString>& aligned() const { return m_aligned; }
    bool userAligned() const { return m_userAligned; }
    bool userPulled() const { return m_userPulled; }
    const std::optional<QString>& dragId() const { return m_dragId; }

    ClRun mitosisRun() const;
    ClRun meiosisRun() const { return clRun(m_mei); }
    ClRun compareMeiosisRun() const { return clCompareMeiosis(m_pairs, m_cmpCross); }
    // The run of the mode (the mitosis run in the compare mode) and its stage index.
    ClRun run() const;
    int stage() const;
    // The index the step buttons move and its last value.
    int stepIndex() const;
    int lastStep() const;
    bool canPrev() const { return stepIndex() > 0; }
    bool canNext() const { return stepIndex() < lastStep(); }
    // The meiosis settings take taps only up to metaphase I.
    bool meiosisOpen() const { return m_meiStage < kClMeiosisLockedFrom; }

    // ---- Texts (translated) ----
    QString caption() const;
    QString cellsHeading() const;
    QString interactionHint() const { return clInteractionHint(m_mode, stage()); }
    // "Олсон хослол: {0} / {1}".
    QString combosLine() const;
    QString taskPillText() const;

    // ---- Scenes ----
    // The stage as it stands, with the learner's drags.
    std::shared_ptr<const ClScene> mainScene(QSizeF size) const;
    // What the stage shows now: the target scene, or a blend from the previous one while the
    // morph runs.
    std::shared_ptr<const ClScene> shownScene(QSizeF size) const;
    // The same for one half of the compare mode (0 mitosis, 1 meiosis).
    std::shared_ptr<const ClScene> compareScene(int half, QSizeF size) const;
    // The eased morph value at this moment, 1 at rest; the clock's frames emit morphed().
    double morphT() const;
    bool morphing() const;
    platform::time::AnimationController& morphClock() { return *m_anim; }

    // ---- Tasks ----
    bool tasksOn() const { return m_tasks.isOpen(); }
    int taskIndex() const { return m_tasks.index(); }
    bool taskSolved() const { return m_taskSolved; }
    bool tasksDone() const { return m_tasksDone; }
    bool isTaskSolved(int task) const { return m_tasks.isSolved(task); }
    std::optional<ClTask> currentTask() const;
    // A fresh check of the current task on the present state.
    ClCheck currentCheck() const;
    // What the check said when the current task was solved; empty while it is not. The compare
    // mode checks no task, so it shows this rather than a fresh check that cannot pass there.
    const QString& solvedText() const { return m_solvedText; }

    // ---- Controls (each one change) ----
    void setMode(ClMode mode);
    void reset();
    void next();
    void prev();
    void setN(int pairs);
    void toggleCross(int pair);
    void flip(int pair);
    void setNd(ClNondisjunction kind);
    void setCrossAt(int pair, double fraction);
    void toggleCompareCross();
    void toggleTasks();
    void nextTask();
    void restartTasks();

    // ---- Stage gestures, in the stage's units ----
    void panStart(QPointF at, QSizeF size);
    void panUpdate(QPointF delta);
    void panEnd(QSizeF size);
    void tap(QPointF at, QSizeF size);

Q_SIGNALS:
    void changed();
    void morphed();

private:
    void change(const std::function<void()>& step);
    void recordCombos();
    void evalTask();
    void goToTask();
    void resetDrag();
    void stopMorph();
    void setStage(int index);
    void animateFromMain();
    void startMorph();
    double morphRaw() const;
    void play(LabSound sound);
    ClTaskState taskState() const;

    SoundSink m_sounds;
    std::unique_ptr<platform::time::AnimationController> m_anim;

    ClMode m_mode = ClMode::mitosis;
    int m_pairs = 2;
    ClConfig m_mei;
    int m_mitStage = 0;
    int m_meiStage = 0;
    int m_cmpStage = 0;
    bool m_alleles = false;
    bool m_cmpCross = true;
    QSet<QString> m_combos;
    QSet<QString> m_aligned;
    QHash<QString, QPointF> m_dragOffsets;
    std::optional<QString> m_dragId;
    double m_pullDx = 0;
    int m_pullSign = 0;
    bool m_userAligned = false;
    bool m_userPulled = false;

    struct MainFrom {
        ClRun run;
        int stage;
    };
    struct CompareFrom {
        int mitStage;
        ClRun mei;
        int meiStage;
        int pairs;
    };
    std::optional<MainFrom> m_morphFrom;
    std::optional<CompareFrom> m_cmpMorphFrom;
    std::optional<std::int64_t> m_morphStartUs;

    TaskSeries m_tasks{kClTaskCount};
    bool m_taskSolved = false;
    QString m_solvedText;
    bool m_tasksDone = false;
};

}  // namespace zirvel
