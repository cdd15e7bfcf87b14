#include "../sim_chemeq.h"
#include "app/features/simulators/sims/ion_test/model/ion_quiz.h"
#include "support/outside_peer.h"

#include <gtest/gtest.h>

#include <set>

using namespace zirvel;
using namespace zirvel::ion;

// Every equation the quiz shows, in its explanations and its observation rows, balances in
// atoms and charge by Debian's chemeq.
TEST(IonQuizOutside, EveryEquationOfTheQuizBalances)
{
    std::set<QString> equations;
    for (const Question& q : ionQuizBank()) {
        if (q.equation)
            equations.insert(*q.equation);
        for (const IonObs& obs : q.obs)
            if (obs.equation)
                equations.insert(*obs.equation);
    }
    ASSERT_GE(equations.size(), 15u);
    bool started = false;
    chemeqSays(chemeqForm(*equations.begin()), &started);
    ZIRVEL_REQUIRE_PEER(started, "chemeq");
    for (const QString& equation : equations) {
        const QString plain = chemeqForm(equation);
        EXPECT_EQ(chemeqSays(plain, &started), QStringLiteral("OK"))
            << equation.toStdString() << " as " << plain.toStdString();
    }
}
