#include "app/features/eesh/attempt/eesh_exam_controller.h"

#include "app/data/repositories/eesh_repository.h"
#include "platform/http/http_error.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace zirvel {

namespace {

class RepositoryServer final : public EeshAttemptServer {
public:
    explicit RepositoryServer(std::shared_ptr<EeshRepository> repository)
        : m_repository(std::move(repository))
    {
    }
    QCoro::Task<EeshAttempt> attempt(QString id) override
    {
        auto repository = m_repository;
        co_return co_await repository->attempt(std::move(id));
    }
    QCoro::Task<void> saveAnswers(QString id, std::map<QString, EeshAnswer> answers,
                                  QStringList flagged, std::map<QString, int> timeSpent) override
    {
        auto repository = m_repository;
        co_await repository->saveAnswers(std::move(id), std::move(answers), std::move(flagged),
                                         std::move(timeSpent));
    }
    QCoro::Task<EeshAttempt> finish(QString id) override
    {
        auto repository = m_repository;
        co_return co_await repository->finish(std::move(id));
    }

private:
    std::shared_ptr<EeshRepository> m_repository;
};

enum class Failure { finished, offline, other };

Failure classify(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const EeshFinishedException&) {
        return Failure::finished;
    } catch (const platform::http::HttpError& e) {
        return e.hasResponse() ? Failure::other : Failure::offline;
    } catch (...) {
        return Failure::other;
    }
}

}  // namespace

QString toString(EeshSaveState state)
{
    switch (state) {
    case EeshSaveState::saved:
        return QStringLiteral("saved");
    case EeshSaveState::saving:
        return QStringLiteral("saving");
    case EeshSaveState::offline:
        return QStringLiteral("offline");
    }
    return {};
}

std::shared_ptr<EeshAttemptServer> eeshAttemptServer(std::shared_ptr<EeshRepository> repository)
{
    return std::make_shared<RepositoryServer>(std::move(repository));
}

EeshExamController::EeshExamController(QString attemptId, std::shared_ptr<EeshAttemptServer> server,
                                       std::shared_ptr<EeshLocalStore> store, Clock clock)
    : m_attemptId(std::move(attemptId))
    , m_server(std::move(server))
    , m_store(std::move(store))
    , m_clock(std::move(clock))
{
}

std::shared_ptr<EeshExamController> EeshExamController::create(
    QString attemptId, std::shared_ptr<EeshAttemptServer> server,
    std::shared_ptr<EeshLocalStore> store, Clock clock)
{
    return std::shared_ptr<EeshExamController>(new EeshExamController(
        std::move(attemptId), std::move(server), std::move(store), std::move(clock)));
}

platform::state::Subscription EeshExamController::listen(std::function<void()> listener)
{
    return m_changes.listen([listener = std::move(listener)](const int&) { listener(); });
}

QDateTime EeshExamController::clockNow() const
{
    return (m_clock ? m_clock() : platform::time::now()).toUTC();
}

void EeshExamController::notify()
{
    if (!m_disposed)
        m_changes.setValue(m_changes.value() + 1);
}

// ---- derived values ----

const EeshTask* EeshExamController::task() const
{
    if (!m_attempt || m_attempt->tasks.empty())
        return nullptr;
    const int n = int(m_attempt->tasks.size());
    return &m_attempt->tasks[size_t(std::clamp(m_index, 0, n - 1))];
}

bool EeshExamController::isLast() const
{
    const int n = m_attempt ? int(m_attempt->tasks.size()) : 0;
    return m_index >= n - 1;
}

QDateTime EeshExamController::now() const
{
    return clockNow().addMSecs(m_clockOffsetMs);
}

std::optional<std::chrono::milliseconds> EeshExamController::remaining() const
{
    if (!m_attempt)
        return std::nullopt;
    const std::optional<QDateTime> deadline = m_attempt->deadline();
    if (!deadline)
        return std::nullopt;
    return std::chrono::milliseconds(std::max<qint64>(0, now().msecsTo(*deadline)));
}

bool EeshExamController::timeUp() const
{
    const auto left = remaining();
    return left && left->count() == 0;
}

bool EeshExamController::locked() const
{
    return timeUp() || m_finishing || m_finishPending || m_result.has_value();
}

int EeshExamController::unanswered() const
{
    if (!m_attempt)
        return 0;
    int n = 0;
    for (const EeshTask& t : m_attempt->tasks) {
        const auto it = m_answers.find(t.id);
        if (it == m_answers.end() || it->second.isEmpty())
            ++n;
    }
    return n;
}

int EeshExamController::timeMs(const QString& taskId) const
{
    const auto it = m_timeMs.find(taskId);
    return it == m_timeMs.end() ? 0 : it->second;
}

std::optional<int> EeshExamController::sentSeconds(int ms)
{
    if (ms < 500)
        return std::nullopt;
    return (ms + 500) / 1000;
}

