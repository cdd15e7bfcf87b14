#pragma once
// What the DNA-to-protein screen holds while it is open: the mode and the replication sub-view,
// the fork, the Meselson–Stahl guess and result, the progress values the frame ticker animates,
// the notice and the task switch. Every tap goes through one change path: the change runs, then
// the task check, then `changed()` is emitted once. Only the ticker (while something animates)
// and the notice timer emit `changed()` on their own. The view syncs from it and forwards taps.
#include "app/features/simulators/sims/common/model/lab_sound.h"
#include "app/features/simulators/sims/dna_protein/model/dp_code.h"
#include "app/features/simulators/sims/dna_protein/model/dp_meselson.h"
#include "app/features/simulators/sims/dna_protein/model/dp_replication.h"
#include "platform/time/clock.h"
#include "platform/time/frame_step.h"

#include <QObject>
#include <functional>
#include <memory>
#include <optional>

namespace zirvel {

enum class DpMode { replication, transcription, translation, mutation };
inline constexpr std::array<DpMode, 4> kDpModes = {DpMode::replication, DpMode::transcription,
                                                   DpMode::translation, DpMode::mutation};
// The pill labels "Репликац", "Транскрипц", "Трансляц", "Мутац" (source texts).
QString dpModeLabel(DpMode mode);

enum class DpRepView { fork, meselson };

// The frame title: one line from 760 wide, else broken before the last word (source text).
QString dpTitleFor(double width);

inline constexpr int kDpNoticeMs = 3600;
inline constexpr int kDpTaskCount = 5;
// Animation lengths in seconds.
inline constexpr double kDpUnzipSeconds = 1.1;
inline constexpr double kDpExportSeconds = 1.4;
inline constexpr double kDpStepSeconds = 0.45;
inline constexpr double kDpReleaseSeconds = 1.0;

struct DpHint {
    QString text;  // translated
    bool good = false;
    bool operator==(const DpHint&) const = default;
};

class DpController : public QObject {
    Q_OBJECT
public:
    using SoundSink = std::function<void(LabSound)>;
    // Without a sink the sounds go to LabSfx.
    explicit DpController(SoundSink sounds = {}, QObject* parent = nullptr);
    ~DpController() override;

    // Starts the frame ticker (once; a second call is a programming error and does nothing).
    void start();
    // Cancels the notice timer and stops the ticker; the controller stays readable.
    void dispose();

    // ---- State ----
    DpMode mode() const { return m_mode; }
    DpRepView repView() const { return m_repView; }
    int repIndex() const { return m_repIndex; }
    const DpReplication& rep() const { return m_rep; }
    // Unzip progress 0..1 after «Салгах».
    double openT() const { return m_openT; }
    // What the fork picture is given: openT once opened, else 0.
    double forkProgress() const { return m_rep.opened() ? m_openT : 0.0; }
    int gen() const { return m_gen; }
    const DpBandKindSet& bandGuess() const { return m_bandGuess; }
    bool spun() const { return m_spun; }
    // Whether the guess in the tube equals the observed places (meaningful once spun).
    bool guessRight() const;

    // Progress values of the later modes, advanced by the ticker.
    double exportT() const { return m_exportT; }
    bool exporting() const { return m_exporting; }
    bool exported() const { return m_exported; }
    double stepT() const { return m_stepT; }
    double releaseT() const { return m_releaseT; }

    // The notice over the stage (translated), or nothing.
    const std::optional<QString>& notice() const { return m_notice; }
    bool noticeGood() const { return m_noticeGood; }

    bool tasksOn() const { return m_tasksOn; }
    int taskIndex() const { return m_taskIndex; }
    bool tasksDone() const { return m_tasksDone; }
    // "Даалгавар", or "Даалгавар {0}/{1}" while task mode is on (translated).
    QString taskPillText() const;

    // The hint of the current mode and view (translated); empty for modes not built yet.
    DpHint hint() const;
    // The fork's status chip: "Эх ДНХ", "{0}-р шинэ гинж {1}/{2}", "2 ДНХ молекул" (translated).
    QString repChipText() const;
    // "{0}-р үе: {1} молекул" with the generation and 2^g (translated).
    QString genChipText() const;

    // ---- Taps (each one change) ----
    void setMode(DpMode mode);
    // The task switch. Until the tasks exist it only shows `laterText` (the "not yet" stage's
    // sentence, translated) as a notice and changes nothing else.
    void toggleTasks(const QString& laterText);
    void setRepView(DpRepView view);
    // «Шинэ ДНХ» (next sample strand) and «Дахин» (same strand): closed again.
    void newRep();
    void resetRep();
    // «Салгах».
    void repOpen();
    // A base from the palette on the fork.
    void repBase(const QString& base);
    // Meselson–Stahl: a generation 0..3 (also «Дахин таамаглах» with the same one), a band
    // place toggled, «Центрифуг».
    void setGen(int generation);
    void toggleBand(DpBandKind kind);
    void spin();

    // ---- Frame ticker ----
    // One frame `dt` seconds after the previous one, already cleaned up by the frame-time rule
    // (the ticker calls it; tests may too). Emits changed() only when something advanced.
    void tick(double dt);
    // Whether the ticker is subscribed to frames (it sleeps while nothing animates).
    bool ticking() const;

Q_SIGNALS:
    void changed();

private:
    // The one change path: runs the step, then the task check, then emits changed().
    void change(const std::function<void()>& step);
    // The task check after every change and animated frame; tasks come later.
    void evalTask();
    void showNotice(const QString& text, bool good = true);
    void resetRepTo(int index);
    // Whether a progress value still has to move (the ticker runs only then).
    bool animating() const;
    void wake();
    // The later modes' animations: started by export, a ribosome step and the release; none of
    // them is started yet.
    bool runDone() const { return false; }
    void play(LabSound sound);

    SoundSink m_sounds;
    std::unique_ptr<platform::time::FrameLoop> m_ticker;
    bool m_started = false;
    bool m_disposed = false;

    DpMode m_mode = DpMode::replication;
    DpRepView m_repView = DpRepView::fork;
    int m_repIndex = 0;
    DpReplication m_rep;
    double m_openT = 0;
    int m_gen = 1;
    DpBandKindSet m_bandGuess;
    bool m_spun = false;

    double m_exportT = 0;
    bool m_exporting = false;
    bool m_exported = false;
    double m_stepT = 1;
    double m_releaseT = 0;

    platform::time::Timer m_noticeTimer;
    std::optional<QString> m_notice;
    bool m_noticeGood = true;

    bool m_tasksOn = false;
    int m_taskIndex = 0;
    bool m_tasksDone = false;
};

}  // namespace zirvel
