// The exam prompt: which open exam or assignment is offered, skip counting per user and item,
// one pick per entry into the app, and the users it belongs to.
#include "../state_fixture.h"

#include "app/state/eesh_providers.h"
#include "app/state/repository_providers.h"
#include "app/state/social/exam_prompt_controller.h"
#include "platform/app/lifecycle.h"

namespace zirvel::test {
namespace {

using platform::app::Lifecycle;
using platform::app::LifecycleState;
using platform::state::Ref;

QDateTime inDays(int days)
{
    return platform::time::now().addDays(days);
}

TeacherExam exam(const char* id, std::optional<QDateTime> endsAt = std::nullopt)
{
    TeacherExam e;
    e.id = QString::fromUtf8(id);
    e.title = QStringLiteral("Exam ") + e.id;
    e.open = true;
    e.totalCount = 3;
    e.endsAt = endsAt;
    return e;
}

SubjectEeshAssignment assignment(const char* id, std::optional<QDateTime> endsAt = std::nullopt)
{
    SubjectEeshAssignment a{QStringLiteral("bio"), {}};
    a.assignment.id = QString::fromUtf8(id);
    a.assignment.endsAt = endsAt;
    return a;
}

EeshContestMine attempt(const char* status)
{
    EeshContestMine mine;
    mine.status = QString::fromUtf8(status);
    return mine;
}

TEST(ExamPromptPick, EligibilityAndOrder)
{
    platform::time::FakeTime time;
    std::vector<TeacherExam> exams;
    exams.push_back(exam("none"));
    exams.back().totalCount = 0;
    exams.push_back(exam("preview"));
    exams.back().preview = true;
    exams.push_back(exam("done"));
    exams.back().doneCount = 3;
    exams.push_back(exam("closed"));
    exams.back().open = false;
    exams.push_back(exam("late", inDays(9)));
    exams.back().doneCount = 1;  // a begun exam is not ranked first
    exams.push_back(exam("soon", inDays(2)));
    exams.push_back(exam("open"));

    std::vector<SubjectEeshAssignment> assignments;
    assignments.push_back(assignment("future"));
    assignments.back().assignment.startsAt = inDays(1);
    assignments.push_back(assignment("ended", inDays(-1)));
    assignments.push_back(assignment("shut"));
    assignments.back().assignment.status = QStringLiteral("closed");
    assignments.push_back(assignment("finished"));
    assignments.back().assignment.myAttempt = attempt("done");
    assignments.push_back(assignment("begun", inDays(20)));
    assignments.back().assignment.myAttempt = attempt("active");
    assignments.push_back(assignment("fresh"));

    std::map<QString, int> skips;
    const auto pick = [&]() -> QString {
        const auto p = pickExamPrompt(
            assignments, exams, platform::time::now(),
            [&](const QString& key) { return skips.count(key) ? skips.at(key) : 0; },
            QStringLiteral("u1"));
        return p ? p->wire() + u':' + (p->exam ? p->exam->id : p->assignment->assignment.id)
                 : QString();
    };
    const std::vector<std::pair<const char*, const char*>> steps = {
        // A begun assignment beats an earlier deadline, then deadlines, then exams first.
        {"", "eesh:begun"},
        {"exam_prompt_skips_u1_eesh_begun", "exam:soon"},
        {"exam_prompt_skips_u1_exam_soon", "exam:late"},
        {"exam_prompt_skips_u1_exam_late", "exam:open"},
        {"exam_prompt_skips_u1_exam_open", "eesh:fresh"},
        {"exam_prompt_skips_u1_eesh_fresh", ""},
    };
    for (const auto& [skipped, expected] : steps) {
        if (*skipped)
            skips[QString::fromUtf8(skipped)] = 3;
        EXPECT_EQ(pick(), QString::fromUtf8(expected)) << "after skipping " << skipped;
    }
    // Two skips still offer the item.
    skips[QStringLiteral("exam_prompt_skips_u1_eesh_fresh")] = 2;
    EXPECT_EQ(pick(), "eesh:fresh");
}

class ExamPromptTest : public StateTest {
protected:
    void SetUp() override
    {
        StateTest::SetUp();
        api.handler = [](const ApiCall& call) {
            if (call.path == "/api/me")
                return ApiReply{200, userReply()};
            return ApiReply{404, "{}"};
        };
        overrides.push_back(myExamsProvider.overrideWith([this](Ref& ref) {
            ExamsSnapshot snapshot;
            if (ref.watch(authControllerProvider).user)
                snapshot.exams = exams;
            ++examFetches;
            return platform::state::detail::readyTask(snapshot);
        }));
        overrides.push_back(classEeshAssignmentsProvider.overrideWith([this](Ref& ref) {
            SubjectEeshAssignments list;
            if (ref.watch(authControllerProvider).user)
                list.items = assignments;
            return platform::state::detail::readyTask(list);
        }));
    }
    void TearDown() override
    {
        StateTest::TearDown();
        Lifecycle::instance().setState(LifecycleState::Resumed);
    }

