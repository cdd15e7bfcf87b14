#include "app/features/labs/soap/model/soap_model.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace zirvel::labs::soap;

namespace {

SoapLab labWith(SoapOil oil, int grams)
{
    SoapLab lab;
    lab.setOil(oil);
    while (lab.oilGrams() < grams)
        EXPECT_TRUE(lab.addOil(+50));
    while (lab.oilGrams() > grams)
        EXPECT_TRUE(lab.addOil(-50));
    return lab;
}

// Every NaOH amount the stepper reaches from the start amount, with its status.
std::map<int, SoapLyeStatus> walkRange(SoapLab lab)
{
    std::map<int, SoapLyeStatus> out;
    while (lab.addNaoh(-1)) {
    }
    do
        out[lab.naohGrams()] = lab.lyeStatus();
    while (lab.addNaoh(+1));
    return out;
}

}  // namespace

TEST(SoapModel, LyeAmountsAndTheirStatusForEachOilAndAmount)
{
    using S = SoapLyeStatus;
    struct Row {
        SoapOil oil;
        int grams;
        int min, max, start;
        std::set<int> ideal, dry;
        int excessFrom;
    };
    const Row rows[] = {
        {SoapOil::olive, 200, 16, 32, 22, {25, 26}, {27}, 28},
        {SoapOil::sunflower, 200, 16, 32, 22, {25, 26}, {27}, 28},
        {SoapOil::coconut, 200, 22, 44, 29, {33, 34, 35}, {36}, 37},
        {SoapOil::olive, 100, 8, 16, 11, {13}, {}, 14},
        {SoapOil::olive, 250, 20, 41, 27, {31, 32, 33}, {}, 34},
        {SoapOil::coconut, 300, 33, 66, 44, {50, 51, 52, 53}, {54}, 55},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << int(row.oil) << " " << row.grams << " g");
        const SoapLab lab = labWith(row.oil, row.grams);
        EXPECT_EQ(lab.naohGrams(), row.start);
        EXPECT_EQ(lab.lyeStatus(), S::weak);
        const auto range = walkRange(lab);
        ASSERT_FALSE(range.empty());
        EXPECT_EQ(range.begin()->first, row.min);
        EXPECT_EQ(range.rbegin()->first, row.max);
        for (const auto& [g, status] : range) {
            const S want = row.ideal.count(g) ? S::ideal
                           : row.dry.count(g) ? S::dry
                           : g >= row.excessFrom ? S::excess
                                                 : S::weak;
            EXPECT_EQ(status, want) << g << " g NaOH";
        }
    }
}

TEST(SoapModel, OilLeftIsTheSuperfatAndNeverNegative)
{
    SoapLab lab;
    EXPECT_EQ(lab.oilLeftPercent(), 19);  // 22 of 27 g
    while (lab.naohGrams() < 28)
        ASSERT_TRUE(lab.addNaoh(+1));
    EXPECT_EQ(lab.oilLeftPercent(), 0);
    while (lab.addNaoh(+1)) {
    }
    EXPECT_EQ(lab.naohGrams(), 32);
    EXPECT_EQ(lab.oilLeftPercent(), 0);
}

TEST(SoapModel, OilChangesPutTheLyeBackButTheSameOilKeepsIt)
{
    SoapLab lab;
    ASSERT_TRUE(lab.addNaoh(+3));
    lab.setOil(SoapOil::olive);
    EXPECT_EQ(lab.naohGrams(), 25);
    lab.setOil(SoapOil::coconut);
    EXPECT_EQ(lab.naohGrams(), 29);
    ASSERT_TRUE(lab.addNaoh(+1));
    ASSERT_TRUE(lab.addOil(+50));
    EXPECT_EQ(lab.naohGrams(), 37);  // 250 g × 0.183 × 0.8 = 36.6
    EXPECT_FALSE(lab.addOil(+100));
    EXPECT_EQ(lab.oilGrams(), 250);
    lab = SoapLab{};
    EXPECT_FALSE(lab.addOil(-150));
    EXPECT_TRUE(lab.addOil(-100));
    EXPECT_FALSE(lab.addOil(-50));
    EXPECT_EQ(lab.oilGrams(), 100);
}

