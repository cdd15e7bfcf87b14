// The tug-of-war area: the knot, the tiles' layout and looks, and which taps reach the controller.
#include "app/features/duel/areas/tug_area.h"
#include "app/features/duel/areas/older_area_rules.h"
#include "older_area_fixture.h"

#include "app/core/widgets/sticker_button.h"

namespace zirvel::test {
namespace {

using namespace std::chrono_literals;

class TugAreaTest : public DuelAreaSceneTest {
protected:
    static DuelState tug(int options)
    {
        DuelState s;
        s.phase = DuelPhase::playing;
        s.mode = DuelMode::tug;
        s.remaining = 40s;
        s.tug = TugConfig{4, 15000};
        QStringList list;
        for (int i = 0; i < options; ++i)
            list << QStringLiteral("o%1").arg(i);
        s.tugRound = TugRound{1, QStringLiteral("Аль нь металл вэ?"), list};
        s.tugRoundEndsLocal = platform::time::nowMs() + 9'500;
        return s;
    }
    void open(const DuelState& s)
    {
        show(makeTugArea(s, [this](int i) { answers.append(i); }), {600, 420});
    }
    QList<int> answers;
};

TEST_F(TugAreaTest, OptionsLayOutAsOneRowOrAGridOfFour)
{
    open(tug(2));
    const QRectF a = box(QStringLiteral("duel-tug-opt-0"));
    const QRectF b = box(QStringLiteral("duel-tug-opt-1"));
    EXPECT_DOUBLE_EQ(a.top(), b.top()) << "two options: one row";

    update(tug(3));
    const QRectF c = box(QStringLiteral("duel-tug-opt-2"));
    EXPECT_GT(c.top(), box(QStringLiteral("duel-tug-opt-0")).bottom());
    EXPECT_FALSE(part(QStringLiteral("duel-tug-opt-3"))) << "an empty fourth cell";

    update(tug(5));
    EXPECT_TRUE(part(QStringLiteral("duel-tug-opt-3")));
    EXPECT_FALSE(part(QStringLiteral("duel-tug-opt-4"))) << "only the first four";
    EXPECT_TRUE(shows(QStringLiteral("⏱ 10")));
    EXPECT_TRUE(shows(QStringLiteral("2-р асуулт")));
}

TEST_F(TugAreaTest, TapsOnlyBeforeAnAnswerAndALeftoverResultIsIgnored)
{
    DuelState s = tug(2);
    s.tugResult = TugResult{0, QStringLiteral("you"), 1, 1};  // the question before
    open(s);
    EXPECT_TRUE(shows(QStringLiteral("Түрүүлж зөв хариулсан нь олсоо татна!")));
    EXPECT_TRUE(shows(QStringLiteral("⏱ 10"))) << "the countdown runs for the new question";
    tap(QStringLiteral("duel-tug-opt-1"));
    EXPECT_EQ(answers, QList<int>{1});

    s.tugMyChoice = 1;
    update(s);
    tap(QStringLiteral("duel-tug-opt-0"));
    EXPECT_EQ(answers.size(), 1);
    time.advanceMs(200);
    EXPECT_DOUBLE_EQ(part(QStringLiteral("duel-tug-opt-0"))->opacity(), 0.5);

    s.tugOppWrong = true;
    s.tugMyChoice.reset();
    update(s);
    EXPECT_TRUE(shows(QStringLiteral("Тэр буруу хариуллаа — тайван бодоорой!")));
    s.tugResult = TugResult{1, QStringLiteral("both"), 0, 0};
    update(s);
    EXPECT_TRUE(shows(QStringLiteral("Хоёулаа зэрэг зөв — олс хөдөлсөнгүй")));
    EXPECT_FALSE(shows(QStringLiteral("⏱ 10")));

    DuelState late = tug(2);
    late.remaining = 0ms;
    update(late);
    tap(QStringLiteral("duel-tug-opt-0"));
    EXPECT_EQ(answers.size(), 1) << "time is up";
}

// Within a question the tiles stay and move to their new looks in 180 ms: a picked tile's
// frame thickens, the others fade to half, and the judged ones turn green and red.
TEST_F(TugAreaTest, TilesKeepTheirItemsAndMoveToEachLookIn180ms)
{
    DuelState s = tug(3);
    open(s);
    auto tile = [&](int i) { return dynamic_cast<PaperCard*>(part(QStringLiteral("duel-tug-opt-%1").arg(i))); };
    PaperCard* const first = tile(0);
    PaperCard* const second = tile(1);
    ASSERT_TRUE(first && second);
    EXPECT_DOUBLE_EQ(second->opacity(), 1.0);

    s.tugMyChoice = 0;
    s.tugMyCorrect = false;
    update(s);
    time.advanceMs(1000);  // and a second ticks by: the same tiles
    EXPECT_EQ(tile(0), first);
    EXPECT_EQ(tile(1), second);
    EXPECT_EQ(first->inkColor(), AppColors::red) << "my wrong pick";
    EXPECT_DOUBLE_EQ(second->opacity(), 0.5);

    s.tugResult = TugResult{1, QStringLiteral("opp"), 1, 0};
    update(s);
    EXPECT_EQ(tile(1), second);
    EXPECT_DOUBLE_EQ(second->opacity(), 0.5) << "starts from what it showed";
    time.advanceMs(90);
    EXPECT_GT(second->opacity(), 0.5);
    EXPECT_LT(second->opacity(), 1.0);
    EXPECT_NE(second->inkColor(), AppColors::green);
    time.advanceMs(110);  // 180 ms from the frame after the change
    EXPECT_DOUBLE_EQ(second->opacity(), 1.0);
    EXPECT_EQ(second->inkColor(), AppColors::green) << "the right answer";
    EXPECT_TRUE(shows(QStringLiteral("✓")));

    s.tugRound = TugRound{2, QStringLiteral("Дараагийн асуулт"), {QStringLiteral("a"), QStringLiteral("b")}};
    s.tugMyChoice.reset();
    s.tugMyCorrect.reset();
    update(s);
    ASSERT_TRUE(tile(0));
    EXPECT_EQ(tile(0)->inkColor(), AppColors::ink) << "a new question starts plain";
    EXPECT_DOUBLE_EQ(tile(0)->opacity(), 1.0);
}

TEST_F(TugAreaTest, TheLeadMovesTheKnotAndItsText)
{
    DuelState s = tug(2);
    s.myScore = 9;
    s.tug->ropeLimit = 0;
    open(s);
    EXPECT_TRUE(shows(QStringLiteral("Та 1 алхам тэргүүлж байна"))) << "held to a limit of 1";
    const QRectF rope = box(QStringLiteral("duel-tug-rope"));
    s.myScore = 0;
    s.oppScore = 0;
    update(s);
    EXPECT_TRUE(shows(QStringLiteral("Тэнцүү")));
    EXPECT_GT(rope.width(), 100);

    // A new lead moves the knot there in 550 ms, from where it was drawn.
    auto knot = [&] {
        auto* r = part(QStringLiteral("duel-tug-rope"));
        return r ? r->property("knot").toDouble() : 99.0;
    };
    EXPECT_DOUBLE_EQ(knot(), -0.86) << "it was at the left end mark";
    time.advanceMs(600);
    EXPECT_DOUBLE_EQ(knot(), 0.0);
    s.oppScore = 2;
    s.tug->ropeLimit = 4;
    update(s);
    EXPECT_DOUBLE_EQ(knot(), 0.0) << "starts where it was";
    time.advanceMs(250);
    EXPECT_GT(knot(), 0.2);
    time.advanceMs(350);
    EXPECT_DOUBLE_EQ(knot(), 0.43);

    DuelState none;
    none.phase = DuelPhase::playing;
    none.tug = TugConfig{};
    update(none);
    EXPECT_TRUE(part(QStringLiteral("duel-tug-waiting")));
    EXPECT_FALSE(part(QStringLiteral("duel-tug-options")));
}

}  // namespace
}  // namespace zirvel::test
