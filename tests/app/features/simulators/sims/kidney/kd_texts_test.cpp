#include "app/features/simulators/sims/kidney/model/kd_parts.h"
#include "app/features/simulators/sims/kidney/model/kd_screen_texts.h"
#include "app/features/simulators/sims/kidney/model/kd_tasks.h"
#include "app/features/simulators/sims/kidney/model/kd_water.h"

#include "app/core/l10n/l10n_string.h"

#include <gtest/gtest.h>

namespace zirvel::kidney {
namespace {

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

class KdTexts : public ::testing::Test {
protected:
    void SetUp() override { L10n::current().setTable(QStringLiteral("mn"), {}); }
};

KdRoute routeOf(KdKind kind, KdFate fate, std::optional<KdSeg> site = std::nullopt)
{
    KdRoute r;
    r.kind = kind;
    r.fate = fate;
    r.site = site;
    return r;
}

TEST_F(KdTexts, ATapFindsThePartUnderIt)
{
    const std::pair<KdPt, std::optional<KdPart>> rows[] = {
        {{0.52, 0.24}, KdPart::glomerulus},
        {{0.52, 0.34}, KdPart::bowman},
        // Above the duct's polyline, but on the duct as it is drawn.
        {{1.1, 0.1}, KdPart::collecting},
        {{0.0, 0.0}, std::nullopt},
        {{0.13, 0.3}, KdPart::capillaries},
        {{0.05, 0.8}, KdPart::capillaries},
        {{0.2, 0.24}, KdPart::pct},
        {{0.6, 0.7}, KdPart::loopAsc},
        {{0.9, 0.41}, KdPart::dct},
        {{0.52, 0.05}, KdPart::afferent},
        {{0.3, 0.05}, KdPart::efferent},
        // Exactly 0.07 from the descending limb and nearer nothing: no part; a hair nearer: the limb.
        {{0.37, 0.7}, std::nullopt},
        {{0.3701, 0.7}, KdPart::loopDesc},
    };
    for (const auto& [p, part] : rows)
        EXPECT_EQ(kdPartAt(p), part) << p.text().toStdString();
}

TEST_F(KdTexts, PartsNameTheirCrossings)
{
    EXPECT_EQ(kdPartName(KdPart::collecting), u("Цуглуулах цорго"));
    const std::vector<KdCross> pct = kdPartCrossings(KdPart::pct);
    ASSERT_EQ(pct.size(), 3u);
    EXPECT_EQ(pct[0].symbol, u("↺"));
    EXPECT_EQ(pct[2].text, u("шээг — тал орчим"));
    EXPECT_EQ(kdPartCrossings(KdPart::glomerulus)[1].symbol, u("✕"));
}

TEST_F(KdTexts, FollowCaptionsAndVerdictsTellTheRoute)
{
    const KdRoute water = routeOf(KdKind::water, KdFate::reabsorbed, KdSeg::collecting);
    EXPECT_EQ(kdFollowStep(water, KdSeg::cross), u("Ус сувганцраас цус руу буцаж шимэгдэж байна."));
    EXPECT_EQ(kdFollowStep(water, KdSeg::glomerulus), u("Ус түүдгэнцэрт даралтаар шүүгдэж байна."));
    EXPECT_EQ(kdFollowStep(routeOf(KdKind::cell, KdFate::notFiltered), KdSeg::glomerulus),
              u("Цусны эс түүдгэнцрээр дайраад цусанд үлдэнэ."));
    EXPECT_EQ(kdFollowStep(routeOf(KdKind::cell, KdFate::notFiltered), KdSeg::capLoop),
              u("Цусны эс сувганцрыг тойрсон хялгасан судсаар явна."));
    EXPECT_EQ(kdFollowResult(water), u("Ус цуглуулах цоргонд цус руу буцлаа. Хоногт 180 л шүүгдэж, 179 л нь буцна."));
    EXPECT_EQ(kdFollowResult(routeOf(KdKind::salt, KdFate::reabsorbed)),
              u("Давс сувганцарт цус руу буцлаа. Хоногт 540 г натри шүүгдэж, 537 г нь буцна."));
    EXPECT_EQ(kdFollowResult(routeOf(KdKind::protein, KdFate::urine)),
              u("Уураг шүүлтүүрээр гараад шээсэнд хүрлээ — шүүлтүүр гэмтсэн үед л ингэнэ."));
    EXPECT_EQ(kdFollowResult(routeOf(KdKind::cell, KdFate::urine)),
              u("Цусны эс шүүгдсэнгүй — цусандаа үлдэж, вен рүү гарлаа."));
}

TEST_F(KdTexts, TableRowsHideWhatWasNotFollowed)
{
    EXPECT_EQ(kdTableRowText(kKdTableRows[4], true), u("Шээг: сийвэнд бага, анхдагч шээсэнд бага, эцсийн шээсэнд их."));
    EXPECT_EQ(kdTableRowText(kKdTableRows[0], false),
              u("Уураг: сийвэнд их. Анхдагч ба эцсийн шээсэнд юу байхыг мэдэхийн тулд бөөмийг дагаарай."));
}

TEST_F(KdTexts, TheUrineTestReadsTheFirstRuleThatHolds)
{
    const std::pair<KdAnalysis, const char*> rows[] = {
        {{12, true}, "Шээсэнд глюкоз ба уураг: цусан дахь глюкоз босгоос дээш, түүдгэнцрийн шүүлтүүр гэмтсэн үед ингэнэ."},
        {{10.5, false}, "Шээсэнд глюкоз илэрвэл цусан дахь глюкоз бөөрний босгоос (10 ммоль/л) дээш байсныг илтгэнэ."},
        {{5, true}, "Шээсэнд уураг илэрвэл түүдгэнцрийн шүүлтүүр гэмтсэнийг илтгэнэ — уураг шүүгдэж эхэлжээ."},
        {{10, false}, "Глюкоз өндөр боловч босгоос доош: зөөврийн уураг бүгдийг нь буцааж амжиж байна."},
        {{7.8, false}, "Шээсэнд глюкоз ч, уураг ч алга: глюкоз бүхэлдээ буцаж, уураг шүүгдсэнгүй."},
    };
    for (const auto& [analysis, text] : rows)
        EXPECT_EQ(kdAnalysisMeaning(analysis), u(text)) << analysis.glucose;
    EXPECT_FALSE(kdGlucoseDetected(10));
    EXPECT_TRUE(kdGlucoseDetected(10.5));
}

TEST_F(KdTexts, WholeDaysEndWithTheirSummary)
{
    KdWaterDay hot(KdDrink::little, true);
    hot.run(24);
    EXPECT_EQ(kdWaterSummary(hot), u("Цус өтгөрч ADH их ялгарлаа, ам цангана. Цуглуулах цорго ус буцааж, 0,7 л бага, хар "
                                     "шар шээс гарлаа."));
    KdWaterDay much(KdDrink::much);
    much.run(24);
    EXPECT_EQ(kdWaterSummary(much), u("Цус шингэрч ADH бага ялгарлаа: 3,1 л их, цайвар шээс гарлаа. Цус бараг тогтмол — "
                                      "сөрөг эргэх холбоо."));
    KdWaterDay normal;
    EXPECT_EQ(kdWaterSummary(normal), u("40 кг сурагчийн биед 25 л ус бий. Өдрийн нөхцлөө сонгоод «Өдрийг эхлүүлэх» дараарай."));
    normal.run(7.5);
    EXPECT_EQ(kdWaterSummary(normal), u("Цаг 7/24: цус өтгөрвөл ADH ихэсч, шингэрвэл буурна."));
    normal.run(24);
    EXPECT_EQ(kdWaterSummary(normal), u("Шээс 1,6 л, цайвар шар. ADH цусыг бараг тогтмол барьж байна — сөрөг эргэх холбоо."));
    EXPECT_EQ(kdUrineLine(normal), u("1,6 л / 24 цаг"));

    L10n::current().setTable(QStringLiteral("en"), {{u("{0} л"), u("{0} L")}});
    EXPECT_EQ(kdLitres(1.649), u("1.6 L"));
}

TEST_F(KdTexts, ResultLinesFollowTheDay)
{
    KdWaterDay day(KdDrink::much);
    EXPECT_TRUE(kdResultLines(day).isEmpty());
    EXPECT_EQ(kdUrineLine(day), u("—"));
    day.run(24);
    EXPECT_EQ(kdResultLines(day), (QStringList{u("Цус: бараг тогтмол"), u("ADH: бага")}));
    KdWaterDay hot(KdDrink::little, true);
    hot.run(24);
    EXPECT_EQ(kdResultLines(hot), (QStringList{u("Цус: бага зэрэг өтгөрсөн"), u("ADH: их"), u("Ам цангана")}));
    EXPECT_EQ(kdAdhLevel(0.5), u("дунд"));
    // The duct's note never tells the low-ADH story beside a bar that reads medium or high.
    for (int i = 0; i <= 100; ++i) {
        const double adh = i / 100.0;
        const bool low = kdAdhLevel(adh) == u("бага");
        EXPECT_EQ(kdDuctNote(adh), low ? u("Аквапорин эсэд татагдаж, ус шээсэнд үлдэнэ.")
                                       : u("Аквапорин мембранд нийлж, ус цус руу буцна."))
            << adh;
    }
    // At the resting blood before the day starts (ADH 0.35) the bar reads low, as the result of a
    // day that never strays from it does.
    const KdWaterDay before(KdDrink::normal);
    EXPECT_EQ(kdAdhLevel(before.adh()), u("бага"));
    EXPECT_EQ(kdDuctNote(before.adh()), u("Аквапорин эсэд татагдаж, ус шээсэнд үлдэнэ."));
    EXPECT_EQ(kdHypoText(301.5), u("цус өтгөрлөө"));
    EXPECT_EQ(kdHypoText(299), u("цус хэвийн"));
}

// One ADH scale: the bar's word and the day's result line name the same level for the same value,
// at and on either side of each threshold; and a finished day's result names its peak as the bar
// would have read it.
TEST_F(KdTexts, TheBarAndTheResultLineShareOneAdhScale)
{
    const std::pair<double, const char*> words[] = {
        {0, "бага"},     {0.25, "бага"}, {0.3, "бага"}, {0.35, "бага"}, {0.44, "бага"}, {0.45, "дунд"},
        {0.46, "дунд"},  {0.6, "дунд"},  {0.75, "дунд"}, {0.76, "их"},  {1, "их"},
    };
    for (const auto& [adh, word] : words)
        EXPECT_EQ(kdAdhLevel(adh), u(word)) << adh;

    struct Day {
        KdDrink drink;
        bool hot, salty;
        const char* word;
    };
    const Day days[] = {
        {KdDrink::much, false, false, "бага"},   {KdDrink::normal, false, false, "бага"},
        {KdDrink::normal, false, true, "дунд"},  {KdDrink::much, true, true, "дунд"},
        {KdDrink::little, false, false, "их"},   {KdDrink::little, true, false, "их"},
    };
    for (const Day& d : days) {
        KdWaterDay day(d.drink, d.hot, d.salty);
        day.run(24);
        const QStringList lines = kdResultLines(day);
        ASSERT_GE(lines.size(), 2);
        EXPECT_EQ(lines[1], u("ADH: ") + kdAdhLevel(day.adhMax())) << day.adhMax();
        EXPECT_EQ(lines[1], u("ADH: ") + u(d.word)) << kdDrinkKey(d.drink) << d.hot << d.salty;
    }
}

TEST_F(KdTexts, DialysisResultAndButtons)
{
    KdDialysis none(false);
    none.setHours(0.5);
    EXPECT_EQ(kdDialysisResult(none), u("Цус ба уусмал эсрэг чиглэлд урсана. «Эхлүүлэх» дарж хугацааг гүйлгээрэй."));
    EXPECT_EQ(kdDialysisButton(none, false), u("Үргэлжлүүлэх"));
    none.setHours(1);
    EXPECT_EQ(kdDialysisResult(none), u("Уусмалд глюкоз байхгүй тул глюкоз ч цуснаас уусмал руу диффузээр алдагдаж байна."));
    none.setHours(5);
    EXPECT_EQ(kdDialysisButton(none, false), u("Дахин"));
    EXPECT_EQ(kdDialysisButton(none, true), u("Түр зогсоох"));
    EXPECT_EQ(kdDialysisButton(KdDialysis(), false), u("Эхлүүлэх"));
}

TEST_F(KdTexts, SlugTitleAndTaskChecks)
{
    const std::pair<const char*, KdMode> slugs[] = {
        {"bio-bour-DIALIZ", KdMode::dialysis}, {"bio-glukoz-tentsver", KdMode::analysis},
        {"Shinjilgee", KdMode::analysis},      {"bio-us-tentsver", KdMode::water},
        {"", KdMode::nephron},                 {"bio-bour", KdMode::nephron},
    };
    for (const auto& [slug, mode] : slugs)
        EXPECT_EQ(kdModeForSlug(QString::fromLatin1(slug)), mode) << slug;
    EXPECT_EQ(kdTitleFor(812), u("Нефрон ба усны тэнцвэр"));
    EXPECT_EQ(kdTitleFor(811), u("Нефрон ба\nусны тэнцвэр"));
    EXPECT_FALSE(kdCompactFor(792));
    EXPECT_TRUE(kdCompactFor(791.9));

    const KdAnalysis plain;
    EXPECT_EQ(kdCheckTask(KdTask::followTwo, plain, nullptr, {KdKind::glucose}).hint, u("Дагаагүй: Уураг."));
    EXPECT_TRUE(kdCheckTask(KdTask::followTwo, plain, nullptr, {KdKind::cell, KdKind::glucose, KdKind::protein}).ok);
    EXPECT_EQ(kdCheckTask(KdTask::table, plain, nullptr, {KdKind::water}).hint,
              u("Үлдсэн мөр: Уураг, Глюкоз, Амин хүчил, Давс, Шээг."));

    KdWaterDay hotSalty(KdDrink::little, true, true);
    EXPECT_FALSE(kdCheckTask(KdTask::hotDay, plain, &hotSalty, {}).ok);
    hotSalty.run(24);
    EXPECT_TRUE(kdCheckTask(KdTask::hotDay, plain, &hotSalty, {}).ok);
    EXPECT_FALSE(kdCheckTask(KdTask::muchWater, plain, &hotSalty, {}).ok);
    EXPECT_EQ(kdCheckTask(KdTask::hotDay, plain, nullptr, {}).hint, u("«Бага» ус, «Халуун, хөлөрнө» сонгоод өдрийг эхлүүл."));

    EXPECT_FALSE(kdCheckTask(KdTask::threshold, {10, false}, nullptr, {}).ok);
    EXPECT_FALSE(kdCheckTask(KdTask::threshold, {10.5, true}, nullptr, {}).ok);
    EXPECT_TRUE(kdCheckTask(KdTask::threshold, {10.5, false}, nullptr, {}).ok);
}

}  // namespace
}  // namespace zirvel::kidney
