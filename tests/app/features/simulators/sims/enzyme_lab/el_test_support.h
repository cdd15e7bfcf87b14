#pragma once
// Conditions and measured runs for the enzyme lab's tests.
#include "app/features/simulators/sims/enzyme_lab/model/el_lab.h"

namespace zirvel::eltest {

inline ElCond amylaseAt(double temp, double ph = 7, double substrate = 1)
{
    ElCond c;
    c.enzyme = ElEnzyme::amylase;
    c.temp = temp;
    c.ph = ph;
    c.substrate = substrate;
    return c;
}

inline ElCond enzymeAt(ElEnzyme enzyme, double temp, double ph, double substrate = 1)
{
    ElCond c = amylaseAt(temp, ph, substrate);
    c.enzyme = enzyme;
    return c;
}

// Amylase at 37 °C, pH 7 with an inhibitor, at 0.5 % substrate unless told.
inline ElCond inhibitedAt(ElInhibitor inhibitor, double substrate = 0.5)
{
    ElCond c = amylaseAt(37, 7, substrate);
    c.inhibitor = inhibitor;
    return c;
}

inline ElCond pretreatedAt(ElPretreat pretreat, double temp = 37)
{
    ElCond c = amylaseAt(temp);
    c.pretreat = pretreat;
    return c;
}

// Runs one experiment under `cond` to its end in steps of `dt` simulated seconds, as the screen
// does at a given speed; returns the finished run.
inline ElRun measure(ElLab& lab, const ElCond& cond, double dt = 0.1)
{
    lab.setCond(cond);
    lab.start();
    for (int i = 0; i < 100000 && lab.running(); ++i)
        lab.step(dt);
    return *lab.run();
}

inline ElLab labWith(const std::vector<ElCond>& runs)
{
    ElLab lab(ElSetup{});
    for (const ElCond& c : runs)
        measure(lab, c);
    return lab;
}

}  // namespace zirvel::eltest
