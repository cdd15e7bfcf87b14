#include "../models/eesh_json_fixture.h"
#include "app/core/services/api_client.h"
#include "app/core/services/token_storage.h"
#include "app/data/repositories/eesh_repository.h"
#include "platform/http/http_client.h"
#include "platform/http/http_error.h"
#include "platform/storage/preferences.h"
#include "platform/storage/secure_store.h"
#include "support/http/test_http_server.h"
#include "support/run_task.h"
#include "support/test_env.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace zirvel::test {
namespace {

using platform::http::HttpError;

struct Seen {
    QByteArray method;
    QString path;  // percent-encoding kept
    QString query;
    std::map<QByteArray, QByteArray> headers;  // lower-case names
    json::value body;
};

struct Answer {
    int status = 200;
    QByteArray body = "{}";
    QByteArray date;
};

class EeshRepositoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        runTask(service(tokenStorageProvider).save(QStringLiteral("tk")));
        auto options = http().options();
        m_base = options.baseUrl;
        options.baseUrl = server.baseUrl();
        http().setOptions(options);
        server.server().setMissingHandler([this](const QHttpServerRequest& request,
                                                 QHttpServerResponder&& responder) {
            Seen s;
            s.method = methodName(request.method());
            s.path = request.url().path(QUrl::FullyEncoded);
            s.query = request.url().query(QUrl::FullyEncoded);
            for (const auto& [name, value] : request.headers())
                s.headers[name.toLower()] = value;
            const QByteArray body = request.body();
            if (!body.isEmpty())
                s.body = json::parse(json::string_view(body.constData(), body.size()));
            seen.push_back(s);
            const Answer a = handler ? handler(s) : Answer{};
            const auto status = QHttpServerResponder::StatusCode(a.status);
            if (a.date.isEmpty())
                responder.write(a.body, {{"Content-Type", "application/json"}}, status);
            else
                responder.write(a.body, {{"Content-Type", "application/json"}, {"Date", a.date}},
                                status);
        });
    }

    void TearDown() override
    {
        auto options = http().options();
        options.baseUrl = m_base;
        http().setOptions(options);
    }

    static platform::http::HttpClient& http() { return service(apiClientProvider).http(); }

    // Every request answers `body`.
    void answerAll(QByteArray body, int status = 200)
    {
        handler = [body, status](const Seen&) { return Answer{status, body, {}}; };
    }

    std::optional<QByteArray> header(const Seen& s, const QByteArray& name) const
    {
        const auto it = s.headers.find(name);
        return it == s.headers.end() ? std::nullopt : std::optional(it->second);
    }

    test_support::TestEnv env;
    test_support::http::TestHttpServer server;
    std::function<Answer(const Seen&)> handler;
    std::vector<Seen> seen;
    int offCalls = 0;

private:
    static QByteArray methodName(QHttpServerRequest::Method m)
    {
        switch (m) {
        case QHttpServerRequest::Method::Get:
            return "GET";
        case QHttpServerRequest::Method::Post:
            return "POST";
        case QHttpServerRequest::Method::Put:
            return "PUT";
        default:
            return "OTHER";
        }
    }
    QString m_base;
};

// Runs every operation but imageBytes once.
void callEverything(const EeshRepository& repo)
{
    runTask(repo.catalog());
    runTask(repo.history());
    runTask(repo.attempt("at/1"));
    runTask(repo.saveAnswers("at/1", {}, {}, {}));
    runTask(repo.finish("at/1"));
    runTask(repo.assignments());
    runTask(repo.contestCurrent());
    runTask(repo.contestBoard("c 1", "class"));
    runTask(repo.mistakes("soon"));
    runTask(repo.progress());
    runTask(repo.plan());
    runTask(repo.playgroundNext("Хүчил", 2023));
    runTask(repo.start({.mode = EeshMode::mini}));
    runTask(repo.reviewMistake("2022-A-1", EeshAnswer::ofChoice("A")));
    runTask(repo.setTarget(30));
    runTask(repo.playgroundAnswer("2022-A-1", EeshAnswer::ofChoice("A")));
    runTask(repo.task("2022-A-1"));
    runTask(repo.topicStats("t?1"));
}

