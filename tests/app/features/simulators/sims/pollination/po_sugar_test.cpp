#include "app/features/simulators/sims/pollination/model/po_sugar.h"

#include <gtest/gtest.h>

namespace zirvel::pollination {
namespace {

QString mn(const char* text)
{
    return QString::fromUtf8(text);
}

// School pollen-tube practicals find the longest tubes near 10–15 % sucrose, tubes of a few
// hundred µm after two hours, short tubes without sugar and slower growth again when the
// solution is so strong that the grain loses water by osmosis.
TEST(PoSugarLab, TubesGrowLongestAtMediumSucroseAndFitTheDishScale)
{
    const int lengths[] = {40, 170, 310, 420, 330, 190, 80};
    int longest = 0;
    for (size_t i = 0; i < kPoSugarPercents.size(); ++i) {
        EXPECT_EQ(poTubeLengthUm(kPoSugarPercents[i]), lengths[i]);
        if (lengths[i] > lengths[size_t(longest)])
            longest = int(i);
    }
    EXPECT_EQ(kPoSugarPercents[size_t(longest)], kPoBestPercent);
    EXPECT_EQ(poTubeLengthUm(12), 0);

    double reach = 0;
    for (double f : kPoGrainFactors)
        reach = std::max(reach, f * poTubeLengthUm(kPoBestPercent));
    EXPECT_DOUBLE_EQ(reach, 470.4) << "grain 2 at 15 %";
    EXPECT_LT(reach, kPoDishReachUm);
}

TEST(PoSugarLab, BestIsFoundOnlyWithALowerAndAHigherPercentage)
{
    struct Row {
        std::vector<int> measured;
        bool found;
    };
    const Row rows[] = {
        {{15, 20}, false}, {{10, 15}, false}, {{10, 15, 20}, true}, {{0, 15, 30}, true},
        {{0, 30}, false},  {{15}, false},     {{30, 20, 15, 25}, false}, {{5, 25, 15}, true},
    };
    for (const Row& row : rows) {
        PoSugarLab lab;
        for (int p : row.measured) {
            lab.setPercent(p);
            EXPECT_EQ(lab.measure(), poTubeLengthUm(p));
        }
        EXPECT_EQ(lab.foundBest(), row.found) << ::testing::PrintToString(row.measured);
    }
}

TEST(PoSugarLab, MeasuringAgainKeepsOneEntryButCountsARevision)
{
    PoSugarLab lab;
    lab.setPercent(15);
    lab.measure();
    const int revision = lab.revision();
    lab.measure();
    EXPECT_EQ(lab.measured().size(), 1u);
    EXPECT_GT(lab.revision(), revision) << "the chart repaints on each measurement";
    lab.setPercent(7);
    EXPECT_EQ(lab.percent(), 15) << "a percentage the table lacks is ignored";
    lab.clearMeasured();
    EXPECT_TRUE(lab.measured().empty());
    EXPECT_EQ(lab.percent(), 15);
}

TEST(PoSugarLab, MeaningSentencesAndTheSugarSlug)
{
    EXPECT_EQ(poSugarMeaning(0), mn("Сахаргүй: хоолой богино (40 мкм) — тэжээл дутсан. Сахар хоолойг ургуулах "
                                    "энерги, материал болно."));
    EXPECT_EQ(poSugarMeaning(15), mn("Сахароз 15%: хоолой хамгийн урт ургалаа — 420 мкм."));
    EXPECT_EQ(poSugarMeaning(5), mn("Сахароз 5%: хоолой 170 мкм — сахар ихсэх тусам хоолой уртсав."));
    EXPECT_EQ(poSugarMeaning(10), mn("Сахароз 10%: хоолой 310 мкм — сахар ихсэх тусам хоолой уртсав."));
    for (int p : {20, 25, 30})
        EXPECT_TRUE(poSugarMeaning(p).contains(mn("осмосоор ус алдаж"))) << p;
    EXPECT_EQ(poSugarMeaning(25), mn("Сахароз 25%: хоолой 190 мкм — уусмал хэт өтгөн тул тоос осмосоор ус алдаж, "
                                     "ургалт удааширна."));

    EXPECT_TRUE(poSugarForSlug(QStringLiteral("bio-tooc-sahar")));
    EXPECT_TRUE(poSugarForSlug(QStringLiteral("BIO-SAHAR")));
    EXPECT_FALSE(poSugarForSlug(QStringLiteral("bio-hooloi")));
}

}  // namespace
}  // namespace zirvel::pollination
