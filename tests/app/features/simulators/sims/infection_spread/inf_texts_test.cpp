#include "app/features/simulators/sims/infection_spread/model/inf_texts.h"

#include "app/core/l10n/l10n_string.h"

#include <gtest/gtest.h>

#include <functional>

namespace zirvel::infection {
namespace {

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

class InfTexts : public ::testing::Test {
protected:
    void SetUp() override { L10n::current().setTable(QStringLiteral("mn"), {}); }
    void TearDown() override { L10n::current().setTable(QStringLiteral("mn"), {}); }
};

InfConfig klass(int pct = 0, bool hand = false, bool air = false, bool mask = false, bool home = false)
{
    return {InfMode::classroom, pct, hand, air, mask, home, 4};
}

InfConfig herd(int pct, int r0 = 4)
{
    return {InfMode::herd, pct, false, false, false, false, r0};
}

// The first lab (base seeds from 1) whose outbreak, stepped day by day, reaches a day for which
// `wanted` holds.
std::unique_ptr<InfLab> labWhere(InfMode mode, const InfConfig& config,
                                 const std::function<bool(const InfOutbreak&)>& wanted)
{
    for (int base = 1; base < 2000; ++base) {
        auto lab = std::make_unique<InfLab>(base, mode);
        lab->setConfig(config);
        while (true) {
            if (wanted(lab->outbreak()))
                return lab;
            if (lab->outbreak().finished())
                break;
            lab->stepDay();
        }
    }
    return nullptr;
}

TEST_F(InfTexts, LabelsNameTheConditions)
{
    struct Case {
        InfConfig config;
        const char* label;
    };
    for (const Case& c : {Case{klass(), "Хамгаалалтгүй"}, Case{klass(0, false, true), "Салхивчлах"},
                          Case{klass(0, true, false, true), "Гар угаах + амны хаалт"},
                          Case{klass(10, false, true, false, true), "Салхивчлах + гэртээ · вакцин 10%"},
                          Case{klass(20, true, true, true, true), "Дөрвөн арга · вакцин 20%"},
                          Case{klass(0, true, true, true), "Гар угаах + салхивчлах + амны хаалт"},
                          Case{herd(50), "R₀ = 4 · вакцин 50%"}})
        EXPECT_EQ(infLabel(c.config), u(c.label));

    // The words are translated first, then joined and capitalised.
    L10n::current().setTable(QStringLiteral("en"), {{u("салхивчлах"), u("airing")}, {u("амны хаалт"), u("masks")},
                                                   {u("{0} · вакцин {1}%"), u("{0} · vaccinated {1}%")}});
    EXPECT_EQ(infLabel(klass(15, false, true, true)), u("Airing + masks · vaccinated 15%"));
}

TEST_F(InfTexts, ThresholdsOfHerdImmunity)
{
    struct Case {
        int r0;
        double pct;
        const char* text;
    };
    for (const Case& c : {Case{2, 50, "Босго: 1 − 1/2 = 50%"}, Case{4, 75, "Босго: 1 − 1/4 = 75%"},
                          Case{10, 90, "Босго: 1 − 1/10 = 90%"}, Case{1, 0, "Босго: 1 − 1/1 = 0%"},
                          Case{0, 0, "Босго: 1 − 1/0 = 0%"}}) {
        EXPECT_EQ(infThreshold(c.r0), c.pct) << c.r0;
        EXPECT_EQ(infThresholdText(c.r0), u(c.text));
    }
}

TEST_F(InfTexts, ProgressOfTheOutbreakOnTheStage)
{
    EXPECT_EQ(infInfo(InfLab(1, InfMode::classroom)),
              u("Нэг сурагч гаднаас халдвар авчирсан, одоо нууц үетэй. «Эхлүүлэх» дарж өдөр өдрөөр ажигла."));
    EXPECT_EQ(infInfo(InfLab(1, InfMode::herd)),
              u("Нэг хүн гаднаас халдвар авчирсан. Вакцинтай хүний хувийг тохируулаад «Эхлүүлэх» дар."));

    const auto lone = labWhere(InfMode::herd, herd(50), [](const InfOutbreak& o) {
        return o.finished() && o.totalInfected() == 1;
    });
    ASSERT_TRUE(lone);
    EXPECT_EQ(infInfo(*lone), u("Халдвар цааш дамжсангүй: эхний өвчтөн л өвдөөд эдгэрлээ. Нярай өвчилсөнгүй."));

    const auto spread = labWhere(InfMode::classroom, klass(), [](const InfOutbreak& o) {
        return o.finished() && o.totalInfected() > 1;
    });
    ASSERT_TRUE(spread);
    const InfOutbreak& s = spread->outbreak();
    EXPECT_EQ(infInfo(*spread), u("Дууслаа: %1 хүн өвдөөд эдгэрлээ, нэг өдөр хамгийн ихдээ %2 хүн өвчтэй байв.")
                                    .arg(s.totalInfected())
                                    .arg(s.peak()));

    const auto babies = labWhere(InfMode::herd, herd(0, 4), [](const InfOutbreak& o) {
        return o.finished() && o.babiesInfected() > 0;
    });
    ASSERT_TRUE(babies);
    EXPECT_EQ(infInfo(*babies), u("Дууслаа: %1 хүн өвдөөд эдгэрлээ, нэг өдөр хамгийн ихдээ %2 хүн өвчтэй байв. Нярайн %3 нь өвчилсөн.")
                                    .arg(babies->outbreak().totalInfected())
                                    .arg(babies->outbreak().peak())
                                    .arg(babies->outbreak().babiesInfected()));

    const auto blocked = labWhere(InfMode::herd, herd(80), [](const InfOutbreak& o) {
        int n = 0;
        for (const InfLink& l : o.links())
            n += l.infected ? 0 : 1;
        return !o.finished() && n == 2 && o.newByDay().back() == 1;
    });
    ASSERT_TRUE(blocked);
    EXPECT_EQ(infInfo(*blocked), u("Өнөөдөр 1 хүнд халдвар дамжлаа. Дархлаатай хүн дээр гинж 2 удаа зогслоо (⊣)."));

    const auto latent = labWhere(InfMode::classroom, klass(), [](const InfOutbreak& o) {
        return !o.finished() && o.day() > 0 && o.newByDay().back() == 0 && o.latentNow() > 0 && o.links().empty();
    });
    ASSERT_TRUE(latent);
    EXPECT_EQ(infInfo(*latent), u("Өнөөдөр шинэ халдвар гарсангүй. Нууц үетэй хүн шинжгүй ч бусдад халдааж болно."));

    const auto quiet = labWhere(InfMode::classroom, klass(), [](const InfOutbreak& o) {
        return !o.finished() && o.day() > 0 && o.newByDay().back() == 0 && o.latentNow() == 0 && o.links().empty();
    });
    ASSERT_TRUE(quiet);
    EXPECT_EQ(infInfo(*quiet), u("Өнөөдөр шинэ халдвар гарсангүй."));

    EXPECT_EQ(infNote(klass()), u("Аргуудын хувь нөлөө — загварын жишээ."));
    EXPECT_EQ(infNote(herd(50)), u("4 нярай вакцины наснаас бага. Загварт вакцин бүрэн хамгаална."));
}

TEST_F(InfTexts, TheFirstOutbreakHintLeadsToAnOutbreakThatSpreads)
{
    InfLab lab(3, InfMode::classroom);
    const auto hintOf = [&] { return infCheckTask(InfTask::firstOutbreak, lab, 0).hint; };
    EXPECT_EQ(hintOf(), u("«Эхлүүлэх» дар."));
    lab.stepDay();
    EXPECT_EQ(hintOf(), u("Дуустал нь ажигла."));
    lab.setConfig(klass(0, false, false, false, true));
    EXPECT_EQ(hintOf(), u("Вакциныг 0% болгож, бүх хамгаалалтыг унтраа."));
    lab.setConfig(klass(5));
    EXPECT_EQ(hintOf(), u("Вакциныг 0% болгож, бүх хамгаалалтыг унтраа."));

    // An outbreak that stays small, then one that spreads.
    const auto small = labWhere(InfMode::classroom, klass(), [](const InfOutbreak& o) {
        return o.finished() && o.totalInfected() <= 4;
    });
    ASSERT_TRUE(small);
    EXPECT_FALSE(infCheckTask(InfTask::firstOutbreak, *small, 0).ok);
    EXPECT_EQ(infCheckTask(InfTask::firstOutbreak, *small, 0).hint, u("Энэ удаа халдвар цааш дамжсангүй. «Дахин» дар."));
    const auto big = labWhere(InfMode::classroom, klass(), [](const InfOutbreak& o) {
        return o.finished() && o.totalInfected() > 4;
    });
    ASSERT_TRUE(big);
    EXPECT_TRUE(infCheckTask(InfTask::firstOutbreak, *big, 0).ok);
    EXPECT_TRUE(infCheckTask(InfTask::firstOutbreak, *big, 0).hint.isEmpty());
    // Runs recorded before the task was entered do not count.
    EXPECT_FALSE(infCheckTask(InfTask::firstOutbreak, *big, big->runCount()).ok);
    // Nor do runs with a measure on.
    InfLab masked(5, InfMode::classroom);
    masked.setConfig(klass(0, false, false, true));
    for (int i = 0; i < 4; ++i)
        masked.repeat();
    EXPECT_FALSE(infCheckTask(InfTask::firstOutbreak, masked, 0).ok);
}

TEST_F(InfTexts, ChanceCountsTheFullestRecordAndNeedsFiveVariedRuns)
{
    InfLab lab(6, InfMode::classroom);
    const auto check = [&] { return infCheckTask(InfTask::chance, lab, 0); };
    EXPECT_EQ(check().hint, u("Энэ нөхцлөөр 0 удаа хийсэн. 5 хүргэ."));
    for (int i = 0; i < 2; ++i) {
        while (!lab.stepDay()) {
        }
        lab.newOutbreak();
    }
    lab.setConfig(klass(10));
    for (int i = 0; i < 3; ++i) {
        while (!lab.stepDay()) {
        }
        lab.newOutbreak();
    }
    EXPECT_EQ(check().hint, u("Энэ нөхцлөөр 3 удаа хийсэн. 5 хүргэ.")) << "the fullest record, not the sum";
    lab.repeat();
    ASSERT_TRUE(lab.currentRecord()->varied());
    EXPECT_TRUE(check().ok);
    // Five equal totals are no proof of chance: a class all vaccinated never spreads.
    InfLab shielded(6, InfMode::classroom);
    shielded.setConfig(klass(100));
    shielded.repeat();
    EXPECT_FALSE(infCheckTask(InfTask::chance, shielded, 0).ok);
    EXPECT_EQ(infCheckTask(InfTask::chance, shielded, 0).hint, u("Энэ нөхцлөөр 5 удаа хийсэн. 5 хүргэ."));
}

TEST_F(InfTexts, MeasuresCompareOneAgainstSeveral)
{
    InfLab lab(12, InfMode::classroom);
    const auto hintOf = [&] { return infCheckTask(InfTask::measures, lab, 0).hint; };
    lab.setConfig(klass(10));
    EXPECT_EQ(hintOf(), u("Вакциныг 0% болго — зөвхөн аргуудыг харьцуул."));
    lab.setConfig(klass());
    EXPECT_EQ(hintOf(), u("Ганц аргыг асаагаад «5 удаа давтах» дар."));
    lab.setConfig(klass(0, true));
    lab.repeat();
    lab.repeat();
    EXPECT_EQ(hintOf(), u("Одоо гурав, дөрвөн аргыг хамт асаагаад давт."));
    // Two measures are neither one nor several.
    lab.setConfig(klass(0, true, true));
    lab.repeat();
    EXPECT_EQ(hintOf(), u("Одоо гурав, дөрвөн аргыг хамт асаагаад давт."));
    lab.setConfig(klass(0, true, true, true, true));
    lab.repeat();
    lab.repeat();
    const InfRecord* one = lab.recordOf(klass(0, true));
    const InfRecord* all = lab.recordOf(klass(0, true, true, true, true));
    ASSERT_TRUE(one && all);
    const bool enough = all->meanTotal() <= 0.6 * one->meanTotal() && one->meanTotal() - all->meanTotal() >= 3;
    EXPECT_EQ(infCheckTask(InfTask::measures, lab, 0).ok, enough)
        << one->meanTotal() << " against " << all->meanTotal();
    EXPECT_TRUE(enough) << "four measures cut R from 3 to 1.18 and the ill days to one";
}

// At 75 % the chains are critical: five runs of this lab average above 4 and do not pass, while
// 80 % does. The hint names the share and its mean.
TEST_F(InfTexts, HerdImmunityNeedsASpreadBelowAndAStopAboveTheThreshold)
{
    InfLab lab(2, InfMode::herd);
    const auto check = [&] { return infCheckTask(InfTask::herd4, lab, 0); };
    lab.setConfig(herd(50, 2));
    EXPECT_EQ(check().hint, u("R₀-г 4 болго."));
    lab.setConfig(herd(50, 4));
    EXPECT_EQ(check().hint, u("Хувь бүрт «5 удаа давтах» дар."));
    lab.repeat();
    const QString low = infNum(lab.currentRecord()->meanTotal());
    EXPECT_EQ(check().hint, u("50%: дундаж нийт %1 — тархалт зогсоогүй.").arg(low));
    lab.setConfig(herd(75, 4));
    lab.repeat();
    ASSERT_GT(lab.currentRecord()->meanTotal(), 4);
    EXPECT_FALSE(check().ok);
    lab.setConfig(herd(80, 4));
    lab.repeat();
    ASSERT_LE(lab.currentRecord()->meanTotal(), 4);
    EXPECT_TRUE(check().ok);
    // Without the spreading share the stop alone is not enough.
    EXPECT_EQ(infCheckTask(InfTask::herd4, lab, 10).hint,
              u("80%: дундаж нийт %1. Бага хувьд ч давтаж харьцуул.").arg(infNum(lab.currentRecord()->meanTotal())));
    lab.setConfig(herd(50, 4));
    EXPECT_EQ(infCheckTask(InfTask::herd4, lab, 5).hint, u("Хувь бүрт «5 удаа давтах» дар."));
}

TEST_F(InfTexts, HerdTenCountsNinetyPercentAndComparesTheBabies)
{
    InfLab lab(33, InfMode::herd);
    lab.setConfig(herd(30, 10));
    lab.repeat();
    lab.setConfig(herd(90, 10));
    lab.repeat();
    const InfRecord* high = lab.recordOf(herd(90, 10));
    const InfRecord* low = lab.recordOf(herd(30, 10));
    ASSERT_LE(high->meanTotal(), 4);
    ASSERT_GE(low->meanTotal(), 10);
    ASSERT_GE(low->meanBabies(), 1);
    ASSERT_LE(high->meanBabies(), low->meanBabies() / 2);
    EXPECT_TRUE(infCheckTask(InfTask::herd10, lab, 0).ok) << "90 % is at the threshold, not below it";
    // With the babies as often ill at the high share as at the low one it is not met yet.
    InfLab same(33, InfMode::herd);
    same.setConfig(herd(90, 10));
    same.repeat();
    same.setConfig(herd(95, 10));
    same.repeat();
    EXPECT_FALSE(infCheckTask(InfTask::herd10, same, 0).ok);
    // Runs before the task leave it at the herd check's own hint.
    EXPECT_EQ(infCheckTask(InfTask::herd10, lab, lab.runCount()).hint, u("Хувь бүрт «5 удаа давтах» дар."));
}

TEST_F(InfTexts, TasksHaveTheirModesAndTexts)
{
    EXPECT_EQ(infTaskMode(InfTask::measures), InfMode::classroom);
    EXPECT_EQ(infTaskMode(InfTask::herd4), InfMode::herd);
    for (int t = 0; t < kInfTaskCount; ++t) {
        EXPECT_FALSE(infTaskText(InfTask(t)).isEmpty());
        EXPECT_FALSE(infTaskSuccess(InfTask(t)).isEmpty());
    }
    EXPECT_EQ(infNum(4.25), u("4,3"));
}

}  // namespace
}  // namespace zirvel::infection
