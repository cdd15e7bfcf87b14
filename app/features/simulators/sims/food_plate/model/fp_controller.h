#pragma once
// What the food-plate screen holds while it is open: the mode, the learner's own day and the
// meal that taps fill, the what-is-missing case, the capacity notice and the task strip. Every
// control runs one change, then the current task is tested, then `changed()` is announced once.
// Nothing runs on a timer; coverage is recomputed whenever it is asked for.
#include "app/features/simulators/sims/bio_common/model/task_series.h"
#include "app/features/simulators/sims/common/model/lab_sound.h"
#include "app/features/simulators/sims/food_plate/model/fp_model.h"

#include <QObject>
#include <functional>

namespace zirvel {

enum class FpTileState { chosen, elsewhere, free };

// A page of the reading dialog, in the model's words.
struct FpReading {
    QString title;
    std::optional<QString> badge;
    QStringList paragraphs;
    std::optional<QString> hint;
    // The label of the dialog's action, when it has one (`readingAction()` runs it).
    std::optional<QString> action;
};

class FpController : public QObject {
    Q_OBJECT
public:
    using SoundSink = std::function<void(LabSound)>;
    // Without a sink the sounds go to LabSfx.
    explicit FpController(const QString& slug = {}, SoundSink sounds = {},
                          QObject* parent = nullptr);

    // ---- State ----
    FpMode mode() const { return m_mode; }
    FpVocab vocab() const { return m_vocab; }
    const std::array<FpCase, kFpCaseCount>& caseOrder() const { return m_order; }
    const FpMissing& missing() const { return m_miss; }
    const FpDay& day() const { return m_day; }
    FpMeal meal() const { return m_meal; }
    const std::optional<QString>& notice() const { return m_notice; }
    std::optional<FpNutrient> wrongPick() const { return m_wrongPick; }
    bool findFirst() const { return m_findFirst; }

    // The day the meal boxes show: the learner's, or the case's (without the added food).
    const FpDay& shownDay() const;
    // The coverage of what the screen shows.
    FpCoverage coverage() const;
    FpTileState tileState(FpFood food) const;
    // The shelf's title, translated, before upper-casing.
    QString shelfTitle() const;
    // In the what-is-missing mode before the find, rows are picked instead of read.
    bool rowsPick() const { return m_mode == FpMode::missing && !m_miss.found(); }
    // The target row is marked once found.
    bool rowMarked(FpNutrient nutrient) const;

    // ---- Texts ----
    QString modeHint() const;
    bool hintGood() const;
    FpReading barReading(FpNutrient nutrient) const;
    FpReading tableReading() const;

    // ---- Tasks ----
    bool tasksOn() const { return m_tasks.isOpen(); }
    int taskIndex() const { return m_tasks.index(); }
    bool taskSolved() const { return m_taskSolved; }
    bool allDone() const { return m_allDone; }
    bool isTaskMet(int task) const { return m_tasks.isSolved(task); }
    FpTask task() const { return FpTask(taskIndex()); }
    // "Даалгаврууд" (Tasks) while off, else "Даалгавар {0}/{1}".
    QString taskPill() const;
    // The hint of the current task's check; none when it is met.
    std::optional<QString> taskHint() const;
    FpReading taskReading() const;
    // Runs the action of the task reading: next task, or restart when all are done.
    void readingAction();

    // ---- Controls (each one change) ----
    void setMode(FpMode mode);
    void setMeal(FpMeal meal);
    void tapFood(FpFood food);
    void removeFood(FpMeal meal, FpFood food);
    void clearDay();
    void selectCase(FpCase c);
    void pick(FpNutrient nutrient);
    void toggleTasks();
    void nextTask();
    void restartTasks();

Q_SIGNALS:
    void changed();

private:
    void change(const std::function<void()>& step);
    void chooseCase(FpCase c);
    void enterTask();
    void evalTask();
    void play(LabSound sound) { m_sounds(sound); }

    SoundSink m_sounds;
    FpMode m_mode;
    FpVocab m_vocab;
    std::array<FpCase, kFpCaseCount> m_order;
    FpMissing m_miss;
    FpDay m_day;
    FpMeal m_meal = FpMeal::breakfast;
    std::optional<QString> m_notice;
    std::optional<FpNutrient> m_wrongPick;
    bool m_findFirst = false;
    TaskSeries m_tasks{kFpTaskCount};
    bool m_taskSolved = false;
    bool m_allDone = false;
};

}  // namespace zirvel
