// Outside checks of the homeostasis models on the °C and mmol/L the screen prints: the steady
// states of the heat and glucose balances found by bisection in a standard-library Python script
// written from the physiology (external/hs_balance.py), and the models' constants against their
// reference values (ISO 9920 for clothing insulation, Ainsworth et al.'s Compendium of Physical
// Activities for metabolic heat, the latent heat of sweat, Guyton and Hall's normal core range,
// the WHO 2006 fasting and two-hour glucose cuts, the renal threshold).
#include "app/features/simulators/sims/homeostasis/model/hs_model.h"

#include "support/outside_peer.h"

#include "zirvel_source_dir.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace zirvel::homeostasis {
namespace {

const QString kPython = QStringLiteral("/usr/bin/python3");

QStringList askPeer(const std::vector<QJsonObject>& questions)
{
    QByteArray input;
    for (const QJsonObject& q : questions)
        input += QJsonDocument(q).toJson(QJsonDocument::Compact) + '\n';
    bool ok = false;
    const QStringList lines = test_support::runPeerLines(
        kPython,
        {QStringLiteral(ZIRVEL_SOURCE_DIR
                        "/tests/app/features/simulators/sims/homeostasis/external/hs_balance.py")},
        input, {}, &ok);
    EXPECT_TRUE(ok);
    return lines;
}

QJsonObject line(const QStringList& lines, qsizetype i)
{
    return i < lines.size() ? QJsonDocument::fromJson(lines[i].toUtf8()).object() : QJsonObject{};
}

// Negative feedback brings the core back to where heat made equals heat lost, for every air,
// clothes, wind and rest or walking where that balance has a root the core can reach.
TEST(HsModelOutside, CoreSettlesOnTheRootOfTheHeatBalance)
{
    ZIRVEL_REQUIRE_PEER(test_support::havePeerProgram(kPython), "/usr/bin/python3");
    struct Case {
        double air;
        HsClothes clothes;
        HsWind wind;
        HsActivity activity;
    };
    std::vector<Case> cases;
    std::vector<QJsonObject> questions;
    for (int air = -30; air <= 45; air += 5)
        for (HsClothes clothes : {HsClothes::light, HsClothes::warm, HsClothes::winter})
            for (HsWind wind : {HsWind::none, HsWind::light, HsWind::strong})
                for (HsActivity activity : {HsActivity::rest, HsActivity::walk}) {
                    cases.push_back({double(air), clothes, wind, activity});
                    questions.push_back({{"kind", "thermo"},
                                         {"air", air},
                                         {"clo", hsClo(clothes)},
                                         {"wind", hsWindSpeed(wind)},
                                         {"made", hsActivityHeatW(activity)}});
                }
    const QStringList lines = askPeer(questions);
    ASSERT_EQ(lines.size(), qsizetype(cases.size()));
    int withRoot = 0;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const QJsonValue root = line(lines, qsizetype(i))["root"];
        if (root.isNull())
            continue;
        ++withRoot;
        HsThermo t({c.air, c.wind, c.clothes});
        t.activity = c.activity;
        t.advance(240);
        EXPECT_NEAR(t.coreC, root.toDouble(), 0.02)
            << "air " << c.air << " clothes " << int(c.clothes) << " wind " << int(c.wind)
            << " activity " << int(c.activity);
    }
    EXPECT_GT(withRoot, int(cases.size()) / 2);

    // 24 °C in light clothes at rest: the set point itself.
    HsThermo mild;
    mild.advance(240);
    EXPECT_NEAR(mild.coreC, 37.0, 0.02);
}

TEST(HsModelOutside, FastingGlucoseSettlesOnTheRootOfTheFlowBalance)
{
    ZIRVEL_REQUIRE_PEER(test_support::havePeerProgram(kPython), "/usr/bin/python3");
    struct Case {
        const char* name;
        HsBody body;
        double shown;  // what the screen prints, two decimals
    };
    const Case cases[] = {
        {"healthy", HsBody::healthy, 4.70},
        {"noInsulin", HsBody::noInsulin, 12.00},
        {"lowResponse", HsBody::lowResponse, 7.49},
    };
    std::vector<QJsonObject> questions;
    for (const Case& c : cases)
        questions.push_back({{"kind", "glucose"}, {"body", c.name}});
    const QStringList lines = askPeer(questions);
    ASSERT_EQ(lines.size(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(cases[i].name);
        HsGlucose g;
        g.setBody(cases[i].body);
        EXPECT_NEAR(g.bloodGlucose, line(lines, i)["root"].toDouble(), 0.02);
        EXPECT_NEAR(g.bloodGlucose, cases[i].shown, 0.005);
    }
    // WHO (2006): normal fasting glucose 3.9–5.5 mmol/L, diabetes from 7.0.
    HsGlucose healthy;
    EXPECT_GE(healthy.bloodGlucose, 3.9);
    EXPECT_LE(healthy.bloodGlucose, 5.5);
    for (HsBody body : {HsBody::noInsulin, HsBody::lowResponse}) {
        HsGlucose g;
        g.setBody(body);
        EXPECT_GE(g.bloodGlucose, 7.0);
        // Two hours after a meal: at or above the 11.1 cut; the healthy curve is under 7.8.
        g.eat(HsFood::meal);
        g.advance(120);
        EXPECT_GE(g.bloodGlucose, 11.1);
    }
    healthy.eat(HsFood::meal);
    healthy.advance(120);
    EXPECT_LT(healthy.bloodGlucose, 7.8);
}

// Glucose reaches the urine only above the renal threshold of 10 mmol/L.
TEST(HsModelOutside, UrineGlucoseOnlyAboveTheRenalThreshold)
{
    for (double g : {4.8, 9.99, 10.0})
        EXPECT_EQ(
            [&] {
                HsGlucose m;
                m.bloodGlucose = g;
                return m.renalLoss();
            }(),
            0)
            << g;
    HsGlucose high;
    high.bloodGlucose = 12;
    EXPECT_GT(high.renalLoss(), 0);
}

TEST(HsModelOutside, ConstantsLieWithinTheirReferenceValues)
{
    ZIRVEL_REQUIRE_PEER(test_support::havePeerProgram(kPython), "/usr/bin/python3");
    const QStringList lines = askPeer({{{"kind", "constants"}}});
    ASSERT_EQ(lines.size(), 1);
    const QJsonObject ref = line(lines, 0);
    EXPECT_DOUBLE_EQ(kHsClo, ref["cloM2KPerW"].toDouble());
    EXPECT_NEAR(kHsHeatCapacityJPerK, ref["heatCapacityJPerK"].toDouble(), 1);
    EXPECT_NEAR(ref["sweatLitresPerHourAt420W"].toDouble(), 0.6, 0.05);
    const auto within = [&](const char* key, double w) {
        const QJsonArray range = ref[QLatin1String(key)].toArray();
        EXPECT_GE(w, range[0].toDouble()) << key;
        EXPECT_LE(w, range[1].toDouble()) << key;
    };
    within("restW", hsActivityHeatW(HsActivity::rest));
    within("walkW", hsActivityHeatW(HsActivity::walk));
    within("runW", hsActivityHeatW(HsActivity::run));
    // The normal range the cold-day task holds the core to.
    const QJsonArray normal = ref["normalCoreC"].toArray();
    EXPECT_EQ(normal[0].toDouble(), 36.1);
    EXPECT_EQ(normal[1].toDouble(), 37.2);
}

}  // namespace
}  // namespace zirvel::homeostasis