TEST(SoapModel, PouringRecordsTheGearAndStrokesStopAtTrace)
{
    SoapLab lab;
    lab.gloves = true;
    lab.pourLye();
    EXPECT_FALSE(lab.pouredSafely());
    lab.goggles = true;
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(lab.stir());
    lab.pourLye();
    EXPECT_TRUE(lab.pouredSafely());
    EXPECT_EQ(lab.stirs(), 0);
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(lab.stir());
    EXPECT_TRUE(lab.traced());
    const double traced = lab.thickness();
    // Strokes after trace thicken nothing more, but every press is counted.
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(lab.stir());
    EXPECT_EQ(lab.stirs(), 8);
    EXPECT_EQ(lab.thickness(), traced);
    EXPECT_TRUE(lab.traced());
    EXPECT_EQ(lab.stars(), (std::array<bool, 3>{false, true, true}));
    EXPECT_EQ(lab.starCount(), 2);
}

TEST(SoapModel, ThickerBatterSwirlsLongerAndShowsMorePellets)
{
    const int swirl[] = {1320, 1840, 2360, 2880, 3400};
    for (int stroke = 1; stroke <= 5; ++stroke)
        EXPECT_EQ(soapSwirlMs(stroke / 5.0), swirl[stroke - 1]) << stroke;
    EXPECT_EQ(soapSwirlMs(0), 1250);

    // 200 g of olive oil: grams of NaOH → pellets on the bottom.
    const std::pair<int, int> pellets[] = {{16, 2}, {17, 2}, {18, 3}, {21, 3}, {22, 4}, {24, 4},
                                           {25, 5}, {27, 5}, {28, 6}, {30, 6}, {31, 7}, {32, 7}};
    for (const auto& [grams, n] : pellets)
        EXPECT_EQ(soapPelletsFor(grams / 27.0), n) << grams << " g";
    EXPECT_EQ(soapPelletsFor(0), 2);
    EXPECT_EQ(soapPelletsFor(5), 7);
}

TEST(SoapModel, StatusPillByStepAmountAndStrokes)
{
    SoapLab lab;
    EXPECT_STREQ(soapStatusPill(lab, SoapStep::lye, false).text, "Шүлт дутуу — тослог, зөөлөн саван");
    ASSERT_TRUE(lab.addNaoh(+3));
    EXPECT_EQ(soapStatusPill(lab, SoapStep::lye, false).fill, 0xFFD6F1E7u);
    ASSERT_TRUE(lab.addNaoh(+2));
    EXPECT_STREQ(soapStatusPill(lab, SoapStep::lye, false).text, "Тос бараг үлдсэнгүй — хуурай саван");
    ASSERT_TRUE(lab.addNaoh(+1));
    EXPECT_STREQ(soapStatusPill(lab, SoapStep::lye, false).text, "Шүлт илүүдлээ — арьс түлэнэ!");

    lab.pourLye();
    EXPECT_STREQ(soapStatusPill(lab, SoapStep::stir, false).text, "Хутгаж эхэл!");
    const SoapPill warned = soapStatusPill(lab, SoapStep::stir, true);
    EXPECT_STREQ(warned.text, kSoapCastWarning);
    EXPECT_TRUE(warned.whiteText);
    lab.stir();
    EXPECT_STREQ(soapStatusPill(lab, SoapStep::stir, false).text, "Сайн байна — үргэлжлүүл");
    while (lab.stir()) {
    }
    EXPECT_STREQ(soapStatusPill(lab, SoapStep::stir, false).text, "Зураас үлдлээ! Үнэр сонго");
    lab.scent = SoapScent::mint;
    EXPECT_STREQ(soapStatusPill(lab, SoapStep::stir, false).text, "Бэлэн! Хэвэнд цутга");
}

TEST(SoapModel, StageScaleStaysWithinItsLimits)
{
    struct Row {
        double w, h;
        SoapStep step;
        double floorH, u;
    };
    const Row rows[] = {
        {200, 120, SoapStep::oil, 28, 0.4},     // very short: the floor and the scale at their least
        {3000, 2000, SoapStep::stir, 46, 1.3},  // very large: the scale capped
    };
    for (const Row& r : rows) {
        const SoapStageGeo g(r.w, r.h, r.step);
        EXPECT_DOUBLE_EQ(g.floorH, r.floorH);
        EXPECT_DOUBLE_EQ(g.u, r.u);
        EXPECT_DOUBLE_EQ(g.base, r.h - r.floorH + 2);
    }
    // A narrow lye stage: the beaker either keeps clear of the gear column or fits under the
    // chip, whichever lets it be larger.
    const SoapStageGeo lye(420, 400, SoapStep::lye);
    const double free = 420 - 12 - 165;
    const double c = std::min(std::min(lye.base / 272, 412.0 / 480),
                              std::max((free - 6 - 210) / 95, (lye.base - 90) / 242));
    const double e = std::min((lye.base - 86 - 6) / (272 - 28), (420 - 16) / 198.0);
    EXPECT_DOUBLE_EQ(lye.u, std::clamp(std::max(c, e), 0.4, 1.3));
}
