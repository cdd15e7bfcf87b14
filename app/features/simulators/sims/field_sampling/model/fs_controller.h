#pragma once
// What the field-sampling screen holds while it is open: the three models (quadrats on the
// generated field, the belt transect, mark-release-recapture), the quadrat being counted in the
// close-up with the learner's ticks and cover marks, the kite pick, the mixing animation and the
// five guided tasks.
//
// Every action goes the same way: it changes the state, the current task is checked, the frame
// loop is started or stopped (it runs only in the recapture mode), the repaint count grows and
// the screen is told (rebuilt(), then repainted()). A frame of the loop advances the clock and,
// while the marked beetles mix, the 1.8 s animation; the beetles' picture repaints on every frame
// (repainted()) and the widgets are renewed only while the animation runs.
#include "app/features/simulators/sims/bio_common/model/task_series.h"
#include "app/features/simulators/sims/common/model/lab_sound.h"
#include "app/features/simulators/sims/field_sampling/model/fs_quadrat.h"
#include "app/features/simulators/sims/field_sampling/model/fs_recapture.h"
#include "app/features/simulators/sims/field_sampling/model/fs_tasks.h"
#include "app/features/simulators/sims/field_sampling/model/fs_transect.h"

#include <QObject>
#include <QPointF>
#include <QSizeF>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace platform::time {
class FrameLoop;
}

namespace zirvel::fieldsampling {

inline constexpr int kFsTaskCount = 5;
inline constexpr double kFsMixSeconds = 1.8;

// The mode a catalogue slug opens: "transekt" the transect, then "temdegl", "barih" or
// "linkoln" the recapture, anything else the quadrats (letter case aside).
FsMode fsModeForSlug(const QString& slug);

// Spaces that must not break in a large-text layout become no-break spaces: inside a grouped
// number, after an operator before a digit, and between a number and its unit (the unit pattern
// comes from the translation table, so each language can name its own units).
QString fsKeep(const QString& text);
// The unit pattern as it is compiled for the current table: whether the translation was refused
// and how often it has been compiled (once per table generation).
bool fsKeepUsedFallback();
int fsKeepCompileCount();

// The quadrat table's room: the history entries it lists (the last 3, in the large-text layout
// the last 2 once there are 3) and how many body rows fit a box `height` high.
struct FsTableFit {
    int historyShown = 0;
    int rows = 0;
    double rowHeight = 13;
};
FsTableFit fsTableFit(double height, bool compact, int historyCount);

// The reading page of the task bar.
struct FsTaskPage {
    QString badge;
    QString paragraph;
    std::optional<QString> hint;
    QString actionLabel;
};

class FsController : public QObject {
    Q_OBJECT
public:
    using SoundSink = std::function<void(LabSound)>;
    explicit FsController(const QString& slug = {}, SoundSink sounds = {}, QObject* parent = nullptr);
    ~FsController() override;

    // ---- State ----
    FsMode mode() const { return m_mode; }
    bool compact() const { return m_compact; }
    // The screen tells the layout it builds (taps map through the layout's rectangles).
    void setCompact(bool compact) { m_compact = compact; }
    const FsQuadratSim& quad() const { return m_quad; }
    const std::optional<FsQuadrat>& pending() const { return m_pending; }
    const std::set<int>& counted() const { return m_counted; }
    const std::set<int>& coverMarks() const { return m_coverMarks; }
    bool coverView() const { return m_coverView; }
    bool autoCount() const { return m_autoCount; }
    const FsTransectSim& transect() const { return m_transect; }
    std::optional<int> kitePick() const { return m_kitePick; }
    const FsRecaptureSim& mr() const { return *m_mr; }
    std::shared_ptr<const FsRecaptureSim> mrShared() const { return m_mr; }
    double clock() const { return m_clock; }
    double mixAnim() const { return m_mixAnim; }
    bool mixing() const { return m_mixAnim < 1; }
    std::optional<int> answer() const { return m_answer; }
    quint64 repaintCount() const { return m_repaint; }
    // Grows with every action (not with the frames of the animation).
    quint64 changeCount() const { return m_changes; }
    bool tickerRunning() const;

