#pragma once
// What the fermentation screen holds while it is open: the four labs (all of them keep running
// whichever one is shown), the selected vessel, speed-up and result view of each lab, the notice
// over the stage and the five-task flow. Every control runs its change through one path, after
// which the current task is checked; a frame in which some lab ran does the same.
#include "app/features/simulators/sims/bio_common/model/task_series.h"
#include "app/features/simulators/sims/common/model/lab_sound.h"
#include "app/features/simulators/sims/fermentation/model/fm_text.h"
#include "app/features/simulators/sims/fermentation/model/fm_views.h"
#include "platform/time/clock.h"

#include <QObject>
#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace platform::time {
class FrameLoop;
}

namespace zirvel::fm {

// Mongolian source text of the mode pill.
const char* fmModeLabel(FmMode mode);
// Time units per real second.
double fmModeSpeed(FmMode mode);

// The time slider of a lab: label (translated), maximum, divisions and snapping step.
struct FmSliderSteps {
    QString label;
    double max = 0;
    int divisions = 0;
    double step = 1;
};
FmSliderSteps fmSliderSteps(FmMode mode);
// The value a drag to `v` puts the lab on: the nearest multiple of the step.
double fmSnapTime(FmMode mode, double v);

inline constexpr int kFmNoticeMs = 2800;

class FmController : public QObject {
    Q_OBJECT
public:
    using SoundSink = std::function<void(LabSound)>;
    // Without a sink the sounds go to LabSfx. The frame loop starts at once.
    explicit FmController(const QString& slug = {}, SoundSink sounds = {},
                          QObject* parent = nullptr);
    ~FmController() override;

    // ---- State ----
    FmMode mode() const { return m_mode; }
    const FmLab& lab() const { return labOf(m_mode); }
    const FmLab& labOf(FmMode mode) const;
    const FmYeastLab& yeast() const { return m_yeast; }
    const FmThermosLab& thermos() const { return m_thermos; }
    const FmYogurtLab& yogurt() const { return m_yogurt; }
    const FmDoughLab& dough() const { return m_dough; }
    int selected() const { return m_selected[size_t(m_mode)]; }
    int selectedIn(FmMode mode) const { return m_selected[size_t(mode)]; }
    bool fast() const { return m_fast[size_t(m_mode)]; }
    bool fastIn(FmMode mode) const { return m_fast[size_t(mode)]; }
    FmView view() const { return m_view[size_t(m_mode)]; }
    FmView viewIn(FmMode mode) const { return m_view[size_t(mode)]; }
    double bubbleClock() const { return m_bubbleClock; }
    const std::optional<QString>& notice() const { return m_notice; }

    // ---- Tasks ----
    bool tasksOn() const { return m_tasks.isOpen(); }
    int taskIndex() const { return m_tasks.index(); }
    bool taskSolved() const { return m_taskSolved; }
    bool tasksDone() const { return m_tasksDone; }
    bool isSolved(int task) const { return m_tasks.isSolved(task); }
    std::optional<FmTask> currentTask() const;
    FmCheck check(FmTask task) const;

    // ---- Texts (translated) ----
    QString vesselWord() const;
    QString timeText() const;
    QString actionLabel() const;
    // The hint of the shown lab and whether it is a conclusion.
    QString freeHint() const;
    bool hasDiscovery() const;
    // The note block of the controls panel.
    QString panelNote() const;
    // "Даалгавар 2/5" while tasks are on, else "Даалгаврууд" (Tasks).
    QString taskPillText() const;
    bool limeEnabled() const { return m_yeast.time > 0; }

    // ---- Result views of the shown lab ----
    FmGraphData graphData() const;
    QString graphTitle() const { return fmGraphTitle(m_mode, m_yeast.repeats); }
    FmCellData cellData(int i) const;

    // ---- Controls ----
    void setMode(FmMode mode);
    void selectVessel(int i);
    void togglePair(int i);
    // Pauses the shown lab and puts it at x rounded to whole units.
    void setTime(double x);
    // A drag of the time slider to v.
    void dragTime(double v) { setTime(fmSnapTime(m_mode, v)); }
    void toggleFast();
    void setView(FmView view);
    // The view chip: picture → graph → table → picture, for the shown lab only.
    void cycleView() { setView(fmNextView(view())); }
    void action();
    void setYeastTemp(int temp);
    void testLime();

    // Vessel settings of the selected vessel; locked once the lab has started.
    void setYeast(FmYeast yeast);
    void setSugar(FmSugar sugar);
    void setAir(FmAir air);
    void setRepeats(int repeats);
    void setGerminating(bool on);
    void setSterile(bool on);
    void setThermos(bool on);
    void setStarter(bool on);
    void setMilkTemp(int temp);
    void setLeaven(bool on);
    void setDoughTemp(int temp);

    void toggleTasks();
    void nextTask();
    void restartTasks();

    // One frame of the loop with its cleaned-up step time in seconds.
    void frame(double dt);

Q_SIGNALS:
    void changed();

private:
    FmLab& mutableLab(FmMode mode);
    void change(const std::function<void()>& apply);
    // Applies a vessel setting while the shown lab is editable, else says it is locked.
    void edit(const std::function<void()>& apply);
    void showNotice(const QString& text);
    void evalTask();
    void sound(LabSound s) { m_sounds(s); }

    SoundSink m_sounds;
    std::unique_ptr<platform::time::FrameLoop> m_loop;
    FmMode m_mode = FmMode::yeast;
    double m_bubbleClock = 0;
    FmYeastLab m_yeast;
    FmThermosLab m_thermos;
    FmYogurtLab m_yogurt;
    FmDoughLab m_dough;
    std::array<int, 4> m_selected{};
    std::array<bool, 4> m_fast{};
    std::array<FmView, 4> m_view{FmView::picture, FmView::picture, FmView::picture,
                                 FmView::picture};
    std::optional<QString> m_notice;
    platform::time::Timer m_noticeTimer;
    TaskSeries m_tasks{kFmTaskCount};
    bool m_taskSolved = false;
    bool m_tasksDone = false;
};

}  // namespace zirvel::fm
