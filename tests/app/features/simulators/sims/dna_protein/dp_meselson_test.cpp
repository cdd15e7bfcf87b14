#include "app/features/simulators/sims/dna_protein/model/dp_meselson.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>

namespace {

using namespace zirvel;
using H = DpHypothesis;

// ---- An independent copy of the experiment, strand by strand ----------------------------------
//
// A strand is a row of positions holding 1 where its nitrogen is heavy and 0 where it is light.
// The experiment starts with one all-heavy duplex and copies every duplex once per generation in
// light medium, as each hypothesis says; the tube then sorts the molecules by their density (the
// heavy share of both strands).
struct Strand {
    std::vector<int> heavy;
};
struct Duplex {
    Strand a;
    Strand b;
};
constexpr int kPositions = 64;

Strand lightStrand()
{
    return {std::vector<int>(kPositions, 0)};
}

// Keeps the old strand's nitrogen on the positions whose bit `bit` equals `side`, light elsewhere.
Strand share(const Strand& old, int bit, int side)
{
    Strand out = lightStrand();
    for (int i = 0; i < kPositions; ++i)
        if (((i >> bit) & 1) == side)
            out.heavy[size_t(i)] = old.heavy[size_t(i)];
    return out;
}

std::vector<Duplex> copyOnce(const std::vector<Duplex>& molecules, H how, int generation)
{
    std::vector<Duplex> out;
    for (const Duplex& m : molecules) {
        switch (how) {
        case H::semi:  // each old strand keeps a new partner
            out.push_back({m.a, lightStrand()});
            out.push_back({m.b, lightStrand()});
            break;
        case H::conservative:  // the old duplex stays whole; the copy is all new
            out.push_back(m);
            out.push_back({lightStrand(), lightStrand()});
            break;
        case H::dispersive:  // old and new stretches scattered along every strand of both daughters
            out.push_back({share(m.a, generation, 0), share(m.b, generation, 1)});
            out.push_back({share(m.a, generation, 1), share(m.b, generation, 0)});
            break;
        }
    }
    return out;
}

std::vector<Duplex> grow(H how, int generations)
{
    std::vector<Duplex> molecules = {
        {{std::vector<int>(kPositions, 1)}, {std::vector<int>(kPositions, 1)}}};
    for (int g = 0; g < generations; ++g)
        molecules = copyOnce(molecules, how, g);
    return molecules;
}

double density(const Duplex& m)
{
    int heavy = 0;
    for (int i = 0; i < kPositions; ++i)
        heavy += m.a.heavy[size_t(i)] + m.b.heavy[size_t(i)];
    return double(heavy) / (2 * kPositions);
}

// Bands from the heaviest down, each with its share of the molecules.
std::vector<DpBand> spin(const std::vector<Duplex>& molecules)
{
    std::map<double, int, std::greater<>> counts;
    for (const Duplex& m : molecules)
        ++counts[density(m)];
    std::vector<DpBand> bands;
    for (const auto& [d, n] : counts)
        bands.push_back({d, double(n) / double(molecules.size())});
    return bands;
}

bool sameBands(const std::vector<DpBand>& a, const std::vector<DpBand>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::abs(a[i].density - b[i].density) > 1e-12
            || std::abs(a[i].fraction - b[i].fraction) > 1e-12)
            return false;
    return true;
}

std::string show(const std::vector<DpBand>& bands)
{
    std::string out;
    for (const DpBand& b : bands)
        out += "(" + std::to_string(b.density) + ", " + std::to_string(b.fraction) + ") ";
    return out;
}

TEST(DpMeselson, BandsOfEveryHypothesisMatchTheStrandLevelExperiment)
{
    for (const H h : kDpHypotheses)
        for (int g = 0; g <= 5; ++g) {
            const auto ours = dpBands(h, g);
            const auto theirs = spin(grow(h, g));
            EXPECT_TRUE(sameBands(ours, theirs)) << dpHypothesisName(h).toStdString() << " g " << g
                                                 << ": " << show(ours) << "vs " << show(theirs);
        }
}