    // ---- Quadrats ----
    int remainingBushes() const;
    int wrongMarks() const;
    int rightMarks() const;
    bool countComplete() const;
    void placeRandom();
    // A tap at `point` of the field box of that size (chosen placement only).
    void fieldTap(QPointF point, QSizeF size);
    // A tap at `point` of the close-up square of side `side`.
    void zoomTap(QPointF point, double side);
    void setCoverView(bool cover);
    void countAll();
    void record();
    void setSize(FsQuadSize size);
    void setRandom(bool random);
    void toggleAutoCount();
    void revealQuad();
    void newField();
    void quadReset();

    // ---- Transect ----
    void transectStep();
    void setInterval(double metres);
    void measureAll();
    void transectReset();
    // A tap at `point` of the transect stage of that size.
    void kiteTap(QPointF point, QSizeF size);
    // The reading the panel shows (the model's selection while it is a reading), or none.
    std::optional<FsReading> shownReading() const;

    // ---- Recapture ----
    void mrMain();
    void mrReset();
    void setTraps(int traps);
    void setHours(double hours);
    void setMarksLost(bool on);
    void setTrapHappy(bool on);
    void setAnswer(int answer);
    void revealMr();
    // The hours the picture and status show: 0 once released, during the animation its share.
    double hoursShown() const;
    QString mrStatus() const;
    // How many of the five steps are ticked.
    int mrDoneCount() const;
    QStringList mrStepTexts(bool compact) const;
    // The last six results with their numbers, or empty without results.
    QString mrHistoryText() const;
    // "Дундаж ≈ {0} цох" from two results on, else empty.
    QString mrMeanText() const;
    // The mixing question is asked (the mixing task's round with at most 3 hours and an estimate).
    bool mixingAsked() const;
    // The right class of the last estimate (0 too low, 1 about right, 2 too high), or none.
    std::optional<int> mixingRight() const;

    // ---- Frame ----
    void setMode(FsMode mode);
    // The hint of the bar while the tasks are off.
    QString modeHint() const;
    QString quadratHint() const;
    QString transectHint() const;
    QString mrHint() const;
    QString mainLabel() const;
    bool mainEnabled() const;
    void main();
    // Seeds for new fields and populations: 710, 717, 724, …
    int nextSeed();

    // ---- Tasks ----
    bool tasksOn() const { return m_tasks.isOpen(); }
    int taskIndex() const { return m_tasks.index(); }
    bool taskSolved() const { return m_taskSolved; }
    bool allTasksDone() const { return m_allDone; }
    bool isTaskSolved(int task) const { return m_tasks.isSolved(task); }
    std::optional<FsTask> currentTask() const;
    std::optional<FsCheck> check() const;
    // The success badge shows: the current task is solved and its mode is on show.
    bool showSuccess() const;
    QString successText() const;
    QString taskChipText() const;
    FsTaskPage taskPage() const;
    void taskPageAction();
    void toggleTasks();
    void nextTask();
    void restartTasks();

    // Drives one frame by hand (benches without a ticker); dt is already cleaned up.
    void frame(double dt);

Q_SIGNALS:
    void rebuilt();
    void repainted();

private:
    void changed();
    void evalTask();
    // The first task the mode shows (the first not yet solved unless `solvedToo`).
    std::optional<int> taskOfMode(FsMode mode, bool solvedToo) const;
    void goToTask();
    void syncTicker();
    void place(const FsQuadrat& quadrat);
    void clearPending();
    void sound(LabSound s);

    SoundSink m_sounds;
    FsMode m_mode = FsMode::quadrat;
    int m_seedCounter = 100;
    FsQuadratSim m_quad;
    std::optional<FsQuadrat> m_pending;
    std::set<int> m_counted;
    std::set<int> m_coverMarks;
    bool m_coverView = false;
    bool m_autoCount = false;
    FsTransectSim m_transect;
    std::optional<int> m_kitePick;
    std::shared_ptr<FsRecaptureSim> m_mr;
    quint64 m_repaint = 0;
    quint64 m_changes = 0;
    double m_clock = 0;
    double m_mixAnim = 1;
    TaskSeries m_tasks{kFsTaskCount};
    bool m_taskSolved = false;
    bool m_allDone = false;
    std::optional<FsFewMany> m_fewMany;
    std::optional<int> m_answer;
    bool m_compact = false;
    std::unique_ptr<platform::time::FrameLoop> m_loop;
};

}  // namespace zirvel::fieldsampling
