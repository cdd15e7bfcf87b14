#include "../catalogue_screen_fixture.h"
#include "../zone_scope.h"

#include "app/core/l10n/l10n_string.h"
#include "app/features/daily/daily_challenge_screen.h"
#include "app/features/daily/daily_teacher_exams.h"

#include <gtest/gtest.h>

namespace {

using namespace catalogue_screen_test;

QDateTime at(const char* iso)
{
    return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate);
}

TeacherExam exam(const char* id, bool open, int done, int total, const char* endsAt = nullptr)
{
    TeacherExam e;
    e.id = QString::fromLatin1(id);
    e.title = e.id;
    e.open = open;
    e.doneCount = done;
    e.totalCount = total;
    if (endsAt)
        e.endsAt = at(endsAt);
    return e;
}

SubjectEeshAssignment assignment(const char* id, const char* subject = "chem")
{
    SubjectEeshAssignment a;
    a.subject = QString::fromLatin1(subject);
    a.assignment.id = QString::fromLatin1(id);
    return a;
}

EeshContestMine attempt(const char* id, const char* status)
{
    EeshContestMine mine;
    mine.id = QString::fromLatin1(id);
    mine.status = QString::fromLatin1(status);
    return mine;
}

const char* stateName(TeacherItemState s)
{
    switch (s) {
    case TeacherItemState::done:
        return "done";
    case TeacherItemState::closed:
        return "closed";
    case TeacherItemState::active:
        return "active";
    case TeacherItemState::notStarted:
        return "not started";
    }
    return "?";
}

TEST(DailyTeacherExams, ActiveItemsByDeadlineThenTheRestAsMet)
{
    const QDateTime now = at("2026-05-01T00:00:00Z");
    const std::vector<TeacherExam> exams = {
        exam("e-may5", true, 1, 3, "2026-05-05T04:00:00Z"),
        exam("e-done", true, 3, 3),
        exam("e-may2", true, 0, 3, "2026-05-02T04:00:00Z"),
        exam("e-shut", false, 1, 3),
        exam("e-empty", true, 0, 0),  // no parts: open, counted 0/0, never done
    };
    std::vector<SubjectEeshAssignment> assignments = {
        assignment("a-undated"), assignment("a-may4"), assignment("a-later"),
        assignment("a-finished"), assignment("a-shut"), assignment("a-overdue")};
    assignments[1].assignment.endsAt = at("2026-05-04T00:00:00Z");
    assignments[2].assignment.startsAt = at("2026-05-02T01:05:00Z");
    // Finished and starting later: done names the state.
    assignments[3].assignment.myAttempt = attempt("t1", "finished");
    assignments[3].assignment.startsAt = at("2026-05-09T00:00:00Z");
    assignments[4].assignment.status = QStringLiteral("closed");
    assignments[4].assignment.endsAt = at("2026-06-01T00:00:00Z");
    assignments[5].assignment.endsAt = at("2026-04-30T00:00:00Z");

    QStringList order;
    for (const DailyTeacherItem& item : dailyTeacherItems(exams, assignments, now))
        order << (item.exam ? item.exam->id : item.assignment->assignment.id) + ' '
                     + stateName(item.state);
    EXPECT_EQ(order, (QStringList{"e-may2 active", "a-may4 active", "e-may5 active",
                                  "e-empty active", "a-undated active", "e-done done",
                                  "e-shut closed", "a-later not started", "a-finished done",
                                  "a-shut closed", "a-overdue closed"}));
}

TEST(DailyTeacherExams, AssignmentLinesInLocalTime)
{
    zirvel::test::ZoneScope zone("Asia/Ulaanbaatar");
    const QDateTime now = at("2026-05-01T00:00:00Z");
    struct Row {
        const char* name;
        const char* subject;
        std::optional<QString> teacher;
        std::optional<int> tasks;
        std::optional<int> seconds;
        const char* startsAt;
        const char* endsAt;
        const char* meta;
        const char* date;
    };
    const Row rows[] = {
        {"biology shows its subject", "bio", QStringLiteral("Болд"), 44, 6000, nullptr,
         "2026-05-04T20:00:00Z", "Болд багш · Биологи · 44 даалгавар · 100 мин",
         "5-р сарын 5 хүртэл"},
        {"chemistry with nothing set", "chem", QString(), 0, {}, nullptr, nullptr, "", ""},
        {"a limit under half a minute", "chem", {}, {}, 29, nullptr, nullptr, "0 мин", ""},
        {"a later start wins over the deadline", "chem", {}, 5, {}, "2026-05-02T01:05:00Z",
         "2026-05-10T00:00:00Z", "5 даалгавар", "Эхлэх: 5-р сарын 2 09:05"},
    };
    for (const Row& r : rows) {
        SubjectEeshAssignment item = assignment("a", r.subject);
        item.assignment.teacherName = r.teacher;
        item.assignment.taskCount = r.tasks;
        item.assignment.timeLimitSec = r.seconds;
        if (r.startsAt)
            item.assignment.startsAt = at(r.startsAt);
        if (r.endsAt)
            item.assignment.endsAt = at(r.endsAt);
        EXPECT_EQ(eeshRowMeta(item), QString::fromUtf8(r.meta)) << r.name;
        EXPECT_EQ(eeshRowDateLine(item.assignment, now), QString::fromUtf8(r.date)) << r.name;
    }
}

