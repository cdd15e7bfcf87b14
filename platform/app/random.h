#pragma once
// Deterministic random numbers: the same seed gives the same sequence on every platform and
// compiler (no standard-library distributions, whose output is implementation-defined).
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace platform::app {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual std::uint64_t nextU64() = 0;

    // A real in [0, 1) with 53 random bits.
    virtual double nextDouble();
    virtual bool nextBool();
    // An integer in [0, bound); bound must be positive. Unbiased.
    virtual std::int64_t nextInt(std::int64_t bound);
    // An integer in [low, high], both included.
    std::int64_t intInRange(std::int64_t low, std::int64_t high);

    // Fisher-Yates from the end: each position swaps with a random one at or below it.
    template <typename T>
    void shuffle(std::vector<T>& items)
    {
        for (auto length = std::int64_t(items.size()); length > 1;) {
            const auto pos = nextInt(length);
            --length;
            std::swap(items[size_t(length)], items[size_t(pos)]);
        }
    }
};

// xoshiro256** seeded through splitmix64 from a 64-bit seed.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed);
    std::uint64_t nextU64() override;

private:
    std::uint64_t m_s[4];
};

// Plays back a fixed list of reals in [0, 1) (then starts over), for tests that pin the order of
// draws: booleans are "real < 0.5", integers floor(real × bound).
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<double> reals) : m_reals(std::move(reals)) {}
    std::uint64_t nextU64() override;
    double nextDouble() override;
    bool nextBool() override { return nextDouble() < 0.5; }
    std::int64_t nextInt(std::int64_t bound) override;
    int draws() const { return m_next; }

private:
    std::vector<double> m_reals;
    int m_next = 0;
};

// A seed from the system's secure generator, for draws that need no reproducibility.
std::uint64_t randomSeed();

// The generator behind every draw that needs no seed (shuffles of question order and the like);
// tests install a seeded or scripted one.
RandomSource& unseededRandom();
void setUnseededRandom(std::shared_ptr<RandomSource> generator);

}  // namespace platform::app
