#include "app/features/labs/bio_leaf_colors/model/bio_leaf_colors_geo.h"
#include "app/features/labs/bio_leaf_colors/model/bio_leaf_colors_model.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

using namespace zirvel::labs::leaf;

namespace {

LeafColorsLab rubbedTimes(int rubs, LeafSeason first = LeafSeason::summer)
{
    LeafColorsLab lab;
    lab.reset(first);
    for (int i = 0; i < rubs; ++i)
        lab.rubOnce();
    return lab;
}

}  // namespace

TEST(LeafColorsModel, TenRubPressesFillTheSpotAndTheEleventhIsRefused)
{
    LeafColorsLab lab;
    EXPECT_STREQ(lab.spotWord(), "Толбогүй");
    for (int i = 1; i <= 10; ++i) {
        ASSERT_TRUE(lab.rubOnce()) << i;
        EXPECT_EQ(lab.spotEnough(), i >= 6) << i;
        EXPECT_STREQ(lab.spotWord(), i < 6 ? "Цайвар" : i < 10 ? "Тод" : "Маш тод") << i;
    }
    EXPECT_DOUBLE_EQ(lab.rubbed, 4.5);
    EXPECT_DOUBLE_EQ(lab.spot(), 1);
    EXPECT_TRUE(lab.spotFull());
    EXPECT_FALSE(lab.rubOnce());
    EXPECT_FALSE(lab.rub(0.3));
    EXPECT_DOUBLE_EQ(lab.rubbed, 4.5);
}

TEST(LeafColorsModel, FingerTravelReportsEachNewWholeRubAndStopsAtTen)
{
    struct Case {
        double fromRubs, byRubs;
        bool newRub;
        double rubsAfter;
    };
    const Case cases[] = {
        {5.9, 0.4, true, 6.3},   // crosses six
        {6.1, 0.8, false, 6.9},  // stays inside six
        {0, 0.2, false, 0.2},    // a first short stroke
        {9.5, 3, true, 10},      // cut at ten rubs
        {3, 0, false, 3},        // no travel
    };
    for (const Case& c : cases) {
        LeafColorsLab lab;
        lab.rubbed = c.fromRubs * LeafColorsLab::kRubLength;
        EXPECT_EQ(lab.rub(c.byRubs * LeafColorsLab::kRubLength), c.newRub) << c.fromRubs << " + " << c.byRubs;
        EXPECT_NEAR(lab.rubs(), c.rubsAfter, 1e-9) << c.fromRubs << " + " << c.byRubs;
    }
    // A press after part of a rub rounds it up to the next whole one.
    LeafColorsLab lab;
    lab.rub(2.4 * LeafColorsLab::kRubLength);
    lab.rubOnce();
    EXPECT_NEAR(lab.rubs(), 3, 1e-12);
    // Out of its step rubbing does nothing.
    lab.step = LeafStep::dip;
    EXPECT_FALSE(lab.rubOnce());
    EXPECT_FALSE(lab.rub(1));
    EXPECT_NEAR(lab.rubs(), 3, 1e-12);
}

TEST(LeafColorsModel, TheFirstRunClimbsForSevenSecondsAfterHalfASecondOfLowering)
{
    LeafColorsLab lab = rubbedTimes(10);
    EXPECT_FALSE(lab.dip(1));  // still rubbing
    lab.step = LeafStep::dip;
    const double t0 = 2;
    ASSERT_TRUE(lab.dip(t0));
    EXPECT_FALSE(lab.dip(t0 + 1));  // once only
    struct Case {
        double after, front, lower;
        bool done;
    };
    const Case cases[] = {{0, 0, 0, false},     {0.25, 0, 0.5, false}, {0.5, 0, 1, false},
                          {4, 0.75, 1, false},  {7.5 - 1e-9, 1, 1, false}, {7.5, 1, 1, true}};
    for (const Case& c : cases) {
        EXPECT_NEAR(lab.front(t0 + c.after), c.front, 1e-6) << c.after;
        EXPECT_NEAR(LeafColorsLab::lowerOf(lab.strip.startAt, t0 + c.after), c.lower, 1e-9) << c.after;
        EXPECT_EQ(lab.runDone(t0 + c.after), c.done) << c.after;
    }
}