std::optional<QString> EeshExamController::slotFor(const EeshTask& t) const
{
    if (const auto it = m_slotCursor.find(t.id); it != m_slotCursor.end())
        return it->second;
    const QStringList keys = t.slotKeys();
    if (keys.isEmpty())
        return std::nullopt;
    return keys.front();
}

// ---- loading ----

platform::state::SharedFuture<void> EeshExamController::load()
{
    return platform::state::SharedFuture<void>::fromTask(runLoad(shared_from_this()));
}

QCoro::Task<void> EeshExamController::runLoad([[maybe_unused]] std::shared_ptr<EeshExamController> self)
{
    std::optional<EeshLocalSnapshot> stored;
    try {
        stored = co_await m_store->read(m_attemptId);
    } catch (...) {
    }
    const QDateTime t0 = clockNow();
    std::optional<EeshAttempt> fetched;
    std::exception_ptr error;
    try {
        fetched = co_await m_server->attempt(m_attemptId);
    } catch (...) {
        error = std::current_exception();
    }
    if (m_disposed)
        co_return;
    if (fetched && fetched->finished) {
        m_result = std::move(fetched);
        co_await clearSnapshot();
        notify();
        co_return;
    }
    if (fetched) {
        m_loadError = nullptr;
        const qint64 offset = fetched->serverNow ? t0.msecsTo(*fetched->serverNow) : 0;
        apply(*fetched, stored, t0, offset);
        co_await m_store->write(m_attemptId, snapshot());
    } else if (classify(error) == Failure::offline && stored && stored->attempt) {
        // The record still carries the server time of its own load; the device clock has run
        // on since, so the clock is measured with the offset stored then.
        const EeshAttempt rebuilt = EeshAttempt::fromJson(*stored->attempt);
        apply(rebuilt, stored, t0, stored->clockOffsetMs.value_or(0));
        m_saveState = EeshSaveState::offline;
        scheduleRetry();
    } else {
        m_loadError = error;
    }
    notify();
    if (m_attempt && hasUnsaved() && m_saveState != EeshSaveState::offline)
        flush();
    checkTime();
}

void EeshExamController::apply(const EeshAttempt& attempt,
                               const std::optional<EeshLocalSnapshot>& snapshot,
                               const QDateTime& t0, std::optional<qint64> offsetMs)
{
    Q_UNUSED(t0);
    m_attempt = attempt;
    m_clockOffsetMs = offsetMs.value_or(0);
    m_storedOffsetMs = offsetMs;
    m_answers = attempt.answers;
    m_flagged = attempt.flagged;
    if (snapshot) {
        for (const QString& id : snapshot->dirty) {
            const auto it = snapshot->answers.find(id);
            if (it == snapshot->answers.end())
                continue;
            m_answers.insert_or_assign(id, it->second);
            if (!m_dirty.contains(id))
                m_dirty.push_back(id);
        }
        if (snapshot->flagsDirty) {
            m_flagged = snapshot->flagged;
            m_flagsDirty = true;
        }
        for (const auto& [id, letters] : snapshot->struck)
            m_struck.insert_or_assign(id, letters);
        m_index = snapshot->index;
        for (const auto& [id, ms] : snapshot->timeMs)
            if (ms > timeMs(id))
                m_timeMs[id] = ms;
    }
    for (const auto& [id, seconds] : attempt.timeSpent)
        if (qint64(seconds) * 1000 > timeMs(id))
            m_timeMs[id] = int(std::min<qint64>(qint64(seconds) * 1000, INT_MAX));
    const int n = int(attempt.tasks.size());
    m_index = n == 0 ? 0 : std::clamp(m_index, 0, n - 1);
    if (m_timingPaused)
        m_timingSince.reset();
    else
        m_timingSince = clockNow();
}

// ---- input ----

void EeshExamController::choose(const QString& letter)
{
    const EeshTask* t = task();
    if (!t || t->isOpen() || locked())
        return;
    bool unstruck = false;
    if (auto it = m_struck.find(t->id); it != m_struck.end())
        unstruck = it->second.removeAll(letter) > 0;
    const auto current = m_answers.find(t->id);
    if (current != m_answers.end() && current->second.choice() == letter) {
        if (unstruck) {
            // Only the strike changed: kept on the device, nothing to send.
            persist();
            notify();
        }
        return;
    }
    m_answers.insert_or_assign(t->id, EeshAnswer::ofChoice(letter));
    markDirty(t->id);
}