class DailyTeacherScreenTest : public CatalogueScreenTest {
protected:
    void SetUp() override
    {
        CatalogueScreenTest::SetUp();
        catalogue.put("activities.json", "[]");
        catalogue.put("topics.json", "[]");
        DailyChallenge challenge;
        challenge.difficulty = QStringLiteral("easy");
        status = {challenge, false};
        overrides.push_back(dailyWithStatusProvider.overrideWith(
            [this](platform::state::Ref&) -> QCoro::Task<DailyWithStatus> { co_return status; }));
        overrides.push_back(myExamsProvider.overrideWith(
            [this](platform::state::Ref&) -> QCoro::Task<ExamsSnapshot> { co_return exams; }));
        overrides.push_back(classEeshAssignmentsProvider.overrideWith(
            [this](platform::state::Ref&) -> QCoro::Task<SubjectEeshAssignments> {
                co_return assignments;
            }));
        overrides.push_back(eeshClockProvider.overrideWithValue(
            std::function<QDateTime()>([] { return at("2026-05-01T00:00:00Z"); })));
        screensUnderTest = {{"/daily", [this](const platform::router::RouteMatch&) {
                                 return makeDailyChallengeScreen(c(), router.get());
                             }}};
    }
    zirvel::test::ApiReply reply(const zirvel::test::ApiCall& call) override
    {
        if (call.path == "/api/me")
            return {200, zirvel::test::userReply()};
        if (call.path == "/api/me/progress")
            return {200, R"({"starsTotal":0,"streakDays":0,"activitiesCompleted":0,
                "completedActivities":[],"unlockedBadges":[],"unlockedStickers":[]})"};
        return {404, "{}"};
    }
    void openDaily()
    {
        storeToken();
        storeCachedUser();
        restored();
        open(QStringLiteral("/daily"), QStringLiteral("daily-hero"));
        ASSERT_TRUE(
            waitUntil([&] { return find(QStringLiteral("daily-streak-days")) != nullptr; }, 4000));
        settle();
    }

    DailyWithStatus status;
    ExamsSnapshot exams;
    SubjectEeshAssignments assignments;
};

TEST_F(DailyTeacherScreenTest, WithoutExamsOrAssignmentsTheSectionIsAbsent)
{
    openDaily();
    EXPECT_FALSE(find(QStringLiteral("daily-teacher-exams")));
}

TEST_F(DailyTeacherScreenTest, RowsOpenTheExamTheHubOrTheFinishedResult)
{
    exams.exams = {exam("a/b", true, 1, 4)};
    SubjectEeshAssignment chemDone = assignment("c1");
    chemDone.assignment.myAttempt = attempt("t 9", "finished");
    SubjectEeshAssignment bioDone = assignment("b1", "bio");
    bioDone.assignment.myAttempt = attempt("t8", "finished");
    SubjectEeshAssignment chemStarted = assignment("c2");
    chemStarted.assignment.myAttempt = attempt("t7", "started");
    SubjectEeshAssignment chemNew = assignment("c3");
    assignments.items = {chemDone, bioDone, chemStarted, chemNew};

    struct Row {
        const char* key;
        QStringList texts;
        const char* location;
    };
    const Row rows[] = {
        {"daily-exam-row", {"a/b", "1/4"}, "/exam/a%2Fb"},
        {"daily-eesh-c1", {"ЭЕШ", "ЭЕШ · Бүтэн шалгалт", "ДУУССАН"}, "/eesh/result/t%209"},
        {"daily-eesh-b1", {"ЭЕШ", "ЭЕШ · Бүтэн шалгалт", "Биологи", "ДУУССАН"},
         "/eesh?subject=bio&assignment=b1"},
        {"daily-eesh-c2", {"ЭЕШ", "ЭЕШ · Бүтэн шалгалт", "ҮРГЭЛЖЛҮҮЛЭХ"}, "/eesh?assignment=c2"},
        {"daily-eesh-c3", {"ЭЕШ", "ЭЕШ · Бүтэн шалгалт", "ЭХЛЭХ"}, "/eesh?assignment=c3"},
    };
    for (const Row& r : rows) {
        openDaily();
        ASSERT_TRUE(find(QStringLiteral("daily-teacher-exams")));
        const QString key = QString::fromLatin1(r.key);
        EXPECT_EQ(textsIn(key), r.texts) << r.key;
        tap(key);
        EXPECT_EQ(location(), QString::fromUtf8(r.location)) << r.key;
    }
}

// The exam row in English: the title the server sent in English, the deadline in English
// words, never the Mongolian title and «6-р сарын 30».
TEST_F(DailyTeacherScreenTest, TheExamRowReadsTheLearnersLanguage)
{
    TeacherExam e = exam("matter", true, 0, 2, "2027-06-30T12:00:00Z");
    e.title = QString::fromUtf8("Бодис ба хольц: давтлага");
    e.titles = {{QStringLiteral("en"), QStringLiteral("Substances and mixtures: revision")}};
    exams.exams = {e};
    L10n::current().setTable(QStringLiteral("en"),
                             {{QString::fromUtf8("{0} хүртэл"), QStringLiteral("until {0}")}});
    openDaily();
    const QStringList texts = textsIn(QStringLiteral("daily-exam-row"));
    L10n::current().setTable(QStringLiteral("mn"), {});
    EXPECT_TRUE(texts.contains("Substances and mixtures: revision")) << texts.join(" | ").toStdString();
    EXPECT_TRUE(texts.contains("until 30 June")) << texts.join(" | ").toStdString();
}

}  // namespace
