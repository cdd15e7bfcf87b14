// Outside checks of the population lab's growth and steppe models, computed by
// external/pop_checks.py in Debian's python3: the closed form of the discrete logistic, and an
// independent high-precision solution of the grass–vole–buzzard equations (python3-mpmath).
#include "app/features/simulators/sims/population/model/pop_models.h"

#include "support/outside_peer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include "zirvel_source_dir.h"

namespace zirvel::population {
namespace {

const QString kPython = QStringLiteral("/usr/bin/python3");

bool haveMpmath()
{
    bool ok = false;
    test_support::runPeerLines(kPython, {QStringLiteral("-c"), QStringLiteral("import mpmath")}, {}, {}, &ok);
    return ok;
}

QJsonObject peer()
{
    QJsonArray growth;
    for (int k : {500, 1000, 1500}) {
        const PopGrowthConfig config = PopGrowthConfig{}.copyWith({.capacity = k});
        QJsonArray counts;
        for (const PopYear& y : popGrowthSeries(config, 100))
            counts.append(qint64(y.count));
        growth.append(QJsonObject{{"capacity", k}, {"lambda", config.lambda()}, {"counts", counts}});
    }
    PopPredPrey model;
    while (model.stepTenth()) {
    }
    QJsonArray points;
    for (const PopPredPoint& p : model.points())
        points.append(QJsonArray{p.t, p.grass, p.voles, p.buzzards});
    const PopPredPoint& start = model.points().front();
    const QJsonObject input{{"growth", growth},
                            {"predatorStart", QJsonArray{start.grass, start.voles, start.buzzards}},
                            {"predatorPoints", points}};
    bool ok = false;
    const QStringList lines = test_support::runPeerLines(
        kPython,
        {QStringLiteral(ZIRVEL_SOURCE_DIR "/tests/app/features/simulators/sims/population/external/pop_checks.py")},
        QJsonDocument(input).toJson(QJsonDocument::Compact), {}, &ok);
    EXPECT_TRUE(ok);
    return lines.isEmpty() ? QJsonObject() : QJsonDocument::fromJson(lines.front().toUtf8()).object();
}

class PopOutside : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ZIRVEL_REQUIRE_PEER(test_support::havePeerProgram(kPython), "/usr/bin/python3");
        ZIRVEL_REQUIRE_PEER(haveMpmath(), "python3-mpmath");
    }
};

TEST_F(PopOutside, GrowthFollowsTheDiscreteLogisticAndSettlesBelowTheCapacity)
{
    const QJsonObject p = peer()["growth"].toObject();
    ASSERT_FALSE(p.isEmpty());
    for (const char* k : {"500", "1000", "1500"}) {
        const QJsonObject run = p[k].toObject();
        EXPECT_LT(run["worstRelativeGap"].toDouble(1), 0.02) << k;
        EXPECT_EQ(run["last"].toInt(), QString::fromLatin1(k).toInt() - 1) << k;
        EXPECT_TRUE(run["neverPassed"].toBool()) << k;
    }
}

TEST_F(PopOutside, TheSteppeRunMatchesAnIndependentSolutionOfItsEquations)
{
    const QJsonObject p = peer()["predator"].toObject();
    ASSERT_FALSE(p.isEmpty());
    EXPECT_EQ(p["points"].toInt(), 401);
    EXPECT_LT(p["worstGap"].toDouble(1), 1e-6);
    const QJsonArray end = p["end"].toArray();
    EXPECT_NEAR(end[0].toDouble(), 0.843, 0.0005);
    EXPECT_NEAR(end[1].toDouble(), 0.506, 0.0005);
    EXPECT_NEAR(end[2].toDouble(), 12.31, 0.005);
}

}  // namespace
}  // namespace zirvel::population
