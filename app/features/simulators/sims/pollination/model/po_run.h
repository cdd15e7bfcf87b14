#pragma once
// The flower the learner designs and one pollination run over a meadow of ten flowers: how
// many of them the carrier pollinates, what each trait does for that carrier, and the verdict.
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace zirvel::pollination {

// Declaration order is the display order of the panel rows.
enum class PoTrait { petals, scent, anthers, stigma, pollen };
inline constexpr int kPoTraitCount = 5;
inline constexpr std::array<PoTrait, kPoTraitCount> kPoTraits{PoTrait::petals, PoTrait::scent, PoTrait::anthers,
                                                               PoTrait::stigma, PoTrait::pollen};

enum class PoAgent { bee, wind };
enum class PoEffect { helps, neutral, hinders };

const char* poTraitKey(PoTrait trait);
const char* poAgentKey(PoAgent agent);
QString poTraitName(PoTrait trait);
// The text of the trait's insect form (wind false) or wind form (wind true).
QString poTraitOption(PoTrait trait, bool wind);
QString poAgentName(PoAgent agent);
// "✓", "—" or "×", and its colour.
QString poEffectMark(PoEffect effect);
std::uint32_t poEffectColour(PoEffect effect);

// A flower design: the traits in their wind form, the others in their insect form. Equal
// designs hash alike however they were toggled together.
class PoFlower {
public:
    PoFlower() = default;
    static PoFlower fromMask(unsigned mask) { return PoFlower(mask & 0x1Fu); }

    bool isWind(PoTrait trait) const { return (m_wind & bit(trait)) != 0; }
    PoFlower toggled(PoTrait trait, bool wind) const
    {
        return PoFlower(wind ? (m_wind | bit(trait)) : (m_wind & ~bit(trait)));
    }
    unsigned mask() const { return m_wind; }
    std::size_t hash() const { return m_wind; }
    friend bool operator==(PoFlower, PoFlower) = default;

private:
    explicit PoFlower(unsigned mask) : m_wind(mask) {}
    static unsigned bit(PoTrait trait) { return 1u << unsigned(trait); }
    unsigned m_wind = 0;
};

// Petals and scent both in their wind form: nothing the wind does not need.
bool poNoWaste(PoFlower flower);

struct PoTraitEffect {
    PoTrait trait = PoTrait::petals;
    PoEffect effect = PoEffect::neutral;
    QString text;
};

// One run: a snapshot of the design and the carrier; everything else is worked out from them.
class PoRun {
public:
    PoRun(PoFlower flower, PoAgent agent) : m_flower(flower), m_agent(agent) {}

    PoFlower flower() const { return m_flower; }
    PoAgent agent() const { return m_agent; }

    // Share of the ten flowers reached, 0..1.
    double efficiency() const;
    // Flowers of the ten that receive pollen: efficiency × 10 rounded, halves up.
    int pollinated() const;
    bool good() const { return pollinated() > 7; }
    bool poor() const { return pollinated() < 4; }
    PoTraitEffect effect(PoTrait trait) const;
    std::array<PoTraitEffect, kPoTraitCount> effects() const;
    QString verdict() const;

    friend bool operator==(const PoRun&, const PoRun&) = default;

private:
    PoFlower m_flower;
    PoAgent m_agent;
};

}  // namespace zirvel::pollination

template <>
struct std::hash<zirvel::pollination::PoFlower> {
    std::size_t operator()(zirvel::pollination::PoFlower flower) const noexcept { return flower.hash(); }
};
