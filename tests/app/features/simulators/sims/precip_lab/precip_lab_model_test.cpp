#include "app/features/simulators/sims/chemistry/model/chem_appearance.h"
#include "app/features/simulators/sims/precip_lab/model/precip_lab.h"

#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::pl;

namespace {

// Runs one whole step: the action, then the clock past its end.
void mixAndSettle(PrecipLab& lab, int cat, int an, qint64& now)
{
    lab.pick(cat, an);
    ASSERT_TRUE(lab.doMix(now));
    now += lab.stepMs();
    lab.update(now);
}

int indexOf(const std::vector<PlReagent>& list, const char* ion)
{
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].ion == QString::fromUtf8(ion))
            return int(i);
    return -1;
}

}  // namespace

TEST(PrecipLabTable, CountsTwentySevenPrecipitatesSpreadOverTheCations)
{
    EXPECT_EQ(plTotalPrecip(), 27);
    const std::vector<int> perCation = {6, 6, 2, 3, 4, 3, 3, 0};
    for (int c = 0; c < 8; ++c) {
        int n = 0;
        for (int a = 0; a < 7; ++a)
            n += plPair(c, a) ? 1 : 0;
        EXPECT_EQ(n, perCation[size_t(c)]) << plCations()[size_t(c)].ion.toStdString();
    }
    EXPECT_EQ(plPair(-1, 0), nullptr);
    EXPECT_EQ(plPair(0, 7), nullptr);
    EXPECT_EQ(plPair(8, 0), nullptr);
}

TEST(PrecipLabTable, ColoursAndNamesAreTheChemistryKitsAndEveryRowHasANote)
{
    int gas = 0;
    for (int c = 0; c < 8; ++c) {
        for (int a = 0; a < 7; ++a) {
            const PlMix* m = plPair(c, a);
            if (!m)
                continue;
            SCOPED_TRACE(m->formula.toStdString());
            const auto look = chemOf(m->formula);
            ASSERT_TRUE(look.has_value()) << "the kit has no entry for the precipitate";
            EXPECT_EQ(m->color(), look->argb);
            EXPECT_EQ(m->colorName(), look->nameMn);
            EXPECT_FALSE(m->note.isEmpty());
            EXPECT_TRUE(m->molecular.contains(m->formula + QStringLiteral("↓")));
            EXPECT_TRUE(m->ionic.contains(m->formula + QStringLiteral("↓")));
            gas += m->gas ? 1 : 0;
        }
    }
    EXPECT_EQ(gas, 1);
    EXPECT_TRUE(plPair(6, 3)->gas);
}

TEST(PrecipLabTable, ReagentColoursComeFromTheKitsSolutions)
{
    const std::vector<quint32> cations = {0xFFBFE3F5, 0xFFBFE3F5, 0xFFBFE3F5, 0xFFBFE3F5,
                                          0xFF4FC3F7, 0xFFA5D6A7, 0xFFC79237, 0xFFBFE3F5};
    for (size_t i = 0; i < cations.size(); ++i)
        EXPECT_EQ(plCations()[i].color(), cations[i]) << plCations()[i].formula.toStdString();
    for (const PlReagent& r : plAnions())
        EXPECT_EQ(r.color(), kPlClearWater) << r.formula.toStdString();
}

TEST(PrecipLabTable, CopperAndIodideSettleWhiteIodideWhileIronThreeOnlyOxidisesIt)
{
    const int cu = indexOf(plCations(), "Cu²⁺");
    const int fe3 = indexOf(plCations(), "Fe³⁺");
    const int iodide = indexOf(plAnions(), "I⁻");
    const PlMix* cuI = plPair(cu, iodide);
    ASSERT_NE(cuI, nullptr);
    EXPECT_EQ(cuI->formula, QStringLiteral("CuI"));
    EXPECT_EQ(cuI->color(), 0xFFF4F4F0u);
    EXPECT_TRUE(cuI->ionic.contains(QStringLiteral("I₂")));
    EXPECT_TRUE(plRules()[iodide].contains(QStringLiteral("CuI↓")));
    EXPECT_FALSE(plRedox(cu, iodide));
    EXPECT_TRUE(plRedox(fe3, iodide));
    EXPECT_EQ(plPair(fe3, iodide), nullptr);
}

