#include "app/features/eesh/eesh_start.h"
#include "platform/http/http_error.h"
#include "platform/state/shared_future.h"

#include <boost/json/parse.hpp>
#include <gtest/gtest.h>

namespace zirvel::test {
namespace {

using platform::state::SharedFuture;

// A calling view whose server reply and attempt page a test completes by hand.
struct Caller {
    EeshStartEnv env()
    {
        return EeshStartEnv{
            .start = [this](EeshStartRequest r) -> QCoro::Task<EeshStartResult> {
                sent.push_back(r);
                co_return co_await reply.wait();
            },
            .mounted = [this] { return mounted; },
            .snack = [this](const QString& t) { snacks.push_back(t); },
            .open = [this](QString id) -> QCoro::Task<void> {
                opened.push_back(id);
                co_await page.wait();
            },
            .refresh = [this] { ++refreshes; },
        };
    }
    void run(EeshStartRequest r = {.mode = EeshMode::random})
    {
        done = SharedFuture<void>::fromTask(
            runEeshStart(env(), r, [this](bool b) { busy.push_back(b); }));
    }

    SharedFuture<EeshStartResult> reply;
    SharedFuture<void> page;
    SharedFuture<void> done;
    bool mounted = true;
    std::vector<EeshStartRequest> sent;
    QStringList snacks;
    QStringList opened;
    int refreshes = 0;
    std::vector<bool> busy;
};

EeshStartResult started(bool resumed)
{
    return EeshStartResult{
        EeshAttempt::fromJson(boost::json::parse(R"({"id":"at/1","tasks":[]})").as_object()),
        resumed};
}

TEST(EeshStart, OpensTheAttemptAndRefreshesOnReturn)
{
    for (const bool resumed : {false, true}) {
        Caller c;
        c.run({.mode = EeshMode::full, .year = 2021, .variant = QStringLiteral("B")});
        EXPECT_EQ(c.busy, std::vector<bool>{true});
        c.reply.complete(started(resumed));
        EXPECT_EQ(c.opened, QStringList{"at/1"});
        EXPECT_EQ(c.snacks, resumed ? QStringList{QString::fromUtf8(
                                          "Дуусаагүй шалгалтаа үргэлжлүүлж байна.")}
                                    : QStringList{});
        EXPECT_EQ(c.refreshes, 0);
        c.page.complete();
        EXPECT_EQ(c.refreshes, 1);
        EXPECT_EQ(c.busy, (std::vector<bool>{true, false}));
        EXPECT_EQ(c.sent.at(0).year, 2021);
        EXPECT_TRUE(c.done.isDone());
    }
}

TEST(EeshStart, EveryFailureHasItsText)
{
    const QUrl url("http://127.0.0.1/api/eesh/attempts");
    struct Row {
        std::exception_ptr error;
        const char* text;
        int refreshes;
    };
    const Row rows[] = {
        {std::make_exception_ptr(EeshConflictException("EESH_CONTEST_CLOSED")),
         "Энэ 7 хоногийн сорил хаагдсан. Даваа гарагт шинэ сорил нээгдэнэ.", 1},
        {std::make_exception_ptr(EeshConflictException("EESH_CONTEST_DONE")),
         "Та энэ сорилд аль хэдийн оролцсон.", 1},
        {std::make_exception_ptr(EeshConflictException("EESH_ASSIGNMENT_CLOSED")),
         "Даалгавар хаагдсан эсвэл аль хэдийн хийсэн байна.", 1},
        {std::make_exception_ptr(platform::http::HttpError(
             platform::http::HttpErrorKind::receiveTimeout, "POST", url)),
         "Сүлжээ алга байна. Дахин оролдоно уу.", 0},
        {std::make_exception_ptr(platform::http::HttpError::fromResponse("POST", url, 500, {}, "")),
         "Шалгалт эхлүүлж чадсангүй.", 0},
        {std::make_exception_ptr(EeshFinishedException()), "Шалгалт эхлүүлж чадсангүй.", 0},
        {std::make_exception_ptr(EeshSubjectOffException("bio")), "Шалгалт эхлүүлж чадсангүй.", 0},
    };
    for (const Row& r : rows) {
        Caller c;
        c.run();
        c.reply.fail(r.error);
        EXPECT_EQ(c.snacks, QStringList{QString::fromUtf8(r.text)}) << r.text;
        EXPECT_EQ(c.refreshes, r.refreshes) << r.text;
        EXPECT_TRUE(c.opened.isEmpty());
        EXPECT_EQ(c.busy, (std::vector<bool>{true, false})) << r.text;
    }
}

TEST(EeshStart, ALateReplyAfterLeavingShowsNothingAndClearsBusy)
{
    for (const bool fails : {false, true}) {
        Caller c;
        c.run();
        c.mounted = false;
        if (fails)
            c.reply.fail(std::make_exception_ptr(EeshConflictException("EESH_CONTEST_DONE")));
        else
            c.reply.complete(started(true));
        EXPECT_TRUE(c.snacks.isEmpty());
        EXPECT_TRUE(c.opened.isEmpty());
        EXPECT_EQ(c.refreshes, 0);
        EXPECT_EQ(c.busy, (std::vector<bool>{true, false}));
    }
    // Torn down while the attempt was open: no refresh on return.
    Caller c;
    c.run();
    c.reply.complete(started(false));
    c.mounted = false;
    c.page.complete();
    EXPECT_EQ(c.refreshes, 0);
    EXPECT_EQ(c.busy, (std::vector<bool>{true, false}));
}

TEST(EeshStart, PicksTheOpenAssignmentThatEndsFirst)
{
    const QDateTime now(QDate(2026, 5, 10), QTime(9, 0), Qt::UTC);
    auto make = [&](const char* id, std::optional<int> startsInH, std::optional<int> endsInH,
                    const char* status = nullptr, const char* mine = nullptr) {
        EeshAssignment a;
        a.id = QString::fromUtf8(id);
        if (startsInH)
            a.startsAt = now.addSecs(*startsInH * 3600);
        if (endsInH)
            a.endsAt = now.addSecs(*endsInH * 3600);
        if (status)
            a.status = QString::fromUtf8(status);
        if (mine)
            a.myAttempt = EeshContestMine{QStringLiteral("m"), QString::fromUtf8(mine), {}, {}, {}};
        return a;
    };
    struct Row {
        const char* name;
        std::vector<EeshAssignment> list;
        std::optional<QString> picked;
    };
    const Row rows[] = {
        {"two open: the earlier deadline", {make("late", {}, 48), make("soon", -1, 5)}, "soon"},
        {"open without deadline before not yet open",
         {make("later", 3, 10), make("open", {}, {})}, "open"},
        {"finished, done, closed and expired never",
         {make("f", {}, {}, nullptr, "finished"), make("d", {}, {}, nullptr, "done"),
          make("c", {}, {}, "closed"), make("x", {}, 0)},
         std::nullopt},
        {"begun but not finished stays", {make("b", {}, 4, nullptr, "active")}, "b"},
        {"nothing", {}, std::nullopt},
    };
    for (const Row& r : rows) {
        const auto got = pickEeshAssignment(r.list, now);
        EXPECT_EQ(got ? std::optional<QString>(got->id) : std::nullopt, r.picked) << r.name;
    }
}

// Arriving with an assignment id: an unfinished attempt of it is continued, an open unstarted one
// starts as an assignment, anything else starts nothing.
TEST(EeshStart, ArrivingWithAnAssignmentContinuesOrStartsOnlyAnOpenOne)
{
    const QDateTime now(QDate(2026, 5, 10), QTime(9, 0), Qt::UTC);
    auto make = [&](const char* id, std::optional<int> startsInH, std::optional<int> endsInH,
                    const char* status = nullptr, const char* mine = nullptr) {
        EeshAssignment a;
        a.id = QString::fromUtf8(id);
        if (startsInH)
            a.startsAt = now.addSecs(*startsInH * 3600);
        if (endsInH)
            a.endsAt = now.addSecs(*endsInH * 3600);
        if (status)
            a.status = QString::fromUtf8(status);
        if (mine)
            a.myAttempt = EeshContestMine{QStringLiteral("at/7"), QString::fromUtf8(mine), {}, {}, {}};
        return a;
    };
    const std::vector<EeshAssignment> list = {
        make("fresh", -1, 5),         make("begun", {}, 4, nullptr, "active"),
        make("done", {}, {}, nullptr, "finished"), make("closed", {}, {}, "closed"),
        make("later", 3, 10),         make("over", {}, 0),
    };
    struct Row {
        const char* id;
        bool acts;
        std::optional<QString> attempt;
    };
    const Row rows[] = {
        {"fresh", true, std::nullopt}, {"begun", true, QStringLiteral("at/7")},
        {"done", false, {}},           {"closed", false, {}},
        {"later", false, {}},          {"over", false, {}},
        {"unknown", false, {}},
    };
    for (const Row& r : rows) {
        const auto got = eeshAutoStartOf(list, QString::fromUtf8(r.id), now);
        ASSERT_EQ(got.has_value(), r.acts) << r.id;
        if (!got)
            continue;
        EXPECT_EQ(got->attemptId, r.attempt) << r.id;
        EXPECT_EQ(got->request.mode, EeshMode::assignment) << r.id;
        EXPECT_EQ(got->request.assignmentId, std::optional<QString>(QString::fromUtf8(r.id))) << r.id;
    }
    EXPECT_FALSE(eeshAutoStartOf({}, QStringLiteral("fresh"), now));
}

}  // namespace
}  // namespace zirvel::test
