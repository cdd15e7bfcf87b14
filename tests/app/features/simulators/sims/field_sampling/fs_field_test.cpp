#include "app/features/simulators/sims/field_sampling/model/fs_field.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace zirvel::fieldsampling;
using platform::app::RandomSource;
using platform::app::ScriptedRandom;
using platform::app::SeededRandom;

// Passes the seeded draws through and writes down what was asked: 'i' with its bound or 'd'.
class RecordingRandom final : public RandomSource {
public:
    explicit RecordingRandom(std::uint64_t seed) : m_inner(seed) {}
    std::uint64_t nextU64() override { return m_inner.nextU64(); }
    double nextDouble() override
    {
        kinds.push_back('d');
        ints.push_back(-1);
        return m_inner.nextDouble();
    }
    std::int64_t nextInt(std::int64_t bound) override
    {
        const auto v = m_inner.nextInt(bound);
        kinds.push_back('i');
        ints.push_back(v);
        bounds.push_back(bound);
        return v;
    }
    std::string kinds;
    std::vector<std::int64_t> ints;
    std::vector<std::int64_t> bounds;

private:
    SeededRandom m_inner;
};

TEST(FsFieldTest, OneSeedGivesOneField)
{
    const FsField a(35);
    const FsField b(35);
    ASSERT_EQ(a.bushes().size(), b.bushes().size());
    ASSERT_EQ(a.tufts().size(), b.tufts().size());
    for (size_t i = 0; i < a.bushes().size(); ++i) {
        ASSERT_EQ(a.bushes()[i].x, b.bushes()[i].x);
        ASSERT_EQ(a.bushes()[i].y, b.bushes()[i].y);
    }
    for (size_t i = 0; i < a.tufts().size(); ++i)
        ASSERT_EQ(a.tufts()[i].r, b.tufts()[i].r);
    EXPECT_EQ(a.trueCover(), b.trueCover());
    EXPECT_NE(FsField(36).bushes().size(), a.bushes().size()) << "another seed, another field";
    for (const FsTuft& t : a.tufts()) {
        ASSERT_GE(t.r, 0.04);
        ASSERT_LT(t.r, 0.10);
        ASSERT_GE(t.x, 0.0);
        ASSERT_LT(t.x, 20.0);
    }
}

TEST(FsFieldTest, DrawsInTheFixedOrder)
{
    RecordingRandom rng(35);
    const FsField field(35, rng);
    const std::string& k = rng.kinds;
    // Bushes: patches (int of 3), target, four draws a patch, the candidate count's normal
    // (two draws), then three draws for every candidate; the same for the tufts; then one
    // radius per kept tuft.
    ASSERT_EQ(k[0], 'i');
    EXPECT_EQ(rng.bounds[0], 3);
    const int bushPatches = int(rng.ints[0]) + 6;
    const size_t second = k.find('i', 1);
    ASSERT_NE(second, std::string::npos);
    EXPECT_EQ(k.find('i', second + 1), std::string::npos) << "only two integer draws";
    const size_t bushSegment = second - 1;
    const size_t bushFixed = 1 + 4 * size_t(bushPatches) + 2;
    ASSERT_GE(bushSegment, bushFixed);
    EXPECT_EQ((bushSegment - bushFixed) % 3, 0U);
    EXPECT_LE(field.bushes().size(), (bushSegment - bushFixed) / 3);
    const int tuftPatches = int(rng.ints[second]) + 5;
    const size_t rest = k.size() - second - 1 - field.tufts().size();
    const size_t tuftFixed = 1 + 4 * size_t(tuftPatches) + 2;
    ASSERT_GE(rest, tuftFixed);
    EXPECT_EQ((rest - tuftFixed) % 3, 0U);

    // The same draws through the model's own generator give the same field.
    const FsField own(35);
    EXPECT_EQ(own.bushes().size(), field.bushes().size());
    EXPECT_EQ(own.tufts().size(), field.tufts().size());
}

TEST(FsFieldTest, PoissonAndNormalDrawsFollowTheirRecipes)
{
    struct Row {
        const char* name;
        std::vector<double> script;
        double mean;
        long long want;
        int draws;
    };
    const Row rows[] = {
        // e^−1 = 0.368: 0.9 → 0.9, 0.5 → 0.45, 0.5 → 0.225 ≤ 0.368 after two factors above.
        {"small mean multiplies uniforms", {0.9, 0.5, 0.5}, 1.0, 2, 3},
        {"first uniform below the limit", {0.1}, 1.0, 0, 1},
        // cos(2π·0.25) = 0: the normal draw adds nothing.
        {"large mean rounds the normal approximation", {0.3, 0.25}, 100.0, 100, 2},
        // u1 = e^−2 gives √4 = 2; cos(0) = 1: 100 + 10·2.
        {"large mean plus two deviations", {std::exp(-2.0), 0.0}, 100.0, 120, 2},
        // u1 = 0 is raised to 1e-12, which gives 7.434; cos(π) = −1: 61 − 7.810·7.434 = 2.94.
        {"the smallest uniform is raised before its logarithm", {0.0, 0.5}, 61.0, 3, 2},
    };
    for (const Row& r : rows) {
        ScriptedRandom rng(r.script);
        EXPECT_EQ(fsPoisson(rng, r.mean), r.want) << r.name;
        EXPECT_EQ(rng.draws(), r.draws) << r.name;
    }
}

