#include "app/features/simulators/sims/industrial_process/model/ip_quiz.h"
#include "app/features/simulators/sims/industrial_process/model/ip_state.h"
#include "platform/app/random.h"
#include "platform/time/fake_time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

using namespace zirvel;
using namespace zirvel::ip;

namespace {

QStringList signatures(const std::vector<IpQuestion>& questions)
{
    QStringList list;
    for (const IpQuestion& q : questions)
        list << q.signature();
    return list;
}

// Answers the current question right (or, for a choice, wrong when asked).
void answer(IpState& state, bool right)
{
    const IpQuestion* q = state.question();
    ASSERT_NE(q, nullptr);
    if (q->kind == IpQKind::order) {
        if (!right)
            state.tapStage(int(q->process->stages.size()) - 1);
        for (int s = 0; s < int(q->process->stages.size()); ++s)
            state.tapStage(s);
    } else {
        state.pickOption(right ? q->answer : (q->answer + 1) % int(q->options.size()));
    }
}

}  // namespace

// Which process and stage each question asks depends on the pool and the start only: every seed
// gives the same six, the options hold the right text once among four distinct ones, and an
// order card never starts in order.
TEST(IpQuiz, ThePoolAndTheStartFixTheSixQuestionsUnderEverySeed)
{
    const struct {
        const char* slug;
        int start;
        QStringList expected;
    } cases[] = {
        {"huher",
         0,
         {"order#contact#0", "conditions#frasch#1", "product#contact#4", "conditions#frasch#3",
          "product#contact#0", "order#frasch#0"}},
        {"",
         0,
         {"order#contact#0", "conditions#haber#1", "product#nitric#2", "conditions#lime#3",
          "product#cement#2", "order#blast#0"}},
        // started on the second process of the pool, and a start past the end wraps
        {"azot",
         1,
         {"order#nitric#0", "conditions#haber#1", "product#nitric#2", "conditions#haber#3",
          "product#nitric#0", "order#haber#0"}},
        {"azot",
         3,
         {"order#nitric#0", "conditions#haber#1", "product#nitric#2", "conditions#haber#3",
          "product#nitric#0", "order#haber#0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.slug) + " " + std::to_string(c.start));
        const auto pool = ipProcessesForSlug(QString::fromUtf8(c.slug));
        for (std::uint64_t seed = 0; seed < 60; ++seed) {
            platform::app::SeededRandom random(seed);
            const std::vector<IpQuestion> quiz = ipBuildQuiz(pool, random, c.start);
            ASSERT_EQ(signatures(quiz), c.expected) << seed;
            for (const IpQuestion& q : quiz) {
                const IpStage& stage = q.process->stages[size_t(q.stage)];
                if (q.kind == IpQKind::order) {
                    EXPECT_TRUE(q.options.isEmpty());
                    std::vector<int> sorted = q.order;
                    std::sort(sorted.begin(), sorted.end());
                    std::vector<int> identity(q.process->stages.size());
                    std::iota(identity.begin(), identity.end(), 0);
                    EXPECT_EQ(sorted, identity);
                    EXPECT_NE(q.order, identity);
                    continue;
                }
                const QString right = q.kind == IpQKind::conditions ? stage.conditions.shown()
                                                                    : stage.equationText();
                ASSERT_EQ(q.options.size(), 4);
                EXPECT_EQ(q.options.at(q.answer), right);
                EXPECT_EQ(QSet<QString>(q.options.begin(), q.options.end()).size(), 4);
            }
        }
    }
    platform::app::SeededRandom random(1);
    EXPECT_TRUE(ipBuildQuiz({}, random, 0).empty());
}

// Sulphur burning is the reaction of contact's first stage and of frasch's last: it shows once.
TEST(IpQuiz, AnEquationTwoStagesShareIsOfferedOnce)
{
    const QString burning = ipEquationDisplay(QStringLiteral("S + O2 -> SO2"));
    const QString pool[] = {burning, QStringLiteral("a"), burning, QStringLiteral("b"),
                            QStringLiteral("c"), QStringLiteral("d"), burning};
    for (std::uint64_t seed = 0; seed < 200; ++seed) {
        platform::app::SeededRandom random(seed);
        const QStringList right = ipOptions(burning, QStringList(std::begin(pool), std::end(pool)),
                                            random);
        EXPECT_EQ(right.count(burning), 1);
        EXPECT_EQ(right.size(), 4);
        const QStringList other =
            ipOptions(QStringLiteral("a"), QStringList(std::begin(pool), std::end(pool)), random);
        EXPECT_LE(other.count(burning), 1);
    }
    platform::app::SeededRandom random(5);
    EXPECT_EQ(ipOptions(QStringLiteral("x"), {QStringLiteral("x"), QStringLiteral("y")}, random)
                  .size(),
              2);
}

TEST(IpQuiz, ShuffledOrdersAreNeverTheIdentity)
{
    for (std::uint64_t seed = 0; seed < 100; ++seed) {
        platform::app::SeededRandom random(seed);
        EXPECT_EQ(ipShuffledOrder(2, random), (std::vector<int>{1, 0}));
        EXPECT_NE(ipShuffledOrder(5, random), (std::vector<int>{0, 1, 2, 3, 4}));
    }
    platform::app::SeededRandom random(1);
    EXPECT_EQ(ipShuffledOrder(1, random), std::vector<int>{0});
    EXPECT_TRUE(ipShuffledOrder(0, random).empty());
    // A generator that always leaves the list in place still gives a changed order.
    platform::app::ScriptedRandom stuck({0.999999});
    EXPECT_EQ(ipShuffledOrder(3, stuck), (std::vector<int>{1, 0, 2}));
}

TEST(IpQuiz, TheNumberIsStrippedFromStageTitles)
{
    EXPECT_EQ(ipStripIndex(QStringLiteral("1. Шатаах зуух")), QStringLiteral("Шатаах зуух"));
    EXPECT_EQ(ipStripIndex(QStringLiteral("12. Шат")), QStringLiteral("Шат"));
    EXPECT_EQ(ipStripIndex(QStringLiteral("Шатаах. зуух")), QStringLiteral("Шатаах. зуух"));
    EXPECT_EQ(ipStripIndex(QStringLiteral(". Шат")), QStringLiteral(". Шат"));
}

class IpStateTest : public ::testing::Test {
protected:
    platform::time::FakeTime time;
};

// The advance waits 900 ms after a right answer and 1500 ms after a wrong one; taps while it
// waits change nothing, one try per question, and the sixth answer ends the quiz.
TEST_F(IpStateTest, AnswersAdvanceAfterTheirDelayWithOneTryEach)
{
    IpState state(QStringLiteral("huher"));
    int changes = 0;
    state.onChanged = [&] { ++changes; };
    state.setMode(IpMode::quiz);
    ASSERT_EQ(state.questions().size(), 6u);

    // An out-of-order tap shakes the card and costs the point, but the order still completes.
    const IpQuestion* order = state.question();
    ASSERT_EQ(order->kind, IpQKind::order);
    state.tapStage(2);
    EXPECT_EQ(state.shakeCount(), 1);
    EXPECT_TRUE(state.orderMistake());
    EXPECT_FALSE(state.feedbackRight());
    EXPECT_TRUE(state.tapped().empty());
    state.tapStage(0);
    state.tapStage(0);  // already tapped
    EXPECT_EQ(state.tapped(), std::vector<int>{0});
    for (int s = 1; s < 6; ++s)
        state.tapStage(s);
    EXPECT_TRUE(state.answered());
    EXPECT_EQ(state.feedback(), QStringLiteral("Дараалал бүрдлээ, гэхдээ алдаа гарсан."));
    EXPECT_EQ(state.score(), 0);
    time.advanceMs(1499);
    EXPECT_EQ(state.questionIndex(), 0);
    time.advanceMs(1);
    EXPECT_EQ(state.questionIndex(), 1);
    EXPECT_FALSE(state.feedback().has_value());
    EXPECT_TRUE(state.tapped().empty());

    // A right pick, then a second pick while waiting changes nothing.
    const IpQuestion* choice = state.question();
    state.pickOption(choice->answer);
    EXPECT_EQ(state.score(), 1);
    const int before = changes;
    state.pickOption((choice->answer + 1) % 4);
    state.tapStage(0);
    EXPECT_EQ(changes, before);
    EXPECT_EQ(state.picked(), choice->answer);
    time.advanceMs(899);
    EXPECT_EQ(state.questionIndex(), 1);
    time.advanceMs(1);
    EXPECT_EQ(state.questionIndex(), 2);

    // A wrong pick moves on too, without the point.
    answer(state, false);
    EXPECT_EQ(state.feedback(), QStringLiteral("Буруу байна. Дахин үзээрэй."));
    time.advanceMs(1500);
    for (int i = 3; i < 6; ++i) {
        answer(state, true);
        time.advanceMs(900);
    }
    EXPECT_TRUE(state.quizDone());
    EXPECT_EQ(state.score(), 4);
    EXPECT_FALSE(state.advancePending());
    state.pickOption(0);
    EXPECT_EQ(state.score(), 4);
}

// A pick of another process, a mode change or the screen going away cancels the pending step.
TEST_F(IpStateTest, APickAModeChangeOrDisposalCancelsTheAdvance)
{
    const struct {
        const char* name;
        std::function<void(std::unique_ptr<IpState>&)> act;
    } cases[] = {
        {"process pick", [](auto& s) { s->pickProcess(1); }},
        {"mode change", [](auto& s) { s->setMode(IpMode::study); }},
        {"disposal", [](auto& s) { s.reset(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto state = std::make_unique<IpState>(QString());
        state->setMode(IpMode::quiz);
        answer(*state, true);
        ASSERT_TRUE(state->advancePending());
        c.act(state);
        EXPECT_EQ(time->pendingTimers(), 0);
        time.advanceMs(2000);
        if (state)
            EXPECT_EQ(state->questionIndex(), 0);
    }
}

// Picking the selected process or the current mode changes nothing; a new process in quiz mode
// starts over with it first; restart builds the same six again.
TEST_F(IpStateTest, PicksAndModesStartOverOnlyWhenTheyChangeSomething)
{
    IpState state{QString()};
    int changes = 0;
    state.onChanged = [&] { ++changes; };
    state.pickProcess(0);
    state.setMode(IpMode::study);
    EXPECT_EQ(changes, 0);

    state.step(1);
    state.step(1);
    EXPECT_EQ(state.stageIndex(), 2);
    state.setMode(IpMode::quiz);
    EXPECT_EQ(state.stageIndex(), 2);  // the stage survives a mode change
    const QStringList first = signatures(state.questions());
    answer(state, true);
    time.advanceMs(900);
    state.setMode(IpMode::quiz);
    EXPECT_EQ(state.questionIndex(), 1);
    state.startQuiz();
    EXPECT_EQ(signatures(state.questions()), first);
    EXPECT_EQ(state.questionIndex(), 0);
    EXPECT_EQ(state.score(), 0);

    state.pickProcess(2);
    EXPECT_EQ(state.stageIndex(), 0);
    EXPECT_EQ(state.questions().front().signature(), QStringLiteral("order#nitric#0"));

    // Stepping stops at the ends.
    state.step(-1);
    EXPECT_EQ(state.stageIndex(), 0);
    for (int i = 0; i < 10; ++i)
        state.step(1);
    EXPECT_EQ(state.stageIndex(), 3);
}

// Tuning starts at the optimum, the comparison sentence follows the yield, and the optimum button
// puts the conditions back.
TEST_F(IpStateTest, TuningComparesWithTheOptimum)
{
    IpState state(QStringLiteral("sulfur"));
    EXPECT_EQ(state.temperature(), 450);
    EXPECT_EQ(state.pressure(), 2);
    EXPECT_EQ(*state.yield(), 0.995);
    EXPECT_EQ(state.tuneCompare(), QStringLiteral("Одоогийн нөхцөл оновчтой цэгтэй ижил."));
    state.toggleCatalyst();
    EXPECT_EQ(*state.yield(), 0.995);
    EXPECT_NEAR(*state.rate(), 0.0248, 1e-4);
    state.setTemperature(900);  // clamped into the slider's range
    EXPECT_EQ(state.temperature(), 610);
    EXPECT_EQ(state.tuneCompare(), QStringLiteral("Гарц оновчтойгоос 23.5 нэгжээр бага."));
    state.optimum();
    EXPECT_TRUE(state.catalyst());
    EXPECT_EQ(state.temperature(), 450);

    IpState ammonia(QStringLiteral("azot"));
    EXPECT_EQ(ammonia.pressure(), 300);
    ammonia.setTemperature(200);
    ammonia.setPressure(400);
    EXPECT_EQ(ammonia.tuneCompare(),
              QStringLiteral("Гарц оновчтойгоос 57.2 нэгжээр их — үнэтэй нөхцөл."));
    ammonia.pickProcess(1);  // nitric: no equilibrium, the conditions stay
    EXPECT_FALSE(ammonia.yield().has_value());
    EXPECT_EQ(ammonia.temperature(), 200);
    EXPECT_TRUE(ammonia.tuneCompare().isEmpty());
    ammonia.pickProcess(0);
    EXPECT_EQ(ammonia.temperature(), 450);
    EXPECT_EQ(ammonia.pressure(), 300);
}
