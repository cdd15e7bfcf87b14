#include "app/data/models/eesh_attempt.h"
#include "eesh_json_fixture.h"

#include <QHash>
#include <gtest/gtest.h>

namespace zirvel::test {
namespace {

std::optional<EeshAnswer> answerOf(std::string_view text)
{
    const json::value v = J(text);
    return EeshAnswer::fromJson(&v);
}

TEST(EeshAttemptRecords, ModesAndTextForms)
{
    for (const auto& [text, mode] : std::initializer_list<std::pair<const char*, EeshMode>>{
             {R"("mini")", EeshMode::mini},
             {R"("MINI")", EeshMode::full},
             {"3", EeshMode::full},
             {R"("assignment")", EeshMode::assignment}}) {
        const json::value v = J(text);
        EXPECT_EQ(eeshModeFromWire(&v), mode) << text;
    }
    EXPECT_EQ(eeshModeFromWire(nullptr), EeshMode::full);
    EXPECT_EQ(toString(EeshMode::contest), "EeshMode.contest");
    EXPECT_EQ(toString(EeshTaskStatus::partial), "EeshTaskStatus.partial");
    EXPECT_EQ(toString(EeshTimeStatus::none), "EeshTimeStatus.none");
}

TEST(EeshAttemptRecords, Answers)
{
    EXPECT_EQ(answerOf(R"(" b ")")->choice(), "B");
    EXPECT_FALSE(answerOf(R"("F")"));
    EXPECT_FALSE(answerOf("{}"));
    EXPECT_FALSE(answerOf("1"));
    const auto slots = answerOf(R"({"a": 3, "b": "12", "c": "x", "d": " 4"})");
    ASSERT_TRUE(slots);
    EXPECT_EQ(slots->slots(), (EeshAnswer::Slots{{"a", 3}, {"d", 4}}));
    EXPECT_FALSE(slots->choice());
    EXPECT_EQ(json::serialize(slots->toJson()), R"({"a":3,"d":4})");
    EXPECT_EQ(json::serialize(answerOf(R"("c")")->toJson()), R"("C")");

    const EeshAnswer edited = EeshAnswer::ofChoice("A").withDigit("b", 3);
    EXPECT_FALSE(edited.choice());
    EXPECT_EQ(edited.slots(), (EeshAnswer::Slots{{"b", 3}}));
    EXPECT_EQ(edited.withDigit("a", 1).withDigit("b", 5).slots(),
              (EeshAnswer::Slots{{"b", 5}, {"a", 1}}));

    const EeshAnswer ab = EeshAnswer::ofSlots({{"a", 1}, {"b", 2}});
    const EeshAnswer ba = EeshAnswer::ofSlots({{"b", 2}, {"a", 1}});
    EXPECT_EQ(ab, ba);
    EXPECT_EQ(qHash(ab), qHash(ba));
    EXPECT_NE(ab, EeshAnswer::ofSlots({{"a", 1}}));
    EXPECT_NE(EeshAnswer::ofSlots({{"a", 1}}), EeshAnswer::ofSlots({{"a", 2}}));
    EXPECT_NE(EeshAnswer::ofChoice("A"), EeshAnswer::ofChoice("B"));
    EXPECT_TRUE(EeshAnswer::ofSlots({}).isEmpty());
}

TEST(EeshAttemptRecords, TaskResults)
{
    const auto C = EeshAnswer::ofChoice("C");
    auto r = EeshTaskResult::fromJson(O(R"({"correct": "C"})"), C);
    EXPECT_EQ(r.answer, C);
    EXPECT_TRUE(r.correct);
    EXPECT_TRUE(r.answered);

    r = EeshTaskResult::fromJson(O(R"({"correct": true})"), std::nullopt, 2.0);
    EXPECT_EQ(r.score, 2.0);
    EXPECT_TRUE(r.correct);
    EXPECT_FALSE(r.answered);

    r = EeshTaskResult::fromJson(O(R"({"given": "Z", "yourAnswer": "A"})"),
                                 EeshAnswer::ofChoice("D"));
    EXPECT_EQ(r.given, EeshAnswer::ofChoice("D"));

    r = EeshTaskResult::fromJson(O(R"({"score": 1, "maxScore": 2, "answer": "B"})"), C);
    EXPECT_FALSE(r.correct);
    r = EeshTaskResult::fromJson(O(R"({"score": 1, "maxScore": 2, "answer": "C"})"), C);
    EXPECT_TRUE(r.correct);
    r = EeshTaskResult::fromJson(O(R"({"earned": "2", "points": 2})"));
    EXPECT_TRUE(r.correct);
    EXPECT_EQ(r.maxScore, 2.0);

    r = EeshTaskResult::fromJson(
        O(R"({"answered": null, "userAnswer": "a", "wrong": {"a": "because", "b": 3, "c": []},
              "solution": "", "links": [{"type": "topic", "slug": "acids"},
              {"type": "sim"}, {"type": "intro", "activityId": "x/y"}, {"type": "sim", "simId": "s"}]})"));
    EXPECT_FALSE(r.answered);
    EXPECT_EQ(r.given, EeshAnswer::ofChoice("A"));
    EXPECT_EQ(r.wrong, (std::map<QString, QString>{{"A", "because"}, {"B", "3"}}));
    EXPECT_EQ(r.whyWrong(), "because");
    EXPECT_FALSE(r.solution);
    QStringList routes;
    for (const EeshLink& link : r.links)
        routes.push_back(*link.route());
    EXPECT_EQ(routes, (QStringList{"/topic/acids", "/activity/x%2Fy", "/simulator/s"}));
}

TEST(EeshAttemptRecords, GradingStates)
{
    EeshTask open;
    open.kind = "open";
    open.points = 2;
    EeshTask mc;
    mc.points = 2;
    EeshTaskResult r;
    r.answered = true;
    r.score = 1;
    EXPECT_EQ(eeshTaskStatus(open, &r), EeshTaskStatus::partial);
    EXPECT_EQ(eeshTaskStatus(mc, &r), EeshTaskStatus::wrong);
    r.maxScore = 1;
    EXPECT_EQ(eeshTaskStatus(open, &r), EeshTaskStatus::wrong);
    EXPECT_EQ(eeshTaskStatus(open, nullptr), EeshTaskStatus::unanswered);
    EeshTaskResult blank;
    EXPECT_EQ(eeshTaskStatus(open, &blank), EeshTaskStatus::unanswered);
    blank.correct = true;
    EXPECT_EQ(eeshTaskStatus(open, &blank), EeshTaskStatus::correct);
}

TEST(EeshAttemptRecords, EnvelopeMergeAndResults)
{
    const json::value reply = J(R"({
        "attempt": {"id": "x", "mode": "full", "answers": {"2022-A-1": "b"}},
        "tasks": [{"id": "2022-A-1", "points": 1}, {"id": "2022-A-2", "points": 1},
                  {"id": "2022-A-3", "points": 2, "solution": "why"}],
        "answers": {"2022-A-1": "C", "2022-A-2": "D"},
        "results": [{"taskId": "2022-A-2", "correct": "D"}, {"id": "2022-A-1", "score": 9},
                    {"id": "2022-A-1", "score": 0}],
        "timeSpent": {"2022-A-2_1": 30, "2022-A-1": -4, "2022-A-3": "12"},
        "flagged": ["2022-A-1", 7, "2022-A-1", null]})");
    const EeshAttempt a = EeshAttempt::fromResponse(reply);
    EXPECT_EQ(a.id, "x");
    EXPECT_EQ(a.tasks.size(), 3u);
    // The attempt's own answers win over the envelope's.
    ASSERT_EQ(a.answers.size(), 1u);
    EXPECT_EQ(a.answers.at("2022-A-1"), EeshAnswer::ofChoice("B"));
    EXPECT_EQ(a.timeSpent, (std::map<QString, int>{{"2022-A-2.1", 30}, {"2022-A-3", 12}}));
    EXPECT_EQ(a.flagged, (QStringList{"2022-A-1", "7"}));
    EXPECT_FALSE(a.finished);
    // Not finished: only tasks whose merged object carries a grade get a result.
    ASSERT_EQ(a.results.size(), 3u);
    EXPECT_EQ(a.results.at("2022-A-1").score, 0.0);
    EXPECT_EQ(a.results.at("2022-A-1").given, EeshAnswer::ofChoice("B"));
    EXPECT_TRUE(a.results.at("2022-A-2").correct == false);
    EXPECT_EQ(a.results.at("2022-A-3").solution, "why");
    EXPECT_EQ(a.results.at("2022-A-3").maxScore, 2.0);
    EXPECT_EQ(a.year, 2022);
    EXPECT_EQ(a.variant, "A");
    EXPECT_EQ(a.raw.at("tasks").as_array().size(), 3u);

