#pragma once
// One practice-exam attempt while the learner takes it: the attempt from the server merged with
// the device snapshot, answers, flags and struck options, the current task, the time booked on
// each task, saving shortly after each change (one save at a time, retried while the network is
// gone) and finishing. Every answer, flag, strike and task change is written to the device at
// once, so a closed app or a lost connection loses nothing.
#include "app/data/eesh/eesh_local_store.h"
#include "app/data/models/eesh_attempt.h"
#include "platform/state/notifier.h"
#include "platform/state/shared_future.h"
#include "platform/time/clock.h"

#include <QCoroTask>
#include <QDateTime>
#include <QSet>
#include <QString>
#include <QStringList>
#include <chrono>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace zirvel {

class EeshRepository;

enum class EeshSaveState { saved, saving, offline };
QString toString(EeshSaveState state);

// What the controller needs of the exam-practice server; the repository serves it in the app.
class EeshAttemptServer {
public:
    virtual ~EeshAttemptServer() = default;
    virtual QCoro::Task<EeshAttempt> attempt(QString id) = 0;
    virtual QCoro::Task<void> saveAnswers(QString id, std::map<QString, EeshAnswer> answers,
                                          QStringList flagged, std::map<QString, int> timeSpent) = 0;
    virtual QCoro::Task<EeshAttempt> finish(QString id) = 0;
};

std::shared_ptr<EeshAttemptServer> eeshAttemptServer(std::shared_ptr<EeshRepository> repository);

class EeshExamController : public std::enable_shared_from_this<EeshExamController> {
public:
    static constexpr std::chrono::milliseconds savePause{700};
    static constexpr std::chrono::milliseconds retryDelay{6000};
    using Clock = std::function<QDateTime()>;
    using Finished = platform::state::SharedFuture<std::optional<EeshAttempt>>;

    // Without a clock the current time source's.
    static std::shared_ptr<EeshExamController> create(QString attemptId,
                                                      std::shared_ptr<EeshAttemptServer> server,
                                                      std::shared_ptr<EeshLocalStore> store,
                                                      Clock clock = {});

    // Called after every change until the subscription closes (never after dispose()).
    [[nodiscard]] platform::state::Subscription listen(std::function<void()> listener);

    // Loads the attempt and merges it with the device copy; never throws.
    platform::state::SharedFuture<void> load();
    void clearLoadError() { m_loadError = nullptr; }

    void choose(const QString& letter);
    void digit(int d);
    void selectSlot(const QString& key);
    std::optional<QString> slotFor(const EeshTask& task) const;
    void toggleFlag();
    void toggleStrike(const QString& letter);
    void goTo(int i);
    void next() { goTo(m_index + 1); }
    void prev() { goTo(m_index - 1); }
    void pauseTiming();
    void resumeTiming();
    // Starts the finish once the time is up.
    void checkTime();
    // Saves now; true when nothing is left unsaved. Saves asked for during a save share it and
    // run once more right after it.
    platform::state::SharedFuture<bool> flush();
    // The graded attempt, or none when the finish waits for a retry.
    Finished finish();
    // Stops timers and notifications; does not save (the owner flushes first).
    void dispose();

    const QString& attemptId() const { return m_attemptId; }
    const std::optional<EeshAttempt>& attempt() const { return m_attempt; }
    std::exception_ptr loadError() const { return m_loadError; }
    int index() const { return m_index; }
    const std::map<QString, EeshAnswer>& answers() const { return m_answers; }
    const QStringList& flagged() const { return m_flagged; }
    const std::map<QString, QStringList>& struck() const { return m_struck; }
    EeshSaveState saveState() const { return m_saveState; }
    bool finishing() const { return m_finishing; }
    bool finishPending() const { return m_finishPending; }
    const std::optional<EeshAttempt>& result() const { return m_result; }

    const EeshTask* task() const;
    bool isLast() const;
    QDateTime now() const;
    std::optional<std::chrono::milliseconds> remaining() const;
    bool timeUp() const;
    bool locked() const;
    bool hasUnsaved() const { return !m_dirty.isEmpty() || m_flagsDirty; }
    int unanswered() const;
    // Milliseconds booked on a task.
    int timeMs(const QString& taskId) const;

    // Seconds sent for a task's milliseconds: none below 500 ms, else rounded half up.
    static std::optional<int> sentSeconds(int ms);

private:
    EeshExamController(QString attemptId, std::shared_ptr<EeshAttemptServer> server,
                       std::shared_ptr<EeshLocalStore> store, Clock clock);
    enum class SaveOutcome { done, failed, finished };

    QCoro::Task<void> runLoad(std::shared_ptr<EeshExamController> self);
    QCoro::Task<bool> runSaves(std::shared_ptr<EeshExamController> self);
    QCoro::Task<SaveOutcome> saveOnce();
    QCoro::Task<std::optional<EeshAttempt>> runFinish(std::shared_ptr<EeshExamController> self);
    QCoro::Task<void> loadFinished();
    void apply(const EeshAttempt& attempt, const std::optional<EeshLocalSnapshot>& snapshot,
               const QDateTime& t0, std::optional<qint64> offsetMs);
    void markDirty(const QString& taskId);
    void accumulateTime();
    void scheduleSave();
    void scheduleRetry();
    EeshLocalSnapshot snapshot() const;
    void persist();
    QCoro::Task<void> clearSnapshot();
    void notify();
    QDateTime clockNow() const;

    QString m_attemptId;
    std::shared_ptr<EeshAttemptServer> m_server;
    std::shared_ptr<EeshLocalStore> m_store;
    Clock m_clock;

    std::optional<EeshAttempt> m_attempt;
    std::exception_ptr m_loadError;
    int m_index = 0;
    std::map<QString, EeshAnswer> m_answers;
    QStringList m_flagged;
    std::map<QString, QStringList> m_struck;
    EeshSaveState m_saveState = EeshSaveState::saved;
    bool m_finishing = false;
    bool m_finishPending = false;
    std::optional<EeshAttempt> m_result;

    std::map<QString, QString> m_slotCursor;
    QStringList m_dirty;  // in the order changed
    std::map<QString, int> m_edits;
    bool m_flagsDirty = false;
    int m_flagEdits = 0;
    std::map<QString, int> m_timeMs;
    bool m_timeDirty = false;
    int m_timeEdits = 0;
    std::optional<QDateTime> m_timingSince;
    bool m_timingPaused = false;
    qint64 m_clockOffsetMs = 0;
    std::optional<qint64> m_storedOffsetMs;  // kept in the snapshot for an offline resume
    platform::time::Timer m_saveTimer;
    platform::time::Timer m_retryTimer;
    std::optional<platform::state::SharedFuture<bool>> m_saving;
    bool m_saveAgain = false;
    bool m_disposed = false;
    platform::state::Notifier<int> m_changes{0, platform::state::Notify::Always};
};

}  // namespace zirvel