void EeshExamController::digit(int d)
{
    const EeshTask* t = task();
    if (!t || !t->isOpen() || locked())
        return;
    const std::optional<QString> slot = slotFor(*t);
    if (!slot)
        return;
    const auto current = m_answers.find(t->id);
    const EeshAnswer answer = current == m_answers.end() || current->second.choice()
                                  ? EeshAnswer::ofSlots({{*slot, d}})
                                  : current->second.withDigit(*slot, d);
    const QStringList keys = t->slotKeys();
    const int at = int(keys.indexOf(*slot));
    if (at >= 0) {
        const int n = int(keys.size());
        for (int step = 1; step <= n; ++step) {
            const QString& candidate = keys[(at + step) % n];
            if (!answer.slot(candidate)) {
                m_slotCursor[t->id] = candidate;
                break;
            }
        }
    }
    m_answers.insert_or_assign(t->id, answer);
    markDirty(t->id);
}

void EeshExamController::selectSlot(const QString& key)
{
    const EeshTask* t = task();
    if (!t || locked())
        return;
    m_slotCursor[t->id] = key;
    notify();
}

void EeshExamController::markDirty(const QString& taskId)
{
    if (!m_dirty.contains(taskId))
        m_dirty.push_back(taskId);
    ++m_edits[taskId];
    persist();
    scheduleSave();
    notify();
}

void EeshExamController::toggleFlag()
{
    const EeshTask* t = task();
    if (!t || locked())
        return;
    if (!m_flagged.removeAll(t->id))
        m_flagged.push_back(t->id);
    m_flagsDirty = true;
    ++m_flagEdits;
    persist();
    scheduleSave();
    notify();
}

void EeshExamController::toggleStrike(const QString& letter)
{
    const EeshTask* t = task();
    if (!t || locked())
        return;
    QStringList& letters = m_struck[t->id];
    if (!letters.removeAll(letter))
        letters.push_back(letter);
    persist();
    notify();
}

void EeshExamController::goTo(int i)
{
    if (!m_attempt || m_attempt->tasks.empty())
        return;
    const int target = std::clamp(i, 0, int(m_attempt->tasks.size()) - 1);
    if (target == m_index)
        return;
    accumulateTime();
    m_index = target;
    persist();
    notify();
}

// ---- time ----

void EeshExamController::accumulateTime()
{
    if (!m_timingSince || !task())
        return;
    const QDateTime t = clockNow();
    const QDateTime mark = *std::exchange(m_timingSince, t);
    if (m_result || timeUp())
        return;
    const qint64 ms = mark.msecsTo(t);
    if (ms <= 0)
        return;
    const qint64 limit = qint64(m_attempt->timeLimitSec) * 1000;
    const QString& id = task()->id;
    const qint64 before = timeMs(id);
    const qint64 after = std::clamp<qint64>(before + ms, 0, std::max<qint64>(limit, 0));
    if (after == before)
        return;
    m_timeMs[id] = int(after);
    if (after / 1000 != before / 1000) {
        m_timeDirty = true;
        ++m_timeEdits;
    }
}

void EeshExamController::pauseTiming()
{
    accumulateTime();
    m_timingPaused = true;
    m_timingSince.reset();
}

void EeshExamController::resumeTiming()
{
    m_timingPaused = false;
    if (m_attempt)
        m_timingSince = clockNow();
}

void EeshExamController::checkTime()
{
    if (!m_attempt || m_finishing || m_result || m_finishPending || !timeUp())
        return;
    finish();
}

// ---- saving ----

void EeshExamController::scheduleSave()
{
    if (m_disposed)
        return;
    std::weak_ptr<EeshExamController> weak = weak_from_this();
    m_saveTimer = platform::time::after(savePause, [weak] {
        if (auto self = weak.lock(); self && !self->m_disposed)
            self->flush();
    });
}

void EeshExamController::scheduleRetry()
{
    if (m_disposed)
        return;
    std::weak_ptr<EeshExamController> weak = weak_from_this();
    m_retryTimer = platform::time::after(retryDelay, [weak] {
        auto self = weak.lock();
        if (!self || self->m_disposed)
            return;
        if (self->m_finishPending)
            self->finish();
        else if (self->hasUnsaved())
            self->flush();
    });
}

platform::state::SharedFuture<bool> EeshExamController::flush()
{
    if (m_saving && !m_saving->isDone()) {
        m_saveAgain = true;
        return *m_saving;
    }
    auto running = platform::state::SharedFuture<bool>::fromTask(runSaves(shared_from_this()));
    if (running.isDone())
        m_saving.reset();
    else
        m_saving = running;
    return running;
}

QCoro::Task<bool> EeshExamController::runSaves([[maybe_unused]] std::shared_ptr<EeshExamController> self)
{
    for (;;) {
        const SaveOutcome outcome = co_await saveOnce();
        if (outcome != SaveOutcome::failed && m_saveAgain) {
            m_saveAgain = false;
            continue;
        }
        m_saveAgain = false;
        m_saving.reset();
        co_return outcome == SaveOutcome::finished || (outcome == SaveOutcome::done && !hasUnsaved());
    }
}

