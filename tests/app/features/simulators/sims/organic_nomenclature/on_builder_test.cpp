#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/organic_nomenclature/model/on_builder.h"
#include "app/features/simulators/sims/organic_nomenclature/model/on_catalogue.h"
#include "app/features/simulators/sims/organic_nomenclature/model/on_classes.h"

#include "../organic/org_test_print.h"

#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::on;

namespace {

QString s(const char* text)
{
    return QString::fromUtf8(text);
}

OnBuildRecipe recipe(int n, OnSkeleton skeleton = OnSkeleton::alkane, int bondPos = 1,
                 OnGroup group = OnGroup::none, int groupPos = 1, std::vector<OnSubstituent> subs = {})
{
    return OnBuildRecipe{n, skeleton, bondPos, group, groupPos, std::move(subs)};
}

}  // namespace

TEST(StructureBuilder, ComposesStructureStrings)
{
    struct Case {
        OnBuildRecipe recipe;
        const char* smiles;
    };
    const Case cases[] = {
        {recipe(3, OnSkeleton::alkane, 1, OnGroup::hydroxyl, 2), "CC(O)C"},
        {recipe(4, OnSkeleton::alkene, 1), "C=CCC"},
        {recipe(4, OnSkeleton::alkyne, 2), "CC#CC"},
        {recipe(2, OnSkeleton::alkane, 1, OnGroup::carboxyl, 1), "C(=O)(O)C"},
        {recipe(6, OnSkeleton::cyclo, 1, OnGroup::hydroxyl, 1), "C1(O)CCCCC1"},
        {recipe(4, OnSkeleton::alkane, 1, OnGroup::none, 1, {{OnSubst::methyl, 2}}), "CC(C)CC"},
        // The group's branches come before the substituents of its carbon; empty slots vanish.
        {recipe(1, OnSkeleton::alkane, 1, OnGroup::aldehyde, 1, {{OnSubst::none, 1}, {OnSubst::methyl, 1}}),
         "C(=O)(C)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(onComposeSmiles(c.recipe), QString::fromLatin1(c.smiles)) << c.smiles;
}

TEST(StructureBuilder, ClampsEveryPositionIntoTheChain)
{
    const OnBuildRecipe c = recipe(12, OnSkeleton::alkene, 20, OnGroup::hydroxyl, 0,
                               {{OnSubst::methyl, 9}, {OnSubst::bromo, -3}})
                              .clamped();
    EXPECT_EQ(c, recipe(8, OnSkeleton::alkene, 7, OnGroup::hydroxyl, 1,
                      {{OnSubst::methyl, 8}, {OnSubst::bromo, 1}}));
    EXPECT_EQ(recipe(1, OnSkeleton::alkyne, 5).clamped().bondPos, 1);
    EXPECT_EQ(recipe(3).copyWith(5, OnSkeleton::cyclo).n, 5);
    EXPECT_EQ(recipe(3).copyWith(std::nullopt, std::nullopt, std::nullopt, OnGroup::amine).group,
              OnGroup::amine);
}

TEST(StructureBuilder, RefusesEachBrokenRuleWithItsReason)
{
    using S = OnSubst;
    struct Case {
        OnBuildRecipe recipe;
        const char* reason;  // "" when the build goes through
        const char* smiles = "";
    };
    const Case cases[] = {
        {recipe(2, OnSkeleton::cyclo), "Цагираг хамгийн багадаа 3 нүүрстөрөгчтэй — уртыг нэмнэ үү."},
        {recipe(1, OnSkeleton::alkene), "Нэг нүүрстөрөгч дээр давхар, гурвалсан холбоо үүсэхгүй."},
        {recipe(4, OnSkeleton::alkene, 4), "Олон холбооны байрлал 1–3 байх ёстой."},
        {recipe(4, OnSkeleton::alkane, 1, OnGroup::hydroxyl, 5), "Бүлгийн байрлал 1–4 байх ёстой."},
        {recipe(5, OnSkeleton::cyclo, 1, OnGroup::carboxyl, 1),
         "–COOH бүлэг цагирагийн үзүүрт байрлах боломжгүй — задгай хэлхээ сонго."},
        {recipe(3, OnSkeleton::alkane, 1, OnGroup::aldehyde, 2),
         "–CHO бүлэг зөвхөн хэлхээний үзүүрт (1 эсвэл 3) байна."},
        {recipe(2, OnSkeleton::alkane, 1, OnGroup::ketone, 1), "C=O бүлэгт дор хаяж 3 нүүрстөрөгч хэрэгтэй."},
        {recipe(5, OnSkeleton::alkane, 1, OnGroup::ketone, 5), "C=O бүлэг хэлхээний дотор талд (2–4) байрлана."},
        {recipe(3, OnSkeleton::alkane, 1, OnGroup::none, 1, {{S::methyl, 4}}),
         "Халагчийн байрлал 1–3 байх ёстой."},
        {recipe(1, OnSkeleton::alkane, 1, OnGroup::aldehyde, 1, {{S::methyl, 1}}), "", "CC=O"},
        {recipe(2, OnSkeleton::alkane, 1, OnGroup::aldehyde, 1, {{S::methyl, 1}}),
         "–CHO нүүрстөрөгч ганц C-тэй холбогдоно — халагчийг өөр байрлалд тавь."},
        {recipe(2, OnSkeleton::alkane, 1, OnGroup::carboxyl, 1, {{S::chloro, 1}}),
         "C=O нүүрстөрөгч дээр галоген байрлахгүй (ацилгалогенид) — өөр байрлал сонго."},
        {recipe(2, OnSkeleton::alkane, 1, OnGroup::carboxyl, 1, {{S::hydroxy, 1}}),
         "–COOH нүүрстөрөгч дээр өөр –OH багтахгүй — өөр байрлал сонго."},
        {recipe(3, OnSkeleton::alkene, 1, OnGroup::hydroxyl, 1),
         "Олон холбоо дээрх –OH (энол) тогтворгүй — өөр байрлал сонго."},
        {recipe(3, OnSkeleton::alkene, 1, OnGroup::hydroxyl, 2),
         "Олон холбоо дээрх –OH (энол) тогтворгүй — өөр байрлал сонго."},
        {recipe(3, OnSkeleton::alkene, 1, OnGroup::amine, 2),
         "Олон холбоо дээрх –NH₂ (энамин) тогтворгүй — өөр байрлал сонго."},
        // A hydroxy substituent on the bond is an enol even when the main group is an amine.
        {recipe(4, OnSkeleton::alkene, 1, OnGroup::amine, 4, {{S::hydroxy, 2}}),
         "Олон холбоо дээрх –OH (энол) тогтворгүй — өөр байрлал сонго."},
        {recipe(3, OnSkeleton::alkene, 1, OnGroup::hydroxyl, 3), "", "C=CCO"},
        {recipe(3, OnSkeleton::alkane, 1, OnGroup::hydroxyl, 2, {{S::hydroxy, 2}}),
         "Нэг нүүрстөрөгч дээр хоёр –OH/–NH₂ багтахгүй (гем-диол тогтворгүй)."},
        {recipe(3, OnSkeleton::alkane, 1, OnGroup::hydroxyl, 2, {{S::chloro, 2}}),
         "Нэг нүүрстөрөгч дээр –OH ба галоген зэрэг байрлахгүй (тогтворгүй)."},
        // Rule 15 before rule 16 at one carbon.
        {recipe(3, OnSkeleton::alkane, 1, OnGroup::amine, 2, {{S::bromo, 2}, {S::hydroxy, 2}}),
         "Нэг нүүрстөрөгч дээр хоёр –OH/–NH₂ багтахгүй (гем-диол тогтворгүй)."},
        {recipe(4, OnSkeleton::alkene, 2, OnGroup::ketone, 2), "C=O ба олон холбоо нэг нүүрстөрөгч дээр багтахгүй."},
        {recipe(5, OnSkeleton::alkene, 3, OnGroup::ketone, 2), "", "CC(=O)C=CC"},
        // A ring ketone has no position limits.
        {recipe(6, OnSkeleton::cyclo, 1, OnGroup::ketone, 1), "", "O=C1CCCCC1"},
        {recipe(3, OnSkeleton::alkane, 1, OnGroup::chloro, 2, {{S::methyl, 2}, {S::ethyl, 2}}),
         "Энэ нүүрстөрөгчийн валент хүрэлцэхгүй байна — байрлалыг өөрчил."},
        {recipe(2, OnSkeleton::alkyne, 1, OnGroup::none, 1, {{S::methyl, 1}, {S::methyl, 1}}),
         "Энэ нүүрстөрөгчийн валент хүрэлцэхгүй байна — байрлалыг өөрчил."},
    };
    // The positions rules are met only by a caller asking without clamping; the build clamps.
    EXPECT_EQ(onValidate(recipe(9)), s("Хэлхээний урт 1–8 нүүрстөрөгч байна."));
    EXPECT_EQ(onValidate(recipe(0)), s("Хэлхээний урт 1–8 нүүрстөрөгч байна."));
    EXPECT_TRUE(onBuild(recipe(9)).ok());
    for (const Case& c : cases) {
        const QString smiles = onComposeSmiles(c.recipe.clamped());
        const bool valenceCase = QByteArray(c.reason).contains("валент");
        if (!valenceCase)
            EXPECT_EQ(onValidate(c.recipe), s(c.reason)) << smiles.toStdString();
        if (!(c.recipe.clamped() == c.recipe))
            continue;
        const OnBuildResult r = onBuild(c.recipe);
        EXPECT_EQ(r.error, s(c.reason)) << smiles.toStdString();
        ASSERT_EQ(r.ok(), *c.reason == 0) << smiles.toStdString();
        if (r.ok()) {
            EXPECT_TRUE(onSameStructure(*r.mol, org::orgParse(QString::fromLatin1(c.smiles))))
                << smiles.toStdString();
        } else {
            EXPECT_TRUE(r.name.isEmpty() && r.formula.isEmpty() && r.classKey.isEmpty());
            EXPECT_TRUE(r.catalogMatches.empty());
            EXPECT_EQ(r.bp, std::nullopt);
        }
    }
}

TEST(StructureBuilder, ReasonsFollowTheLanguage)
{
    L10n::current().setTable(QStringLiteral("en"),
                             {{s("–COOH"), s("–COOH")},
                              {s("{0} бүлэг цагирагийн үзүүрт байрлах боломжгүй — задгай хэлхээ сонго."),
                               s("The {0} group cannot sit on a ring — choose an open chain.")}});
    EXPECT_EQ(onBuild(recipe(5, OnSkeleton::cyclo, 1, OnGroup::carboxyl, 1)).error,
              s("The –COOH group cannot sit on a ring — choose an open chain."));
    L10n::current().setTable(QStringLiteral("mn"), {});
}

TEST(StructureBuilder, BuiltMoleculeAndItsCatalogueLine)
{
    const OnBuildResult pentane = onBuild(recipe(5));
    ASSERT_TRUE(pentane.ok());
    EXPECT_EQ(pentane.classKey, s("алкан"));
    EXPECT_EQ(pentane.generalFormula, s("CₙH₂ₙ₊₂"));
    EXPECT_EQ(pentane.formula, s("C₅H₁₂"));
    EXPECT_EQ(pentane.bp, 36);
    EXPECT_EQ(pentane.bpBasis, s("пентан (36 °C)-ын жинхэнэ утга"));
    ASSERT_EQ(pentane.catalogMatches.size(), 3u);
    EXPECT_EQ(pentane.catalogMatches[1]->id, "alk-2m-butane");
    EXPECT_EQ(onCatalogLine(pentane), s("Энэ изомер каталогт байна: пентан, 2-метилбутан, 2,2-диметилпропан"));

    // 3-methylhexane shares heptane's formula only: it is not said to be in the catalogue.
    const OnBuildResult methylhexane = onBuild(recipe(6, OnSkeleton::alkane, 1, OnGroup::none, 1,
                                                    {{OnSubst::methyl, 3}}));
    ASSERT_TRUE(methylhexane.ok());
    EXPECT_TRUE(methylhexane.sameStructure.empty());
    EXPECT_EQ(onCatalogLine(methylhexane), s("Энэ томьёотой нэгдэл каталогт байна: гептан"));

    // 2-methylpropan-1-ol: its own row first, then the other C₄H₁₀O rows in catalogue order.
    const OnBuildResult isobutanol = onBuild(recipe(3, OnSkeleton::alkane, 1, OnGroup::hydroxyl, 1,
                                                  {{OnSubst::methyl, 2}}));
    ASSERT_TRUE(isobutanol.ok());
    ASSERT_EQ(isobutanol.sameStructure.size(), 1u);
    EXPECT_EQ(isobutanol.sameStructure[0]->id, "ol-2m-propan-1-ol");
    EXPECT_EQ(isobutanol.catalogMatches.size(), 7u);
    EXPECT_EQ(onCatalogLine(isobutanol),
              s("Энэ изомер каталогт байна: 2-метилпропан-1-ол, бутан-1-ол, бутан-2-ол"));

    const OnBuildResult octanol = onBuild(recipe(8, OnSkeleton::alkane, 1, OnGroup::hydroxyl, 1));
    EXPECT_TRUE(octanol.catalogMatches.empty());
    EXPECT_EQ(onCatalogLine(octanol), QString());
    EXPECT_EQ(octanol.bp, 207);
}

TEST(StructureBuilder, SameStructureTellsIsomersApart)
{
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    const Case cases[] = {
        {"CCC(C)C", "CC(C)CC", true},        {"CCCCC", "CC(C)CC", false},
        {"Cc1ccccc1C", "Cc1cccc(C)c1", false}, {"Cc1cccc(C)c1", "c1c(C)cccc1C", true},
        {"CCO", "COC", false},                {"C=CCC", "CCC=C", true},
        {"C=CCC", "CC=CC", false},            {"C1CCCCC1", "C1CCCCC1", true},
        {"CC1CCCC1", "C1CCCCC1", false},      {"[O-][N+](=O)c1ccccc1", "O=[N+]([O-])c1ccccc1", true},
        {"OCC(=O)O", "OC(=O)CO", true},       {"CC(=O)OC", "COC(C)=O", true},
        {"CC(=O)OC", "CCC(=O)O", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(onSameStructure(org::orgParse(c.a), org::orgParse(c.b)), c.same) << c.a << " " << c.b;
}

TEST(StructureBuilder, ClassesOfALesson)
{
    const QStringList hydrocarbons = {s("алкан"), s("алкен"), s("алкин"), s("циклоалкан")};
    struct Case {
        const char* slug;
        QStringList classes;
    };
    const Case cases[] = {
        {"Organic_HYDROCARBONS", hydrocarbons},
        {"hydrocarbon-rings", hydrocarbons},
        {"oxygen_compounds", {s("спирт"), s("энгийн эфир"), s("альдегид"), s("кетон"), s("карбон хүчил"),
                              s("нийлмэл эфир")}},
        {"aromatic-Rings", {s("циклоалкан"), s("арен")}},
        {"naming-and-scoring", {s("циклоалкан"), s("арен")}},
        {"amines", {s("амин")}},
        {"halogen_derivatives", {s("галоген нэгдэл")}},
        {"organic-naming", kOnClassOrder()},
        {"", kOnClassOrder()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(onClassesForSlug(QString::fromLatin1(c.slug)), c.classes) << c.slug;
    // "naming" holds no "ring"; "scoring" does.
    EXPECT_EQ(onClassesForSlug("organic-naming").size(), 13);
}