TEST(DpMeselson, BandTableOfTheOfferedGenerations)
{
    struct Case {
        H h;
        int g;
        std::vector<DpBand> bands;
    } cases[] = {
        {H::semi, 0, {{1, 1}}},
        {H::conservative, 0, {{1, 1}}},
        {H::dispersive, 0, {{1, 1}}},
        {H::semi, 1, {{0.5, 1}}},
        {H::conservative, 1, {{1, 0.5}, {0, 0.5}}},
        {H::dispersive, 1, {{0.5, 1}}},
        {H::semi, 2, {{0.5, 0.5}, {0, 0.5}}},
        {H::conservative, 2, {{1, 0.25}, {0, 0.75}}},
        {H::dispersive, 2, {{0.25, 1}}},
        {H::semi, 3, {{0.5, 0.25}, {0, 0.75}}},
        {H::conservative, 3, {{1, 0.125}, {0, 0.875}}},
        {H::dispersive, 3, {{0.125, 1}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dpBands(c.h, c.g), c.bands) << dpHypothesisName(c.h).toStdString() << " " << c.g;
    EXPECT_EQ(dpObservedBands(2), dpBands(H::semi, 2));
}

// As Meselson and Stahl found in 1958: after one generation only hybrid DNA, after two hybrid and
// light in equal amounts, after three one hybrid to three light.
TEST(DpMeselson, HybridToLightRatioAsPublished)
{
    struct Case {
        int g;
        double hybrid;
        double light;
    } cases[] = {{1, 1, 0}, {2, 1, 1}, {3, 1, 3}};
    for (const Case& c : cases) {
        double hybrid = 0, light = 0, heavy = 0;
        for (const DpBand& b : dpObservedBands(c.g)) {
            (b.density == 0.5 ? hybrid : b.density == 0 ? light : heavy) += b.fraction;
        }
        EXPECT_EQ(heavy, 0) << c.g;
        EXPECT_DOUBLE_EQ(light * c.hybrid, hybrid * c.light) << c.g;
        EXPECT_DOUBLE_EQ(hybrid + light, 1) << c.g;
        // The strand-level experiment gives the same shares.
        EXPECT_TRUE(sameBands(dpObservedBands(c.g), spin(grow(H::semi, c.g)))) << c.g;
    }
}

TEST(DpMeselson, WhichHypothesesFitAndWhichGuessIsRight)
{
    struct Case {
        int g;
        bool semi, conservative, dispersive;
        DpBandKindSet right;
    } cases[] = {
        {0, true, true, true, {DpBandKind::heavy}},
        {1, true, false, true, {DpBandKind::mid}},
        {2, true, false, false, {DpBandKind::mid, DpBandKind::light}},
        {3, true, false, false, {DpBandKind::light, DpBandKind::mid}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.g);
        EXPECT_EQ(dpHypothesisFits(H::semi, c.g), c.semi);
        EXPECT_EQ(dpHypothesisFits(H::conservative, c.g), c.conservative);
        EXPECT_EQ(dpHypothesisFits(H::dispersive, c.g), c.dispersive);
        EXPECT_EQ(dpBandKinds(dpObservedBands(c.g)), c.right);
    }
    // Partly heavy bands have no guessable place.
    EXPECT_TRUE(dpBandKinds(dpBands(H::dispersive, 2)).empty());
    EXPECT_EQ(dpBandKinds(dpBands(H::conservative, 2)),
              (DpBandKindSet{DpBandKind::heavy, DpBandKind::light}));
}

TEST(DpMeselson, GuessSetKeepsOrderAndComparesAsASet)
{
    DpBandKindSet guess;
    guess.toggle(DpBandKind::light);
    guess.toggle(DpBandKind::heavy);
    guess.toggle(DpBandKind::mid);
    guess.toggle(DpBandKind::heavy);
    EXPECT_EQ(guess.items(), (std::vector{DpBandKind::light, DpBandKind::mid}));
    EXPECT_EQ(guess, (DpBandKindSet{DpBandKind::mid, DpBandKind::light}));
    EXPECT_NE(guess, (DpBandKindSet{DpBandKind::mid}));
    EXPECT_NE(guess, (DpBandKindSet{DpBandKind::heavy, DpBandKind::mid, DpBandKind::light}));
}

TEST(DpMeselson, MoleculesOfEachGeneration)
{
    using M = std::pair<bool, bool>;
    EXPECT_EQ(dpMolecules(0), (std::vector<M>{{true, true}}));
    EXPECT_EQ(dpMolecules(1), (std::vector<M>{{true, false}, {true, false}}));
    const auto g3 = dpMolecules(3);
    ASSERT_EQ(g3.size(), 8u);
    EXPECT_EQ(g3[0], (M{true, false}));
    EXPECT_EQ(g3[1], (M{true, false}));
    EXPECT_EQ(std::count(g3.begin(), g3.end(), M{false, false}), 6);
    // The same molecules as the strand-level experiment, old strand first.
    for (int g = 0; g <= 4; ++g) {
        std::vector<M> theirs;
        for (const Duplex& d : grow(H::semi, g)) {
            const bool a = density(Duplex{d.a, d.a}) == 1, b = density(Duplex{d.b, d.b}) == 1;
            theirs.push_back(b && !a ? M{b, a} : M{a, b});
        }
        auto ours = dpMolecules(g);
        std::sort(ours.begin(), ours.end());
        std::sort(theirs.begin(), theirs.end());
        EXPECT_EQ(ours, theirs) << g;
    }
}

TEST(DpMeselson, BandColoursDepthsAndThickness)
{
    constexpr QRgb orange = 0xFFF4A261, purple = 0xFF9B6BC4, blue = 0xFF5B7DB1;
    EXPECT_EQ(dpBandColor(0), orange);
    EXPECT_EQ(dpBandColor(0.5), purple);
    EXPECT_EQ(dpBandColor(1), blue);
    const auto between = [](QRgb a, QRgb b, double t) {
        return qRgb(int(std::lround(qRed(a) + (qRed(b) - qRed(a)) * t)),
                    int(std::lround(qGreen(a) + (qGreen(b) - qGreen(a)) * t)),
                    int(std::lround(qBlue(a) + (qBlue(b) - qBlue(a)) * t)));
    };
    // Dispersive generation 2 lies halfway from orange to purple, generation 3 a quarter of the
    // way.
    EXPECT_EQ(dpBandColor(0.25), between(orange, purple, 0.5));
    EXPECT_EQ(dpBandColor(0.125), between(orange, purple, 0.25));
    EXPECT_EQ(dpBandColor(0.75), between(purple, blue, 0.5));

    struct Case {
        double density, fraction, depth, half;
    } cases[] = {
        {1, 1, 0.70, 3.6},        {0.5, 1, 0.50, 3.6},      {1, 0.5, 0.70, 2.35},
        {0, 0.75, 0.30, 2.975},   {0.25, 1, 0.40, 3.6},     {0.125, 1, 0.35, 3.6},
        {1, 0.125, 0.70, 1.4125}, {0, 0.875, 0.30, 3.2875},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(dpBandDepth(c.density), c.depth, 1e-12) << c.density;
        EXPECT_NEAR(dpBandHalfThickness(c.fraction), c.half, 1e-12) << c.fraction;
    }
}

}  // namespace
