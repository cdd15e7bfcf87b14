#include "app/features/teacher_exam/exam_rules.h"

#include "platform/http/http_error.h"

#include <QTimeZone>
#include <boost/json/parse.hpp>
#include <QUrl>
#include <gtest/gtest.h>

namespace zirvel {
namespace {

ExamItem part(const char* id, ExamItemKind kind, const char* status = "todo",
              std::optional<QString> activity = {})
{
    ExamItem item;
    item.id = QString::fromUtf8(id);
    item.kind = kind;
    item.status = QString::fromUtf8(status);
    item.activityId = std::move(activity);
    return item;
}

TeacherExam examOf(std::vector<ExamItem> items, bool open = true, bool preview = false)
{
    TeacherExam e;
    e.id = QStringLiteral("e1");
    e.items = std::move(items);
    e.open = open;
    e.preview = preview;
    e.totalCount = int(e.items.size());
    e.doneCount = int(std::count_if(e.items.begin(), e.items.end(),
                                    [](const ExamItem& i) { return i.status == "done"; }));
    return e;
}

QString nextId(const TeacherExam& e, QSet<QString> doneHere = {}, QSet<QString> hidden = {})
{
    const ExamItem* item = examNextItem(e, doneHere, hidden);
    return item ? item->id : QStringLiteral("-");
}

TEST(ExamRules, TheNextPartSkipsWhatIsDoneSentOrCannotBeOpened)
{
    const TeacherExam e = examOf({part("A", ExamItemKind::quiz, "done"),
                                  part("B", ExamItemKind::activity, "todo", QStringLiteral("act")),
                                  part("C", ExamItemKind::quiz)});
    EXPECT_EQ(nextId(e), "B");
    EXPECT_EQ(nextId(e, {"B"}), "C");
    EXPECT_EQ(nextId(e, {"B", "C"}), "-");
    EXPECT_EQ(nextId(e, {}, {"act"}), "C");  // hidden by minimum age
    const TeacherExam noActivity =
        examOf({part("X", ExamItemKind::activity), part("Y", ExamItemKind::activity, "todo", "")});
    EXPECT_EQ(nextId(noActivity), "-");
    TeacherExam closed = e;
    closed.open = false;
    EXPECT_EQ(nextId(closed), "-");
    closed.preview = true;  // a try-out stays open after its deadline
    EXPECT_EQ(nextId(closed), "B");
}

TEST(ExamRules, LocationsEncodeEveryIdAsOneSegment)
{
    EXPECT_EQ(examItemLocation("a/b", part("i 1", ExamItemKind::activity, "todo", "x/y")),
              "/exam/a%2Fb/item/i%201/activity/x%2Fy");
    EXPECT_EQ(examItemLocation("e1", part("q/2", ExamItemKind::quiz)), "/exam/e1/quiz/q%2F2");
    EXPECT_EQ(examLocation("a/b"), "/exam/a%2Fb");
}

TEST(ExamRules, CardsCountWhatTheServerOrThisPageKnows)
{
    TeacherExam e = examOf({part("A", ExamItemKind::quiz, "done"), part("B", ExamItemKind::quiz),
                            part("C", ExamItemKind::quiz)});
    EXPECT_EQ(examPausedTitle(e, {}),
              (ExamText{QString::fromUtf8("{0}/{1} хэсэг хийсэн"), {"1", "3"}}));
    EXPECT_EQ(examPausedLine(e, {}).args, QStringList{"2"});
    e.preview = true;  // a try-out counts only what was sent here
    EXPECT_EQ(examShownDone(e, {}), 0);
    EXPECT_EQ(examShownDone(e, {"B"}), 1);
    e.preview = false;
    e.doneCount = 9;  // a server count above the total leaves nothing, never less
    EXPECT_EQ(examPausedLine(e, {}).args, QStringList{"0"});
}

TEST(ExamRules, TheFinishedCardSaysWhatWasLeft)
{
    const QString allDone = QString::fromUtf8("Бүх хэсгийг дуусгасан 🎉");
    const QString timeOver = QString::fromUtf8("Шалгалтын хугацаа дууссан");
    struct Case {
        const char* name;
        TeacherExam exam;
        QSet<QString> doneHere;
        QString message;
        QStringList messageArgs;
        std::optional<QString> lineCount;
    };
    TeacherExam closedTwoOfThree =
        examOf({part("A", ExamItemKind::quiz, "done"), part("B", ExamItemKind::quiz, "done"),
                part("C", ExamItemKind::quiz)},
               false);
    TeacherExam closedAllDone =
        examOf({part("A", ExamItemKind::quiz, "done"), part("B", ExamItemKind::quiz, "done")},
               false);
    TeacherExam hiddenLeft = examOf({part("A", ExamItemKind::quiz, "done"),
                                     part("B", ExamItemKind::quiz, "done"),
                                     part("C", ExamItemKind::activity, "todo", "adult")});
    TeacherExam tryOut = examOf({part("A", ExamItemKind::quiz), part("B", ExamItemKind::quiz)},
                                false, true);
    const Case cases[] = {
        {"no parts", examOf({}), {}, QString::fromUtf8("Багш хараахан хэсэг нэмээгүй байна."), {},
         {}},
        {"closed with one left", closedTwoOfThree, {}, timeOver, {}, {}},
        {"closed with all done", closedAllDone, {}, allDone, {}, {}},
        {"only a hidden part left", hiddenLeft, {}, QString::fromUtf8("{0}/{1} хэсэг хийсэн"),
         {"2", "3"}, QStringLiteral("1")},
        {"a try-out sent here never reads time over", tryOut, {"A", "B"}, allDone, {}, {}},
    };
    for (const Case& c : cases) {
        const ExamFinished f = examFinished(c.exam, c.doneHere);
        EXPECT_EQ(f.message.source, c.message) << c.name;
        EXPECT_EQ(f.message.args, c.messageArgs) << c.name;
        EXPECT_EQ(f.line.has_value(), c.lineCount.has_value()) << c.name;
        if (f.line && c.lineCount) {
            EXPECT_EQ(f.line->source, QString::fromUtf8("Үлдсэн {0} хэсгийг нээх боломжгүй байна."));
            EXPECT_EQ(f.line->args, QStringList{*c.lineCount}) << c.name;
        }
    }
}

TEST(ExamRules, TheFinishedCardGivesEachScoredPartItsRightAndWrongAndTheirSum)
{
    // As the server sends a done exam: a quiz and an activity with their scores, a part whose
    // total is no number, and one whose score is above its total.
    const auto item = [](const char* text) {
        return ExamItem::fromJson(boost::json::parse(text).as_object());
    };
    TeacherExam done = examOf({item(R"({"id":"q","kind":"quiz","title":"Атом","status":"done","score":3,"total":5})"),
                               item(R"({"id":"a","kind":"activity","activityId":"x","title":"Лаб","status":"done","score":4,"total":4})"),
                               item(R"({"id":"n","kind":"quiz","title":"Ион","status":"done","score":1,"total":"x"})"),
                               item(R"({"id":"o","kind":"quiz","title":"Молекул","status":"done","score":9,"total":2})")});
    const ExamFinished f = examFinished(done, {});
    EXPECT_EQ(f.message.source, QString::fromUtf8("Бүх хэсгийг дуусгасан 🎉"));
    const QString counts = QString::fromUtf8("Зөв: {0} · Буруу: {1}");
    const std::vector<ExamPartResult> parts = {
        {QString::fromUtf8("Атом"), {counts, {"3", "2"}}},
        {QString::fromUtf8("Лаб"), {counts, {"4", "0"}}},
        {QString::fromUtf8("Молекул"), {counts, {"2", "0"}}},
    };
    EXPECT_EQ(f.parts, parts);
    ASSERT_TRUE(f.total);
    EXPECT_EQ(*f.total, (ExamText{QString::fromUtf8("Нийт оноо: {0}/{1}"), {"9", "11"}}));

    // A closed exam with a part left still shows what was scored; an exam without scores none.
    TeacherExam closed = examOf({done.items[0], part("C", ExamItemKind::quiz)}, false);
    EXPECT_EQ(examFinished(closed, {}).parts.size(), 1u);
    TeacherExam bare = examOf({part("A", ExamItemKind::quiz, "done")});
    EXPECT_TRUE(examFinished(bare, {}).parts.empty());
    EXPECT_FALSE(examFinished(bare, {}).total);
}

std::exception_ptr refusal(int status, const char* body)
{
    return std::make_exception_ptr(platform::http::HttpError::fromResponse(
        "GET", QUrl("http://127.0.0.1/api/me/exams/e1"), status, {}, QByteArray(body)));
}

TEST(ExamRules, ANotStartedRefusalCarriesItsStart)
{
    const auto at = examNotStartedAt(
        refusal(403, R"({"error":"x","code":"EXAM_NOT_STARTED","startsAt":"2026-03-15T01:05:00Z"})"));
    ASSERT_TRUE(at);
    EXPECT_EQ(at->toUTC().toString(Qt::ISODate), "2026-03-15T01:05:00Z");
    for (const char* body :
         {R"({"code":"EXAM_NOT_STARTED"})", R"({"code":"EXAM_NOT_STARTED","startsAt":"soon"})",
          R"({"code":"OTHER","startsAt":"2026-03-15T01:05:00Z"})", R"(["EXAM_NOT_STARTED"])",
          "not json"})
        EXPECT_FALSE(examNotStartedAt(refusal(403, body))) << body;
    EXPECT_FALSE(examNotStartedAt(std::make_exception_ptr(std::runtime_error("x"))));
    EXPECT_FALSE(examNotStartedAt(nullptr));
}

TEST(ExamRules, TheQuizPartIsCheckedBeforeItsQuestions)
{
    ExamQuizQuestion good{QStringLiteral("Q"), {"a", "b"}, {}};
    ExamQuizQuestion oneOption{QStringLiteral("Q"), {"a"}, {}};
    ExamQuizQuestion noText{QString(), {"a", "b"}, {}};
    const auto quizPart = [](const char* status, std::vector<ExamQuizQuestion> qs) {
        ExamItem item = part("q", ExamItemKind::quiz, status);
        item.questions = std::move(qs);
        return item;
    };
    struct Case {
        const char* name;
        std::optional<TeacherExam> exam;
        bool loading;
        ExamQuizGate gate;
    };
    TeacherExam doneClosed = examOf({quizPart("done", {good})}, false);
    TeacherExam doneTryOut = examOf({quizPart("done", {good})}, false, true);
    const Case cases[] = {
        {"loading", {}, true, ExamQuizGate::spinner},
        {"failed", {}, false, ExamQuizGate::notFound},
        {"no such part", examOf({quizPart("todo", {good})}), false, ExamQuizGate::noSuchPart},
        {"done comes before closed", doneClosed, false, ExamQuizGate::alreadyDone},
        {"a try-out shows a done part again", doneTryOut, false, ExamQuizGate::quiz},
        {"closed", examOf({quizPart("todo", {good})}, false), false, ExamQuizGate::closed},
        {"one option", examOf({quizPart("todo", {good, oneOption})}), false, ExamQuizGate::broken},
        {"no text", examOf({quizPart("todo", {noText})}), false, ExamQuizGate::broken},
        {"no questions", examOf({quizPart("todo", {})}), false, ExamQuizGate::broken},
        {"playable", examOf({quizPart("todo", {good})}), false, ExamQuizGate::quiz},
    };
    for (const Case& c : cases) {
        const QString id = std::string(c.name) == "no such part" ? "other" : "q";
        EXPECT_EQ(examQuizGate(c.exam ? &*c.exam : nullptr, c.loading, id), c.gate) << c.name;
    }
    EXPECT_EQ(examQuizNotice(ExamQuizGate::broken), QString::fromUtf8("Асуултууд танигдсангүй"));
    EXPECT_EQ(examQuizNotice(ExamQuizGate::alreadyDone),
              QString::fromUtf8("Энэ хэсгийг аль хэдийн хариулсан байна"));
}

TEST(ExamRules, WrongAnswersStayWithinTheTotal)
{
    EXPECT_EQ(examQuizWrong(3, 5), 2);
    EXPECT_EQ(examQuizWrong(7, 5), 0);
    EXPECT_EQ(examQuizWrong(0, 5), 5);
    EXPECT_EQ(examQuizWrong(-2, 5), 5);
}

TEST(ExamRules, QuestionsKeepTheServersOptionsWithoutARightAnswer)
{
    ExamItem item = part("q", ExamItemKind::quiz);
    item.questions = {ExamQuizQuestion{QStringLiteral("Q"), {"b", "a"}, {}}};
    boost::json::object image;
    image["url"] = "https://cdn.example/x.png";
    item.questions.push_back(ExamQuizQuestion{QStringLiteral("R"), {"1", "2"}, image});
    const std::vector<QuizQuestion> qs = examQuizQuestions(item);
    ASSERT_EQ(qs.size(), 2u);
    EXPECT_EQ(qs[0].options, (QStringList{"b", "a"}));
    EXPECT_EQ(qs[0].correct, -1);
    ASSERT_TRUE(qs[1].image);
    EXPECT_EQ(qs[1].image->url, "https://cdn.example/x.png");
    EXPECT_EQ(examImageUrls(examOf({item, item})),
              (QStringList{"https://cdn.example/x.png", "https://cdn.example/x.png"}));
}

}  // namespace
}  // namespace zirvel
