#include "../sim_bodr.h"
#include "app/features/simulators/sims/molecule_polarity/model/bond_polarity.h"
#include "support/outside_peer.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zirvel;
using namespace zirvel::mp;

// Real bonds set with bodr's Pauling values (all of them inside the sliders' 2 to 4): the scale's
// marker sits at half the difference, in the textbook order of bond polarity, and the arrow and
// the negative charge go to the atom bodr rates higher.
TEST(BondPolarityOutside, RealBondsSitWherePaulingPutsThem)
{
    ZIRVEL_REQUIRE_PEER(QFile::exists(QString::fromUtf8(kBodrElements)), "bodr");
    const auto elements = bodrPoints();
    struct Case {
        const char* a;
        const char* b;
        double half;  // ΔEN / 2 from the school table of Pauling values
    };
    const Case bonds[] = {{"H", "F", 0.89},  {"O", "H", 0.62}, {"H", "Cl", 0.48},
                          {"H", "Br", 0.38}, {"H", "I", 0.23}, {"C", "H", 0.175}};
    double previous = 2;
    for (const Case& c : bonds) {
        SCOPED_TRACE(std::string(c.a) + "-" + c.b);
        const double enA = elements.at(QString::fromUtf8(c.a)).pauling;
        const double enB = elements.at(QString::fromUtf8(c.b)).pauling;
        ASSERT_GE(std::min(enA, enB), kMinEn);
        ASSERT_LE(std::max(enA, enB), kMaxEn);
        const double p = polarityNorm(enA, enB);
        EXPECT_NEAR(p, c.half, 0.006);
        EXPECT_LT(p, previous);
        previous = p;

        const MpGeometry g = mpGeometry(QSizeF(800, 500), enA, enB, 0);
        const bool bHigher = enB > enA;
        EXPECT_TRUE(g.polar);
        EXPECT_EQ(g.arrowEnd.x() > g.arrowStart.x(), bHigher);  // B lies to the right at angle 0
        EXPECT_EQ(g.qB < 0, bHigher);
        EXPECT_EQ(g.qA < 0, !bHigher);
    }
}