TEST(FsFieldTest, SquaresCountTheirLowEdgesAndNotTheirHighEdges)
{
    const FsField f = FsField::fromPlants(
        1, {{2.0, 3.0}, {2.5, 3.0}, {2.0, 3.5}, {2.49, 3.49}, {19.9, 19.9}, {19.0, 0.2}}, {});
    struct Row {
        const char* name;
        double x, y, size;
        std::vector<int> want;
    };
    const Row rows[] = {
        {"low corner in, high edges out", 2.0, 3.0, 0.5, {0, 3}},
        {"the neighbour takes the shared edge", 2.5, 3.0, 0.5, {1}},
        {"the square above takes its low edge", 2.0, 3.5, 0.5, {2}},
        {"a square at the border finds column 19", 19.0, 19.0, 1.0, {4}},
        {"a square at the east border, south row", 19.0, 0.0, 1.0, {5}},
        {"an empty square", 10.0, 10.0, 1.0, {}},
    };
    for (const Row& r : rows)
        EXPECT_EQ(f.bushesIn(r.x, r.y, r.size), r.want) << r.name;
}

TEST(FsFieldTest, GrassAndCoverFollowTheSamplePoints)
{
    // Cell 0 of the 1 m square at (4, 4) has its samples at 4.01, 4.03, … 4.09 on each axis.
    std::vector<FsTuft> dots;
    const auto sample = [](int l) { return 4 + (l + 0.5) / 5 * 0.1; };
    for (int i = 0; i < 13; ++i)
        dots.push_back({sample(i % 5), sample(i / 5), 0.001});
    const FsField thirteen = FsField::fromPlants(1, {}, dots);
    dots.pop_back();
    const FsField twelve = FsField::fromPlants(1, {}, dots);
    EXPECT_TRUE(thirteen.coveredCells(4, 4, 1)[0]) << "13 of 25 grass samples cover the cell";
    EXPECT_FALSE(twelve.coveredCells(4, 4, 1)[0]) << "12 of 25 do not";
    const FsCells none = twelve.coveredCells(4, 4, 1);
    EXPECT_EQ(std::count(none.begin(), none.end(), true), 0);

    const FsField one = FsField::fromPlants(1, {}, {{5.0, 5.0, 0.05}});
    struct Row {
        const char* name;
        double x, y;
        bool want;
    };
    const Row rows[] = {
        {"the centre", 5.0, 5.0, true},
        {"a point on the rim", 5.05, 5.0, true},
        {"just outside the rim", 5.0501, 5.0, false},
        {"from the neighbouring cell", 4.97, 4.99, true},
    };
    for (const Row& r : rows)
        EXPECT_EQ(one.grassAt(r.x, r.y), r.want) << r.name;

    // Cells are numbered column + 10 · row with rows along y.
    const FsField north = FsField::fromPlants(1, {}, {{6.05, 6.85, 0.045}});
    const FsCells cells = north.coveredCells(6, 6, 1);
    EXPECT_TRUE(cells[0 + 10 * 8]);
    EXPECT_FALSE(cells[8 + 10 * 0]);
}

// A quadrat's covered cells are found from the tussocks that reach it only: every cell must
// agree with grassAt sampled over the whole field, also for quadrats at the field's edges and
// tussocks standing just outside the quadrat in the next bin.
TEST(FsFieldTest, CoveredCellsAgreeWithGrassAtEverywhere)
{
    for (int seed : {1, 7, 23}) {
        const FsField field(seed);
        const double corners[][2] = {{0, 0}, {19.5, 19.5}, {19, 0}, {0, 19}, {7.3, 11.8}, {3.95, 14.02}};
        for (const auto& c : corners)
            for (double size : {0.5, 1.0}) {
                if (c[0] + size > 20 || c[1] + size > 20)
                    continue;
                const FsCells cells = field.coveredCells(c[0], c[1], size);
                for (int i = 0; i < 10; ++i)
                    for (int j = 0; j < 10; ++j) {
                        int grass = 0;
                        for (int l = 0; l < 5; ++l)
                            for (int m = 0; m < 5; ++m)
                                grass += field.grassAt(((l + 0.5) / 5 + i) * size / 10 + c[0],
                                                       ((m + 0.5) / 5 + j) * size / 10 + c[1]);
                        EXPECT_EQ(cells[size_t(i + j * 10)], grass > 12)
                            << "seed " << seed << " at " << c[0] << ", " << c[1] << " size "
                            << size << " cell " << i + j * 10;
                    }
            }
    }
}

TEST(FsFieldTest, DensityAndCoverOfTheWholeField)
{
    std::vector<FsBush> bushes(4800, FsBush{1, 1});
    EXPECT_DOUBLE_EQ(FsField::fromPlants(1, bushes, {}).trueDensity(), 12.0);
    // The cover samples lie 0.125 m apart; a tuft of 0.1 m round (10, 10) holds the four at
    // 10 ± 0.0625, so 4 of the 25 600 samples.
    const FsField disc = FsField::fromPlants(1, {}, {{10, 10, 0.1}});
    EXPECT_DOUBLE_EQ(disc.trueCover(), 4 * 100.0 / 25600);
}

TEST(FsFieldTest, GeneratedCountsKeepCloseToTheirTargets)
{
    for (int seed = 1; seed <= 20; ++seed) {
        const FsField f(seed);
        EXPECT_GE(f.bushTarget(), 4200.0);
        EXPECT_LT(f.bushTarget(), 5400.0);
        EXPECT_GE(f.tuftTarget(), 10500.0);
        EXPECT_LT(f.tuftTarget(), 15500.0);
        EXPECT_NEAR(double(f.bushes().size()), f.bushTarget(), 0.05 * f.bushTarget()) << seed;
        EXPECT_NEAR(double(f.tufts().size()), f.tuftTarget(), 0.05 * f.tuftTarget()) << seed;
    }
}

}  // namespace
