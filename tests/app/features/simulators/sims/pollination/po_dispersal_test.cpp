#include "app/features/simulators/sims/pollination/model/po_dispersal.h"

#include <gtest/gtest.h>

namespace zirvel::pollination {
namespace {

QString mn(const char* text)
{
    return QString::fromUtf8(text);
}

// How the seeds are spread, as school textbooks give it: the dandelion's parachute of hairs and
// the birch's winged fruit by the wind, sea buckthorn berries eaten by birds, hooked burrs on
// animal wool, pine nuts cached by squirrels and forgotten, and the caragana's pod that twists
// and bursts, throwing its seeds close by.
TEST(PoDispersal, EachSeedWithItsOwnCarrierLandsAtTheDistanceOfItsKind)
{
    struct Row {
        PoSeed seed;
        PoCarrier carrier;
        PoZone zone;
        double landX;
    };
    const Row rows[] = {
        {PoSeed::dandelion, PoCarrier::wind, PoZone::veryFar, 0.86},
        {PoSeed::birch, PoCarrier::wind, PoZone::far, 0.6},
        {PoSeed::buckthorn, PoCarrier::bird, PoZone::veryFar, 0.86},
        {PoSeed::burr, PoCarrier::wool, PoZone::far, 0.6},
        {PoSeed::pineNut, PoCarrier::squirrel, PoZone::far, 0.6},
        {PoSeed::caragana, PoCarrier::pod, PoZone::near, 0.33},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(poCarrierOf(row.seed), row.carrier) << poSeedKey(row.seed);
        const PoDispersal d(row.seed, row.carrier);
        EXPECT_TRUE(d.matched());
        EXPECT_EQ(d.zone(), row.zone) << poSeedKey(row.seed);
        EXPECT_DOUBLE_EQ(d.landX(), row.landX);
        EXPECT_FALSE(d.text().contains(mn("доор унав")));
        EXPECT_TRUE(d.landedText().endsWith(mn("Тархсан үр шинэ газар эзэлж, өрсөлдөөн багасна.")));
        for (PoCarrier other : kPoCarriers) {
            if (other == row.carrier)
                continue;
            const PoDispersal miss(row.seed, other);
            EXPECT_FALSE(miss.matched());
            EXPECT_EQ(miss.zone(), PoZone::under) << poSeedKey(row.seed) << ' ' << poCarrierKey(other);
            EXPECT_DOUBLE_EQ(miss.landX(), 0.12);
        }
    }
}

TEST(PoDispersal, AMismatchSaysWhyTheCarrierFailedAndThatTheSeedlingsCompete)
{
    const PoDispersal d(PoSeed::pineNut, PoCarrier::wind);
    EXPECT_EQ(d.text(), mn("Хушны самар: салхи хийсгэж чадсангүй — үс, далавчгүй, хүнд. Үр эх ургамлынхаа доор унав."));
    EXPECT_EQ(d.landedText(), d.text() + mn(" Бүх үр эх ургамлын доор унавал залуу ургамлууд гэрэл, ус, эрдэс бодисын "
                                            "төлөө өрсөлдөж ихэнх нь үхнэ."));
    EXPECT_EQ(PoDispersal(PoSeed::dandelion, PoCarrier::pod).text(),
              mn("Багваахай: хагарах буурцаг алга. Үр эх ургамлынхаа доор унав."));

    // The zone cells share the strip's width; the landing points lie inside their bands.
    const double borders[] = {0, 0.22, 0.46, 0.73, 1};
    int flex = 0;
    for (PoZone z : kPoZones) {
        flex += poZoneFlex(z);
        EXPECT_GT(poZoneLandX(z), borders[int(z)]) << poZoneKey(z);
        EXPECT_LT(poZoneLandX(z), borders[int(z) + 1]) << poZoneKey(z);
    }
    EXPECT_EQ(flex, 100);
}

}  // namespace
}  // namespace zirvel::pollination
