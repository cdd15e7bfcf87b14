// The sorting area: drags, flicks and bin taps, the lock, and the flash after a judged answer.
#include "app/features/duel/areas/sort_area.h"
#include "older_area_fixture.h"

#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/sticker_button.h"

namespace zirvel::test {
namespace {

using namespace std::chrono_literals;

DuelRound item(QString q, std::optional<QString> group)
{
    DuelRound r;
    r.q = std::move(q);
    r.group = std::move(group);
    r.options = {QStringLiteral("Металл"), QStringLiteral("Металл бус")};
    return r;
}

class SortAreaTest : public DuelAreaSceneTest {
protected:
    static DuelState sorting(int index = 0)
    {
        DuelState s;
        s.phase = DuelPhase::playing;
        s.mode = DuelMode::sort;
        s.remaining = 40s;
        s.rounds = {item(QStringLiteral("Натри"), QStringLiteral("Металл уу?")),
                    item(QStringLiteral("Хүхэр"), QStringLiteral("Металл уу?")),
                    item(QStringLiteral("Ус"), std::nullopt)};
        s.index = index;
        return s;
    }
    void open(const DuelState& s)
    {
        show(makeSortArea(s, [this](int c) { answers.append(c); }), {720, 400});
    }
    QPointF cardCentre() const { return box(QStringLiteral("duel-sort-drag")).center(); }
    // A drag of `dx` in steps of `msPerStep`, resting before the release when `rest`.
    void dragBy(double dx, int msPerStep, bool rest)
    {
        const QPointF from = cardCentre();
        press(from);
        moveTo(from, from + QPointF(dx, 0), 6, msPerStep);
        if (rest)
            time.advanceMs(300);
        release(from + QPointF(dx, 0));
    }
    QList<int> answers;
};

TEST_F(SortAreaTest, SlowDragsSnapBackUnder60PixelsAndFlicksAnswerBySpeed)
{
    open(sorting());
    dragBy(59, 100, true);
    EXPECT_TRUE(answers.isEmpty()) << "59 px, slow: back to rest";
    dragBy(60, 100, true);
    EXPECT_EQ(answers, QList<int>{1}) << "60 px: the right bin";
    answers.clear();
    dragBy(-30, 10, false);  // 30 px in 60 ms: a fast flick to the left
    EXPECT_EQ(answers, QList<int>{0});
    answers.clear();
    tap(QStringLiteral("duel-sort-bin-1"));
    EXPECT_EQ(answers, QList<int>{1});
}

TEST_F(SortAreaTest, LockedWhileAwaitingOrAtZero)
{
    DuelState s = sorting();
    s.awaitingAck = true;
    open(s);
    dragBy(120, 20, false);
    tap(QStringLiteral("duel-sort-bin-0"));
    s.awaitingAck = false;
    s.remaining = 0ms;
    update(s);
    dragBy(-120, 20, false);
    tap(QStringLiteral("duel-sort-bin-1"));
    EXPECT_TRUE(answers.isEmpty());
}

TEST_F(SortAreaTest, AWrongAnswerFlashesTheBinsOfTheSameGroupFor900ms)
{
    DuelState s = sorting();
    open(s);
    auto bin = [&](int i) { return dynamic_cast<PaperCard*>(part(QStringLiteral("duel-sort-bin-%1").arg(i))); };
    PaperCard* const left = bin(0);
    PaperCard* const right = bin(1);
    s.index = 1;
    s.lastAnswer = LastAnswer{0, 1, 0, false};  // threw Натри into "Металл бус"
    update(s);
    EXPECT_TRUE(part(QStringLiteral("duel-sort-badge")));
    EXPECT_TRUE(shows(QStringLiteral("Буруу ✗ — Металл")));
    EXPECT_EQ(bin(0), left) << "the bins stay for the next item";
    EXPECT_EQ(bin(1), right);
    // The next item's card comes in: faded and smaller at first, whole after 220 ms.
    EXPECT_LT(part(QStringLiteral("duel-sort-card"))->opacity(), 0.2);
    EXPECT_NEAR(part(QStringLiteral("duel-sort-card"))->scale(), 0.85, 0.03);
    auto border = [&](int i) { return bin(i) ? bin(i)->inkColor() : 0u; };
    // The frames turn red (the chosen bin) and green (the right one) in 180 ms.
    EXPECT_EQ(border(1), AppColors::ink);
    time.advanceMs(90);
    EXPECT_NE(border(1), AppColors::ink);
    EXPECT_NE(border(1), AppColors::red) << "half way";
    time.advanceMs(110);  // 180 ms from the frame after the change
    EXPECT_EQ(border(1), AppColors::red) << "the chosen bin";
    EXPECT_EQ(border(0), AppColors::green) << "the right bin";

    time.advanceMs(50);
    EXPECT_DOUBLE_EQ(part(QStringLiteral("duel-sort-card"))->opacity(), 1.0);
    EXPECT_DOUBLE_EQ(part(QStringLiteral("duel-sort-card"))->scale(), 1.0);
    time.advanceMs(250);
    s.index = 2;  // a second answer within the flash, and a round of another group
    s.lastAnswer = LastAnswer{1, 1, 1, true};
    update(s);
    EXPECT_TRUE(shows(QStringLiteral("Зөв! ✓")));
    EXPECT_TRUE(shows(QStringLiteral("Ангил")));
    time.advanceMs(200);
    EXPECT_EQ(border(0), AppColors::ink) << "another group: only the badge";
    EXPECT_EQ(border(1), AppColors::ink);
    time.advanceMs(600);
    EXPECT_TRUE(part(QStringLiteral("duel-sort-badge"))) << "the flash restarted";
    time.advanceMs(150);
    EXPECT_FALSE(part(QStringLiteral("duel-sort-badge")));
}

// A flash that ends turns the frames back in 180 ms, and a bin keeps its tile while it does.
TEST_F(SortAreaTest, AFlashThatEndsTurnsTheFramesBack)
{
    DuelState s = sorting();
    open(s);
    auto bin = [&](int i) { return dynamic_cast<PaperCard*>(part(QStringLiteral("duel-sort-bin-%1").arg(i))); };
    s.index = 1;
    s.lastAnswer = LastAnswer{0, 1, 0, false};
    update(s);
    time.advanceMs(200);
    ASSERT_EQ(bin(1)->inkColor(), AppColors::red);
    PaperCard* const chosen = bin(1);
    time.advanceMs(750);  // past the 900 ms of the flash
    EXPECT_EQ(bin(1), chosen);
    EXPECT_NE(bin(1)->inkColor(), AppColors::red) << "on its way back";
    EXPECT_NE(bin(1)->inkColor(), AppColors::ink);
    time.advanceMs(200);
    EXPECT_EQ(bin(1)->inkColor(), AppColors::ink);
    EXPECT_EQ(bin(0)->inkColor(), AppColors::ink);

    s.awaitingAck = true;  // locking changes no tile either
    update(s);
    EXPECT_EQ(bin(1), chosen);
    tap(QStringLiteral("duel-sort-bin-1"));
    EXPECT_TRUE(answers.isEmpty());
}

}  // namespace
}  // namespace zirvel::test
