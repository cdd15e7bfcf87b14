#include "app/core/services/analytics.h"
#include "app/core/services/error_reporter.h"
#include "app/core/widgets/exam_attempt.h"
#include "app/features/activities/content/content_dispatch.h"
#include "app/features/activities/content/content_readers.h"
#include "app/features/activities/content/quiz/quiz_game.h"
#include "platform/ui/motion/find_item.h"

#include "support/run_task.h"
#include "support/test_env.h"

#include <QGraphicsScene>
#include <boost/json/parse.hpp>
#include <algorithm>
#include <cstdio>
#include <map>
#include <gtest/gtest.h>
#include "zirvel_source_dir.h"

namespace zirvel {
namespace {

namespace json = boost::json;
using namespace content;

json::object obj(const char* text)
{
    return json::parse(text).as_object();
}

class ContentDispatchTest : public ::testing::Test {
protected:
    ContentDispatchTest()
    {
        registerActivityKits();
        zirvel::test::runTask(service(analyticsProvider).init(QStringLiteral("1.0")), 5000);
    }
    ~ContentDispatchTest() override
    {
        for (auto* game : built)
            delete game;
    }
    ActivityGame* build(const QString& kind, const char* data, std::function<void()> onDone = {},
                        std::function<void()> onLeave = {})
    {
        ActivityContent content{kind, obj(data)};
        auto* game = buildActivityContent(
            {QStringLiteral("act-1"), {false, false, std::move(onDone), std::move(onLeave)},
             content, [] { return new QGraphicsWidget; }});
        built.push_back(game);
        return game;
    }
    int errorReports() const
    {
        int n = 0;
        for (const auto& r : service(analyticsProvider).queuedRecords())
            n += r.at("event").as_string() == "app_error";
        return n;
    }
    test_support::TestEnv env;
    std::vector<ActivityGame*> built;
};

TEST_F(ContentDispatchTest, KindsMatchExactlyAndUnbuiltKindsShowTheBrokenView)
{
    ASSERT_EQ(activityKinds().size(), 54);
    EXPECT_EQ(activityKinds().indexOf("quiz"), 20);  // table order
    const char* quiz = R"({"title":"T","questions":[{"q":"Q","options":["a","b"],"correct":1}]})";
    struct Row {
        const char* name;
        QString kind;
        bool quiz;
    };
    const Row rows[] = {
        {"exact", "quiz", true},
        {"capital", "Quiz", false},
        {"trailing space", "quiz ", false},
        {"empty", "", false},
        {"unknown", "mixture_lab", false},
        {"listed but not built yet", "sort", false},
    };
    for (const Row& row : rows) {
        ActivityGame* game = build(row.kind, quiz);
        EXPECT_EQ(qobject_cast<QuizGame*>(game) != nullptr, row.quiz) << row.name;
        EXPECT_EQ(qobject_cast<BrokenActivity*>(game) != nullptr, !row.quiz) << row.name;
    }
    // The progress report of the game folders still to come.
    std::printf("%lld of 54 kinds still show the broken view:\n%s\n",
                static_cast<long long>(unbuiltActivityKinds().size()),
                qPrintable(unbuiltActivityKinds().join(QLatin1Char(' '))));
    EXPECT_FALSE(unbuiltActivityKinds().contains("quiz"));
    EXPECT_FALSE(registerActivityKind("Quiz", [](const ActivityBuildContext&) { return nullptr; }));
}

TEST_F(ContentDispatchTest, QuizContentThatCanNeverBeFinishedIsBrokenAndReportedOnce)
{
    struct Row {
        const char* name;
        const char* data;
        bool playable;
    };
    const Row rows[] = {
        {"fine", R"({"questions":[{"q":"Q","options":["a","b"],"correct":1}]})", true},
        {"lone option at 0", R"({"questions":[{"q":"Q","options":["a"]}]})", true},
        {"no questions", R"({"questions":[]})", false},
        {"questions not a list", R"({"questions":{"q":"Q"}})", false},
        {"index past the options",
         R"({"questions":[{"q":"Q","options":["a","b","c"],"correct":3}]})", false},
        {"lone option, index 5", R"({"questions":[{"q":"Q","options":["a"],"correct":5}]})", false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(qobject_cast<QuizGame*>(build("quiz", row.data)) != nullptr, row.playable)
            << row.name;
    EXPECT_EQ(errorReports(), 1);  // the same fault is told once
}

TEST_F(ContentDispatchTest, MatchAndSortContentThatCanNeverBeSolvedIsBroken)
{
    struct Row {
        const char* name;
        const char* kind;
        const char* data;
        bool playable;
    };
    const Row rows[] = {
        {"two pairs", "match", R"({"pairs":[{"id":"a","left":"Fe"},{"id":"b","left":"Cu"}]})",
         true},
        {"one pair", "match", R"({"pairs":[{"id":"a","left":"Fe"}]})", false},
        {"pairs sharing an id", "match",
         R"({"pairs":[{"id":"a","left":"Fe"},{"id":"a","left":"Cu"}]})", false},
        // The sixth pair is never shown, so its id cannot clash.
        {"a clash past five", "match",
         R"({"pairs":[{"id":"a"},{"id":"b"},{"id":"c"},{"id":"d"},{"id":"e"},{"id":"a"}]})", true},
        {"sortable", "sort",
         R"({"bins":[{"key":"m"},{"key":"g"}],"items":[{"id":"x","correct":"g"}]})", true},
        {"one bin", "sort", R"({"bins":[{"key":"m"}],"items":[{"id":"x","correct":"m"}]})", false},
        {"no item", "sort", R"({"bins":[{"key":"m"},{"key":"g"}],"items":[]})", false},
        {"item without its bin", "sort",
         R"({"bins":[{"key":"m"},{"key":"g"}],"items":[{"id":"x","correct":"s"}]})", false},
        {"items sharing an id", "sort",
         R"({"bins":[{"key":"m"},{"key":"g"}],"items":[{"id":"x","correct":"m"},{"id":"x","correct":"g"}]})",
         false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(qobject_cast<BrokenActivity*>(build(row.kind, row.data)) == nullptr, row.playable)
            << row.name;
    EXPECT_GE(errorReports(), 2);
}

// Outside an exam the view only leaves (no finish, so no star); inside one it shows DONE, which
// sends 0 of 1.
TEST_F(ContentDispatchTest, BrokenViewLeavesOutsideAnExamAndScoresNothingInside)
{
    int done = 0;
    int left = 0;
    auto* broken = qobject_cast<BrokenActivity*>(
        build("nope", "{}", [&] { ++done; }, [&] { ++left; }));
    ASSERT_TRUE(broken);
    QGraphicsScene outside;
    outside.addItem(broken);
    broken->resize(800, 500);
    auto* action = platform::ui::findByKey<UnplayableAction>(broken, QStringLiteral("activity-unplayable-action"));
    ASSERT_TRUE(action);
    EXPECT_FALSE(action->examMode());
    pressUnplayableDone(broken, "x");
    EXPECT_EQ(done, 0);
    EXPECT_EQ(left, 1);
    outside.removeItem(broken);

    std::vector<std::pair<int, int>> reports;
    QGraphicsScene scene;
    auto* inExam = qobject_cast<BrokenActivity*>(build("nope", "{}", [&] { ++done; }));
    built.pop_back();
    auto* attempt = new ExamAttempt(inExam, [&](int c, int t) -> QCoro::Task<void> {
        reports.emplace_back(c, t);
        co_return;
    });
    scene.addItem(attempt);
    EXPECT_TRUE(platform::ui::findByKey<UnplayableAction>(inExam, QStringLiteral("activity-unplayable-action"))->examMode());
    pressUnplayableDone(inExam, "x");
    EXPECT_EQ(done, 0);
    EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{0, 1}}));
    EXPECT_EQ(errorReports(), 1);
}

TEST(ContentReaders, ReadWrongTypesAsEmptyZeroOrTheFallback)
{
    EXPECT_EQ(str(obj(R"({"a":3})"), "a"), "3");
    EXPECT_EQ(str(obj(R"({"a":null})"), "a"), "");
    EXPECT_EQ(strOr(obj(R"({"a":" "})"), "a", "fb"), " ");  // spaces are text
    EXPECT_EQ(strOr(obj(R"({"a":""})"), "a", "fb"), "fb");

    struct Balance {
        const char* coeff;
        int expected;
    };
    for (const Balance& b :
         {Balance{"0", 1}, {"-2", 1}, {"\"x\"", 1}, {"3", 3}, {"2.7", 2}, {"\"4\"", 4}})
        EXPECT_EQ(BalanceTerm::fromMap(
                      obj((std::string(R"({"formula":"H2","coeff":)") + b.coeff + "}").c_str()))
                      .coeff,
                  b.expected)
            << b.coeff;

    EXPECT_DOUBLE_EQ(CalcProblem::fromMap(obj(R"({"answer":"2.5"})")).tolerance, 0.05);
    EXPECT_DOUBLE_EQ(CalcProblem::fromMap(obj(R"({"tolerance":"abc"})")).tolerance, 0.0);
    EXPECT_DOUBLE_EQ(CalcProblem::fromMap(obj(R"({"answer":"2.5"})")).answer, 2.5);
    EXPECT_EQ(CalcProblem::fromMap(obj(R"({"q":"Q","prompt":""})")).prompt, "Q");

    struct Volume {
        const char* json;
        bool valid;
    };
    for (const Volume& v : {Volume{R"({"volume":40,"options":[1,2]})", true},
                            {R"({"volume":60,"options":[1,2]})", false},  // max 50 by default
                            {R"({"volume":0,"max":0,"options":[1,2]})", false},
                            {R"({"volume":5,"options":[1,2],"correct":2})", false},
                            {R"({"volume":5,"options":[1]})", false}})
        EXPECT_EQ(VolumeItem::fromMap(obj(v.json)).valid(), v.valid) << v.json;

    const LabelTarget unnamed = LabelTarget::fromMap(obj(R"({"label":"Цөм"})"));
    EXPECT_EQ(unnamed.id, "Цөм");
    EXPECT_EQ(unnamed.emoji, "•");
    EXPECT_EQ(LessonCard::fromMap(obj("{}")).emoji, "📘");
    EXPECT_EQ(SortBin::fromMap(obj(R"({"hint":"  "})")).hint, std::nullopt);
    EXPECT_EQ(intMap(obj(R"({"m":{"C":2,"H":"4","O":1.9}})").if_contains("m")),
              (QMap<QString, int>{{"C", 2}, {"O", 1}}));
    EXPECT_EQ(list(obj(R"({"l":[{"a":1},2,"x",{"b":2}]})").if_contains("l")).size(), 2u);

    const Simulator sim = activitySimulatorRecord("Атом", obj(R"({"sim":"build_an_atom"})"));
    EXPECT_EQ(sim.id, "activity-sim-build_an_atom");
    EXPECT_EQ(sim.slug, "build-an-atom");
    EXPECT_EQ(sim.kind, "build_an_atom");
    EXPECT_EQ(sim.emoji, "🔬");
    EXPECT_EQ(sim.accentHex, "#3D84C6");
    EXPECT_EQ(activitySimulatorRecord("", obj(R"({"sim":"a_b","slug":"own"})")).slug, "own");
}

TEST(ContentReaders, ColourSpecsAndSuccessLabels)
{
    struct Row {
        QString def;
        quint32 expected;
    };
    for (const Row& row : {Row{"atom", 0xFF8E5CD4},
                           {"primaryDeep", 0xFFE05A24},
                           {"#3D84C6", 0xFF3D84C6},
                           {"3D84C6", 0xFF3D84C6},
                           {"80FFFFFF", 0x80FFFFFF},
                           {"Water", 0xFF123456},
                           {"", 0xFF123456},
                           {"#12345", 0xFF123456}})
        EXPECT_EQ(colorFromText(row.def, 0xFF123456), row.expected) << row.def.toStdString();
    const json::value number = 5;
    EXPECT_EQ(colorFromText(&number), kColorFallback);

    EXPECT_EQ(activitySuccessLabel("quiz", obj("{}")), "Баяр хүргэе! ✨");
    EXPECT_EQ(activitySuccessLabel("quiz", obj(R"({"successLabel":""})")), "Баяр хүргэе! ✨");
    EXPECT_EQ(activitySuccessLabel("quiz", obj(R"({"successLabel":" "})")), " ");
    EXPECT_EQ(activitySuccessLabel("discovery_build", obj("{}")), "Гайхалтай нээлт! 🔬");
    EXPECT_EQ(activitySuccessLabel("atom_build", obj("{}")), "Гоё! Одоо судалцгаая ✨");
    EXPECT_EQ(activitySuccessLabel("explainer", obj("{}")), "Гоё! Одоо эхэлье ✨");
    EXPECT_EQ(activitySuccessLabel("lesson", obj("{}")), "Сайн ойлголоо! ✨");
}

// Questions of one wording, each with its own picture and its right option written first,
// second and third in turn (as a stages quiz is written), are dealt so that the right options
// follow no cycle the learner could read off.
TEST(QuizReaderEdges, QuestionsOfOnePromptAreDealtApart)
{
    json::array list;
    for (int i = 0; i < 10; ++i) {
        json::array options;
        for (int o = 0; o < 3; ++o)
            options.push_back(json::string(("Stage " + std::to_string(i) + char('a' + o)).c_str()));
        list.push_back(json::object{{"q", "Which stage does the picture show?"},
                                    {"symbol", "pic:" + std::to_string(i)},
                                    {"options", options},
                                    {"correct", i % 3}});
    }
    const auto qs = parseQuizQuestions(json::object{{"questions", list}});
    ASSERT_EQ(qs.size(), 10u);
    std::vector<int> right;
    for (size_t i = 0; i < qs.size(); ++i) {
        // The right option is still the one written right.
        ASSERT_EQ(qs[i].options[qs[i].correct],
                  QString::fromStdString("Stage " + std::to_string(i) + char('a' + int(i % 3))));
        right.push_back(qs[i].correct);
    }
    for (int period = 1; period <= 3; ++period) {
        bool repeats = true;
        for (size_t i = size_t(period); i < right.size(); ++i)
            repeats = repeats && right[i] == right[i - size_t(period)];
        EXPECT_FALSE(repeats) << "the right options repeat every " << period;
    }
}

// Over a quiz, the right option stands in each place about as often as in any other: among the
// questions of one number of options, no place is right more than once more than another. The
// shipped quizzes are held to it in every language (the German stages quiz put the right option
// third seven times in ten), and so is a quiz written with every right option first.
TEST(QuizReaderEdges, TheRightOptionsPlaceIsDealtEvenly)
{
    const auto spread = [](const std::vector<QuizQuestion>& qs, std::string& why) {
        std::map<int, std::vector<int>> counts;  // by number of options
        for (const QuizQuestion& q : qs) {
            if (q.options.size() < 2 || q.correct < 0)
                continue;
            auto& c = counts[int(q.options.size())];
            c.resize(size_t(q.options.size()));
            ++c[size_t(q.correct)];
        }
        for (const auto& [n, c] : counts) {
            const auto [lo, hi] = std::minmax_element(c.begin(), c.end());
            if (*hi - *lo > 1) {
                why = std::to_string(n) + " options:";
                for (int k : c)
                    why += " " + std::to_string(k);
                return false;
            }
        }
        return true;
    };
    json::array firsts;
    for (int i = 0; i < 9; ++i)
        firsts.push_back(json::object{{"q", "Q" + std::to_string(i)},
                                      {"options", i % 3 ? json::array{"a", "b", "c"}
                                                        : json::array{"a", "b", "c", "d"}},
                                      {"correct", 0}});
    std::string why;
    EXPECT_TRUE(spread(parseQuizQuestions(json::object{{"questions", firsts}}), why)) << why;

    for (const char* lang : {"", "en/", "ru/", "kk/", "ky/", "uz/", "de/", "fr/", "es/", "pl/", "sv/"}) {
        for (const char* pack : {"", "bio/"}) {
            const std::string path =
                std::string(ZIRVEL_SOURCE_DIR "/assets/data/") + lang + pack + "activity_content.json";
            FILE* f = std::fopen(path.c_str(), "rb");
            ASSERT_TRUE(f) << path;
            std::string text;
            char buffer[65536];
            for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;)
                text.append(buffer, n);
            std::fclose(f);
            const json::object all = json::parse(text).as_object();
            for (const auto& [id, entry] : all) {
                if (!entry.is_object() || !entry.as_object().contains("questions"))
                    continue;
                const auto qs = parseQuizQuestions(entry.as_object());
                EXPECT_TRUE(spread(qs, why)) << path << " " << std::string(id) << ": " << why;
            }
        }
    }
}

TEST(QuizReaderEdges, NonTextSymbolAndExplainAreAbsent)
{
    const auto qs = parseQuizQuestions(obj(
        R"({"questions":[{"q":"Q","options":["a"],"symbol":3,"explain":true,"narration":[1]}]})"));
    ASSERT_EQ(qs.size(), 1u);
    EXPECT_FALSE(qs[0].symbol);
    EXPECT_FALSE(qs[0].explain);
}

// The round games play content with at least one playable round; content whose every round is
// refused shows the broken view and is told to the error reporter once per activity.
TEST_F(ContentDispatchTest, RoundGamesNeedOnePlayableRound)
{
    struct Row {
        const char* kind;
        const char* playable;
        const char* refused;
    };
    const Row rows[] = {
        {"element_passport",
         R"({"rounds":[{"name":"Na","symbol":"Na","z":11,"period":3,"group":"IA","valence":1,
             "config":"2, 8, 1"}]})",
         R"({"rounds":[{"name":"Na","symbol":"Na","z":11.0,"period":3,"group":"IA","valence":1,
             "config":"2, 8, 1"}]})"},
        {"lewis_build", R"({"rounds":[{"symbol":"O","name":"O","valence":6}]})",
         R"({"rounds":[{"symbol":"O","name":"O","valence":9}]})"},
        {"ion_lewis", R"({"rounds":[{"symbol":"O","name":"O","valence":6,"targetCharge":-2}]})",
         R"({"rounds":[{"symbol":"O","name":"O","valence":6,"targetCharge":-3}]})"},
        {"formula_build", R"({"rounds":[{"cation":"Na:1","anion":"Cl:-1"}]})",
         R"({"rounds":[{"cation":"Na:2","anion":"Cl:-1"}]})"},
        {"formula_compose",
         R"({"rounds":[{"name":"x","catKey":"Ca:2","anKey":"O:-2","nCat":1,"nAn":1}]})",
         R"({"rounds":[{"name":"x","catKey":"Ca:2","anKey":"O:-2","nCat":7,"nAn":1}]})"},
    };
    int reports = 0;
    for (const Row& row : rows) {
        EXPECT_EQ(qobject_cast<BrokenActivity*>(build(row.kind, row.playable)), nullptr) << row.kind;
        EXPECT_EQ(errorReports(), reports) << row.kind;
        EXPECT_NE(qobject_cast<BrokenActivity*>(build(row.kind, row.refused)), nullptr) << row.kind;
        EXPECT_NE(qobject_cast<BrokenActivity*>(build(row.kind, R"({"rounds":"none"})")), nullptr)
            << row.kind;
        EXPECT_GT(errorReports(), reports) << row.kind;
        reports = errorReports();
        EXPECT_FALSE(unbuiltActivityKinds().contains(row.kind)) << row.kind;
    }
}

}  // namespace
}  // namespace zirvel