    const EeshAttempt ungraded = EeshAttempt::fromJson(
        O(R"({"tasks": [{"id": "a"}, {"id": "b"}], "results": [{"id": "a", "score": 1}]})"));
    EXPECT_EQ(ungraded.results.size(), 1u);
    const EeshAttempt done =
        EeshAttempt::fromJson(O(R"({"status": "done", "tasks": [{"id": "a"}, {"id": "b"}]})"));
    EXPECT_TRUE(done.finished);
    EXPECT_EQ(done.results.size(), 2u);
    EXPECT_TRUE(done.resultsHidden());

    const EeshAttempt own = EeshAttempt::fromResponse(
        J(R"({"attempt": {"tasks": [{"id": "own"}]}, "tasks": [{"id": "env"}]})"));
    ASSERT_EQ(own.tasks.size(), 1u);
    EXPECT_EQ(own.tasks[0].id, "own");
    EXPECT_TRUE(EeshAttempt::fromResponse(J("[1, 2]")).tasks.empty());
}

TEST(EeshAttemptRecords, TimeLimitsAndClock)
{
    struct Case {
        const char* json;
        int limit;
    };
    for (const Case& c : std::initializer_list<Case>{
             {R"({"mode": "mini", "tasks": [{"id": "bio-2022-A-1"}]})", 1200},
             {R"({"mode": "contest"})", 1200},
             {R"({"mode": "full", "tasks": [{"id": "bio-2022-A-1"}]})", 4800},
             {R"({"mode": "full", "tasks": [{"id": "2022-A-1"}]})", 6000},
             {R"({"mode": "random"})", 6000},
             {R"({"mode": "mini", "timeLimitSec": "900"})", 900}}) {
        EXPECT_EQ(EeshAttempt::fromJson(O(c.json)).timeLimitSec, c.limit) << c.json;
    }

    const QDateTime header = utc("2024-05-01T00:00:00Z");
    const auto a = EeshAttempt::fromJson(
        O(R"({"endsAt": "2024-05-01T10:00:00Z", "remainingSec": "600"})"), header);
    EXPECT_EQ(a.deadlineAt, utc("2024-05-01T10:00:00Z"));
    EXPECT_EQ(a.serverNow, utc("2024-05-01T09:50:00Z"));
    EXPECT_EQ(a.deadline(), a.deadlineAt);
    const auto finished = EeshAttempt::fromJson(
        O(R"({"deadlineAt": "2024-05-01T10:00:00Z", "remainingSec": 600, "finished": 1})"), header);
    EXPECT_EQ(finished.serverNow, header);
    const auto explicitNow =
        EeshAttempt::fromJson(O(R"({"deadline": "2024-05-01T10:00:00Z", "remainingSec": 600,
              "serverNow": "2024-05-01T09:00:00Z"})"),
                              header);
    EXPECT_EQ(explicitNow.serverNow, utc("2024-05-01T09:00:00Z"));
    const auto started =
        EeshAttempt::fromJson(O(R"({"mode": "mini", "createdAt": "2024-05-01T10:00:00Z"})"));
    EXPECT_EQ(started.deadline(), utc("2024-05-01T10:20:00Z"));
    EXPECT_FALSE(EeshAttempt::fromJson(O("{}")).deadline());
}

