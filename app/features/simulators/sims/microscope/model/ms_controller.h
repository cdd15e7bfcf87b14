#pragma once
// What the microscope screen holds while it is open: the instrument, the live pond and its frame
// loop, the five tasks, the ruler, the focus wheels' turns and the warning that clears itself.
// Every control becomes one operation here; each model change goes through one step that checks
// the current task, keeps or restarts the warning's timer and starts or stops the pond.
#include "app/features/simulators/sims/bio_common/model/bio_lab_loop.h"
#include "app/features/simulators/sims/microscope/model/ms_tasks.h"
#include "platform/time/clock.h"
#include "platform/time/frame_step.h"

#include <QObject>
#include <QPointF>
#include <QSizeF>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <set>

namespace zirvel::microscope {

class MsController : public QObject {
    Q_OBJECT
public:
    using SoundSink = BioSoundSink;
    static constexpr std::chrono::milliseconds kWarningLife{2600};
    // Below this body width (in frame units) the screen takes its compact layout.
    static constexpr double kCompactBelow = 592;
    // How often a swimming paramecium is checked against the field centre.
    static constexpr double kPondCheckSeconds = 0.2;
    // Stage travel per wheel pixel and per arrow step (a wheel notch), coarse and fine. A coarse
    // notch moves the stage a millimetre, as a school microscope's coarse knob does in a turn of
    // about 15°: from the start the ×4 image comes in seven notches, and the fine knob sharpens it.
    static constexpr double kCoarsePerPx = 30;
    static constexpr double kCoarseStep = 1000;
    static constexpr double kFinePerPx = 0.6;
    static constexpr double kFineStep = 2;

    // The slug picks the first slide. Without a sink the chime goes to the lab's player. Without
    // `ticking` the pond waits for frame() (tests and benches drive the frames by hand).
    explicit MsController(const QString& slug = {}, SoundSink sounds = {}, bool ticking = true);
    ~MsController() override;

    const MsScope& scope() const { return m_scope; }
    const MsPond& pond() const { return m_pond; }
    const MsSample& sample() const { return msSample(m_scope.slide); }

    bool tasksMode() const { return m_tasks; }
    int taskIndex() const { return m_taskIndex; }
    MsTask task() const { return MsTask(m_taskIndex); }
    bool met() const { return m_met; }
    bool allDone() const { return m_allDone; }
    const std::set<int>& metTasks() const { return m_metTasks; }
    // The number on the task pill: 5 once all are done.
    int shownTaskNumber() const { return m_allDone ? kMsTaskCount : m_taskIndex + 1; }
    // The current task's check, for the bar's hint line.
    MsCheck check() const;
    MsHint hint() const { return msHint(m_scope); }

    bool measuring() const { return m_measuring; }
    const std::optional<QPointF>& rulerA() const { return m_rulerA; }
    const std::optional<QPointF>& rulerB() const { return m_rulerB; }
    const std::optional<MsMeasure>& measure() const { return m_measure; }
    bool measuredCell() const { return m_measure && m_measure->cell; }
    // Between the ruler's ends, in micrometres, once both exist.
    std::optional<double> rulerLengthUm() const;

    double coarseTurn() const { return m_coarseTurn; }
    double fineTurn() const { return m_fineTurn; }

    QSizeF fieldSize() const { return m_fieldSize; }
    MsView view() const { return MsView(m_fieldSize, m_scope); }
    // The scale bar's length for the objective (500, 200 or 50 µm) and its width on the field.
    double scaleBarUm() const;
    double scaleBarPx() const { return scaleBarUm() * view().scale; }
    bool compact() const { return m_compact; }

    // Whether the pond lives: its loop runs, or, without ticking, it would.
    bool pondRunning() const { return m_ticking ? m_loop->isActive() : m_living; }
    bool warningTimerActive() const { return m_warnTimer.isActive(); }
    // Repaints of the field from the pond loop.
    int ticks() const { return m_ticks; }

    // ---- Controls ----
    void setMode(int index);
    void nextTask();
    void restartTasks();
    void pickSlide(MsSlide slide);
    void pickStain(MsStain stain);
    void pickObjective(MsObjective objective);
    void setLight(double diaphragm);
    void stage(bool coarse, double deltaUm);
    // The wheels: a drag of d pixels (positive upwards) or an arrow step of ±1.
    void coarseDrag(double px) { stage(true, kCoarsePerPx * px); }
    void coarseStep(int s) { stage(true, kCoarseStep * s); }
    void fineDrag(double px) { stage(false, kFinePerPx * px); }
    void fineStep(int s) { stage(false, kFineStep * s); }
    void toggleMeasuring();
    // A drag on the field of view, in the field's pixels; it starts where the pointer went down.
    void panStart(QPointF at);
    void panUpdate(QPointF at, QPointF delta);
    void panEnd();
    // A drag on the stage seen from above, whose box is `box`.
    void stageDrag(QPointF delta, QSizeF box);
    // Layout reports.
    void setFieldSize(QSizeF size) { m_fieldSize = size; }
    void setBodyWidth(double width) { m_compact = width < kCompactBelow; }

    // One frame of the pond loop, dt already cleaned up.
    void frame(double dt);

    std::function<void()> onRebuild;

Q_SIGNALS:
    // After every change the screen shows.
    void rebuilt();
    // After every pond frame: the field repaints without a rebuild.
    void ticked();

private:
    void changed(const std::function<void()>& change);
    void evalTask();
    void markMet();
    void syncPond();
    void clearRuler();
    void redraw();

    SoundSink m_sounds;
    bool m_ticking = true;
    bool m_living = false;
    MsScope m_scope;
    MsPond m_pond;
    std::unique_ptr<platform::time::FrameLoop> m_loop;
    int m_ticks = 0;
    double m_checkAcc = 0;
    bool m_tasks = false;
    int m_taskIndex = 0;
    bool m_met = false;
    std::set<int> m_metTasks;
    bool m_allDone = false;
    bool m_measuring = false;
    bool m_compact = false;
    std::optional<QPointF> m_rulerA;
    std::optional<QPointF> m_rulerB;
    std::optional<MsMeasure> m_measure;
    platform::time::Timer m_warnTimer;
    double m_coarseTurn = 0;
    double m_fineTurn = 0;
    QSizeF m_fieldSize{300, 300};
};

}  // namespace zirvel::microscope
