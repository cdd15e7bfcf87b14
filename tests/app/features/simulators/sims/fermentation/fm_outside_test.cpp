// The fermentation lab against outside sources: the word equations it shows balance in the
// reaction lab's own balancer and in Debian's chemeq, and the curves' magnitudes sit inside the
// published ranges for yeast and milk.
#include "app/features/simulators/sims/fermentation/model/fm_labs.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_model.h"
#include "support/outside_peer.h"

#include <QProcess>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace zirvel;
using namespace zirvel::fm;

struct Equation {
    const char* name;
    std::vector<QString> reactants;
    std::vector<QString> products;
    std::vector<qint64> coefficients;
};

// Fermentation and respiration of glucose, lime water turning cloudy, lactose souring milk.
const Equation kEquations[] = {
    {"fermentation", {"C6H12O6"}, {"C2H5OH", "CO2"}, {1, 2, 2}},
    {"respiration", {"C6H12O6", "O2"}, {"CO2", "H2O"}, {1, 6, 6, 6}},
    {"lime water", {"Ca(OH)2", "CO2"}, {"CaCO3", "H2O"}, {1, 1, 1, 1}},
    {"lactic acid", {"C12H22O11", "H2O"}, {"C3H6O3"}, {1, 1, 4}},
};

QString written(const Equation& e, bool withCoefficients)
{
    QStringList sides[2];
    size_t k = 0;
    for (int side = 0; side < 2; ++side) {
        for (const QString& f : side == 0 ? e.reactants : e.products) {
            const qint64 c = e.coefficients[k++];
            sides[side] << (withCoefficients && c != 1 ? QString::number(c) + QLatin1Char(' ') + f
                                                       : f);
        }
    }
    return sides[0].join(QStringLiteral(" + ")) + QStringLiteral(" -> ")
           + sides[1].join(QStringLiteral(" + "));
}

QString chemeq(const QString& equation)
{
    QProcess run;
    run.start(QStringLiteral("chemeq"), {QStringLiteral("-c")});
    if (!run.waitForStarted(5000))
        return {};
    run.write((equation + QLatin1Char('\n')).toUtf8());
    run.closeWriteChannel();
    run.waitForFinished(30000);
    return QString::fromUtf8(run.readAllStandardOutput()).trimmed();
}

TEST(FmOutside, WordEquationsBalanceInBothTools)
{
    for (const Equation& e : kEquations)
        EXPECT_EQ(rl::rlBalance(e.reactants, e.products), e.coefficients) << e.name;

    ZIRVEL_REQUIRE_PEER(test_support::havePeerProgram(QStringLiteral("chemeq")), "chemeq");
    for (const Equation& e : kEquations)
        EXPECT_EQ(chemeq(written(e, true)), QStringLiteral("OK")) << e.name;
    // Unbalanced fermentation is refused, so the counting above is not a formality.
    EXPECT_TRUE(chemeq(written(kEquations[0], false)).startsWith(QStringLiteral("ERROR")));

    // Per glucose, fermentation gives ethanol and CO₂ 1 : 1 and respiration three times the CO₂
    // of fermentation: the lab's oil flask counts as fermenting only once it has made gas.
    EXPECT_EQ(kEquations[0].coefficients[1], kEquations[0].coefficients[2]);
    EXPECT_EQ(kEquations[1].coefficients[2], 3 * kEquations[0].coefficients[2]);
    FmYeastLab lab;
    EXPECT_FALSE(lab.alcohol(3));
    lab.setTime(5);
    EXPECT_TRUE(lab.alcohol(3));
}

TEST(FmOutside, MagnitudesSitInsidePublishedRanges)
{
    // Q10 of enzyme-driven processes lies between 2 and 3 (K. Schmidt-Nielsen, Animal
    // Physiology: Adaptation and Environment, 5th ed., Cambridge University Press 1997, ch. 6).
    const double q10 = std::pow(fmGasRate(35) / fmGasRate(20), 10.0 / 15.0);
    EXPECT_NEAR(q10, 2.52, 0.01);
    EXPECT_GE(q10, 2.0);
    EXPECT_LE(q10, 3.0);

    // Baker's yeast loses viability from about 50–55 °C (G. M. Walker, Yeast Physiology and
    // Biotechnology, Wiley 1998, ch. 5): the 60 °C flask makes no gas after its first minutes.
    FmFlask hot;
    hot.steps = {{0, 60}};
    const FmCurve curve = fmGasCurve(hot, 1);
    EXPECT_EQ(fmCurveAt(curve, 20), fmCurveAt(curve, 4));
    EXPECT_LT(fmCurveAt(curve, 20), 0.1 * fmCurveAt(fmGasCurve(FmFlask{}, 1), 20));

    // Fresh milk has pH 6.6 (6.5–6.8); casein starts to gel near pH 5.2 and the yogurt is set at
    // casein's isoelectric point, pH 4.6 (P. F. Fox, P. L. H. McSweeney, Dairy Chemistry and
    // Biochemistry, Blackie 1998, ch. 4; A. Y. Tamime, R. K. Robinson, Yoghurt: Science and
    // Technology, 3rd ed., Woodhead 2007, ch. 2).
    const double fresh = fmMilkPh(FmMilk{true, 42}, 0);
    EXPECT_GE(fresh, 6.5);
    EXPECT_LE(fresh, 6.8);
    EXPECT_EQ(fmMilkState(5.21), FmMilkState::liquid);
    EXPECT_EQ(fmMilkState(5.19), FmMilkState::thickening);
    EXPECT_EQ(fmMilkState(4.6), FmMilkState::yogurt);
}

}  // namespace
