// Outside checks of the kidney lab on the chances its particles draw, the day it plays and the
// dialysis it runs, computed by external/kd_checks.py in Debian's python3 (standard library,
// with fractions) against textbook values written into it (Guyton and Hall on filtration and
// reabsorption; Daugirdas on dialysis), and by a second run of the water day from its rules.
#include "app/features/simulators/sims/kidney/model/kd_nephron.h"
#include "app/features/simulators/sims/kidney/model/kd_water.h"

#include "support/outside_peer.h"
#include "support/test_env.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include "zirvel_source_dir.h"

namespace zirvel::kidney {
namespace {

const QString kPython = QStringLiteral("/usr/bin/python3");

QJsonArray sharesOf(KdKind kind)
{
    QJsonArray out;
    for (const auto& [seg, share] : kdReabsorption(kind, 5))
        out.append(share);
    return out;
}

QJsonObject drawnFates(KdKind kind)
{
    platform::app::SeededRandom random(2024);
    constexpr int kFiltered = 200000;
    int toUrine = 0;
    for (int i = 0; i < kFiltered; ++i)
        toUrine += kdFilteredFate(kind, {}, random).fate == KdFate::urine;
    return {{"filtered", kFiltered}, {"toUrine", toUrine}};
}

QJsonObject dayOf(const char* name, KdDrink drink, bool hot, bool salty)
{
    KdWaterDay day(drink, hot, salty);
    QJsonArray steps;
    while (!day.over()) {
        day.step();
        steps.append(QJsonObject{{"hour", day.hour()},
                                 {"bodyWater", day.bodyWater()},
                                 {"solute", day.solute()},
                                 {"urineVolume", day.urineVolume()},
                                 {"urineSolute", day.urineSolute()}});
    }
    return {{"name", name}, {"drink", kdDrinkKey(drink)}, {"hot", hot}, {"salty", salty}, {"steps", steps}};
}

QJsonObject peer()
{
    QJsonArray chances;
    KdNephronParams intact;
    for (KdKind kind : {KdKind::water, KdKind::glucose, KdKind::amino, KdKind::salt, KdKind::urea})
        chances.append(kdFiltrationChance(kind, intact));
    QJsonArray glucose;
    for (double g : {5.0, 10.0, 10.5, 12.0, 16.0, 20.0}) {
        const auto shares = kdReabsorption(KdKind::glucose, g);
        glucose.append(QJsonObject{{"mmol", g}, {"lost", 1 - shares.front().second}});
    }
    KdDialysis dialysis(true);
    dialysis.setHours(4);
    const QJsonObject input{
        {"shares", QJsonObject{{"water", sharesOf(KdKind::water)},
                               {"salt", sharesOf(KdKind::salt)},
                               {"urea", sharesOf(KdKind::urea)}}},
        {"drawn", QJsonObject{{"water", drawnFates(KdKind::water)},
                              {"salt", drawnFates(KdKind::salt)},
                              {"urea", drawnFates(KdKind::urea)}}},
        {"filtrationChances", chances},
        {"glucose", glucose},
        {"days", QJsonArray{dayOf("normal", KdDrink::normal, false, false), dayOf("littleHot", KdDrink::little, true, false),
                            dayOf("much", KdDrink::much, false, false), dayOf("salty", KdDrink::normal, false, true),
                            dayOf("little", KdDrink::little, false, false)}},
        {"dialysisUreaLeft", dialysis.bloodLeft(KdKind::urea)},
    };
    bool ok = false;
    const QStringList lines = test_support::runPeerLines(
        kPython, {QStringLiteral(ZIRVEL_SOURCE_DIR "/tests/app/features/simulators/sims/kidney/external/kd_checks.py")},
        QJsonDocument(input).toJson(QJsonDocument::Compact), {}, &ok);
    EXPECT_TRUE(ok);
    return lines.isEmpty() ? QJsonObject() : QJsonDocument::fromJson(lines.front().toUtf8()).object();
}

// The day's body is the one its first line names, and holds the water such a body does: about
// 60 % of its mass (Guyton and Hall, Textbook of Medical Physiology, body fluid compartments;
// 55–65 % from childhood to adulthood), so a 40 kg pupil 24 L and a 70 kg adult 42 L.
TEST(KdOutside, TheBodyHoldsTheWaterOfTheBodyItNames)
{
    test_support::TestEnv env;
    const double share = KdWaterDay::kStartWater / KdWaterDay::kBodyMassKg;
    EXPECT_GE(share, 0.55);
    EXPECT_LE(share, 0.65);
    const QString first = kdWaterSummary(KdWaterDay());
    EXPECT_TRUE(first.startsWith(QString::fromUtf8("%1 кг сурагчийн биед %2 л ус бий.")
                                     .arg(KdWaterDay::kBodyMassKg)
                                     .arg(KdWaterDay::kStartWater)))
        << first.toStdString();
}

TEST(KdOutside, FilteredWaterSaltAndUreaReachTheUrineInTextbookShares)
{
    ZIRVEL_REQUIRE_PEER(test_support::havePeerProgram(kPython), "/usr/bin/python3");
    const QJsonObject p = peer();
    ASSERT_FALSE(p.isEmpty());
    EXPECT_LT(p["waterToUrineGap"].toDouble(1), 1e-15) << "1/180 of filtered water";
    EXPECT_LT(p["saltToUrineGap"].toDouble(1), 1e-15) << "1/180 of filtered salt";
    EXPECT_LT(p["ureaToUrineGap"].toDouble(1), 1e-15) << "25/53 of filtered urea";
    EXPECT_EQ(p["waterReabsorbedPercent"].toDouble(), 99.4);
    EXPECT_EQ(p["drawsAgree"].toObject(), (QJsonObject{{"water", true}, {"salt", true}, {"urea", true}}));
    EXPECT_EQ(p["filteredLitresPerDay"].toDouble(), 180);
    EXPECT_DOUBLE_EQ(p["urineLitresPerDay"].toDouble(), 1.0);
    EXPECT_TRUE(p["urineInTextbookRange"].toBool());
    EXPECT_TRUE(p["filtrationChancesMatch"].toBool()) << "filtration fraction 125/625";
    EXPECT_EQ(p["thresholdMmol"].toDouble(), 9.99);
    EXPECT_TRUE(p["glucoseLossOk"].toBool()) << "above 10 mmol/L the urine gets 1 - 10/g";
}

TEST(KdOutside, ASecondRunOfTheDayAgreesAndKeepsItsBalances)
{
    ZIRVEL_REQUIRE_PEER(test_support::havePeerProgram(kPython), "/usr/bin/python3");
    const QJsonObject p = peer();
    ASSERT_FALSE(p.isEmpty());
    const QJsonObject allTrue{{"normal", true}, {"littleHot", true}, {"much", true}, {"salty", true}, {"little", true}};
    EXPECT_EQ(p["daysAgree"].toObject(), allTrue);
    EXPECT_EQ(p["invariants"].toObject(), allTrue) << "solute, water, urine 100–1200 mOsm/L after every step";
    const QJsonObject f = p["finals"].toObject();
    EXPECT_EQ(f["normal"].toObject()["urine"].toDouble(), 1.649);
    EXPECT_EQ(f["normal"].toObject()["conc"].toDouble(), 459.1);
    EXPECT_EQ(f["littleHot"].toObject()["urine"].toDouble(), 0.711);
    EXPECT_EQ(f["littleHot"].toObject()["bloodMax"].toDouble(), 315.79);
    EXPECT_EQ(f["much"].toObject()["urine"].toDouble(), 3.12);
    EXPECT_EQ(f["salty"].toObject()["urine"].toDouble(), 1.266);
    EXPECT_EQ(f["little"].toObject()["urine"].toDouble(), 0.912);
}

TEST(KdOutside, FourHoursOfDialysisAreOneKtOverV)
{
    ZIRVEL_REQUIRE_PEER(test_support::havePeerProgram(kPython), "/usr/bin/python3");
    const QJsonObject p = peer();
    ASSERT_FALSE(p.isEmpty());
    EXPECT_LT(p["dialysisGap"].toDouble(1), 1e-15) << "urea e^-1 after 4 h";
    EXPECT_EQ(p["ureaReductionPercent"].toDouble(), 63.2);
    EXPECT_TRUE(p["reductionMatchesKtV1"].toBool());
}

}  // namespace
}  // namespace zirvel::kidney