// Which explanation a clear pair gets: the first rule that matches wins.
TEST(PrecipLabTable, EachClearPairIsExplainedByTheFirstMatchingRule)
{
    struct Case {
        const char* cation;
        const char* anion;
        const char* startsWith;
    };
    const Case cases[] = {
        {"Na⁺", "NO₃⁻", "Нитратын бүх давс"},  // the nitrate rule before the sodium one
        {"Na⁺", "Cl⁻", "Натри, кали"},
        {"Fe³⁺", "I⁻", "Солилцох урвал биш: 2Fe³⁺"},
        {"Ba²⁺", "OH⁻", "Ba(OH)₂ бол"},
        {"Ca²⁺", "S²⁻", "Шүлтлэг газрын"},
        {"Ba²⁺", "S²⁻", "Шүлтлэг газрын"},
        {"Ba²⁺", "I⁻", "Иодидууд усанд"},
        {"Cu²⁺", "SO₄²⁻", "Сульфатууд уусна"},
        {"Fe²⁺", "Cl⁻", "Хлоридууд усанд"},
    };
    for (const Case& k : cases) {
        const int c = indexOf(plCations(), k.cation);
        const int a = indexOf(plAnions(), k.anion);
        SCOPED_TRACE(std::string(k.cation) + " + " + k.anion);
        ASSERT_EQ(plPair(c, a), nullptr);
        EXPECT_TRUE(plNoReason(c, a).startsWith(QString::fromUtf8(k.startsWith)))
            << plNoReason(c, a).toStdString();
    }
    EXPECT_TRUE(plNoReason(0, 0).isEmpty());
}

TEST(PrecipLab, StepsTakeTheirTimeAndIgnoreTapsWhileBusy)
{
    struct Case {
        int cat;
        int an;
        int mixMs;
        PlPhase after;
    };
    const Case cases[] = {
        {0, 0, 2300, PlPhase::settled},    // AgCl
        {7, 6, 1400, PlPhase::dissolved},  // nothing settles
        {6, 1, 1400, PlPhase::dissolved},  // iodine water only
    };
    for (const Case& k : cases) {
        PrecipLab lab;
        lab.pick(k.cat, k.an);
        qint64 now = 1000;
        ASSERT_TRUE(lab.doMix(now));
        EXPECT_EQ(lab.phase(), PlPhase::mixing);
        EXPECT_TRUE(lab.busy());
        EXPECT_FALSE(lab.pick(1, 1));
        EXPECT_FALSE(lab.doMix(now + 10));
        EXPECT_FALSE(lab.reset());
        EXPECT_EQ(lab.cat(), k.cat);
        EXPECT_DOUBLE_EQ(lab.progress(now + k.mixMs / 2), 0.5);
        EXPECT_FALSE(lab.update(now + k.mixMs - 1));
        EXPECT_TRUE(lab.update(now + k.mixMs));
        EXPECT_EQ(lab.phase(), k.after);
        EXPECT_DOUBLE_EQ(lab.progress(now + k.mixMs), 1.0);
    }
}

TEST(PrecipLab, AClearPairCannotBeFilteredAndOnlyTheRightStepFollows)
{
    PrecipLab lab;
    qint64 now = 0;
    mixAndSettle(lab, 7, 0, now);
    EXPECT_EQ(lab.phase(), PlPhase::dissolved);
    EXPECT_FALSE(lab.canFilter());
    EXPECT_FALSE(lab.doFilter(now));
    EXPECT_FALSE(lab.doDry(now));

    mixAndSettle(lab, 2, 2, now);  // BaSO₄
    EXPECT_FALSE(lab.doDry(now));
    ASSERT_TRUE(lab.doFilter(now));
    EXPECT_EQ(lab.stepMs(), kPlFilterMs);
    EXPECT_FALSE(lab.doFilter(now));
    lab.update(now += kPlFilterMs);
    EXPECT_EQ(lab.phase(), PlPhase::filtered);
    ASSERT_TRUE(lab.doDry(now));
    EXPECT_EQ(lab.stepMs(), kPlDryMs);
    lab.update(now += kPlDryMs);
    EXPECT_EQ(lab.phase(), PlPhase::dried);
    EXPECT_TRUE(lab.canReset());
    EXPECT_TRUE(lab.reset());
    EXPECT_EQ(lab.phase(), PlPhase::idle);
    EXPECT_FALSE(lab.canReset());
}

TEST(PrecipLab, OnlyAFirstFindIsNewAndTheCountSurvivesCleaningUp)
{
    PrecipLab lab;
    qint64 now = 0;
    EXPECT_EQ(lab.counterText(), QStringLiteral("Тунадас 0/27"));
    mixAndSettle(lab, 1, 1, now);
    EXPECT_TRUE(lab.fresh());
    EXPECT_EQ(lab.foundCount(), 1);
    lab.reset();
    EXPECT_FALSE(lab.fresh());
    mixAndSettle(lab, 1, 1, now);
    EXPECT_EQ(lab.phase(), PlPhase::settled);
    EXPECT_FALSE(lab.fresh());
    EXPECT_EQ(lab.foundCount(), 1);
    EXPECT_EQ(lab.counterText(), QStringLiteral("Тунадас 1/27"));
    // A new choice clears the badge but keeps what was found.
    lab.pick(0, std::nullopt);
    EXPECT_EQ(lab.an(), 1);
    EXPECT_FALSE(lab.fresh());
    EXPECT_TRUE(lab.found(1, 1));
}

