#include "app/state/social/exam_prompt_controller.h"

#include "app/core/subjects/subject.h"
#include "app/state/auth_controller.h"
#include "app/state/repository_providers.h"
#include "app/state/run_memory.h"
#include "platform/app/lifecycle.h"
#include "platform/storage/preferences.h"
#include "platform/time/clock.h"

#include <QObject>
#include <QSet>
#include <algorithm>

namespace zirvel {

using platform::state::AsyncValue;
using platform::state::Ref;

bool examPromptEligibleExam(const TeacherExam& exam)
{
    return exam.open && !exam.preview && exam.totalCount > 0 && exam.doneCount < exam.totalCount;
}

bool examPromptEligibleEesh(const EeshAssignment& assignment, const QDateTime& now)
{
    return assignment.open(now) && !assignment.done();
}

namespace {

const QDateTime& noDeadline()
{
    static const QDateTime farAway(QDate(9999, 1, 1), QTime(0, 0), Qt::UTC);
    return farAway;
}

QDateTime deadlineOf(const ExamPrompt& prompt)
{
    const auto& end = prompt.exam ? prompt.exam->endsAt : prompt.assignment->assignment.endsAt;
    return end ? *end : noDeadline();
}

QString itemIdOf(const ExamPrompt& prompt)
{
    return prompt.exam ? prompt.exam->id : prompt.assignment->assignment.id;
}

std::vector<ExamPrompt> candidatesOf(const std::vector<SubjectEeshAssignment>& assignments,
                                     const std::vector<TeacherExam>& exams, const QDateTime& now,
                                     const QString& userId)
{
    std::vector<ExamPrompt> out;
    for (const TeacherExam& exam : exams)
        if (examPromptEligibleExam(exam))
            out.push_back(ExamPrompt{userId, exam, std::nullopt});
    for (const SubjectEeshAssignment& a : assignments)
        if (examPromptEligibleEesh(a.assignment, now))
            out.push_back(ExamPrompt{userId, std::nullopt, a});
    return out;
}

}  // namespace

std::optional<ExamPrompt> pickExamPrompt(const std::vector<SubjectEeshAssignment>& assignments,
                                         const std::vector<TeacherExam>& exams,
                                         const QDateTime& now, const ExamPromptSkips& skips,
                                         const QString& userId)
{
    std::vector<ExamPrompt> candidates = candidatesOf(assignments, exams, now, userId);
    std::erase_if(candidates, [&](const ExamPrompt& p) { return skips(p.key()) >= 3; });
    if (candidates.empty())
        return std::nullopt;
    const auto rank = [](const ExamPrompt& p) { return p.assignment && p.resume() ? 0 : 1; };
    std::stable_sort(candidates.begin(), candidates.end(),
                     [&](const ExamPrompt& a, const ExamPrompt& b) {
                         if (rank(a) != rank(b))
                             return rank(a) < rank(b);
                         const QDateTime da = deadlineOf(a), db = deadlineOf(b);
                         if (da != db)
                             return da < db;
                         return int(a.kind()) < int(b.kind());
                     });
    return candidates.front();
}

// ---- controller ----

ExamPromptController::ExamPromptController(ExamPromptTextsFn texts,
                                           std::function<QString()> eeshSubject)
    : Controller(std::nullopt)
    , m_texts(std::move(texts))
    , m_eeshSubject(std::move(eeshSubject))
{
}

ExamPromptController::~ExamPromptController() = default;

void ExamPromptController::show(std::optional<ExamPrompt> prompt)
{
    std::optional<PendingExamPrompt> pending;
    if (prompt) {
        PendingExamPrompt& p = pending.emplace();
        p.kind = prompt->kind();
        p.examId = itemIdOf(*prompt);
        if (prompt->assignment)
            p.assignmentSubjectId = prompt->assignment->subject;
        if (m_texts)
            p.texts = m_texts(*prompt);
    }
    m_pending.setValue(std::move(pending));
    setState(std::move(prompt));
}

bool ExamPromptController::stillEligible(const ExamPrompt& prompt,
                                         const std::vector<SubjectEeshAssignment>& assignments,
                                         const std::vector<TeacherExam>& exams,
                                         const QString& userId, const QDateTime& now) const
{
    if (prompt.userId != userId)
        return false;
    if (prompt.exam) {
        for (const TeacherExam& exam : exams)
            if (exam.id == prompt.exam->id)
                return examPromptEligibleExam(exam);
        return false;
    }
    for (const SubjectEeshAssignment& a : assignments)
        if (a.assignment.id == prompt.assignment->assignment.id)
            return examPromptEligibleEesh(a.assignment, now);
    return false;
}

QCoro::Task<void>
ExamPromptController::onData(std::optional<std::vector<SubjectEeshAssignment>> assignments,
                             std::optional<std::vector<TeacherExam>> exams,
                             std::optional<QString> userId)
{
    if (m_disposed)
        co_return;
    if (!userId) {
        if (state())
            show(std::nullopt);
        co_return;
    }
    if (!assignments || !exams)
        co_return;
    const QDateTime now = platform::time::now();
    if (state() && !stillEligible(*state(), *assignments, *exams, *userId, now))
        show(std::nullopt);
    const QString pickKey = *userId + u'#' + QString::number(entry());
    if (m_lastKey == pickKey)
        co_return;
    m_lastKey = pickKey;
    if (state() || service(runMemoryProvider).settledExamPicks.contains(pickKey))
        co_return;

    const auto alive = this->alive();
    QHash<QString, int> counts;
    try {
        auto& prefs = platform::storage::preferences();
        for (const ExamPrompt& p : candidatesOf(*assignments, *exams, now, *userId)) {
            const QString key = p.key();
            const std::optional<qint64> count = co_await prefs.getInt(key);
            if (count)
                counts.insert(key, int(*count));
        }
    } catch (...) {
        co_return;
    }
    if (!alive || m_disposed || m_lastKey != pickKey)
        co_return;
    show(pickExamPrompt(
        *assignments, *exams, now, [&](const QString& key) { return counts.value(key, 0); },
        *userId));
    if (!state())
        settle();
}

void ExamPromptController::newEntry()
{
    ++service(runMemoryProvider).examPromptEntry;
}

int ExamPromptController::entry() const
{
    return service(runMemoryProvider).examPromptEntry;
}

void ExamPromptController::settle()
{
    if (m_lastKey)
        service(runMemoryProvider).settledExamPicks.insert(*m_lastKey);
}

QCoro::Task<int> ExamPromptController::skip()
{
    if (!state())
        co_return 0;
    const QString key = state()->key();
    show(std::nullopt);
    settle();
    try {
        auto& prefs = platform::storage::preferences();
        const std::optional<qint64> stored = co_await prefs.getInt(key);
        const int count = int(stored.value_or(0)) + 1;
        co_await prefs.setInt(key, count);
        co_return count;
    } catch (...) {
        co_return 1;
    }
}

void ExamPromptController::started()
{
    if (state())
        show(std::nullopt);
    settle();
}

// ---- provider ----

const platform::state::Provider<ExamPromptTextsFn>
    examPromptTextsProvider("examPromptTexts", [](Ref&) -> ExamPromptTextsFn {
        return [](const ExamPrompt& prompt) {
            ExamPromptTexts texts;
            if (prompt.exam)
                texts.title = prompt.exam->title;
            return texts;
        };
    });

namespace {

std::optional<QString> userIdOf(const AuthState& state)
{
    return state.user ? std::optional<QString>(state.user->id) : std::nullopt;
}

// Loading lists are not available yet; a failed one counts as empty.
template <typename T, typename F>
auto listOf(const AsyncValue<T>& value, F items)
    -> std::optional<decltype(items(std::declval<T>()))>
{
    if (value.isLoading())
        return std::nullopt;
    if (const T* v = value.valueOrNull(); v && !value.hasError())
        return items(*v);
    return decltype(items(std::declval<T>())){};
}

void check(platform::state::ProviderContainer& container, ExamPromptController& controller)
{
    const std::optional<QString> userId = userIdOf(container.read(authControllerProvider));
    if (!userId) {
        controller.onData(std::nullopt, std::nullopt, std::nullopt);
        return;
    }
    auto exams =
        listOf(container.read(myExamsProvider), [](const ExamsSnapshot& s) { return s.exams; });
    auto assignments = listOf(container.read(classEeshAssignmentsProvider),
                              [](const SubjectEeshAssignments& s) { return s.items; });
    controller.onData(std::move(assignments), std::move(exams), userId);
}

// Remembers when the app was hidden; coming back after a long absence is a new entry and
// fetches both lists again.
class ReturnWatch : public QObject {
public:
    ReturnWatch(platform::state::ProviderContainer& container, ExamPromptController& controller)
    {
        using platform::app::Lifecycle;
        using platform::app::LifecycleState;
        connect(&Lifecycle::instance(), &Lifecycle::stateChanged, this,
                [this, &container, &controller](LifecycleState state) {
                    if (state == LifecycleState::Hidden || state == LifecycleState::Paused) {
                        if (!m_hiddenAt)
                            m_hiddenAt = platform::time::now();
                    } else if (state == LifecycleState::Resumed) {
                        const auto hiddenAt = std::exchange(m_hiddenAt, std::nullopt);
                        if (!hiddenAt
                            || hiddenAt->msecsTo(platform::time::now())
                                   < ExamPromptController::kNewEntryAfterMs)
                            return;
                        controller.newEntry();
                        container.invalidate(myExamsProvider);
                        container.invalidate(classEeshAssignmentsProvider);
                    }
                });
    }

private:
    std::optional<QDateTime> m_hiddenAt;
};

}  // namespace

const platform::state::NotifierProvider<ExamPromptController>
    examPromptProvider("examPrompt", [](Ref& ref) {
        auto& container = ref.container();
        auto controller =
            std::make_shared<ExamPromptController>(ref.read(examPromptTextsProvider), [&container] {
                return container.read(eeshSubjectProvider).id;
            });
        ExamPromptController* c = controller.get();
        auto run = [&container, c](auto&&...) { check(container, *c); };
        ref.listen(myExamsProvider, run);
        ref.listen(classEeshAssignmentsProvider, run);
        ref.listen(authControllerProvider.select(userIdOf), run, true);
        auto returns = std::make_shared<ReturnWatch>(container, *c);
        ref.onDispose([c, returns]() mutable {
            c->dispose();
            returns.reset();
        });
        return controller;
    });

}  // namespace zirvel
