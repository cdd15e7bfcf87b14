// The soap lab's lye amounts against outside sources. One triglyceride takes three NaOH to
// become soap and glycerol, so a pure oil's factor (grams of NaOH per gram of oil) is
// 3·M(NaOH) / M(triglyceride), with the molar masses from Debian's python3-periodictable:
// olive oil is mostly triolein (C57H104O6), sunflower oil trilinolein (C57H98O6), and coconut oil
// lies between trimyristin (C45H86O6) and trilaurin (C39H74O6), its chief fats.
// The ideal band: cold-process soap keeps 2–10 % of its oil unsaponified (the "superfat" or lye
// discount of soap-making guides and lye calculators, most often about 5 %), that is 90–98 % of
// the full amount of NaOH.
#include "app/features/labs/soap/model/soap_model.h"
#include "support/outside_peer.h"

#include <QString>
#include <gtest/gtest.h>

using namespace zirvel::labs::soap;

namespace {

struct Factors {
    double triolein, trilinolein, trimyristin, trilaurin;
};

}  // namespace

class SoapOutside : public ::testing::Test {
protected:
    void SetUp() override
    {
        bool ok = false;
        const QStringList lines = test_support::runPeerLines(
            QStringLiteral("/usr/bin/python3"),
            {QStringLiteral("-c"),
             QStringLiteral("import periodictable as p\n"
                            "n = 3 * p.formula('NaOH').mass\n"
                            "for f in ('C57H104O6', 'C57H98O6', 'C45H86O6', 'C39H74O6'):\n"
                            "    print(n / p.formula(f).mass)\n")},
            {}, {}, &ok);
        ZIRVEL_REQUIRE_PEER(ok, "python3-periodictable");
        ASSERT_EQ(lines.size(), 4);
        f = {lines[0].toDouble(), lines[1].toDouble(), lines[2].toDouble(), lines[3].toDouble()};
    }
    Factors f{};
};

TEST_F(SoapOutside, TheFactorsShownAgreeWithTheTriglycerides)
{
    if (HasFatalFailure() || IsSkipped())
        return;
    EXPECT_NEAR(f.triolein, 0.1355, 0.0001);
    EXPECT_NEAR(f.trilinolein, 0.1364, 0.0001);
    // The chip shows the factor with three decimals.
    const auto shown = [](SoapOil oil) { return QString::number(SoapLab::factorOf(oil), 'f', 3).toDouble(); };
    EXPECT_NEAR(shown(SoapOil::olive) / f.triolein, 1, 0.01);
    EXPECT_NEAR(shown(SoapOil::sunflower) / f.trilinolein, 1, 0.015);
    EXPECT_GT(shown(SoapOil::coconut), f.trimyristin);
    EXPECT_LT(shown(SoapOil::coconut), f.trilaurin);
}

TEST_F(SoapOutside, TheIdealAmountsLeaveTheSuperfatOfRealOilAndExcessIsMoreThanItTakes)
{
    if (HasFatalFailure() || IsSkipped())
        return;
    struct Row {
        SoapOil oil;
        double factor;
    };
    const Row rows[] = {{SoapOil::olive, f.triolein}, {SoapOil::sunflower, f.trilinolein}};
    for (const Row& row : rows) {
        SoapLab lab;
        lab.setOil(row.oil);
        for (int step = 0; step < 5; ++step) {
            const double full = lab.oilGrams() * row.factor;  // the NaOH the real oil takes
            SoapLab probe = lab;
            while (probe.addNaoh(-1)) {
            }
            do {
                const double superfat = 1 - probe.naohGrams() / full;
                SCOPED_TRACE(testing::Message() << int(row.oil) << ", " << lab.oilGrams() << " g oil, "
                                                << probe.naohGrams() << " g NaOH");
                if (probe.lyeIdeal()) {
                    EXPECT_GE(superfat, 0.02 - 0.005);
                    EXPECT_LE(superfat, 0.10 + 0.005);
                }
                // Sunflower oil is not pure trilinolein: its factor 0.135 is 1 % under the
                // triglyceride's, so "excess" may start up to 1 % below the full amount.
                if (probe.lyeStatus() == SoapLyeStatus::excess)
                    EXPECT_GT(probe.naohGrams(), 0.99 * full) << "excess lye must be more than the oil takes";
                if (probe.lyeStatus() == SoapLyeStatus::weak)
                    EXPECT_GT(superfat, 0.10 - 0.01);
            } while (probe.addNaoh(+1));
            if (!lab.addOil(step == 0 ? -100 : +50))
                break;
        }
    }
}
