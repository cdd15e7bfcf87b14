// The pairs area: spinner, board rows, the turn pill, owners' looks and which taps flip.
#include "app/features/duel/areas/pairs_area.h"
#include "older_area_fixture.h"

#include "app/core/widgets/decorated_box.h"
#include "platform/ui/input/progress.h"

namespace zirvel::test {
namespace {

using namespace std::chrono_literals;

class PairsAreaTest : public DuelAreaSceneTest {
protected:
    static DuelState board(int cards)
    {
        DuelState s;
        s.phase = DuelPhase::playing;
        s.mode = DuelMode::memory;
        s.remaining = 50s;
        s.memory = MemoryConfig{10000, 5};
        s.memBoard = 0;
        s.memBoardCount = 2;
        s.memTitle = QStringLiteral("Элемент ба шинж");
        s.memFaces = QList<std::optional<MemoryFace>>(cards);
        s.memOwners = QList<std::optional<QString>>(cards);
        s.turnUserId = QStringLiteral("me");
        s.turnEndsLocal = platform::time::nowMs() + 3'200;
        return s;
    }
    void open(const DuelState& s)
    {
        PairsActions a;
        a.flip = [this](int i) { flips.append(i); };
        a.myTurn = [](const DuelState& st) { return st.turnUserId == QStringLiteral("me"); };
        show(makePairsArea(s, std::move(a)), {800, 420});
    }
    QRectF card(int i) const { return box(QStringLiteral("duel-pairs-card-%1").arg(i)); }
    QList<int> flips;
};

TEST_F(PairsAreaTest, ASpinnerBeforeTheFirstBoardThenRowsOfTheColumns)
{
    DuelState s = board(0);
    s.memBoard = -1;
    open(s);
    EXPECT_TRUE(part(QStringLiteral("duel-pairs-spinner")));

    update(board(12));
    EXPECT_FALSE(part(QStringLiteral("duel-pairs-spinner")));
    EXPECT_DOUBLE_EQ(card(5).top(), card(9).top()) << "row 2";
    EXPECT_GT(card(10).top(), card(9).bottom()) << "12 cards in 5 columns: a third row";
    EXPECT_DOUBLE_EQ(card(10).left(), card(0).left());
    EXPECT_FALSE(part(QStringLiteral("duel-pairs-card-12")));
    EXPECT_TRUE(shows(QStringLiteral("САМБАР 1/2")));
}

TEST_F(PairsAreaTest, TheTurnPillShowsSecondsRoundedUpAndItsRing)
{
    open(board(10));
    EXPECT_TRUE(shows(QStringLiteral("4")));
    auto* ring = dynamic_cast<platform::ui::ProgressRing*>(part(QStringLiteral("duel-pairs-ring")));
    ASSERT_TRUE(ring);
    EXPECT_DOUBLE_EQ(ring->value(), 0.4);
    EXPECT_TRUE(shows(QStringLiteral("ТАНЫ ЭЭЛЖ!")));
}

TEST_F(PairsAreaTest, TapsFlipOnlyOnMyTurnWithFewerThanTwoOpenCards)
{
    DuelState s = board(10);
    open(s);
    click(card(3).center());
    EXPECT_EQ(flips, QList<int>{3});

    s.memFaces[3] = MemoryFace{QStringLiteral("L"), QStringLiteral("Na"), std::nullopt};
    s.memFaces[7] = MemoryFace{QStringLiteral("R"), QStringLiteral("Идэмхий"), std::nullopt};
    update(s);
    click(card(1).center());
    EXPECT_EQ(flips.size(), 1) << "two unowned cards lie face up";

    s.memOwners[3] = QStringLiteral("you");
    s.memOwners[7] = QStringLiteral("you");
    s.turnUserId = QStringLiteral("other");
    update(s);
    click(card(1).center());
    EXPECT_EQ(flips.size(), 1) << "the opponent's turn";
    EXPECT_TRUE(shows(QStringLiteral("Түүний ээлж…")));
}

TEST_F(PairsAreaTest, WonCardsCarryTheirOwnersColourAndBadge)
{
    DuelState s = board(10);
    s.memFaces[0] = MemoryFace{QStringLiteral("L"), QStringLiteral("Fe"), QStringLiteral("red")};
    s.memFaces[1] = MemoryFace{QStringLiteral("R"), QStringLiteral("Соронзонд татагдана"), std::nullopt};
    s.memFaces[2] = MemoryFace{QStringLiteral("L"), QStringLiteral("He"), std::nullopt};
    s.memFaces[3] = MemoryFace{QStringLiteral("R"), QStringLiteral("Инерт хий"), std::nullopt};
    s.memOwners[0] = s.memOwners[1] = QStringLiteral("you");
    s.memOwners[2] = s.memOwners[3] = QStringLiteral("opp");
    open(s);
    const auto frame = [&](int i) {
        auto* badge = part(QStringLiteral("duel-pairs-badge-%1").arg(i));
        EXPECT_TRUE(badge && badge->isVisible());
        return badge ? shownTexts(badge).value(0) : QString();
    };
    EXPECT_EQ(frame(0), QStringLiteral("Би ✓"));
    EXPECT_EQ(frame(3), QStringLiteral("Тэр ✓"));
    auto* mine = dynamic_cast<DecoratedBox*>(part(QStringLiteral("duel-pairs-badge-0")));
    auto* theirs = dynamic_cast<DecoratedBox*>(part(QStringLiteral("duel-pairs-badge-2")));
    ASSERT_TRUE(mine && theirs);
    EXPECT_EQ(mine->boxStyle().fill.rgba(), AppColors::orange);
    EXPECT_EQ(theirs->boxStyle().fill.rgba(), AppColors::blue);
    EXPECT_FALSE(part(QStringLiteral("duel-pairs-badge-5"))->isVisible());
}

}  // namespace
}  // namespace zirvel::test
