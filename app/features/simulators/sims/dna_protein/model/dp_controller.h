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
#include "app/features/simulators/sims/dna_protein/model/dp_tasks.h"
#include "app/features/simulators/sims/bio_common/model/task_series.h"
#include "platform/time/clock.h"
#include "platform/time/frame_step.h"

#include <QObject>
#include <functional>
#include <memory>
#include <optional>

namespace zirvel {


inline constexpr std::array<DpMode, 4> kDpModes = {DpMode::replication, DpMode::transcription,
                                                   DpMode::translation, DpMode::mutation};
// The pill labels "Репликац", "Транскрипц", "Трансляц", "Мутац" (source texts).
QString dpModeLabel(DpMode mode);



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

    // The lesson's start: mode, view and possibly a task (before start()).
    void applyStart(const DpStart& start);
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

    // ---- Transcription ----
    int trGene() const { return m_trGene; }
    const DpTranscription& transcription() const { return m_tr; }
    // "мРНХ {0}/{1}" (translated).
    QString trChipText() const;

    // ---- Translation ----
    int tlGene() const { return m_tlGene; }
    const DpRibosomeRun& run() const { return m_run; }
    bool ownMrna() const { return m_ownMrna; }
    DpPickMode pickMode() const { return m_pickMode; }
    // The four labels of the option buttons (anticodons or abbreviations, translated), or "·"
    // while no codon is under the ribosome.
    QStringList optionLabels() const;
    // Options and «Зогсох» take taps: a codon is under the ribosome and the step has ended.
    bool picksEnabled() const;
    // "{0} амин хүчил" once released, else "Кодон {0}/{1}" (translated).
    QString tlChipText() const;

    // ---- Mutation ----
    int muGene() const { return m_muGene; }
    const DpGene& mutationGene() const { return dpGenes()[size_t(m_muGene)]; }
    std::optional<int> muCodon() const { return m_muCodon; }
    std::optional<int> muBase() const { return m_muBase; }
    DpMutType muType() const { return m_muType; }
    const QString& muNew() const { return m_muNew; }
    const DpMutationResult* muResult() const { return m_muResult ? &*m_muResult : nullptr; }
    std::optional<DpEffect> prediction() const { return m_prediction; }
    std::optional<int> why() const { return m_why; }
    // The why-question of the silent task replaces the predictions.
    bool askWhy() const;

    // ---- Tasks ----
    bool tasksOn() const { return m_tasks.isOpen(); }
    int taskIndex() const { return m_tasks.index(); }
    bool tasksDone() const { return m_tasksDone; }
    bool taskSolved() const { return m_taskSolved; }
    bool isTaskSolved(int task) const { return m_tasks.isSolved(task); }
    // The current task's check (what its hint line shows); meaningful while one is current.
    DpCheck currentCheck();
    // "Даалгаврууд" (Tasks), or "Даалгавар {0}/{1}" while task mode is on (translated).
    QString taskPillText() const;

    // The hint of the current mode and view (translated); empty for modes not built yet.
    DpHint hint() const;
    // The fork's status chip: "Эх ДНХ", "{0}-р шинэ гинж {1}/{2}", "2 ДНХ молекул" (translated).
    QString repChipText() const;
    // "{0}-р үе: {1} молекул" with the generation and 2^g (translated).
    QString genChipText() const;

    // ---- Taps (each one change) ----
    void setMode(DpMode mode);
    // The task switch: on at the first unsolved task (its model fresh), off keeping everything.
    void toggleTasks();
    // The skip arrow and the next-task button; after the fifth, all done.
    void nextTask();
    // «Дахин» of the all-done box: nothing solved, back at the first task.
    void restartTasks();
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

    // Transcription: a gene (also the same one, an empty mRNA again), «Дахин», a base from the
    // palette, «мРНХ гаргах», «Трансляц ›».
    void setTrGene(int gene);
    void resetTranscription() { setTrGene(m_trGene); }
    void trBase(const QString& base);
    void exportMrna();
    void toTranslation();

    // Translation: a gene, the pick mode, option i, «Зогсох», «Дахин» (the learner's own mRNA
    // again when the run read it).
    void setTlGene(int gene);
    void setPickMode(DpPickMode mode);
    void pickOption(int i);
    void pickStop();
    void resetTranslation();

    // Mutation: a gene, «Анхны ген», a codon cell, one of its bases (place 0..2), the kind, the
    // new letter, «Өөрчлөх», a prediction, an answer to the why-question.
    void setMuGene(int gene);
    void resetMutation() { setMuGene(m_muGene); }
    void tapCodon(int codon);
    void setMuBase(int place);
    void setMuType(DpMutType type);
    void setMuNew(const QString& base);
    void applyMutation();
    void predict(DpEffect effect);
    void answerWhy(int answer);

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
    // The task check after every change and animated frame.
    void evalTask();
    void setupTask(DpTask task);
    std::optional<DpTask> currentTask() const;
    DpCheck check(DpTask task);
    void resetTranscriptionTo(int gene);
    void resetTranslationTo(int gene);
    void resetMutationTo(int gene);
    void showNotice(const QString& text, bool good = true);
    void resetRepTo(int index);
    // Whether a progress value still has to move (the ticker runs only then).
    bool animating() const;
    void wake();
    bool runDone() const { return m_run.done(); }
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

    int m_trGene = 0;
    DpTranscription m_tr;
    int m_tlGene = 0;
    DpRibosomeRun m_run;
    bool m_ownMrna = false;
    DpPickMode m_pickMode = DpPickMode::trna;

    int m_muGene = kDpGeneHemoglobin;
    std::optional<int> m_muCodon;
    std::optional<int> m_muBase;
    DpMutType m_muType = DpMutType::sub;
    QString m_muNew;
    std::optional<DpMutationResult> m_muResult;
    std::optional<DpEffect> m_prediction;
    std::optional<int> m_why;

    TaskSeries m_tasks{kDpTaskCount};
    bool m_tasksDone = false;
    bool m_taskSolved = false;
    DpTaskState m_taskState;
};

}  // namespace zirvel
