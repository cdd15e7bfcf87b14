#include "app/features/simulators/sims/grazing/model/gr_views.h"

#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/grazing/model/gr_controller.h"
#include "platform/time/fake_time.h"

#include <gtest/gtest.h>

namespace zirvel::grazing {
namespace {

using platform::time::FakeTime;

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

class GrViewsTest : public ::testing::Test {
protected:
    GrViewsTest() { L10n::current().setTable(QStringLiteral("mn"), {}); }
    void revealAll()
    {
        gr.runRotation();
        while (gr.rotPlaying())
            gr.frame(1.0 / 60);
    }
    FakeTime time;
    GrController gr{QString(), [](LabSound) {}};
};

TEST_F(GrViewsTest, TwentyYearStageThroughARun)
{
    gr.pickMode(GrMode::years);
    GrYearsView v = grYearsView(gr);
    EXPECT_EQ(v.yearChip, s("Эхлэл"));
    EXPECT_EQ(v.coverChip, s("Нөмрөг 85%"));
    EXPECT_EQ(v.nextRainChip, s("Ирэх зун: ердийн"));
    EXPECT_TRUE(v.zudEntries.empty());
    for (int i = 0; i < 3; ++i)
        gr.nextYear();
    v = grYearsView(gr);
    EXPECT_EQ(v.nextRainChip, s("Ирэх зун: гантай"));
    EXPECT_TRUE(v.nextRainDry);
    EXPECT_EQ(v.herdChip, s("Мал 222"));
    // 23 icons: 9 goats and 14 sheep, shown as at most 8 sheep and 5 goats.
    EXPECT_EQ(v.thumbnail.sheep, 8);
    EXPECT_EQ(v.thumbnail.goats, 5);
    EXPECT_EQ(v.thumbnail.seed, 7);
    while (!gr.run().finished())
        gr.nextYear();
    v = grYearsView(gr);
    EXPECT_EQ(v.nextRainChip, s("20 жил дууслаа"));
    ASSERT_EQ(v.zudEntries.size(), 2u);
    EXPECT_EQ(v.zudEntries[0].year, 9);
    EXPECT_EQ(v.zudEntries[0].text, s("9-р жил\n\u221268 (38%)"));
    EXPECT_EQ(v.losses.size(), 2u);
    EXPECT_EQ(v.dryYears, (std::set<int>{4, 8, 9, 14, 19}));
    EXPECT_EQ(v.scaleTop, 400);
    EXPECT_EQ(v.stageName, s("Элэгдсэн хөрс"));
}

TEST_F(GrViewsTest, RotationHalvesLabelsAndHerdByPlan)
{
    gr.pickMode(GrMode::rotation);
    struct Case {
        GrPlan plan;
        int herd;
        int a, b;
        const char* labelA;
        const char* labelB;
    };
    const Case cases[] = {
        {GrPlan::all, 150, 8, 7, "А · жилийн турш", "Б · жилийн турш"},
        {GrPlan::rest, 100, 10, 0, "А · жилийн турш", "Б · амарна"},
        {GrPlan::rotate, 100, 10, 0, "А · зуны эхэнд", "Б · зуны сүүлд"},
        {GrPlan::all, 0, 0, 0, "А · жилийн турш", "Б · жилийн турш"},
    };
    for (const Case& c : cases) {
        gr.setRotHerd(c.herd);
        gr.setRotPlan(c.plan);
        const GrRotationStage st = grRotationStage(gr);
        EXPECT_EQ(st.iconsA, c.a) << c.herd;
        EXPECT_EQ(st.iconsB, c.b) << c.herd;
        EXPECT_EQ(st.labelA, s(c.labelA));
        EXPECT_EQ(st.labelB, s(c.labelB));
        EXPECT_EQ(st.yearChip, s("Эхлэл"));
        EXPECT_EQ(st.coverA, s("Нөмрөг 70%"));
    }
    // Rotating: odd years graze B first.
    gr.setRotHerd(100);
    gr.setRotPlan(GrPlan::rotate);
    gr.runRotation();
    while (gr.rotShown() < 1)
        gr.frame(1.0 / 60);
    GrRotationStage st = grRotationStage(gr);
    EXPECT_EQ(st.iconsB, 10);
    EXPECT_EQ(st.labelA, s("А · зуны сүүлд"));
    EXPECT_EQ(st.yearChip, s("1-р жил"));
    while (gr.rotShown() < 2)
        gr.frame(1.0 / 60);
    EXPECT_EQ(grRotationStage(gr).iconsA, 10);
}

TEST_F(GrViewsTest, TableShowsTheRowsOfTheCurrentHerdByPlan)
{
    gr.pickMode(GrMode::rotation);
    gr.setRotHerd(100);
    for (GrPlan plan : {GrPlan::rest, GrPlan::all, GrPlan::rotate}) {
        gr.setRotPlan(plan);
        revealAll();
    }
    std::vector<GrRotationRow> rows = grRotationTableRows(gr);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].plan, GrPlan::all);
    EXPECT_EQ(rows[1].plan, GrPlan::rotate);
    EXPECT_EQ(rows[2].plan, GrPlan::rest);
    gr.setRotHerd(110);
    EXPECT_TRUE(grRotationTableRows(gr).empty());
    gr.setRotHerd(100);
    EXPECT_EQ(grRotationTableRows(gr).size(), 3u);
}

}  // namespace
}  // namespace zirvel::grazing
