// Outside check of the pollination run: external/po_checks.py applies the run rules a second
// time in Debian's python3 (standard library), in exact fractions and in floating point, and
// compares the lab's efficiencies and counts of pollinated flowers with both.
#include "app/features/simulators/sims/pollination/model/po_run.h"

#include "support/outside_peer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include "zirvel_source_dir.h"

namespace zirvel::pollination {
namespace {

const QString kPython = QStringLiteral("/usr/bin/python3");

QJsonObject runOf(PoFlower flower, PoAgent agent)
{
    const PoRun run(flower, agent);
    return {{"efficiency", run.efficiency()}, {"pollinated", run.pollinated()}};
}

QJsonObject peer()
{
    QJsonArray designs;
    for (unsigned mask = 0; mask < 32; ++mask) {
        const PoFlower flower = PoFlower::fromMask(mask);
        QJsonArray wind;
        for (PoTrait t : kPoTraits) {
            if (flower.isWind(t))
                wind.append(QString::fromLatin1(poTraitKey(t)));
        }
        // "wind" names the design's wind traits, "windRun" the run with the wind.
        designs.append(QJsonObject{{"wind", wind},
                                   {"bee", runOf(flower, PoAgent::bee)},
                                   {"windRun", runOf(flower, PoAgent::wind)}});
    }
    bool ok = false;
    const QStringList lines = test_support::runPeerLines(
        kPython,
        {QStringLiteral(ZIRVEL_SOURCE_DIR "/tests/app/features/simulators/sims/pollination/external/po_checks.py")},
        QJsonDocument(QJsonObject{{"designs", designs}}).toJson(QJsonDocument::Compact), {}, &ok);
    EXPECT_TRUE(ok);
    return lines.isEmpty() ? QJsonObject() : QJsonDocument::fromJson(lines.front().toUtf8()).object();
}

TEST(PoOutside, EveryDesignPollinatesAsTheRulesComputedAgainGive)
{
    ZIRVEL_REQUIRE_PEER(test_support::havePeerProgram(kPython), "/usr/bin/python3");
    const QJsonObject p = peer();
    ASSERT_FALSE(p.isEmpty());
    EXPECT_TRUE(p["allAgree"].toBool());
    EXPECT_TRUE(p["windIgnoresPetalsAndScent"].toBool());
    const QJsonArray rows = p["rows"].toArray();
    ASSERT_EQ(rows.size(), 64);
    for (const auto& r : rows)
        EXPECT_TRUE(r.toObject()["agree"].toBool()) << QJsonDocument(r.toObject()).toJson().constData();

    // The three halves are exact halves, rounded up: 0.25, 0.05 and 0.15 of ten flowers.
    const auto find = [&](const QJsonArray& wind, const char* agent) {
        for (const auto& r : rows) {
            const QJsonObject o = r.toObject();
            if (o["wind"].toArray() == wind && o["agent"].toString() == QLatin1String(agent))
                return o;
        }
        return QJsonObject();
    };
    const QJsonObject a = find({"anthers", "stigma"}, "bee");
    EXPECT_EQ(a["exact"].toString(), QStringLiteral("1/4"));
    EXPECT_EQ(a["pollinated"].toInt(), 3);
    const QJsonObject b = find({"petals", "scent", "stigma"}, "bee");
    EXPECT_EQ(b["exact"].toString(), QStringLiteral("1/20"));
    EXPECT_EQ(b["pollinated"].toInt(), 1);
    const QJsonObject c = find({"pollen", "stigma"}, "bee");
    EXPECT_EQ(c["exact"].toString(), QStringLiteral("3/20"));
    EXPECT_EQ(c["pollinated"].toInt(), 2);
}

}  // namespace
}  // namespace zirvel::pollination
