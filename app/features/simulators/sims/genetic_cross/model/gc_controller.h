#pragma once
// What the genetic-cross screen holds while it is open: the mode, the cross of the cross mode
// with its brood, the test cross of the test mode, and the five guided tasks. Every control goes
// through one change path: the change runs, the current task is checked and `changed()` is
// emitted once. Nothing is saved; a new brood or test cross replaces the old one.
#include "app/features/simulators/sims/bio_common/model/task_series.h"
#include "app/features/simulators/sims/common/model/lab_sound.h"
#include "app/features/simulators/sims/genetic_cross/model/gc_lab.h"

#include <QObject>
#include <functional>
#include <memory>

namespace zirvel {

class GcController : public QObject {
    Q_OBJECT
public:
    using SoundSink = std::function<void(LabSound)>;
    // Without a sink the sounds go to LabSfx.
    explicit GcController(SoundSink sounds = {}, QObject* parent = nullptr);
    ~GcController() override;

    // Applies the lesson's start (tasks stay hidden); the first brood gets seed 2, the first
    // test cross seed 62.
    void start(const GcStart& start);

    // ---- State ----
    GcMode mode() const { return m_mode; }
    const GcGene& gene() const { return m_gene; }
    const GcGenotype& mom() const { return m_mom; }
    const GcGenotype& dad() const { return m_dad; }
    const GcBrood& brood() const { return *m_brood; }
    const GcTestSubject& subject() const { return m_subject; }
    const GcTestCross& test() const { return *m_test; }
    GcOrganism organism() const { return gcOrganismOf(m_gene); }
    std::uint64_t broodSeed() const { return m_broodSeed; }
    std::uint64_t testSeed() const { return m_testSeed; }

    // The offspring buttons of the mode take taps.
    bool canAdd() const;
    // The clear button of the mode takes taps.
    bool canClear() const;

    // ---- Tasks ----
    bool tasksOn() const { return m_tasks.isOpen(); }
    int taskIndex() const { return m_tasks.index(); }
    bool taskSolved() const { return m_taskSolved; }
    bool tasksDone() const { return m_tasksDone; }
    bool isTaskSolved(int task) const { return m_tasks.isSolved(task); }
    std::optional<GcTask> currentTask() const;
    // A fresh check of the current task; nothing without one.
    std::optional<GcCheck> currentCheck() const;
    // "Даалгаврууд" (Tasks) while hidden, else "Даалгавар n/5" (5/5 once finished). Translated.
    QString taskChipText() const;
    // The success badge over the middle card: the note of a fresh check (empty when it no
    // longer passes), shown only in the task's own mode.
    std::optional<QString> successNote() const;

    // The hint of the bottom bar while no task is shown. Translated.
    QString freeHint() const;

    // ---- Controls (each one change) ----
    void setMode(GcMode mode);
    void pickOrganism(const QString& organismId);
    void pickGene(const QString& geneId);
    void setMom(const GcGenotype& genotype);
    void setDad(const GcGenotype& genotype);
    // The offspring buttons of the mode: +1 pops, +10 and +100 are silent.
    void add(int n);
    // The clear button of the mode: a new empty brood, or the test cross's offspring dropped.
    void clear();
    void pickSubject(const QString& subjectId);
    void setPartner(bool recessivePartner);
    void judge(bool guessHet);
    void newTest();
    void toggleTasks();
    void nextTask();
    void restartTasks();

Q_SIGNALS:
    void changed();

private:
    void change(const std::function<void()>& step);
    void apply(const GcStart& start, std::optional<bool> hiddenHet);
    void newBrood();
    void makeTest(std::optional<bool> hiddenHet);
    std::optional<bool> forcedHidden() const;
    void evalTask();
    void goToTask();
    void play(LabSound sound);

    SoundSink m_sounds;
    GcMode m_mode = GcMode::cross;
    GcGene m_gene;
    GcGenotype m_mom;
    GcGenotype m_dad;
    std::unique_ptr<GcBrood> m_brood;
    std::uint64_t m_broodSeed = 1;
    GcTestSubject m_subject;
    std::unique_ptr<GcTestCross> m_test;
    std::uint64_t m_testSeed = 1;
    TaskSeries m_tasks{kGcTaskCount};
    bool m_taskSolved = false;
    bool m_tasksDone = false;
};

}  // namespace zirvel