TEST(LeafColorsModel, TheSpotStrengthAtTheDipDecidesPalenessAndTheFirstTwoStars)
{
    struct Case {
        int rubs;
        bool pale, star1, star2;
    };
    const Case cases[] = {{1, true, false, false}, {5, true, false, false}, {6, false, false, true},
                          {9, false, false, true}, {10, false, true, true}};
    for (const Case& c : cases) {
        LeafColorsLab lab = rubbedTimes(c.rubs);
        lab.step = LeafStep::dip;
        ASSERT_TRUE(lab.dip(0));
        EXPECT_FALSE(lab.canAdvance(7.4)) << c.rubs;
        EXPECT_EQ(lab.paleRun(7.5), c.pale) << c.rubs;
        EXPECT_EQ(lab.canAdvance(7.5), !c.pale) << c.rubs;
        const auto stars = lab.stars();
        EXPECT_EQ(stars[0], c.star1) << c.rubs;
        EXPECT_EQ(stars[1], c.star2) << c.rubs;
        EXPECT_FALSE(stars[2]);
        // Rubbing after the dip does not change the strip.
        lab.step = LeafStep::rub;
        lab.rubOnce();
        EXPECT_NEAR(lab.strip.strength, std::min(c.rubs, 10) / 10.0, 1e-9);
    }
    LeafColorsLab none;
    none.step = LeafStep::dip;
    EXPECT_FALSE(none.dip(0));  // nothing rubbed
}

TEST(LeafColorsModel, BandOpacityJumpsFromPaleToEnough)
{
    const std::pair<double, double> cases[] = {{0, 0},          {1e-9, 0.06}, {0.3, 0.18}, {0.599999, 0.30},
                                               {0.6, 0.75},     {0.8, 0.875}, {1, 1}};
    for (auto [s, alpha] : cases)
        EXPECT_NEAR(LeafColorsLab::bandOpacity(s), alpha, 1e-5) << s;
}

TEST(LeafColorsModel, TheSecondRunFinishesLaterWhenASummerLeafFirstTurnsYellow)
{
    for (LeafSeason first : {LeafSeason::summer, LeafSeason::autumn}) {
        const double done = first == LeafSeason::summer ? 7.1 : 5.5;
        LeafColorsLab lab = rubbedTimes(10, first);
        lab.step = LeafStep::compare;
        EXPECT_FALSE(lab.canAdvance(0));
        EXPECT_FALSE(lab.checkCompare(100));
        const double at = 20;
        ASSERT_TRUE(lab.startCompare(at));
        EXPECT_FALSE(lab.startCompare(at + 1));
        EXPECT_TRUE(lab.canAdvance(at));
        EXPECT_NEAR(lab.turnOf(at + 0.8), first == LeafSeason::summer ? 0.5 : 0, 1e-12);
        EXPECT_FALSE(lab.checkCompare(at + done - 1e-6));
        EXPECT_FALSE(lab.compared);
        EXPECT_TRUE(lab.checkCompare(at + done + 1e-9));
        EXPECT_TRUE(lab.stars()[2]);
        EXPECT_DOUBLE_EQ(lab.other.strength, 1);
    }
}

