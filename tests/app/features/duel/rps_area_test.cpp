// The rock-paper-scissors area on the fake clock: what each moment of a round shows, and picks.
#include "app/features/duel/areas/rps_area.h"
#include "older_area_fixture.h"

namespace zirvel::test {
namespace {

class RpsAreaTest : public DuelAreaSceneTest {
protected:
    DuelState rps(qint64 startInMs)
    {
        DuelState s;
        s.phase = DuelPhase::playing;
        s.mode = DuelMode::rps;
        s.rps = RpsConfig{10, 6000, 4000};
        s.startAtLocal = platform::time::nowMs() + startInMs;
        return s;
    }
    void open(const DuelState& s)
    {
        show(makeRpsArea(s, [this](QString pick) { picks.append(pick); }), {600, 400});
    }
    bool pickButtons() const { return part(QStringLiteral("duel-rps-picks")) != nullptr; }
    QStringList picks;
};

TEST_F(RpsAreaTest, EachMomentOfTheRoundShowsItsOwnFace)
{
    DuelState s = rps(1'000);  // play starts in 1 s
    open(s);
    EXPECT_FALSE(pickButtons()) << "before the start";
    EXPECT_TRUE(shows(QStringLiteral("Илчлэл…")));
    EXPECT_TRUE(shows(QStringLiteral("Раунд 1/10")));

    time.advanceMs(1'000 + 3'900);
    update(s);
    EXPECT_TRUE(pickButtons()) << "3.9 s: round 1 open";
    EXPECT_TRUE(shows(QStringLiteral("Сонголтоо хий!")));

    s.rpsLast = RpsRoundResult{0, QStringLiteral("rock"), QStringLiteral("paper"),
                               QStringLiteral("opp")};
    time.advanceMs(100);
    update(s);
    EXPECT_FALSE(pickButtons()) << "4.0 s: the window closed";
    EXPECT_TRUE(part(QStringLiteral("duel-rps-reveal")));
    EXPECT_TRUE(shows(QStringLiteral("Өрсөлдөгч хожлоо")));

    time.advanceMs(2'000);
    update(s);
    EXPECT_TRUE(pickButtons()) << "6.0 s: round 2 open";
    EXPECT_TRUE(shows(QStringLiteral("Раунд 2/10")));
    EXPECT_FALSE(part(QStringLiteral("duel-rps-reveal"))) << "round 1's reveal is gone";

    time.advanceMs(4'000);  // 10 s: round 2 closed, but the last reveal is round 1's
    update(s);
    EXPECT_FALSE(part(QStringLiteral("duel-rps-reveal")));
    EXPECT_TRUE(shows(QStringLiteral("Илчлэл…")));
}

// A pick that came too late says so for the rest of its round, reveal included.
TEST_F(RpsAreaTest, ALatePickIsToldForItsRound)
{
    const QString late = QStringLiteral("Оройтлоо — энэ раундын сонголт тооцогдсонгүй");
    DuelState s = rps(0);
    time.advanceMs(4'100);
    s.rpsLateRound = 0;
    open(s);
    EXPECT_TRUE(shows(late));
    s.rpsLast = RpsRoundResult{0, std::nullopt, QStringLiteral("paper"), QStringLiteral("opp")};
    update(s);
    EXPECT_TRUE(part(QStringLiteral("duel-rps-reveal")));
    EXPECT_TRUE(shows(late));
    time.advanceMs(2'000);  // round 2
    update(s);
    EXPECT_FALSE(shows(late));
}

TEST_F(RpsAreaTest, ADrawOrAMissingWinnerAndAMissingPickInTheReveal)
{
    DuelState s = rps(-4'500);  // round 1's window has just closed
    s.rpsLast = RpsRoundResult{0, QStringLiteral("scissors"), std::nullopt, QString()};
    open(s);
    EXPECT_TRUE(shows(QStringLiteral("Тэнцлээ 🤝")));
    EXPECT_EQ(part(QStringLiteral("duel-rps-reveal-theirs"))->objectName(),
              QStringLiteral("duel-rps-reveal-theirs"));
    EXPECT_FALSE(findNamed(part(QStringLiteral("duel-rps-reveal-mine")), QStringLiteral("duel-rps-hourglass")));
    EXPECT_TRUE(shows(QStringLiteral("⏳"))) << "the opponent's missing pick";

    s.rpsLast->winner = QStringLiteral("you");
    update(s);
    EXPECT_TRUE(shows(QStringLiteral("Та хожлоо! 🎉")));
}

TEST_F(RpsAreaTest, APickLocksTheButtonsUntilItIsRefused)
{
    DuelState s = rps(-500);
    open(s);
    tap(QStringLiteral("duel-rps-pick-paper"));
    EXPECT_EQ(picks, QStringList{QStringLiteral("paper")});

    s.rpsMyPick = QStringLiteral("paper");
    update(s);
    EXPECT_TRUE(shows(QStringLiteral("Түгжигдлээ! Илчлэхийг хүлээж байна…")));
    tap(QStringLiteral("duel-rps-pick-rock"));
    tap(QStringLiteral("duel-rps-pick-paper"));
    EXPECT_EQ(picks.size(), 1) << "locked after a pick";
    EXPECT_DOUBLE_EQ(part(QStringLiteral("duel-rps-pick-rock"))->opacity(), 0.45);
    EXPECT_DOUBLE_EQ(part(QStringLiteral("duel-rps-pick-paper"))->opacity(), 1.0);

    s.rpsMyPick.reset();  // refused: live again while the window is open
    update(s);
    tap(QStringLiteral("duel-rps-pick-scissors"));
    EXPECT_EQ(picks.size(), 2);
}

}  // namespace
}  // namespace zirvel::test