TEST_F(EeshRepositoryTest, SubjectHeaderPathsAndCheck)
{
    answerAll(R"({"subject": "bio"})");
    const EeshRepository bio("bio", [this] { ++offCalls; });
    callEverything(bio);
    EXPECT_EQ(offCalls, 0);
    std::vector<QString> lines;
    for (const Seen& s : seen) {
        lines.push_back(QString::fromLatin1(s.method) + u' ' + s.path
                        + (s.query.isEmpty() ? QString() : u'?' + s.query));
        const bool unscoped =
            s.path.startsWith(u"/api/eesh/tasks/") || s.path.startsWith(u"/api/eesh/topic/");
        EXPECT_EQ(header(s, "x-eesh-subject"),
                  unscoped ? std::nullopt : std::optional<QByteArray>("bio"))
            << s.path.toStdString();
        EXPECT_EQ(header(s, "authorization"), "Bearer tk");
    }
    EXPECT_EQ(lines,
              (std::vector<QString>{
                  "GET /api/eesh/catalog",
                  "GET /api/eesh/attempts",
                  "GET /api/eesh/attempts/at%2F1",
                  "PUT /api/eesh/attempts/at%2F1/answers",
                  "POST /api/eesh/attempts/at%2F1/finish",
                  "GET /api/eesh/assignments",
                  "GET /api/eesh/contests/current",
                  "GET /api/eesh/contests/c%201/leaderboard?scope=class",
                  "GET /api/eesh/mistakes?bucket=soon",
                  "GET /api/eesh/progress",
                  "GET /api/eesh/plan",
                  "GET /api/eesh/playground/next?year=2023&chapter=%D0%A5%D2%AF%D1%87%D0%B8%D0%BB",
                  "POST /api/eesh/attempts",
                  "POST /api/eesh/mistakes/2022-A-1/review",
                  "PUT /api/eesh/target",
                  "POST /api/eesh/playground/answer",
                  "GET /api/eesh/tasks/2022-A-1",
                  "GET /api/eesh/topic/t%3F1",
              }));

    // The base subject sends no header and takes replies that name no subject.
    seen.clear();
    answerAll("{}");
    callEverything(EeshRepository("chem"));
    for (const Seen& s : seen)
        EXPECT_FALSE(header(s, "x-eesh-subject")) << s.path.toStdString();

    // Only the two unbound operations take a reply without the subject.
    seen.clear();
    offCalls = 0;
    EXPECT_NO_THROW(runTask(bio.task("x")));
    EXPECT_NO_THROW(runTask(bio.topicStats("x")));
    EXPECT_EQ(offCalls, 0);
}

TEST_F(EeshRepositoryTest, SubjectCheckOfReplies)
{
    const EeshRepository bio("bio", [this] { ++offCalls; });
    struct Case {
        QByteArray body;
        bool passes;
    };
    for (const Case& c : std::initializer_list<Case>{
             {R"([])", true},
             {R"([{"subject": "bio"}, {"subject": "bio"}])", true},
             {R"([{"subject": "bio"}, {}])", false},
             {R"({"subject": "chem"})", false},
             {R"({"subject": "BIO"})", false},
             {R"({})", false},
             {R"("bio")", false},
             {"", false},
             {"not json", false},
         }) {
        SCOPED_TRACE(c.body.toStdString());
        answerAll(c.body);
        offCalls = 0;
        try {
            runTask(bio.history());
            EXPECT_TRUE(c.passes);
        } catch (const EeshSubjectOffException& e) {
            EXPECT_FALSE(c.passes);
            EXPECT_EQ(e.subject(), "bio");
            EXPECT_STREQ(e.what(), "EESH_SUBJECT_OFF(bio)");
        }
        EXPECT_EQ(offCalls, c.passes ? 0 : 1);
    }
    // Without an action the error is raised all the same.
    answerAll(R"({"subject": "chem"})");
    EXPECT_THROW(runTask(EeshRepository("bio").catalog()), EeshSubjectOffException);
}

TEST_F(EeshRepositoryTest, ServerRefusalsBecomeTypedErrors)
{
    const EeshRepository bio("bio", [this] { ++offCalls; });
    enum Outcome { subjectOff, finished, conflict, httpError };
    struct Case {
        int status;
        QByteArray body;
        Outcome outcome;
    };
    for (const Case& c : std::initializer_list<Case>{
             {404, R"({"code": "EESH_SUBJECT_OFF"})", subjectOff},
             {400, R"({"code": "EESH_BAD_SUBJECT"})", subjectOff},
             {404, R"({"code": "NOT_FOUND"})", httpError},
             {400, R"({"code": "EESH_SUBJECT_OFF"})", httpError},
             {409, R"({"code": "EESH_FINISHED"})", finished},
             {409, R"({"code": "EESH_CONTEST_CLOSED"})", conflict},
             {409, "", httpError},
             {409, R"({"code": null})", httpError},
             {500, R"({"code": "EESH_FINISHED"})", httpError},
         }) {
        SCOPED_TRACE(std::to_string(c.status) + " " + c.body.toStdString());
        answerAll(c.body, c.status);
        offCalls = 0;
        Outcome got = httpError;
        try {
            runTask(bio.saveAnswers("a1", {}, {}, {}));
            ADD_FAILURE() << "no error";
        } catch (const EeshSubjectOffException&) {
            got = subjectOff;
        } catch (const EeshFinishedException& e) {
            got = finished;
            EXPECT_STREQ(e.what(), "EESH_FINISHED");
        } catch (const EeshConflictException& e) {
            got = conflict;
            EXPECT_EQ(e.code(), "EESH_CONTEST_CLOSED");
        } catch (const HttpError& e) {
            EXPECT_EQ(e.status(), c.status);
        }
        EXPECT_EQ(got, c.outcome);
        EXPECT_EQ(offCalls, c.outcome == subjectOff ? 1 : 0);
    }

    // A failure without a response passes on unchanged.
    auto options = http().options();
    options.baseUrl = QStringLiteral("http://127.0.0.1:1");
    http().setOptions(options);
    try {
        runTask(bio.catalog());
        ADD_FAILURE() << "no error";
    } catch (const HttpError& e) {
        EXPECT_FALSE(e.hasResponse());
    }
}

