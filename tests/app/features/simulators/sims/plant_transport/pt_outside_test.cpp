// Outside checks of the plant transport lab's leaves and potometer, computed by
// external/pt_leaves.py in Debian's python3 (standard library only): the vaseline leaves' balance
// readings worked out again from their loss rule, the school practical's order of loss (most
// stomata on the lower surface), the air's drying power growing with water's saturation vapour
// pressure (Buck's equation: about ×1.8–1.9 per 10 °C) and the capillary's volume πr²L.
#include "app/features/simulators/sims/plant_transport/model/pt_leaf_path.h"
#include "app/features/simulators/sims/plant_transport/model/pt_potometer.h"

#include "platform/app/random.h"
#include "support/outside_peer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include "zirvel_source_dir.h"

namespace zirvel::plant {
namespace {

const QString kPython = QStringLiteral("/usr/bin/python3");

QJsonObject leafJson(const PtLeaf& leaf)
{
    static const char* coats[] = {"both", "lower", "upper", "none"};
    QJsonArray weighed, loss;
    for (int h = 0; h <= 5; ++h) {
        weighed.append(leaf.weighed(h));
        loss.append(leaf.lossPercent(h));
    }
    return {{"coat", coats[int(leaf.coat)]}, {"mass", leaf.mass}, {"factor", leaf.factor},
            {"weighed", weighed}, {"lossPercent", loss}};
}

QJsonObject peer()
{
    QJsonArray leaves;
    for (const PtLeaf& leaf : ptDefaultLeaves())
        leaves.append(leafJson(leaf));
    platform::app::SeededRandom random(165);
    for (int i = 0; i < 50; ++i)
        for (const PtLeaf& leaf : ptRandomLeaves(random))
            leaves.append(leafJson(leaf));
    QJsonArray temps;
    for (int t = 10; t <= 30; t += 5)
        temps.append(QJsonArray{t, ptTempFactor(t)});
    QJsonArray volumes;
    for (int mm : {0, 1, 4, 12, 27, 150, 200})
        volumes.append(QJsonArray{mm, ptVolumeMm3(mm)});
    const QJsonObject input{{"leaves", leaves}, {"tempFactors", temps}, {"volumes", volumes}};
    bool ok = false;
    const QStringList lines = test_support::runPeerLines(
        kPython,
        {QStringLiteral(ZIRVEL_SOURCE_DIR "/tests/app/features/simulators/sims/plant_transport/external/pt_leaves.py")},
        QJsonDocument(input).toJson(QJsonDocument::Compact), {}, &ok);
    EXPECT_TRUE(ok);
    return lines.isEmpty() ? QJsonObject() : QJsonDocument::fromJson(lines.front().toUtf8()).object();
}

class PtOutside : public ::testing::Test {
protected:
    void SetUp() override
    {
        ZIRVEL_REQUIRE_PEER(test_support::havePeerProgram(kPython), "/usr/bin/python3");
        m_peer = peer();
        ASSERT_FALSE(m_peer.isEmpty());
    }
    QJsonObject m_peer;
};

TEST_F(PtOutside, VaselineLeavesWeighAsTheirLossRuleAndThePracticalSay)
{
    EXPECT_EQ(m_peer["readingMismatches"].toArray(), QJsonArray())
        << QJsonDocument(m_peer["readingMismatches"].toArray()).toJson().toStdString();
    EXPECT_TRUE(m_peer["defaultTableOk"].toBool()) << "2.46 … 2.45, 2.31 … 2.19, 2.52 … 1.90, 2.38 … 1.72";
    EXPECT_TRUE(m_peer["lossOrderOk"].toBool()) << "none > upper coated > lower coated > both";
    EXPECT_EQ(m_peer["lowerSurfaceShare"].toDouble(), 0.861);
    EXPECT_TRUE(m_peer["boundedOk"].toBool());
}

TEST_F(PtOutside, WarmthRaisesUptakeAsTheAirsDryingPowerAndTheBubbleMeasuresACylinder)
{
    EXPECT_LT(m_peer["tempFactorGap"].toDouble(1), 0.005);
    EXPECT_TRUE(m_peer["q10Ok"].toBool()) << QJsonDocument(m_peer["q10s"].toArray()).toJson().toStdString();
    EXPECT_LT(m_peer["volumeGap"].toDouble(1), 1e-12);
    EXPECT_EQ(m_peer["volumeOf12"].toDouble(), 9.4);
}

}  // namespace
}  // namespace zirvel::plant