TEST(LeafColorsModel, ResetKeepsOrSwapsTheSeasonAndClearsTheRun)
{
    LeafColorsLab lab = rubbedTimes(10);
    lab.step = LeafStep::dip;
    lab.dip(0);
    lab.step = LeafStep::compare;
    lab.startCompare(8);
    lab.checkCompare(20);
    lab.reset();
    EXPECT_EQ(lab.first, LeafSeason::summer);
    EXPECT_EQ(lab.step, LeafStep::rub);
    EXPECT_EQ(lab.rubbed, 0);
    EXPECT_FALSE(lab.strip.startAt || lab.other.startAt || lab.compareAt || lab.compared);
    lab.reset(LeafSeason::autumn);
    EXPECT_EQ(lab.first, LeafSeason::autumn);
    EXPECT_EQ(lab.turnSecondsFor(), 0);
    lab.rubbed = 2;
    lab.step = LeafStep::dip;
    lab.dip(1);
    lab.retryRub();
    EXPECT_EQ(lab.step, LeafStep::rub);
    EXPECT_EQ(lab.rubbed, 0);
    EXPECT_FALSE(lab.strip.startAt);
}

TEST(LeafColorsGeo, ThePlaneIsCentredAndTheBandsOfAFullRunSitAtTheirShare)
{
    const LeafGeo geo(QSizeF(880, 700));  // width-bound: scale 2
    EXPECT_DOUBLE_EQ(geo.scale, 2);
    EXPECT_DOUBLE_EQ(geo.offsetX, 0);
    EXPECT_DOUBLE_EQ(geo.offsetY, (700 - 612) / 2.0);
    const double expected[] = {129.6, 94.4, 60, 29.76};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR((geo.spotY(0, 1) - geo.bandY(0, 1, kLeafPigments[i])) / geo.scale, expected[i], 1e-9) << i;
    // One rub is 148.5 × s pixels of travel; the dip drag max(24, 22 s).
    EXPECT_DOUBLE_EQ(LeafColorsLab::kRubLength * geo.rubLeafLength(), 148.5 * 2);
    EXPECT_DOUBLE_EQ(geo.dipDrag(), 44);
    EXPECT_DOUBLE_EQ(LeafGeo(QSizeF(440, 306)).dipDrag(), 24);
}

TEST(LeafColorsGeo, LabelsKeepApartAndAboveTheStagesBottom)
{
    // A full summer run with a low, wide stage squeezes the four labels from below.
    for (QSizeF size : {QSizeF(900, 330), QSizeF(520, 360), QSizeF(440, 306), QSizeF(132, 92)}) {
        const LeafGeo geo(size);
        LeafColorsLab lab = rubbedTimes(10);
        lab.step = LeafStep::dip;
        lab.dip(0);
        const auto labels = leafLabels(lab, geo, 10);
        ASSERT_EQ(labels.size(), 4u);
        for (size_t k = 1; k < labels.size(); ++k)
            EXPECT_GE(labels[k].top - labels[k - 1].top, kLeafLabelGap - 1e-9) << size.width();
        EXPECT_LE(labels.back().top, size.height() - 28 + 1e-9) << size.width();
    }
}

TEST(LeafColorsGeo, TheSecondStripTakesOverTheCarotenoidLabelsOnceItsFrontPassesSixTenths)
{
    const LeafGeo geo(QSizeF(600, 400));
    LeafColorsLab lab = rubbedTimes(10);
    lab.step = LeafStep::dip;
    lab.dip(0);
    lab.step = LeafStep::compare;
    lab.startCompare(10);  // the autumn strip starts at 11.6
    const auto stripsAt = [&](double now) {
        std::string s;
        for (const LeafLabel& l : leafLabels(lab, geo, now))
            s += char('0' + l.strip);
        return s;
    };
    EXPECT_EQ(stripsAt(11.6 + 0.5 + 1), "0000");    // front 0.36
    EXPECT_EQ(stripsAt(11.6 + 0.5 + 2.5), "1100");  // front 0.75
    // A pale run shows no labels.
    LeafColorsLab pale = rubbedTimes(5);
    pale.step = LeafStep::dip;
    pale.dip(0);
    EXPECT_TRUE(leafLabels(pale, geo, 10).empty());
}
