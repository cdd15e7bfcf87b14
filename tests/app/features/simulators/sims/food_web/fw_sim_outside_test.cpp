// Outside checks of the food-web model on the amounts and concentrations the screen prints:
// a fine Runge-Kutta integration of the same mass balance with numpy (Debian's python3-numpy),
// biomagnification computed with numpy from the model's own fluxes, the energy transfers against
// the ten-per-cent rule, and the chains of a web with species removed against networkx
// (python3-networkx).
#include "app/features/simulators/sims/food_web/model/fw_sim.h"

#include "support/outside_peer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>
#include "zirvel_source_dir.h"

namespace zirvel::foodweb {
namespace {

const QString kPython = QStringLiteral("/usr/bin/python3");

QString script(const char* name)
{
    return QStringLiteral(ZIRVEL_SOURCE_DIR "/tests/app/features/simulators/sims/food_web/external/")
           + QString::fromLatin1(name);
}

bool havePython(const char* module)
{
    return QProcess::execute(kPython, {QStringLiteral("-c"),
                                       QStringLiteral("import ") + QString::fromLatin1(module)})
           == 0;
}

TEST(FwSimOutside, MidpointRunsAgreeWithAFineRungeKuttaIntegration)
{
    ZIRVEL_REQUIRE_PEER(havePython("numpy"), "/usr/bin/python3 with python3-numpy");
    struct Case {
        const char* removed;
        double years;
    };
    const Case cases[] = {{"wolf", 10}, {"decomposers", 5}};
    QByteArray input;
    for (const Case& c : cases)
        input += QJsonDocument(QJsonObject{{"removed", QJsonArray{c.removed}}, {"years", c.years}})
                     .toJson(QJsonDocument::Compact)
                 + '\n';
    bool ok = false;
    const QStringList lines =
        test_support::runPeerLines(kPython, {script("fw_rk4.py")}, input, {}, &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(lines.size(), 2);
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(cases[k].removed);
        FwSim sim;
        sim.remove(cases[k].removed);
        sim.advance(cases[k].years);
        const QJsonObject peer = QJsonDocument::fromJson(lines[k].toUtf8()).object();
        const QJsonArray amounts = peer["amounts"].toArray();
        for (int i = 0; i < kFwCount; ++i)
            EXPECT_NEAR(sim.amounts[size_t(i)], amounts[i].toDouble(), 1e-4)
                << qPrintable(FwSim::ids()[i]);
        EXPECT_NEAR(sim.minerals, peer["minerals"].toDouble(), 1e-4);
        EXPECT_NEAR(sim.litter, peer["litter"].toDouble(), 1e-4);
    }
}

TEST(FwSimOutside, APersistentToxinConcentratesOneOverThePassedOnShareAtEveryFeeding)
{
    ZIRVEL_REQUIRE_PEER(havePython("numpy"), "/usr/bin/python3 with python3-numpy");
    FwSim sim;
    sim.toxinOn = true;
    sim.advance(40);
    QJsonObject fluxes, ppm;
    for (const auto& [eater, row] : sim.fluxes()) {
        QJsonArray prey;
        for (const auto& [id, flux] : row)
            prey.append(QJsonArray{id, flux});
        fluxes.insert(eater, prey);
    }
    for (const QString& id : FwSim::ids())
        ppm.insert(id, sim.conc(id));
    bool ok = false;
    const QStringList lines = test_support::runPeerLines(
        kPython, {script("fw_magnify.py")},
        QJsonDocument(QJsonObject{{"fluxes", fluxes}, {"ppm", ppm}}).toJson(), {}, &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(lines.size(), 1);
    const QJsonObject ratio = QJsonDocument::fromJson(lines[0].toUtf8()).object();
    ASSERT_EQ(ratio.size(), 9);
    // A consumer keeps what it eats but builds only 30 % of it into its body.
    for (auto it = ratio.begin(); it != ratio.end(); ++it)
        EXPECT_NEAR(it.value().toDouble(), 1 / 0.3, 0.01 / 0.3) << qPrintable(it.key());

    // Along a chain the concentration climbs about 3.3 times a step.
    EXPECT_NEAR(sim.conc("grass"), 0.04, 0.001);
    EXPECT_NEAR(sim.conc("grasshopper"), 0.133, 0.002);
    EXPECT_NEAR(sim.conc("lark"), 0.444, 0.005);

    // A toxin that breaks down falls level by level instead.
    FwSim brief;
    brief.toxinOn = true;
    brief.persistent = false;
    brief.advance(40);
    EXPECT_GT(brief.conc("grass"), brief.conc("grasshopper"));
    EXPECT_GT(brief.conc("grasshopper"), brief.conc("lark"));
}

TEST(FwSimOutside, EnergyTransfersFollowTheTenPerCentRule)
{
    // Lindeman (1942, Ecology 23:399): roughly a tenth of a level's energy reaches the next, in a
    // band of about 5 to 25 %; the pyramid caption states that band.
    const std::vector<double> t = FwSim().pyramid(FwPyramidKind::energy).transfers();
    ASSERT_EQ(t.size(), 3u);
    double sum = 0;
    for (double x : t) {
        EXPECT_GE(x, 0.05 - 1e-9);
        EXPECT_LE(x, 0.25);
        sum += x;
    }
    EXPECT_NEAR(sum / 3, 0.1, 0.02);
    const std::vector<double> e = fwChainEnergy(4, 10000, 0.1);
    EXPECT_NEAR(e[3], 10, 1e-9);
}

TEST(FwSimOutside, ChainsAfterRemovalsAreTheSimplePathsOfWhatIsLeft)
{
    ZIRVEL_REQUIRE_PEER(havePython("networkx"), "/usr/bin/python3 with python3-networkx");
    const std::vector<QStringList> removals = {
        {}, {"kestrel"}, {"grasshopper"}, {"wolf", "eagle"}, {"grass"}, {"lark", "vole"}};
    QByteArray input;
    for (const QStringList& gone : removals) {
        QJsonArray producers, members, edges;
        for (const FwSpecies& s : kFwSteppe().members()) {
            if (gone.contains(s.id))
                continue;
            members.append(s.id);
            if (s.role == FwRole::producer)
                producers.append(s.id);
        }
        for (const auto& [prey, eater] : kFwSteppe().edges())
            if (!gone.contains(prey) && !gone.contains(eater))
                edges.append(QJsonArray{prey, eater});
        input += QJsonDocument(QJsonObject{
                                   {"producers", producers}, {"members", members}, {"edges", edges}})
                     .toJson(QJsonDocument::Compact)
                 + '\n';
    }
    bool ok = false;
    const QStringList lines =
        test_support::runPeerLines(kPython, {script("food_paths.py")}, input, {}, &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(lines.size(), qsizetype(removals.size()));
    for (size_t k = 0; k < removals.size(); ++k) {
        SCOPED_TRACE(qPrintable(removals[k].join(u',')));
        FwSim sim;
        for (const QString& id : removals[k])
            sim.remove(id);
        QSet<QStringList> expected;
        const QJsonObject answer = QJsonDocument::fromJson(lines[qsizetype(k)].toUtf8()).object();
        for (const QJsonValue& p : answer["paths"].toArray()) {
            QStringList path;
            for (const QJsonValue& id : p.toArray())
                path << id.toString();
            expected.insert(path);
        }
        const std::vector<QStringList> chains = sim.chains();
        EXPECT_EQ(QSet<QStringList>(chains.begin(), chains.end()), expected);
    }
}

}  // namespace
}  // namespace zirvel::foodweb