TEST_F(EeshRepositoryTest, RequestBodiesAndSmallReplies)
{
    const EeshRepository chem("chem");
    runTask(chem.saveAnswers("a", {}, {}, {}));
    runTask(chem.saveAnswers("a",
                             {{"2022-A-1", EeshAnswer::ofChoice("B")},
                              {"2022-A-2.1", EeshAnswer::ofSlots({{"b", 4}, {"a", 1}})}},
                             {"2022-A-3", "2022-A-1"}, {{"2022-A-1", 42}}));
    runTask(chem.start({.mode = EeshMode::mini}));
    runTask(chem.start({.mode = EeshMode::assignment, .year = 2023, .variant = "B", .assignmentId = "as1"}));
    runTask(chem.reviewMistake("t", EeshAnswer::ofSlots({{"a", 3}})));
    std::vector<std::string> bodies;
    for (const Seen& s : seen)
        bodies.push_back(json::serialize(s.body));
    EXPECT_EQ(bodies, (std::vector<std::string>{
                          R"({"answers":{},"flagged":[]})",
                          R"({"answers":{"2022-A-1":"B","2022-A-2.1":{"b":4,"a":1}},)"
                          R"("flagged":["2022-A-3","2022-A-1"],"timeSpent":{"2022-A-1":42}})",
                          R"({"mode":"mini"})",
                          R"({"mode":"assignment","year":2023,"variant":"B","assignmentId":"as1"})",
                          R"({"answer":{"a":3}})",
                      }));

    seen.clear();
    answerAll(R"({"today": "3", "task": {"id": "2022-A-5"}})");
    EeshPlaygroundNext next = runTask(chem.playgroundNext());
    EXPECT_TRUE(seen.back().query.isEmpty());
    EXPECT_FALSE(next.today);
    EXPECT_EQ(next.task->id, "2022-A-5");
    answerAll(R"({"today": 4.8, "task": "x"})");
    next = runTask(chem.playgroundNext(std::nullopt, 2023));
    EXPECT_EQ(seen.back().query, "year=2023");
    EXPECT_EQ(next.today, 4);
    EXPECT_FALSE(next.task);

    answerAll(R"({"target": 28.9})");
    EXPECT_EQ(runTask(chem.setTarget(30)), 28);
    answerAll(R"({"target": "28"})");
    EXPECT_EQ(runTask(chem.setTarget(30)), 30);

    answerAll(R"({"resumed": true, "attempt": {"id": "s1"}, "tasks": [{"id": "2022-A-1"}]})");
    const EeshStartResult started = runTask(chem.start({.mode = EeshMode::full}));
    EXPECT_TRUE(started.resumed);
    EXPECT_EQ(started.attempt.id, "s1");
    EXPECT_EQ(started.attempt.tasks.size(), 1u);
    answerAll(R"({"resumed": "true"})");
    EXPECT_FALSE(runTask(chem.start({.mode = EeshMode::full})).resumed);

    answerAll(R"({"result": {"score": 1, "maxScore": 1}, "solution": "outer"})");
    const EeshTaskResult reviewed = runTask(chem.reviewMistake("t", EeshAnswer::ofChoice("D")));
    EXPECT_TRUE(reviewed.correct);
    EXPECT_FALSE(reviewed.solution);
    EXPECT_EQ(reviewed.given, EeshAnswer::ofChoice("D"));
    answerAll(R"({"correct": "D"})");
    EXPECT_TRUE(runTask(chem.playgroundAnswer("t", EeshAnswer::ofChoice("D"))).correct);

    answerAll(R"({"task": {"id": "2022-A-1", "points": 2, "correct": "C", "solution": "s"}})");
    const EeshTaskDetail detail = runTask(chem.task("2022-A-1"));
    EXPECT_EQ(detail.task.id, "2022-A-1");
    EXPECT_EQ(detail.result.answer, EeshAnswer::ofChoice("C"));
    EXPECT_FALSE(detail.result.correct);
    EXPECT_FALSE(detail.result.answered);
    EXPECT_EQ(detail.result.maxScore, 2.0);
    EXPECT_EQ(detail.result.solution, "s");
    answerAll("[1]");
    EXPECT_TRUE(runTask(chem.task("x")).task.id.isEmpty());

    answerAll(R"({"total": "7", "correct": 2.5, "byYear": [{"year": "2021", "count": 3},
        {"year": "x"}, {"year": 2022}, {"year": " 2021 ", "count": "4"}, 9]})");
    const EeshTopicStats stats = runTask(chem.topicStats("t"));
    EXPECT_EQ(stats.total, 7);
    EXPECT_EQ(stats.correct, 2);
    EXPECT_EQ(stats.byYear, (std::map<int, int>{{2021, 4}, {2022, 0}}));
}