TEST(EeshAttemptRecords, DerivedFacts)
{
    const auto mix = EeshAttempt::fromJson(O(R"({"mode": "assignment", "assignmentKind": "mix",
        "maxScore": 100, "tasks": [{"id": "2021-B-3"}]})"));
    EXPECT_TRUE(mix.isMix());
    EXPECT_FALSE(mix.year);
    EXPECT_FALSE(mix.variant);
    EXPECT_TRUE(mix.isFullPaper());
    EXPECT_FALSE(
        EeshAttempt::fromJson(O(R"({"mode": "assignment", "maxScore": 40})")).isFullPaper());
    EXPECT_FALSE(EeshAttempt::fromJson(O(R"({"mode": "mini", "maxScore": 400})")).isFullPaper());
    const auto notAssigned =
        EeshAttempt::fromJson(O(R"({"mode": "full", "assignmentKind": "mix"})"));
    EXPECT_FALSE(notAssigned.assignmentKind);
    const auto mini =
        EeshAttempt::fromJson(O(R"({"mode": "mini", "tasks": [{"id": "2021-B-3"}]})"));
    EXPECT_EQ(mini.year, 2021);
    EXPECT_FALSE(mini.variant);
    // A short paper of all years is of no one year, even when its first task is; of one year when
    // every task is (the only year there is).
    const auto allYears = EeshAttempt::fromJson(O(
        R"({"mode": "mini", "year": null, "tasks": [{"id": "2025-A-3"}, {"id": "2024-A-1"}, {"id": "2025-A-5"}]})"));
    EXPECT_FALSE(allYears.year);
    const auto oneYear = EeshAttempt::fromJson(
        O(R"({"mode": "mini", "tasks": [{"id": "bio-2025-A-3"}, {"id": "bio-2025-A-1"}]})"));
    EXPECT_EQ(oneYear.year, 2025);

    EXPECT_EQ(EeshAttempt::fromJson(O(R"({"subject": "", "tasks": [{"id": "bio-2023-A-12"}]})"))
                  .subjectId(),
              "bio");
    EXPECT_EQ(EeshAttempt::fromJson(O(R"({"tasks": [{"id": "2023-A-12"}]})")).subjectId(), "chem");
    EXPECT_EQ(EeshAttempt::fromJson(O("{}")).subjectId(), "chem");
    EXPECT_EQ(EeshAttempt::fromJson(O(R"({"subject": "phys"})")).subjectId(), "phys");

    const char* contest = R"({"mode": "contest", "status": "finished",
        "tasks": [{"id": "t1"}], "results": [{"id": "t1", "score": 1}],
        "contest": {"_id": "c9", "no": "4", "endsAt": "2024-05-01T10:00:00Z"}})";
    const auto hidden = EeshAttempt::fromJson(O(contest));
    EXPECT_TRUE(hidden.resultsHidden());
    EXPECT_EQ(hidden.contestId, "c9");
    EXPECT_EQ(hidden.contestNo, 4);
    EXPECT_EQ(hidden.contestEndsAt, utc("2024-05-01T10:00:00Z"));
    json::object open = O(contest);
    open.erase("status");
    EXPECT_FALSE(EeshAttempt::fromJson(open).resultsHidden());
    json::object revealed = O(contest);
    revealed["results"] = J(R"([{"id": "t1", "correctAnswer": "A"}])");
    EXPECT_FALSE(EeshAttempt::fromJson(revealed).resultsHidden());
    EXPECT_EQ(EeshAttempt::fromJson(O(R"({"contest": 77})")).contestId, "77");
    const auto scored = EeshAttempt::fromJson(
        O(R"({"scaled": {"scaled": 640}, "percent": 55.5, "isFirst": "true"})"));
    EXPECT_EQ(scored.scaled, 640);
    EXPECT_EQ(scored.percent, 55);
    EXPECT_TRUE(scored.isFirst);
}

TEST(EeshAttemptRecords, DuelRows)
{
    const auto row =
        EeshDuelRow::fromJson(O(R"({"taskId": "t", "my": 1, "opp": "c", "answer": "2"})"));
    EXPECT_EQ(row.myChoice, "B");
    EXPECT_EQ(row.oppChoice, "C");
    EXPECT_EQ(row.correct, "C");
    const json::value list =
        J(R"([{"id": "a", "myChoice": 5, "yourChoice": "A", "correct": " e "}, {"my": 0}, 3])");
    const auto rows = EeshDuelRow::listFrom(&list);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_FALSE(rows[0].myChoice);
    EXPECT_EQ(rows[0].correct, "E");
}

}  // namespace
}  // namespace zirvel::test
