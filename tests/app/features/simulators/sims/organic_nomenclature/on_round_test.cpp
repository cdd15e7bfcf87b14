#include "app/features/simulators/sims/organic_nomenclature/model/on_catalogue.h"
#include "app/features/simulators/sims/organic_nomenclature/model/on_round.h"

#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::on;

namespace {

std::vector<const org::OrgCompound*> alkanes()
{
    return onCompoundsOfClass(QString::fromUtf8("алкан"));
}

int wrongOf(const OnQuestion& q)
{
    return (q.correctIndex + 1) % 4;
}

}  // namespace

TEST(OnQuizRound, ScoresStreaksAndPauses)
{
    platform::app::SeededRandom random(11);
    OnQuizRound round;
    round.start(alkanes(), random);
    ASSERT_EQ(round.questions().size(), 10u);
    EXPECT_FALSE(round.done());
    const OnQuestion first = round.questions()[0];
    EXPECT_EQ(round.answer(first.correctIndex), OnQuizRound::kRightPauseMs);
    // A second tap while the answer shows changes nothing.
    EXPECT_EQ(round.answer(wrongOf(first)), std::nullopt);
    EXPECT_EQ(round.picked(), first.correctIndex);
    EXPECT_EQ(round.score(), 1);
    EXPECT_EQ(round.streak(), 1);
    EXPECT_TRUE(round.advance());
    EXPECT_FALSE(round.advance());  // nothing shows: no second step
    EXPECT_EQ(round.index(), 1);
    EXPECT_FALSE(round.picked().has_value());
    EXPECT_EQ(round.answer(wrongOf(round.questions()[1])), OnQuizRound::kWrongPauseMs);
    EXPECT_EQ(round.score(), 1);
    EXPECT_EQ(round.streak(), 0);
    round.advance();
    // To the end: the last advance finishes the round and later answers are ignored.
    while (!round.done()) {
        ASSERT_TRUE(round.answer(round.questions()[size_t(round.index())].correctIndex));
        round.advance();
    }
    EXPECT_EQ(round.index(), 9);
    EXPECT_EQ(round.score(), 9);
    EXPECT_EQ(round.streak(), 8);
    EXPECT_EQ(round.answer(0), std::nullopt);
    EXPECT_EQ(onQuizFinishTitle(round.score(), int(round.questions().size())), QString::fromUtf8("Гайхалтай!"));
}

TEST(OnQuizRound, NewRoundsAndEmptyRounds)
{
    platform::app::SeededRandom a(5), b(5);
    OnQuizRound one, two;
    one.start(alkanes(), a);
    two.start(alkanes(), b);
    ASSERT_EQ(one.questions().size(), two.questions().size());
    EXPECT_EQ(one.questions()[0].title, two.questions()[0].title);
    one.answer(0);
    one.start(alkanes(), a);  // a restart clears the progress
    EXPECT_EQ(one.index(), 0);
    EXPECT_EQ(one.score(), 0);
    EXPECT_FALSE(one.answered());
    one.clear();
    EXPECT_TRUE(one.empty());
    // A pool with nothing to ask about (no class, no isomer, no condensed formula of its own)
    // is over at once.
    org::OrgCompound odd = *onCompoundById("alk-methane");
    odd.id = QStringLiteral("odd");
    odd.series = QStringLiteral("odd");
    OnQuizRound none;
    none.start({&odd}, a);
    EXPECT_TRUE(none.empty());
    EXPECT_TRUE(none.done());
    EXPECT_EQ(none.answer(0), std::nullopt);
}
