// Outside check of the plant growth labs: external/pg_peer.py, a stdlib rewrite of the seeded
// hash, the seeds, the germination counts of the start cups and the stem lengths (Debian's
// python3), must give the app's numbers for the first three runs; and the peer itself must give
// the known numbers of the first and second run.
#include "app/features/simulators/sims/plant_growth/model/pg_labs.h"

#include "support/outside_peer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include "zirvel_source_dir.h"

namespace zirvel::plant_growth {
namespace {

const QString kPython = QStringLiteral("/usr/bin/python3");

class PgOutside : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        bool ok = false;
        const QStringList lines = test_support::runPeerLines(
            kPython, {QStringLiteral(ZIRVEL_SOURCE_DIR "/tests/app/features/simulators/sims/plant_growth/external/pg_peer.py")},
            {}, {}, &ok);
        s_peer = new QJsonObject(ok && !lines.isEmpty() ? QJsonDocument::fromJson(lines.back().toUtf8()).object() : QJsonObject{});
    }
    static void TearDownTestSuite()
    {
        delete s_peer;
        s_peer = nullptr;
    }
    void SetUp() override
    {
        ZIRVEL_REQUIRE_PEER(test_support::havePeerProgram(kPython), "/usr/bin/python3");
        ASSERT_FALSE(s_peer->isEmpty()) << "external/pg_peer.py did not run";
    }
    static QJsonObject* s_peer;
};

QJsonObject* PgOutside::s_peer = nullptr;

PgGermLab labOfRun(int run)
{
    PgGermLab lab;
    for (int i = 0; i < run; ++i)
        lab.reset();
    lab.repeats = 3;
    return lab;
}

TEST_F(PgOutside, TheRewriteGivesTheKnownNumbers)
{
    const QJsonObject& p = *s_peer;
    EXPECT_NEAR(p["rand"].toDouble(), 0.727759, 5e-7);
    const auto counts = [&](const char* key) {
        std::vector<int> out;
        for (const QJsonValue& v : p["counts"].toObject()[QLatin1String(key)].toArray())
            out.push_back(v.toInt());
        return out;
    };
    EXPECT_EQ(counts("0,0,4"), (std::vector<int>{9, 10, 9}));
    EXPECT_EQ(counts("0,3,4"), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(counts("0,3,7"), (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(counts("1,0,4"), (std::vector<int>{8, 9, 9}));
    EXPECT_FALSE(p["seeds"].toObject()["0,0,0"].toArray()[3].toObject()["viable"].toBool());
    const QJsonArray full = p["stems"].toObject()["0,0,full,28"].toArray();
    ASSERT_EQ(full.size(), 3);
    EXPECT_NEAR(full[0].toDouble(), 23.23, 0.005);
    EXPECT_NEAR(full[1].toDouble(), 24.66, 0.005);
    EXPECT_NEAR(full[2].toDouble(), 24.82, 0.005);
}

TEST_F(PgOutside, SeedsCountsAndStemsMatchTheRewrite)
{
    const QJsonObject seeds = (*s_peer)["seeds"].toObject();
    const QJsonObject counts = (*s_peer)["counts"].toObject();
    const QJsonObject stems = (*s_peer)["stems"].toObject();
    int compared = 0;
    for (int run = 0; run < 3; ++run) {
        PgGermLab lab = labOfRun(run);
        for (int cup = 0; cup < kPgCups; ++cup) {
            for (int rep = 0; rep < 3; ++rep) {
                const QJsonArray want = seeds[QStringLiteral("%1,%2,%3").arg(run).arg(cup).arg(rep)].toArray();
                ASSERT_EQ(want.size(), kPgSeedsPerCup);
                const auto got = lab.seeds(cup, rep);
                for (int i = 0; i < kPgSeedsPerCup; ++i) {
                    const QJsonObject w = want[i].toObject();
                    const PgSeed& s = got[std::size_t(i)];
                    EXPECT_NEAR(s.x, w["x"].toDouble(), 1e-12);
                    EXPECT_NEAR(s.y, w["y"].toDouble(), 1e-12);
                    EXPECT_EQ(s.viable, w["viable"].toBool());
                    EXPECT_NEAR(s.germDays, w["germDays"].toDouble(), 1e-12);
                    ++compared;
                }
            }
            for (double day : {0.0, 1.5, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0}) {
                lab.setDay(day);
                const QJsonArray want = counts[QStringLiteral("%1,%2,%3").arg(run).arg(cup).arg(day)].toArray();
                ASSERT_EQ(want.size(), 3);
                const std::vector<int> got = lab.counts(cup);
                for (int rep = 0; rep < 3; ++rep)
                    EXPECT_EQ(got[std::size_t(rep)], want[rep].toInt()) << run << " " << cup << " " << day;
            }
        }
        PgMineralLab jars;
        for (int i = 0; i < run; ++i)
            jars.reset();
        const std::pair<PgSolution, const char*> solutions[] = {
            {PgSolution::full, "full"}, {PgSolution::noN, "noN"}, {PgSolution::noP, "noP"}, {PgSolution::noK, "noK"},
            {PgSolution::noMg, "noMg"}, {PgSolution::noFe, "noFe"}, {PgSolution::water, "water"}, {PgSolution::excess, "excess"}};
        for (int jar = 0; jar < kPgJars; ++jar) {
            for (const auto& [solution, name] : solutions) {
                jars.jars[std::size_t(jar)] = solution;
                for (double day : {0.0, 10.5, 28.0}) {
                    jars.setDay(day);
                    const QJsonArray want =
                        stems[QStringLiteral("%1,%2,%3,%4").arg(run).arg(jar).arg(QLatin1String(name)).arg(day)].toArray();
                    ASSERT_EQ(want.size(), 3);
                    const auto got = jars.stems(jar);
                    for (int i = 0; i < 3; ++i)
                        EXPECT_NEAR(got[std::size_t(i)], want[i].toDouble(), 1e-9);
                    ++compared;
                }
            }
        }
    }
    EXPECT_EQ(compared, 3 * (4 * 3 * 10 + 5 * 8 * 3));
}

}  // namespace
}  // namespace zirvel::plant_growth