TEST_F(EeshRepositoryTest, ServerDateFromTheHeader)
{
    const QDateTime want = utc("1994-11-06T08:49:37Z");
    for (const char* form : {"Sun, 06 Nov 1994 08:49:37 GMT", "Sunday, 06-Nov-94 08:49:37 GMT",
                             "Sun Nov  6 08:49:37 1994"})
        EXPECT_EQ(eeshHttpDate(form), want) << form;
    for (const char* bad : {"", "yesterday", "Sun, 31 Feb 1994 08:49:37 GMT",
                            "Sun, 06 Nov 1994 08:49:37 PST", "Sun, 06 Nov 1994 25:49:37 GMT"})
        EXPECT_FALSE(eeshHttpDate(bad)) << bad;
    EXPECT_EQ(eeshHttpDate("Thursday, 01-Jan-26 00:00:00 GMT"), utc("2026-01-01T00:00:00Z"));

    const EeshRepository chem("chem");
    handler = [](const Seen&) {
        return Answer{200, R"({"id": "a", "mode": "full"})", "Sun, 06 Nov 1994 08:49:37 GMT"};
    };
    EXPECT_EQ(runTask(chem.attempt("a")).serverNow, want);
    EXPECT_EQ(runTask(chem.finish("a")).serverNow, want);
    // The reply's own clock wins over the header.
    handler = [](const Seen&) {
        return Answer{200, R"({"deadlineAt": "1994-11-06T10:00:00Z", "remainingSec": 600})",
                      "Sun, 06 Nov 1994 08:49:37 GMT"};
    };
    EXPECT_EQ(runTask(chem.attempt("a")).serverNow, utc("1994-11-06T09:50:00Z"));
    handler = [](const Seen&) { return Answer{200, "{}", "garbage"}; };
    EXPECT_FALSE(runTask(chem.attempt("a")).serverNow);
}

TEST_F(EeshRepositoryTest, ImageDownloads)
{
    handler = [](const Seen& s) {
        return Answer{200, s.path.endsWith(u"empty") ? QByteArray() : QByteArray("\x89PNG", 4), {}};
    };
    // Absolute: the image client, without the API's headers.
    QString absolute = server.baseUrl() + QStringLiteral("/pic.png");
    absolute.replace(0, 4, QStringLiteral("HTTP"));
    EXPECT_EQ(runTask(EeshRepository::imageBytes(absolute)), QByteArray("\x89PNG", 4));
    EXPECT_FALSE(header(seen.back(), "authorization"));
    EXPECT_FALSE(header(seen.back(), "x-device-id"));
    // A server path: the API client with its headers.
    EXPECT_EQ(runTask(EeshRepository::imageBytes("/eesh-img/2022/A/1.webp")).size(), 4);
    EXPECT_EQ(seen.back().path, "/eesh-img/2022/A/1.webp");
    EXPECT_EQ(header(seen.back(), "authorization"), "Bearer tk");
    EXPECT_FALSE(header(seen.back(), "x-eesh-subject"));

    try {
        runTask(EeshRepository::imageBytes("/eesh-img/empty"));
        ADD_FAILURE() << "no error";
    } catch (const EeshEmptyImageError& e) {
        EXPECT_STREQ(e.what(), "empty image");
    }
    const size_t before = seen.size();
    for (const char* refused : {"//evil.example/x.png", "eesh-img/x.png", "ftp://h/x.png", ""})
        EXPECT_THROW(runTask(EeshRepository::imageBytes(refused)), HttpError) << refused;
    EXPECT_EQ(seen.size(), before);
}

}  // namespace
}  // namespace zirvel::test