    void signedIn()
    {
        storeToken();
        storeCachedUser();
        restored();
        c().read(examPromptProvider);
        settle(50);
    }
    std::shared_ptr<ExamPromptController> prompts() { return c().notifier(examPromptProvider); }
    QString shown()
    {
        const auto& p = prompts()->pending().value();
        return p ? examPromptWire(p->kind) + u':' + p->examId : QString();
    }
    qint64 skipsOf(const char* key) const
    {
        const auto it = prefs->values().find(QString::fromUtf8(key));
        return it == prefs->values().end() ? 0 : std::get<qint64>(it->second);
    }
    void returnAfter(qint64 ms)
    {
        Lifecycle::instance().setState(LifecycleState::Hidden);
        time.advanceMs(ms);
        Lifecycle::instance().setState(LifecycleState::Resumed);
        settle(50);
    }
    void switchUser(const char* id)
    {
        const std::string user = std::string(R"({"_id":")") + id + R"(","email":"c@d.mn"})";
        controller()->publish(
            AuthState{AppUser::fromJson(json::parse(user).as_object()), false, std::nullopt});
        settle(50);
    }

    std::vector<TeacherExam> exams{exam("e1")};
    std::vector<SubjectEeshAssignment> assignments;
    int examFetches = 0;
};

TEST_F(ExamPromptTest, OnePickPerEntryAndThreeSkipsRetireAnItem)
{
    signedIn();
    EXPECT_EQ(shown(), "exam:e1");
    EXPECT_EQ(prompts()->pending().value()->texts.title, "Exam e1");

    EXPECT_EQ(runTask(prompts()->skip()), 1);
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(skipsOf("exam_prompt_skips_u1_exam_e1"), 1);
    // Reloaded lists in the same entry pick nothing.
    c().invalidate(myExamsProvider);
    settle(50);
    EXPECT_EQ(shown(), "");

    // 29 minutes away is the same entry; 30 minutes is a new one, with fresh lists.
    const int fetches = examFetches;
    returnAfter(29 * 60 * 1000);
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(examFetches, fetches);
    returnAfter(30 * 60 * 1000);
    EXPECT_EQ(shown(), "exam:e1");
    EXPECT_EQ(examFetches, fetches + 1);

    EXPECT_EQ(runTask(prompts()->skip()), 2);
    returnAfter(ExamPromptController::kNewEntryAfterMs);
    EXPECT_EQ(runTask(prompts()->skip()), 3);
    returnAfter(ExamPromptController::kNewEntryAfterMs);
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(runTask(prompts()->skip()), 0);

    // Started: hidden without a count.
    exams.push_back(exam("e2"));
    returnAfter(ExamPromptController::kNewEntryAfterMs);
    EXPECT_EQ(shown(), "exam:e2");
    prompts()->started();
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(skipsOf("exam_prompt_skips_u1_exam_e2"), 0);
}

// A language change builds the whole state again; it is no new entry into the app, so a prompt
// skipped or started on this entry stays away, and one still open shows again.
TEST_F(ExamPromptTest, ALanguageChangeIsNoNewEntry)
{
    const auto rebuilt = [&] {
        container.reset();
        restored();
        c().read(examPromptProvider);
        settle(50);
    };
    signedIn();
    EXPECT_EQ(shown(), "exam:e1");
    rebuilt();
    EXPECT_EQ(shown(), "exam:e1") << "not answered yet";
    EXPECT_EQ(runTask(prompts()->skip()), 1);
    rebuilt();
    EXPECT_EQ(shown(), "");
    rebuilt();
    EXPECT_EQ(shown(), "");
    // A real new entry offers it again.
    returnAfter(ExamPromptController::kNewEntryAfterMs);
    EXPECT_EQ(shown(), "exam:e1");
    prompts()->started();
    rebuilt();
    EXPECT_EQ(shown(), "");
}

TEST_F(ExamPromptTest, ShownPromptStaysWhileEligibleAndGoesWhenNot)
{
    signedIn();
    ASSERT_EQ(shown(), "exam:e1");
    // A new entry while it is still shown and eligible: it stays, the pick is used up.
    exams.insert(exams.begin(), exam("e0", inDays(1)));
    returnAfter(ExamPromptController::kNewEntryAfterMs);
    EXPECT_EQ(shown(), "exam:e1");

    exams.at(1).doneCount = 3;
    c().invalidate(myExamsProvider);
    settle(50);
    EXPECT_EQ(shown(), "");
}

TEST_F(ExamPromptTest, PicksBelongToTheirUser)
{
    signedIn();
    ASSERT_EQ(shown(), "exam:e1");
    runTask(controller()->logout());
    settle(50);
    EXPECT_EQ(shown(), "");

    // The same user in the same entry: no second pick.
    switchUser("u1");
    EXPECT_EQ(shown(), "");
    switchUser("u2");
    EXPECT_EQ(shown(), "exam:e1");
    EXPECT_EQ(prompts()->state()->userId, "u2");
    // Skips count per user.
    EXPECT_EQ(runTask(prompts()->skip()), 1);
    EXPECT_EQ(skipsOf("exam_prompt_skips_u2_exam_e1"), 1);
}

TEST_F(ExamPromptTest, FailingPreferencesPreventThePickAndSkipReportsOne)
{
    prefs->setFailing(true);
    signedIn();
    EXPECT_EQ(shown(), "");
    prefs->setFailing(false);
    returnAfter(ExamPromptController::kNewEntryAfterMs);
    ASSERT_EQ(shown(), "exam:e1");
    prefs->setFailing(true);
    EXPECT_EQ(runTask(prompts()->skip()), 1);
    EXPECT_EQ(shown(), "");
}

}  // namespace
}  // namespace zirvel::test