TEST(PrecipLab, TicksCountOnlySolutionsWithPrecipitatesAllFound)
{
    PrecipLab lab;
    qint64 now = 0;
    for (int c = 0; c < 8; ++c)
        for (int a = 0; a < 7; ++a)
            if (plPair(c, a) && !(c == 4 && a == 1))
                mixAndSettle(lab, c, a, now);
    EXPECT_FALSE(lab.catDone(4)) << "copper still lacks its iodide";
    EXPECT_FALSE(lab.anDone(1));
    EXPECT_TRUE(lab.catDone(0));
    mixAndSettle(lab, 4, 1, now);
    EXPECT_EQ(lab.foundCount(), 27);
    EXPECT_EQ(lab.counterText(), QStringLiteral("Тунадас 27/27"));
    for (int c = 0; c < 7; ++c)
        EXPECT_TRUE(lab.catDone(c)) << c;
    for (int a = 0; a < 6; ++a)
        EXPECT_TRUE(lab.anDone(a)) << a;
    EXPECT_FALSE(lab.catDone(7)) << "sodium gives nothing to find";
    EXPECT_FALSE(lab.anDone(6)) << "nitrate gives nothing to find";
}

TEST(PrecipLab, TheDriedLineNamesWhatWasReallyObtained)
{
    struct Case {
        int cat;
        int an;
        const char* headline;
        const char* bodyHas;
    };
    const Case cases[] = {
        {0, 0, "Цэвэр AgCl давс гарган авлаа", "уусдаггүй давс үлдэнэ"},
        {4, 4, "Цэвэр Cu(OH)₂ гарган авлаа", "уусдаггүй Cu(OH)₂ үлдэнэ"},
        {6, 3, "Цэвэр Fe(OH)₃ гарган авлаа", "уусдаггүй Fe(OH)₃ үлдэнэ"},
        {6, 5, "FeS ба S-ийн холимог гарган авлаа", "холимог үлдэнэ"},
    };
    int hydroxides = 0;
    for (int c = 0; c < 8; ++c)
        for (int a = 0; a < 7; ++a)
            hydroxides += plPair(c, a) && plPair(c, a)->kind == PlKind::hydroxide ? 1 : 0;
    EXPECT_EQ(hydroxides, 7);
    for (const Case& k : cases) {
        PrecipLab lab;
        qint64 now = 0;
        mixAndSettle(lab, k.cat, k.an, now);
        lab.doFilter(now);
        lab.update(now += kPlFilterMs);
        lab.doDry(now);
        lab.update(now += kPlDryMs);
        ASSERT_EQ(lab.phase(), PlPhase::dried);
        EXPECT_EQ(lab.headline(), QString::fromUtf8(k.headline));
        EXPECT_TRUE(lab.lines().body.contains(QString::fromUtf8(k.bodyHas)))
            << lab.lines().body.toStdString();
    }
}

TEST(PrecipLab, HeadlinesAndPanelFollowThePhase)
{
    PrecipLab lab;
    qint64 now = 0;
    lab.pick(1, 1);
    EXPECT_EQ(lab.headline(), QStringLiteral("Pb(NO₃)₂ + NaI — юу болохыг таамагла"));
    EXPECT_EQ(lab.lines().title, QStringLiteral("хар тугалганы нитрат + натрийн иодид"));
    EXPECT_EQ(lab.swatchColor(), plBlend(kPlClearWater, kPlClearWater));
    lab.doMix(now);
    EXPECT_EQ(lab.lines().title, QStringLiteral("Pb(NO₃)₂ + NaI → ?"));
    EXPECT_EQ(lab.swatchColor(), kPlClearWater);
    lab.update(now += kPlMixMs);
    EXPECT_EQ(lab.headline(), QStringLiteral("PbI₂↓ — тод шар тунадас буулаа"));
    EXPECT_EQ(lab.lines().second, QStringLiteral("Pb²⁺ + 2I⁻ → PbI₂↓"));
    EXPECT_TRUE(lab.lines().body.contains(QStringLiteral("алтан бороо")));
    EXPECT_EQ(lab.swatchColor(), 0xFFFFD54Fu);

    mixAndSettle(lab, 6, 1, now);
    EXPECT_EQ(lab.headline(), QStringLiteral("Тунадас үүсэхгүй — бүх ион уусмалд үлдэнэ"));
    EXPECT_EQ(lab.lines().title, QStringLiteral("Fe³⁺ + I⁻ → исэлдэн ангижрах урвал"));
    mixAndSettle(lab, 2, 4, now);
    EXPECT_EQ(lab.lines().title, QStringLiteral("Ba²⁺ + OH⁻ → урвал явагдахгүй"));
    EXPECT_TRUE(lab.lines().second.isEmpty());
}
