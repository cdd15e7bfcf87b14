#pragma once
// What the evidence-of-evolution screen holds while it is open: the mode, the fossil dig and its
// brush, the limb lab, the notice line and the short flashes. Every control runs its change
// through one path and `changed()` follows; the view rebuilds when what it lays out differs and
// otherwise only repaints the stage. The frame loop ages the notice (gone after 3.2 s) and the
// flashes (gone after 1 s) and announces a change only when one of them vanishes.
//
// Stage positions and sizes are in the stage's own units, the design units of the frame.
#include "app/features/simulators/sims/common/model/lab_sound.h"
#include "app/features/simulators/sims/evolution_evidence/model/ee_dig.h"
#include "app/features/simulators/sims/evolution_evidence/model/ee_limbs.h"
#include "app/features/simulators/sims/evolution_evidence/model/ee_tasks.h"
#include "app/features/simulators/sims/evolution_evidence/model/ee_timeline.h"
#include "app/features/simulators/sims/bio_common/model/task_series.h"

#include <QObject>
#include <QPointF>
#include <QSizeF>
#include <functional>
#include <memory>
#include <optional>

namespace platform::time {
class FrameLoop;
}

namespace zirvel {


// Mongolian source texts of the mode pills.
const char* eeModeLabel(EeMode mode);
// "EeMode.dig": the name text of an enumeration member.
QString eeModeText(EeMode mode);

// The screen title for the width the view gets: one line from 912 up, else two.
QString eeTitleFor(double width);
// Stage : controls weights of the body.
std::pair<int, int> eeBodyShares(EeMode mode, bool compact);

inline constexpr double kEeNoticeLife = 3.2;
inline constexpr double kEeFlashLife = 1.0;
// How far from a bone a tap still hits it, in stage units.
inline constexpr double kEeBoneTolerance = 16;

class EeController : public QObject {
    Q_OBJECT
public:
    using SoundSink = std::function<void(LabSound)>;
    // Without a sink the sounds go to LabSfx. The frame loop starts at once.
    explicit EeController(SoundSink sounds = {}, QObject* parent = nullptr);
    ~EeController() override;

    // ---- State ----
    EeMode mode() const { return m_mode; }
    EeLimbScene scene() const { return m_scene; }
    const EeDig& dig() const { return m_dig; }
    const EeLimbLab& limbs() const { return m_limbs; }
    const std::optional<EeFind>& selectedFind() const { return m_selectedFind; }
    const std::optional<EeFind>& wrongFind() const { return m_wrongFind; }
    const std::optional<QPointF>& brushPoint() const { return m_brushPoint; }
    int digVersion() const { return m_digVersion; }
    const std::optional<EeBoneGroup>& flashGroup() const { return m_flashGroup; }
    bool flashOk() const { return m_flashOk; }
    const std::optional<QString>& notice() const { return m_notice; }
    bool noticeOk() const { return m_noticeOk; }
    double noticeAge() const { return m_noticeAge; }
    double flashAge() const { return m_flashAge; }
    // A correction notice stands: the hint panel turns pink.
    bool correcting() const { return m_notice && !m_noticeOk; }
    const EeDnaLab& dna() const { return m_dna; }
    int dnaVersion() const { return m_dnaVersion; }
    const EeSortLab& sort() const { return m_sort; }
    const EeTimeline& timeline() const { return m_timeline; }

    // ---- Tasks ----
    bool tasksOn() const { return m_tasks.isOpen(); }
    int taskIndex() const { return m_tasks.index(); }
    bool isTaskSolved(int task) const { return m_tasks.isSolved(task); }
    // The current task is done: the success form and the next-task button show.
    bool taskDone() const { return m_taskDone; }
    // The last task was finished or skipped.
    bool allDone() const { return m_allDone; }
    // None while tasks are off or all are done.
    std::optional<EeTask> currentTask() const;
    EeCheck currentCheck() const;
    // "Даалгаврууд" (Tasks) while off, else "Даалгавар {0}/{1}".
    QString taskPillText() const;
    // The standing notice, else the check's hint.
    QString taskHintLine() const;

    // ---- Texts (translated) ----
    // Empty in a mode that is not built.
    QString hint() const;
    // The action button's label: its source text and translated.
    const char* actionSource() const;
    QString actionLabel() const;
    // "ҮЛДЭГДЭЛ {0}/6" and "Ил гарсан {0}/6".
    QString digTitle() const;
    QString foundChip() const;

    // ---- Controls (each one change) ----
    // The lesson's start: its mode, DNA set and limb scene; before the first build.
    void begin(const EeStart& start);
    void setMode(EeMode mode);
    void toggleTasks();
    void nextTask();
    void restartTasks();
    void action();
    void tapFind(EeFind find);
    void startOrdering();
    void startSeeking();
    void selectAnimal(EeAnimal animal);
    void setScene(EeLimbScene scene);
    void chooseColour(std::optional<EeBoneGroup> group);
    void setProgress(double progress);
    // A tap on the limb stage of the given size.
    void limbTap(QPointF at, QSizeF size);
    void sortAnswer(int pair, EePairKind kind);

    // ---- DNA ----
    void dnaSelectSet(EeDnaSet set);
    void dnaSelectPair(int pair);
    void dnaToggleMark(int position);
    void dnaCheck();
    // A tap on the cell of groups i and j (positions in the lab's group list).
    void dnaJoin(int i, int j);

    // ---- Timeline (stage positions in the stage's units) ----
    // A horizontal drag by dx on a stage of the given width: the timeline follows the finger.
    void timeDrag(double dx, double width);
    void timeTap(QPointF at, QSizeF size);
    void timeCenter(const QString& id);
    void timeChoose(int option);

    // ---- Dig stage gestures ----
    void digTapUp(QPointF at, QSizeF size);
    void brushStart(QPointF at, QSizeF size);
    void brushUpdate(QPointF at, QSizeF size);
    // The end or cancel of a drag: the brush leaves the picture.
    void brushEnd();

    // One frame of the loop with its cleaned-up step time.
    void frame(double dt);

Q_SIGNALS:
    void changed();

private:
    void change(const std::function<void()>& step);
    void say(const QString& text, bool ok = false);
    void brushAt(QPointF at, QSizeF size, std::optional<QPointF> from);
    void sound(LabSound s) { m_sounds(s); }
    void evalTask();
    void goTask();
    void dnaCheckStep();

    SoundSink m_sounds;
    std::unique_ptr<platform::time::FrameLoop> m_loop;
    EeMode m_mode = EeMode::dig;
    EeLimbScene m_scene = EeLimbScene::homologous;
    EeDig m_dig;
    EeLimbLab m_limbs;
    std::optional<EeFind> m_selectedFind;
    std::optional<EeFind> m_wrongFind;
    std::optional<QPointF> m_brushPoint;
    std::optional<QPointF> m_lastBrush;
    int m_digVersion = 0;
    std::optional<EeBoneGroup> m_flashGroup;
    bool m_flashOk = false;
    std::optional<QString> m_notice;
    bool m_noticeOk = false;
    double m_noticeAge = 99;
    double m_flashAge = 99;
    EeDnaLab m_dna;
    int m_dnaVersion = 0;
    EeSortLab m_sort;
    EeTimeline m_timeline;
    TaskSeries m_tasks{kEeTaskCount};
    bool m_taskDone = false;
    bool m_allDone = false;
};

}  // namespace zirvel
