#pragma once
// Runs one food test on a bench the way a careful learner does: select, prepare a solid food,
// the test's steps in order (Benedict three minutes in the bath, biuret two drops, DCPIP drops
// until the blue goes or twenty), and gives the recorded result.
#include "app/features/simulators/sims/food_tests/model/ft_lab.h"

namespace zirvel::ft_test {

inline std::optional<FtResult> runTest(FtLab& lab, FtFood food, FtTest test)
{
    using A = FtAction;
    lab.selectFood(food);
    lab.selectTest(test);
    if (lab.needsPrep())
        lab.prepare();
    switch (test) {
    case FtTest::iodine:
        lab.act(A::addSample);
        lab.act(A::addIodine);
        break;
    case FtTest::benedict:
        lab.act(A::addSample);
        lab.act(A::addBenedict);
        lab.act(A::heat);
        lab.step(3);
        break;
    case FtTest::biuret:
        lab.act(A::addSample);
        lab.act(A::addNaOH);
        lab.act(A::addCuSO4);
        lab.act(A::addCuSO4);
        break;
    case FtTest::emulsion:
        lab.act(A::addSample);
        lab.act(A::addEthanol);
        lab.act(A::pourWater);
        break;
    case FtTest::dcpip:
        lab.act(A::addDcpip);
        for (int i = 0; i < 25 && lab.act(A::addDrop);)
            ++i;
        break;
    }
    return lab.result(food, test);
}

}  // namespace zirvel::ft_test
