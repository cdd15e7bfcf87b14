#include "app/features/simulators/sims/homeostasis/model/hs_geometry.h"
#include "app/features/simulators/sims/homeostasis/model/hs_panel_texts.h"
#include "app/features/simulators/sims/homeostasis/model/hs_panels.h"

#include "app/features/simulators/sims/bio_common/view/bio_lab_screen.h"
#include "app/core/l10n/l10n_string.h"

#include <gtest/gtest.h>

namespace {

using namespace zirvel;
using namespace zirvel::homeostasis;

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

class HsPanelTextTest : public ::testing::Test {
protected:
    HsPanelTextTest() { L10n::current().setTable(QStringLiteral("mn"), {}); }
    ~HsPanelTextTest() override { L10n::current().setTable(QStringLiteral("mn"), {}); }
};

TEST_F(HsPanelTextTest, TheGlucoseNoteSaysFastingOrTheTimeSinceTheMeal)
{
    struct Case {
        const char* name;
        std::optional<double> sinceMeal;
        double fastingLeft;
        const char* note;
    };
    const Case cases[] = {
        {"no meal", std::nullopt, 0, "сүүлийн 4 цаг"},
        {"just ate", 0, 0, "хоолноос 0 мин"},
        {"59.9 min", 59.9, 0, "хоолноос 59 мин"},
        {"1 h", 60, 0, "хоолноос 1 ц 0 мин"},
        {"75 min", 75, 0, "хоолноос 1 ц 15 мин"},
        // A clock summed from frame steps falls a hair short of the whole minute it reached.
        {"21 min summed", 21 - 1e-9, 0, "хоолноос 21 мин"},
        {"1 h summed", 60 - 1e-9, 0, "хоолноос 1 ц 0 мин"},
        {"fast just begun", 10, 720, "өлсөж байна 0/12 ц"},
        {"last hour of the fast", 10, 30, "өлсөж байна 11/12 ц"},
    };
    for (const Case& c : cases) {
        HsGlucose g;
        g.timeMin = 200;
        if (c.sinceMeal)
            g.mealAtMin = 200 - *c.sinceMeal;
        EXPECT_EQ(hsGlucoseNote(g, c.fastingLeft), s(c.note)) << c.name;
    }
}

TEST_F(HsPanelTextTest, ChipsShowWholePercentsAndDecimalCommasInMongolian)
{
    EXPECT_EQ(hsLiverChip(0.754), s("Элэг · 75%"));
    EXPECT_EQ(hsLiverChip(0.756), s("Элэг · 76%"));
    EXPECT_EQ(hsMuscleChip(0.705), s("Булчин · 71%"));  // halves away from zero
    EXPECT_EQ(hsBloodChip(4.8), s("Цус · глюкоз 4,8"));
    EXPECT_EQ(hsCoreChip(36.94), s("Гүн 36,9 °C"));
    EXPECT_EQ(hsEnvChip(-20), s("Агаар −20 °C"));
    EXPECT_EQ(hsDelayText(5), s("5 мин"));
    EXPECT_EQ(hsDelayText(3.5), s("3,5 мин"));
    EXPECT_EQ(hsDelayText(0.5), s("0,5 мин"));

    L10n::current().setTable(QStringLiteral("en"), {{s("Цус · глюкоз {0}"), s("Blood · glucose {0}")},
                                                    {s("{0} мин"), s("{0} min")}});
    EXPECT_EQ(hsBloodChip(4.8), s("Blood · glucose 4.8"));
    EXPECT_EQ(hsDelayText(3.5), s("3.5 min"));
}

TEST_F(HsPanelTextTest, AHormoneBarAlwaysShowsASliver)
{
    EXPECT_DOUBLE_EQ(hsHormoneFill(0), 0.02);
    EXPECT_DOUBLE_EQ(hsHormoneFill(-1), 0.02);
    EXPECT_DOUBLE_EQ(hsHormoneFill(0.4), 0.4);
    EXPECT_DOUBLE_EQ(hsHormoneFill(1.3), 1);
}

TEST_F(HsPanelTextTest, ANumberStaysOnTheLineOfItsUnit)
{
    const QChar nbsp(0x00A0);
    EXPECT_EQ(hsKeepUnitsWithNumbers(s("хэвийн муж 36,1–37,2")), s("хэвийн муж 36,1–37,2"));
    EXPECT_EQ(hsKeepUnitsWithNumbers(s("хоолноос 1 ц 15 мин")),
              s("хоолноос 1") + nbsp + s("ц 15") + nbsp + s("мин"));
    EXPECT_EQ(hsKeepUnitsWithNumbers(s("өлсөж байна 3/12 ц")), s("өлсөж байна 3/12") + nbsp + s("ц"));

    // A language gives its own units through the table.
    L10n::current().setTable(QStringLiteral("en"), {{s("(\\d) (мин|ц)"), s("(\\d) (min|h)")}});
    EXPECT_EQ(hsKeepUnitsWithNumbers(s("1 h 15 min after the meal")),
              s("1") + nbsp + s("h 15") + nbsp + s("min after the meal"));

    // A pattern that does not compile falls back to the Mongolian one instead of failing.
    L10n::current().setTable(QStringLiteral("en"), {{s("(\\d) (мин|ц)"), s("(\\d (min")}});
    EXPECT_EQ(hsKeepUnitsWithNumbers(s("хоолноос 5 мин")), s("хоолноос 5") + nbsp + s("мин"));
    EXPECT_EQ(hsKeepUnitsWithNumbers(s("5 min")), s("5 min"));
}

TEST(HsGeometryTest, FittingCentresTheDesignBoxWhole)
{
    const struct {
        QSizeF canvas, design;
        double scale;
        QPointF offset;
    } cases[] = {
        {{320, 250}, kHsFigureDesign, 1, {80, 0}},
        {{160, 500}, kHsFigureDesign, 1, {0, 125}},
        {{170, 250}, kHsOrgansDesign, 1, {0, 0}},
        {{340, 250}, kHsOrgansDesign, 1, {85, 0}},
        {{85, 250}, kHsOrgansDesign, 0.5, {0, 62.5}},
    };
    for (const auto& c : cases) {
        const HsFit fit = hsFit(c.canvas, c.design);
        EXPECT_DOUBLE_EQ(fit.scale, c.scale);
        EXPECT_EQ(fit.offset, c.offset);
    }
}

TEST(HsGeometryTest, TheLoopsNodesShareTheStageAndNeverGrowPastSeventeen)
{
    const HsLoopLayout at230 = hsLoopLayout({200, 230});
    EXPECT_DOUBLE_EQ(at230.row, 40);
    EXPECT_DOUBLE_EQ(at230.radius, 14.4);
    EXPECT_DOUBLE_EQ(at230.centres[0].x(), 28.4);
    EXPECT_DOUBLE_EQ(at230.centres[0].y(), 46);
    EXPECT_DOUBLE_EQ(at230.centres[4].y(), 206);
    EXPECT_DOUBLE_EQ(hsLoopLayout({200, 900}).radius, 17);

    // With a 0.5 min delay at 2 model min/s the dot runs down four times a second.
    EXPECT_DOUBLE_EQ(hsLoopDotPhase(0.25, 0.5), 0.5);
    EXPECT_DOUBLE_EQ(hsLoopDotPhase(0.5, 0.5), 0);
    EXPECT_DOUBLE_EQ(hsLoopDotPhase(3, 0), 1);
}

TEST(HsGeometryTest, MarginsBarAndInsetFollowTheirSizes)
{
    EXPECT_DOUBLE_EQ(hsGraphLeft(9), 24);
    EXPECT_DOUBLE_EQ(hsGraphBottom(9), 13);
    EXPECT_DOUBLE_EQ(hsGraphLeft(12.5), 24);
    EXPECT_DOUBLE_EQ(hsGraphBottom(12.5), 16.5);
    EXPECT_TRUE(bioCompactWidth(791));
    EXPECT_FALSE(bioCompactWidth(792));
    EXPECT_DOUBLE_EQ(hsBarHeight(200, true), 50);
    EXPECT_DOUBLE_EQ(hsBarHeight(200, false), 46);
    EXPECT_DOUBLE_EQ(hsBarHeight(1000, false), 58);
    EXPECT_EQ(hsSkinInset(200), QSizeF(86, 68.8));
    EXPECT_EQ(hsSkinInset(100), QSizeF(46, 36.8));
}

TEST(HsGeometryTest, HowManyFlakesDropsAndTokensArePainted)
{
    const struct {
        const char* name;
        int got, want;
    } cases[] = {
        {"flakes −30", hsFlakeCount(-30), 16}, {"flakes −1", hsFlakeCount(-1), 1},
        {"flakes 0", hsFlakeCount(0), 0},      {"flakes 30", hsFlakeCount(30), 0},
        {"drops 0.01", hsFigureDropCount(0.01), 0},
        {"drops 0.05", hsFigureDropCount(0.05), 0},
        {"drops 0.1", hsFigureDropCount(0.1), 1}, {"skin drops 0.1", hsSkinDropCount(0.1), 1},
        {"drops 0.5", hsFigureDropCount(0.5), 4}, {"drops 1", hsFigureDropCount(1), 7},
        {"skin drops 1", hsSkinDropCount(1), 3},  {"tokens 2.5", hsTokenCount(2.5), 6},
        {"tokens 4.8", hsTokenCount(4.8), 11},    {"tokens 20", hsTokenCount(20), 44},
        {"tokens 25", hsTokenCount(25), 44},      {"tokens 0", hsTokenCount(0), 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.want) << c.name;
    EXPECT_FALSE(hsShiverMarks(0.05));
    EXPECT_TRUE(hsShiverMarks(0.06));
}

}  // namespace

namespace panels {

using namespace zirvel;
using namespace zirvel::homeostasis;

QString u(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

class HsPanelsTest : public ::testing::Test {
protected:
    HsPanelsTest() { L10n::current().setTable(QStringLiteral("mn"), {}); }
};

// A body-temperature model with its vessel tone and effector levels set by hand.
HsThermo withLevels(double constrict, double dilate, double sweat, double shiver)
{
    HsThermo t;
    t.loop.effector(u"constrict").level = constrict;
    t.loop.effector(u"dilate").level = dilate;
    t.loop.effector(u"sweat").level = sweat;
    t.loop.effector(u"shiver").level = shiver;
    return t;
}

TEST_F(HsPanelsTest, EffectorCardsLightUpAtTheirThresholds)
{
    struct Case {
        const char* name;
        HsThermo thermo;
        bool vessel, sweat, shiver;
    };
    const Case cases[] = {
        {"all at rest", withLevels(0, 0, 0, 0), false, false, false},
        {"sweat from exactly 0.05", withLevels(0, 0, 0.05, 0.049), false, true, false},
        {"shiver from exactly 0.05", withLevels(0, 0, 0, 0.05), false, false, true},
    };
    for (const Case& c : cases) {
        const auto cards = hsLevelCards(c.thermo);
        EXPECT_EQ(cards[0].active, c.vessel) << c.name;
        EXPECT_EQ(cards[1].active, c.sweat) << c.name;
        EXPECT_EQ(cards[2].active, c.shiver) << c.name;
    }

    // Narrowed vessels show a blue bar of their size; −0.3 is not yet active.
    for (double vessel : {-0.31, -0.3}) {
        HsThermo t;
        // Find the constriction that gives this vessel tone.
        double lo = 0, hi = 1;
        for (int i = 0; i < 60; ++i) {
            const double mid = (lo + hi) / 2;
            t.loop.effector(u"constrict").level = mid;
            (t.vessel() > vessel ? lo : hi) = mid;
        }
        const auto cards = hsLevelCards(t);
        EXPECT_NEAR(cards[0].fill, -vessel, 1e-6);
        EXPECT_EQ(cards[0].colour, 0xFF3D84C6u);
        EXPECT_EQ(cards[0].active, vessel < -0.3 - 1e-9) << vessel;
        EXPECT_EQ(cards[0].key, QStringLiteral("hs-vessel-word"));
    }
}

TEST_F(HsPanelsTest, TheLoopRowsFollowTheStimulusAndTheCore)
{
    HsThermo lab = HsThermo::loopLab();
    auto rows = hsLoopRows(lab);
    EXPECT_EQ(rows[0].subtitle, u("Температур өөрчлөгдөнө"));
    EXPECT_EQ(rows[4].subtitle, u("Одоо 37,0 °C"));
    EXPECT_EQ(rows[2].titleColour, 0xFF9B6BC4u);
    lab.applyStimulus(HsStimulus::coldWind);
    EXPECT_EQ(hsLoopRows(lab)[0].subtitle, u("Хүйтэн салхи"));
    lab.applyStimulus(HsStimulus::hotAir);
    EXPECT_EQ(hsLoopRows(lab)[0].subtitle, u("Халуун агаар"));
    EXPECT_EQ(hsSignCaption(true), u("Эерэг: эффектор өөрчлөлтийг улам нэмэгдүүлнэ."));
}

TEST_F(HsPanelsTest, TheGlucoseLegendAndHormoneBarsFollowTheBody)
{
    ASSERT_EQ(hsGlucoseLegend(HsBody::healthy).size(), 1u);
    const auto other = hsGlucoseLegend(HsBody::noInsulin);
    ASSERT_EQ(other.size(), 2u);
    EXPECT_EQ(other[0].text, u("10 — бөөрний босго"));
    EXPECT_TRUE(other[1].dashed);
    EXPECT_EQ(other[1].text, u("Эрүүл"));

    HsGlucose sick;
    sick.setBody(HsBody::noInsulin);
    const auto cards = hsHormoneCards(sick);
    EXPECT_DOUBLE_EQ(cards[0].fill, 0.02);  // no insulin still shows a sliver
    EXPECT_EQ(cards[0].key, QStringLiteral("hs-insulin"));
    EXPECT_GT(cards[1].fill, 0.02);
}

TEST_F(HsPanelsTest, TheLongerWindLabelGetsMoreRoom)
{
    EXPECT_EQ(hsWindFlex(), (std::array<int, 3>{8, 6, 6}));
    L10n::current().setTable(QStringLiteral("en"), {{u("Салхигүй"), u("No wind")},
                                                    {u("Сэвшээ"), u("Light")},
                                                    {u("Ширүүн"), u("Strong")}});
    EXPECT_EQ(hsWindFlex(), (std::array<int, 3>{7, 5, 6}));
    L10n::current().setTable(QStringLiteral("mn"), {});
}

}  // namespace panels
