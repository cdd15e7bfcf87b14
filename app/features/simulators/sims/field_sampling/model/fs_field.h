#pragma once
// The 20 m × 20 m steppe plot the learner samples: wormwood bushes (points, counted) and
// feather-grass tufts (small discs, measured as cover), clustered round a few patches and
// generated from one seed, so one seed always gives one field. Coordinates are metres from the
// south-west corner, x east and y north, every one in [0, 20).
#include "platform/app/random.h"

#include <array>
#include <atomic>
#include <vector>

namespace zirvel::fieldsampling {

struct FsBush {
    double x = 0;
    double y = 0;
};

struct FsTuft {
    double x = 0;
    double y = 0;
    double r = 0;
};

using FsCells = std::array<bool, 100>;

class FsField {
public:
    // Generates the field from the seed with the model's own seeded generator.
    explicit FsField(int seed);
    // The same generation drawing from `rng` (tests pin the draws with it).
    FsField(int seed, platform::app::RandomSource& rng);
    // A field made of the given plants, for small fixtures.
    static FsField fromPlants(int seed, std::vector<FsBush> bushes, std::vector<FsTuft> tufts);

    FsField(const FsField& other);
    FsField& operator=(const FsField&) = delete;

    int seed() const { return m_seed; }
    const std::vector<FsBush>& bushes() const { return m_bushes; }
    const std::vector<FsTuft>& tufts() const { return m_tufts; }
    // The indices of the bushes (tufts by their centre) in the 1 m cell column · 20 + row.
    const std::vector<int>& bushBin(int cell) const { return m_bushBins[size_t(cell)]; }
    const std::vector<int>& tuftBin(int cell) const { return m_tuftBins[size_t(cell)]; }
    // The expected numbers of bushes and tufts the generation aimed at (0 for a fixture).
    double bushTarget() const { return m_bushTarget; }
    double tuftTarget() const { return m_tuftTarget; }

    // Bushes per m².
    double trueDensity() const { return double(m_bushes.size()) / 400.0; }
    // Per cent of the field under grass, from 160 × 160 samples; computed on first read.
    double trueCover() const;
    // On or inside some tuft (the rim counts).
    bool grassAt(double x, double y) const;
    // The bushes with x ≤ bx < x + size and y ≤ by < y + size: low edges in, high edges out.
    std::vector<int> bushesIn(double x, double y, double size) const;
    // The 10 × 10 cells of that square, column + 10 · row (row along y): covered when more than
    // 12 of the cell's 5 × 5 sample points are grass.
    FsCells coveredCells(double x, double y, double size) const;

private:
    FsField() = default;
    void bin();

    int m_seed = 0;
    std::vector<FsBush> m_bushes;
    std::vector<FsTuft> m_tufts;
    std::vector<std::vector<int>> m_bushBins;
    std::vector<std::vector<int>> m_tuftBins;
    double m_bushTarget = 0;
    double m_tuftTarget = 0;
    mutable std::atomic<double> m_cover{-1};
};

// The 1 m cell of a point: clamp(floor(x), 0, 19) · 20 + clamp(floor(y), 0, 19).
int fsCellOf(double x, double y);

// One standard normal value by Box–Muller from two draws: u1 (raised to 1e-12), then u2.
double fsGauss(platform::app::RandomSource& rng);
// A Poisson count: above a mean of 60 the rounded normal approximation (never below 0), else
// Knuth's product of uniforms.
long long fsPoisson(platform::app::RandomSource& rng, double mean);

}  // namespace zirvel::fieldsampling