QCoro::Task<EeshExamController::SaveOutcome> EeshExamController::saveOnce()
{
    m_saveTimer.cancel();
    accumulateTime();
    if (m_dirty.isEmpty() && !m_flagsDirty && !m_timeDirty) {
        if (m_saveState != EeshSaveState::saved) {
            m_saveState = EeshSaveState::saved;
            notify();
        }
        co_return SaveOutcome::done;
    }
    std::map<QString, int> editsSent;
    std::map<QString, EeshAnswer> answers;
    for (const QString& id : m_dirty) {
        editsSent[id] = m_edits.count(id) ? m_edits[id] : 0;
        if (const auto it = m_answers.find(id); it != m_answers.end())
            answers.emplace(id, it->second);
    }
    const bool flagsSent = m_flagsDirty;
    const int flagEditsSent = m_flagEdits;
    const int timeEditsSent = m_timeEdits;
    std::map<QString, int> timeSpent;
    for (const auto& [id, ms] : m_timeMs)
        if (const auto seconds = sentSeconds(ms))
            timeSpent.emplace(id, *seconds);
    m_saveState = EeshSaveState::saving;
    notify();

    std::exception_ptr error;
    try {
        co_await m_server->saveAnswers(m_attemptId, std::move(answers), m_flagged,
                                       std::move(timeSpent));
    } catch (...) {
        error = std::current_exception();
    }
    if (!error) {
        for (const auto& [id, count] : editsSent)
            if ((m_edits.count(id) ? m_edits[id] : 0) == count)
                m_dirty.removeAll(id);
        if (flagsSent && m_flagEdits == flagEditsSent)
            m_flagsDirty = false;
        if (m_timeEdits == timeEditsSent)
            m_timeDirty = false;
        m_saveState = hasUnsaved() ? EeshSaveState::saving : EeshSaveState::saved;
        persist();
        notify();
        co_return SaveOutcome::done;
    }
    if (classify(error) == Failure::finished) {
        co_await loadFinished();
        co_return SaveOutcome::finished;
    }
    m_saveState = EeshSaveState::offline;
    scheduleRetry();
    notify();
    co_return SaveOutcome::failed;
}

// ---- finishing ----

EeshExamController::Finished EeshExamController::finish()
{
    if (m_finishing || m_result) {
        Finished now;
        now.complete(m_result);
        return now;
    }
    return Finished::fromTask(runFinish(shared_from_this()));
}

QCoro::Task<std::optional<EeshAttempt>> EeshExamController::runFinish(
    [[maybe_unused]] std::shared_ptr<EeshExamController> self)
{
    m_finishing = true;
    m_finishPending = false;
    notify();
    const bool ok = co_await flush().wait();
    if (m_result) {
        m_finishing = false;
        notify();
        co_return m_result;
    }
    if (!ok) {
        m_finishPending = true;
        scheduleRetry();
        m_finishing = false;
        notify();
        co_return std::nullopt;
    }
    std::optional<EeshAttempt> graded;
    std::exception_ptr error;
    try {
        graded = co_await m_server->finish(m_attemptId);
    } catch (...) {
        error = std::current_exception();
    }
    if (graded) {
        m_result = std::move(graded);
        co_await clearSnapshot();
    } else if (classify(error) == Failure::finished) {
        co_await loadFinished();
    } else {
        m_finishPending = true;
        scheduleRetry();
    }
    m_finishing = false;
    notify();
    co_return m_result;
}

QCoro::Task<void> EeshExamController::loadFinished()
{
    try {
        EeshAttempt fetched = co_await m_server->attempt(m_attemptId);
        if (fetched.finished)
            m_result = std::move(fetched);
    } catch (...) {
    }
    if (m_result)
        co_await clearSnapshot();
    notify();
}

// ---- the device copy ----

EeshLocalSnapshot EeshExamController::snapshot() const
{
    EeshLocalSnapshot s;
    if (m_attempt && !m_attempt->raw.empty())
        s.attempt = m_attempt->raw;
    s.answers = m_answers;
    s.dirty = m_dirty;
    s.flagged = m_flagged;
    s.flagsDirty = m_flagsDirty;
    s.struck = m_struck;
    s.index = m_index;
    s.timeMs = m_timeMs;
    s.clockOffsetMs = m_storedOffsetMs;
    return s;
}

void EeshExamController::persist()
{
    if (m_result)
        return;  // the finished attempt's copy is gone and stays gone
    platform::state::SharedFuture<void>::fromTask(m_store->write(m_attemptId, snapshot()));
}

QCoro::Task<void> EeshExamController::clearSnapshot()
{
    auto store = m_store;
    co_await store->clear(m_attemptId);
}

void EeshExamController::dispose()
{
    m_disposed = true;
    m_saveTimer.cancel();
    m_retryTimer.cancel();
}

}  // namespace zirvel
