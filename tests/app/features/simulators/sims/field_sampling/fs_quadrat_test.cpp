#include "app/features/simulators/sims/field_sampling/model/fs_quadrat.h"

#include "app/core/l10n/l10n_string.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace zirvel;
using namespace zirvel::fieldsampling;
using platform::app::ScriptedRandom;

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

class FsQuadratTest : public ::testing::Test {
protected:
    FsQuadratTest() { L10n::current().setTable(QStringLiteral("mn"), {}); }
    ~FsQuadratTest() override { L10n::current().setTable(QStringLiteral("mn"), {}); }
};

FsQuadrat withBushes(int count, FsQuadSize size = FsQuadSize::small, int cover = 0)
{
    FsQuadrat q;
    q.size = size;
    for (int i = 0; i < count; ++i)
        q.bushIdx.push_back(i);
    for (int i = 0; i < cover; ++i)
        q.cells[size_t(i)] = true;
    return q;
}

TEST_F(FsQuadratTest, EstimatesFromOneSeries)
{
    struct Row {
        const char* name;
        FsEstimate e;
        double density;
        int population;
    };
    const Row rows[] = {
        {"ten small quadrats holding 31 bushes", {10, FsQuadSize::small, 31, 8, 0}, 12.4, 4960},
        // 49 ÷ 4 m² = 12.25, shown and used as 12.3.
        {"an exact half rounds up", {4, FsQuadSize::large, 49, 4, 0}, 12.3, 4920},
        {"an empty series", {0, FsQuadSize::small, 0, 0, 0}, 0, 0},
        // 1 ÷ 0.75 m² = 1.333…
        {"three small quadrats, one bush", {3, FsQuadSize::small, 1, 1, 0}, 1.3, 520},
    };
    for (const Row& r : rows) {
        EXPECT_DOUBLE_EQ(r.e.density(), r.density) << r.name;
        EXPECT_EQ(r.e.population(), r.population) << r.name;
    }
    const FsEstimate empty{};
    EXPECT_EQ(empty.meanCover(), 0);
    EXPECT_EQ(empty.frequency(), 0);

    const FsEstimate ten{10, FsQuadSize::small, 31, 8, 235};
    const QStringList steps = ten.steps();
    ASSERT_EQ(steps.size(), 7);
    EXPECT_EQ(steps[0], s("Нийт тоо = 31 бут"));
    EXPECT_EQ(steps[1], s("Судалсан талбай = 10 × 0,25 = 2,5 м²"));
    EXPECT_EQ(steps[2], s("Нягтшил = 31 ÷ 2,5 = 12,4 бут/м²"));
    EXPECT_EQ(steps[3], s("Бүх талбай = 20 × 20 = 400 м²"));
    EXPECT_EQ(steps[4], s("Популяцын хэмжээ ≈ 12,4 × 400 = 4 960 бут"));
    EXPECT_EQ(steps[5], s("Тохиолдоц = 8 ÷ 10 × 100% = 80%"));
    EXPECT_EQ(steps[6], s("Хялганын бүрхэц, дундаж = 24%"));
}

TEST_F(FsQuadratTest, SeriesKeepThirtyQuadratsAndTheirHistory)
{
    FsQuadratSim sim;
    const int first = sim.series();
    for (int i = 1; i <= 31; ++i) {
        sim.commit(withBushes(i % 4));
        const bool recorded = i == 3 || i == 5 || i == 10 || i == 20 || i == 30;
        EXPECT_EQ(sim.historyAt(first, i).has_value(), recorded) << i;
    }
    EXPECT_EQ(sim.quadrats().size(), 30U) << "the 31st commit is ignored";
    EXPECT_EQ(sim.history().size(), 5U);
    EXPECT_EQ(sim.runningMeans().size(), 30U);
    EXPECT_DOUBLE_EQ(sim.runningMeans()[2], (1 + 2 + 3) / 3.0);
    EXPECT_EQ(sim.historyAt(first, 3)->label(), s("3 санамсаргүй"));

    sim.setSize(FsQuadSize::small);
    EXPECT_EQ(sim.series(), first) << "the same size keeps the series";
    sim.setSize(FsQuadSize::large);
    EXPECT_EQ(sim.series(), first + 1);
    EXPECT_TRUE(sim.quadrats().empty());
    EXPECT_EQ(sim.history().size(), 5U) << "the old series' history stays";
    sim.setRandom(false);
    sim.commit(withBushes(1, FsQuadSize::large));
    sim.commit(withBushes(1, FsQuadSize::large));
    sim.commit(withBushes(1, FsQuadSize::large));
    EXPECT_EQ(sim.historyAt(sim.series(), 3)->label(), s("3 сонгосон"));
    sim.setRevealed(true);
    sim.newSeries();
    EXPECT_TRUE(sim.revealed()) << "a new series keeps the revealed count";
    sim.reset();
    EXPECT_TRUE(sim.history().empty());
    EXPECT_FALSE(sim.revealed());
}

