#pragma once
// Seeds and fruits, the carriers that spread them, and where one sending lands: a seed sent with
// its own carrier reaches the distance of its kind, with any other it drops under its parent.
#include <QString>
#include <array>
#include <set>

namespace zirvel::pollination {

enum class PoSeed { dandelion, birch, buckthorn, burr, pineNut, caragana };
enum class PoCarrier { wind, bird, wool, squirrel, pod };
// From the foot of the parent plant outwards.
enum class PoZone { under, near, far, veryFar };

inline constexpr int kPoSeedCount = 6;
inline constexpr std::array<PoSeed, kPoSeedCount> kPoSeeds{PoSeed::dandelion, PoSeed::birch,   PoSeed::buckthorn,
                                                            PoSeed::burr,      PoSeed::pineNut, PoSeed::caragana};
inline constexpr std::array<PoCarrier, 5> kPoCarriers{PoCarrier::wind, PoCarrier::bird, PoCarrier::wool,
                                                      PoCarrier::squirrel, PoCarrier::pod};
inline constexpr std::array<PoZone, 4> kPoZones{PoZone::under, PoZone::near, PoZone::far, PoZone::veryFar};

const char* poSeedKey(PoSeed seed);
const char* poCarrierKey(PoCarrier carrier);
const char* poZoneKey(PoZone zone);
QString poSeedName(PoSeed seed);
QString poCarrierName(PoCarrier carrier);
QString poZoneLabel(PoZone zone);
PoCarrier poCarrierOf(PoSeed seed);
// Where a zone's seeds land, as a share of the strip's width, and the share its label takes.
double poZoneLandX(PoZone zone);
int poZoneFlex(PoZone zone);

using PoSeedSet = std::set<PoSeed>;

// One sending.
class PoDispersal {
public:
    PoDispersal(PoSeed seed, PoCarrier carrier) : m_seed(seed), m_carrier(carrier) {}

    PoSeed seed() const { return m_seed; }
    PoCarrier carrier() const { return m_carrier; }
    bool matched() const { return poCarrierOf(m_seed) == m_carrier; }
    PoZone zone() const;
    double landX() const { return poZoneLandX(zone()); }
    QString text() const;
    // What the screen says after the landing: the text and what the zone means for the seedlings.
    QString landedText() const;

    friend bool operator==(const PoDispersal&, const PoDispersal&) = default;

private:
    PoSeed m_seed;
    PoCarrier m_carrier;
};

}  // namespace zirvel::pollination
