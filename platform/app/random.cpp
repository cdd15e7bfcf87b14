#include "platform/app/random.h"

#include <QRandomGenerator>

namespace platform::app {

double RandomSource::nextDouble()
{
    return double(nextU64() >> 11) * 0x1.0p-53;
}

bool RandomSource::nextBool()
{
    return (nextU64() >> 63) != 0;
}

std::int64_t RandomSource::nextInt(std::int64_t bound)
{
    if (bound <= 1)
        return 0;
    const auto b = std::uint64_t(bound);
    // Reject the top sliver that would make small values more likely.
    const std::uint64_t threshold = (0 - b) % b;
    for (;;) {
        const std::uint64_t r = nextU64();
        if (r >= threshold)
            return std::int64_t(r % b);
    }
}

std::int64_t RandomSource::intInRange(std::int64_t low, std::int64_t high)
{
    if (high <= low)
        return low;
    return low + nextInt(high - low + 1);
}

namespace {
std::uint64_t splitmix64(std::uint64_t& x)
{
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k)
{
    return (x << k) | (x >> (64 - k));
}
}  // namespace

SeededRandom::SeededRandom(std::uint64_t seed)
{
    for (auto& s : m_s)
        s = splitmix64(seed);
}

std::uint64_t SeededRandom::nextU64()
{
    const std::uint64_t result = rotl(m_s[1] * 5, 7) * 9;
    const std::uint64_t t = m_s[1] << 17;
    m_s[2] ^= m_s[0];
    m_s[3] ^= m_s[1];
    m_s[1] ^= m_s[2];
    m_s[0] ^= m_s[3];
    m_s[2] ^= t;
    m_s[3] = rotl(m_s[3], 45);
    return result;
}

std::uint64_t randomSeed()
{
    return QRandomGenerator::system()->generate64();
}

double ScriptedRandom::nextDouble()
{
    if (m_reals.empty())
        return 0;
    const double v = m_reals[size_t(m_next) % m_reals.size()];
    ++m_next;
    return v;
}

std::uint64_t ScriptedRandom::nextU64()
{
    return std::uint64_t(nextDouble() * 0x1.0p64);
}

std::int64_t ScriptedRandom::nextInt(std::int64_t bound)
{
    if (bound <= 1)
        return 0;
    return std::min(bound - 1, std::int64_t(nextDouble() * double(bound)));
}

namespace {
std::shared_ptr<RandomSource>& unseeded()
{
    static std::shared_ptr<RandomSource> generator;
    return generator;
}
}  // namespace

RandomSource& unseededRandom()
{
    auto& g = unseeded();
    if (!g)
        g = std::make_shared<SeededRandom>(randomSeed());
    return *g;
}

void setUnseededRandom(std::shared_ptr<RandomSource> generator)
{
    unseeded() = std::move(generator);
}

}  // namespace platform::app