TEST_F(FsQuadratTest, QuadratsArePlacedOnTheirGrid)
{
    FsQuadratSim sim;
    struct Row {
        const char* name;
        FsQuadSize size;
        double px, py;
        double x, y;
    };
    const Row rows[] = {
        {"the very corner", FsQuadSize::small, 0.01, 0.01, 0, 0},
        {"the far corner, large", FsQuadSize::large, 19.99, 19.99, 19, 19},
        {"the far corner, small", FsQuadSize::small, 19.99, 19.99, 19.5, 19.5},
        {"centred on the tap", FsQuadSize::large, 7.5, 3.0, 7, 2.5},
        // (3.5 − 0.25)·2 = 6.5 rounds away from zero to 7.
        {"a half rounds up", FsQuadSize::small, 3.5, 3.5, 3.5, 3.5},
    };
    for (const Row& r : rows) {
        sim.setSize(r.size);
        const FsQuadrat q = sim.prepareChosen(r.px, r.py);
        EXPECT_DOUBLE_EQ(q.x, r.x) << r.name;
        EXPECT_DOUBLE_EQ(q.y, r.y) << r.name;
        EXPECT_FALSE(q.random) << r.name;
    }
    FsQuadrat q;
    q.x = 3;
    q.y = 12.5;
    EXPECT_EQ(q.coordText(), s("(3; 12,5)"));
}

TEST_F(FsQuadratTest, RandomCornersAreNotReusedWithinASeries)
{
    // Each pair is a draw of two integers: floor(0.05·20) = 1, floor(0.1·20) = 2, …
    auto scripted = std::make_unique<ScriptedRandom>(std::vector<double>{
        0.05, 0.1, 0.05, 0.1, 0.05, 0.1, 0.5, 0.55});
    FsQuadratSim sim(std::move(scripted));
    const FsQuadrat a = sim.prepareRandom();
    EXPECT_EQ(a.x, 1);
    EXPECT_EQ(a.y, 2);
    EXPECT_EQ(sim.lastPair(), std::make_pair(1, 2));
    const FsQuadrat thrown = sim.prepareRandom();
    EXPECT_EQ(thrown.x, 1) << "a prepared quadrat does not take its corner";
    sim.commit(thrown);
    const FsQuadrat b = sim.prepareRandom();
    EXPECT_EQ(std::make_pair(int(b.x), int(b.y)), std::make_pair(10, 11))
        << "the used corner is drawn again and skipped";

    FsQuadratSim seeded;
    std::set<std::pair<int, int>> corners;
    for (int i = 0; i < 30; ++i) {
        const FsQuadrat r = seeded.prepareRandom();
        seeded.commit(r);
        EXPECT_TRUE(corners.insert({int(r.x), int(r.y)}).second) << "corner reused at " << i;
        EXPECT_EQ(r.bushIdx, seeded.field()->bushesIn(r.x, r.y, 0.5));
    }
}

TEST_F(FsQuadratTest, ErrorAndTrueMeanAgainstTheField)
{
    std::vector<FsBush> bushes(4000, FsBush{1, 1});
    FsQuadratSim sim(std::make_unique<ScriptedRandom>(std::vector<double>{0.5}),
                     std::make_shared<const FsField>(FsField::fromPlants(1, bushes, {})));
    // 4 400 bushes estimated on a field of 4 000.
    const FsEstimate exact{1, FsQuadSize::large, 11, 1, 0};
    EXPECT_EQ(exact.population(), 4400);
    EXPECT_DOUBLE_EQ(sim.errorPct(exact), 10.0);
    EXPECT_DOUBLE_EQ(sim.trueMeanPerQuadrat(), 2.5);
    sim.setSize(FsQuadSize::large);
    EXPECT_DOUBLE_EQ(sim.trueMeanPerQuadrat(), 10.0);
    EXPECT_EQ(fsQuadAreaText(FsQuadSize::small), s("0,25 м²"));
}

}  // namespace
