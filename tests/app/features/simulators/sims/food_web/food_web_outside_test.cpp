// Outside check of the food web against networkx (Debian's python3-networkx): on webs without a
// loop the chains are exactly the simple paths from a producer to a species nothing eats, and
// the loop message appears exactly when networkx finds a cycle.
#include "app/features/simulators/sims/food_web/model/food_web.h"

#include "support/outside_peer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>
#include <random>
#include "zirvel_source_dir.h"

namespace zirvel::foodweb {
namespace {

QJsonArray jsonList(const QStringList& list)
{
    return QJsonArray::fromStringList(list);
}

TEST(FoodWebOutside, ChainsAndLoopsAgreeWithNetworkx)
{
    const QString python = QStringLiteral("/usr/bin/python3");
    ZIRVEL_REQUIRE_PEER(
        QProcess::execute(python, {QStringLiteral("-c"), QStringLiteral("import networkx")}) == 0,
        "/usr/bin/python3 with python3-networkx");

    std::vector<FwWeb> webs{kFwSteppe()};
    std::mt19937 rng(7110);
    for (int round = 0; round < 300; ++round) {
        const int n = 2 + int(rng() % 7);
        const int producers = 1 + int(rng() % std::min(2, n - 1));  // at least one consumer
        std::vector<FwSpecies> species;
        for (int i = 0; i < n; ++i) {
            const QString id = QStringLiteral("s%1").arg(i);
            species.push_back({id, id, id, i < producers ? FwRole::producer : FwRole::consumer});
        }
        // Edges only into consumers and never onto themselves, so the edge checks stay quiet and
        // a loop is the only way to lose the order.
        std::vector<FwEdge> edges;
        const int tries = int(rng() % (2 * n + 1));
        for (int k = 0; k < tries; ++k) {
            const int prey = int(rng() % n), eater = producers + int(rng() % (n - producers));
            if (prey == eater)
                continue;
            const FwEdge e{species[prey].id, species[eater].id};
            if (std::find(edges.begin(), edges.end(), e) == edges.end())
                edges.push_back(e);
        }
        webs.emplace_back(species, edges);
    }

    QByteArray input;
    for (const FwWeb& web : webs) {
        QStringList producers, members;
        QJsonArray edges;
        for (const FwSpecies& s : web.members()) {
            members << s.id;
            if (s.role == FwRole::producer)
                producers << s.id;
        }
        for (const auto& [prey, eater] : web.edges())
            edges.append(QJsonArray{prey, eater});
        const QJsonObject line{
            {"producers", jsonList(producers)}, {"members", jsonList(members)}, {"edges", edges}};
        input += QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n';
    }
    QProcess peer;
    peer.start(python, {QStringLiteral(ZIRVEL_SOURCE_DIR
                                       "/tests/app/features/simulators/sims/food_web/external/"
                                       "food_paths.py")});
    ASSERT_TRUE(peer.waitForStarted(10000));
    peer.write(input);
    peer.closeWriteChannel();
    ASSERT_TRUE(peer.waitForFinished(60000));
    const QList<QByteArray> lines = peer.readAllStandardOutput().split('\n');
    ASSERT_GE(lines.size(), qsizetype(webs.size())) << peer.readAllStandardError().toStdString();

    int acyclicWebs = 0;
    for (size_t i = 0; i < webs.size(); ++i) {
        const QJsonObject answer = QJsonDocument::fromJson(lines[qsizetype(i)]).object();
        const FwWeb& web = webs[i];
        const bool acyclic = answer["acyclic"].toBool();
        EXPECT_EQ(!web.validate().contains(QStringLiteral("тойрог байна")), acyclic) << i;
        if (!acyclic)
            continue;
        ++acyclicWebs;
        QSet<QStringList> expected;
        for (const QJsonValue& p : answer["paths"].toArray()) {
            QStringList path;
            for (const QJsonValue& id : p.toArray())
                path << id.toString();
            expected.insert(path);
        }
        const std::vector<QStringList> chains = web.chains();
        EXPECT_EQ(QSet<QStringList>(chains.begin(), chains.end()), expected) << i;
        EXPECT_EQ(web.longestChain().size(), answer["longest"].toInt()) << i;
    }
    EXPECT_GT(acyclicWebs, 50);
}

}  // namespace
}  // namespace zirvel::foodweb
