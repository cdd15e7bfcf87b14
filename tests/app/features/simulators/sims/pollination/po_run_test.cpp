#include "app/features/simulators/sims/pollination/model/po_run.h"

#include <gtest/gtest.h>
#include <unordered_set>

namespace zirvel::pollination {
namespace {

QString mn(const char* text)
{
    return QString::fromUtf8(text);
}

// "IIWWI": the form of petals, scent, anthers, stigma and pollen, I insect and W wind.
PoFlower design(const char* forms)
{
    PoFlower flower;
    for (PoTrait t : kPoTraits)
        flower = flower.toggled(t, forms[int(t)] == 'W');
    return flower;
}

TEST(PoRun, TellingDesignsPollinateThisManyOfTenFlowers)
{
    struct Row {
        const char* forms;
        double beeEfficiency;
        int bee;
        double windEfficiency;
        int wind;
    };
    const Row rows[] = {
        {"IIIII", 1.0, 10, 0.009, 0}, {"WWWWW", 0.0075, 0, 1.0, 10}, {"IIWWW", 0.075, 1, 1.0, 10},
        {"WIIII", 0.55, 6, 0.009, 0}, {"IIIWI", 0.5, 5, 0.03, 0},    {"IIWWI", 0.25, 3, 0.1, 1},
        {"WWIWI", 0.05, 1, 0.03, 0},  {"IIIWW", 0.15, 2, 0.3, 3},    {"IIIIW", 0.3, 3, 0.09, 1},
    };
    for (const Row& row : rows) {
        const PoRun bee(design(row.forms), PoAgent::bee);
        const PoRun wind(design(row.forms), PoAgent::wind);
        EXPECT_NEAR(bee.efficiency(), row.beeEfficiency, 1e-12) << row.forms;
        EXPECT_EQ(bee.pollinated(), row.bee) << row.forms;
        EXPECT_NEAR(wind.efficiency(), row.windEfficiency, 1e-12) << row.forms;
        EXPECT_EQ(wind.pollinated(), row.wind) << row.forms;
    }
}

// Pollination syndromes as school textbooks give them (e.g. Campbell Biology, "Flowers and their
// pollinators"; Raven, Biology of Plants, the chapter on pollination): insect-pollinated flowers
// have large bright petals, scent and nectar, anthers inside the flower, a small sticky stigma and
// few sticky grains; wind-pollinated flowers have small or no petals, no scent, hanging anthers,
// feathery stigmas and many light grains.
TEST(PoRun, EachTraitScoresWithTheCarrierItBelongsTo)
{
    struct Trait {
        PoTrait trait;
        bool windMatters;  // petals and scent do nothing for the wind
    };
    const Trait traits[] = {{PoTrait::petals, false}, {PoTrait::scent, false}, {PoTrait::anthers, true},
                            {PoTrait::stigma, true},  {PoTrait::pollen, true}};
    for (unsigned mask = 0; mask < 32; ++mask) {
        const PoFlower base = PoFlower::fromMask(mask);
        for (const Trait& t : traits) {
            const PoFlower insect = base.toggled(t.trait, false);
            const PoFlower wind = base.toggled(t.trait, true);
            EXPECT_GT(PoRun(insect, PoAgent::bee).efficiency(), PoRun(wind, PoAgent::bee).efficiency())
                << poTraitKey(t.trait) << " mask " << mask;
            if (t.windMatters)
                EXPECT_GT(PoRun(wind, PoAgent::wind).efficiency(), PoRun(insect, PoAgent::wind).efficiency())
                    << poTraitKey(t.trait) << " mask " << mask;
            else
                EXPECT_EQ(PoRun(wind, PoAgent::wind).efficiency(), PoRun(insect, PoAgent::wind).efficiency())
                    << poTraitKey(t.trait) << " mask " << mask;
        }
    }
    EXPECT_EQ(PoRun(design("IIIII"), PoAgent::bee).pollinated(), 10) << "the insect flower suits the bee best";
    EXPECT_EQ(PoRun(design("WWWWW"), PoAgent::wind).pollinated(), 10) << "the wind flower suits the wind best";
}

TEST(PoRun, EveryTraitFormGetsItsEffectAndReason)
{
    struct Row {
        PoAgent agent;
        PoTrait trait;
        bool wind;
        PoEffect effect;
        const char* text;
    };
    using A = PoAgent;
    using T = PoTrait;
    using E = PoEffect;
    const Row rows[] = {
        {A::bee, T::petals, false, E::helps, "Том, тод дэлбэ зөгийг татна."},
        {A::bee, T::petals, true, E::hinders, "Жижиг дэлбэ зөгийг татахгүй."},
        {A::bee, T::scent, false, E::helps, "Зөгий бал шүүс уух гэж ирнэ."},
        {A::bee, T::scent, true, E::hinders, "Бал шүүсгүй — зөгий хооллох юм алга."},
        {A::bee, T::anthers, false, E::helps, "Цэцэг доторх тоосовч зөгийн биед хүрнэ."},
        {A::bee, T::anthers, true, E::hinders, "Унжсан тоосовч зөгийн биед бага хүрнэ."},
        {A::bee, T::stigma, false, E::helps, "Зөгий цэцэг дотор орж амсарт тоос үлдээнэ."},
        {A::bee, T::stigma, true, E::hinders, "Гадна салаалсан амсарт зөгий бага хүрнэ."},
        {A::bee, T::pollen, false, E::helps, "Наалдамхай тоос зөгийн үсэнд наалдана."},
        {A::bee, T::pollen, true, E::hinders, "Хөнгөн, хуурай тоос зөгийн үсэнд наалдахгүй."},
        {A::wind, T::petals, false, E::neutral, "Том дэлбэ салхинд хэрэггүй."},
        {A::wind, T::petals, true, E::neutral, "Салхинд дэлбэ хэрэггүй — дэлбэгүй ч болно."},
        {A::wind, T::scent, false, E::neutral, "Үнэр, бал салхинд хэрэггүй."},
        {A::wind, T::scent, true, E::neutral, "Салхинд үнэр, бал хэрэггүй."},
        {A::wind, T::anthers, false, E::hinders, "Цэцэг доторх тоосовчноос салхи тоос авч чадахгүй."},
        {A::wind, T::anthers, true, E::helps, "Унжсан тоосовч салхинд дайвалж тоосоо хийсгэнэ."},
        {A::wind, T::stigma, false, E::hinders, "Жижиг амсар агаараас тоос барьж чадахгүй."},
        {A::wind, T::stigma, true, E::helps, "Өд шиг амсар агаараас тоос барина."},
        {A::wind, T::pollen, false, E::hinders, "Цөөн, наалдамхай тоос агаарт бараг цацагдахгүй."},
        {A::wind, T::pollen, true, E::helps, "Олон, хөнгөн тоос салхинд хол нисэнэ."},
    };
    for (const Row& row : rows) {
        // The other traits in the opposite form, so a row cannot pass by reading the wrong trait.
        PoFlower flower = PoFlower::fromMask(row.wind ? 0 : 0x1F).toggled(row.trait, row.wind);
        const PoTraitEffect e = PoRun(flower, row.agent).effect(row.trait);
        EXPECT_EQ(e.effect, row.effect) << poAgentKey(row.agent) << ' ' << poTraitKey(row.trait) << ' ' << row.wind;
        EXPECT_EQ(e.text, mn(row.text));
    }
    const auto effects = PoRun(design("WIWIW"), PoAgent::bee).effects();
    for (PoTrait t : kPoTraits)
        EXPECT_EQ(effects[size_t(t)].trait, t) << "effects are listed in trait order";
}

TEST(PoRun, VerdictBandsAndTheCrossPollinationSentence)
{
    const QString cross = mn(" Тоос нэг зүйлийн өөр ургамлын амсарт хүрсэн нь солбицон тоос хүртэлт.");
    struct Row {
        const char* forms;
        PoAgent agent;
        bool good;
        bool poor;
        const char* first;
        bool withCross;
    };
    const Row rows[] = {
        {"IIIII", PoAgent::bee, true, false, "Сайн! 10 цэцгээс 10 нь тоос хүртэв — цэцэг зөгийд тохирлоо.", true},
        {"IIIII", PoAgent::wind, false, true, "10 цэцгээс 0 нь тоос хүртэв — энэ цэцэг салхинд тохирохгүй.", false},
        {"WIIII", PoAgent::bee, false, false, "10 цэцгээс 6 нь л тоос хүртэв — зарим шинж зөгийд тохирохгүй.", true},
        {"IIIIW", PoAgent::bee, false, true, "10 цэцгээс 3 нь тоос хүртэв — энэ цэцэг зөгийд тохирохгүй.", true},
        {"IIIWI", PoAgent::bee, false, false, "10 цэцгээс 5 нь л тоос хүртэв — зарим шинж зөгийд тохирохгүй.", true},
        {"WWWWW", PoAgent::wind, true, false, "Сайн! 10 цэцгээс 10 нь тоос хүртэв — цэцэг салхинд тохирлоо.", true},
        {"IIWWI", PoAgent::wind, false, true, "10 цэцгээс 1 нь тоос хүртэв — энэ цэцэг салхинд тохирохгүй.", true},
    };
    for (const Row& row : rows) {
        const PoRun run(design(row.forms), row.agent);
        EXPECT_EQ(run.good(), row.good) << row.forms;
        EXPECT_EQ(run.poor(), row.poor) << row.forms;
        EXPECT_EQ(run.verdict(), mn(row.first) + (row.withCross ? cross : QString())) << row.forms;
    }
}

TEST(PoFlower, EqualDesignsHashAlikeAndToggleLeavesTheOriginal)
{
    const PoFlower a = PoFlower().toggled(PoTrait::stigma, true).toggled(PoTrait::petals, true);
    const PoFlower b = PoFlower()
                           .toggled(PoTrait::petals, true)
                           .toggled(PoTrait::pollen, true)
                           .toggled(PoTrait::stigma, true)
                           .toggled(PoTrait::pollen, false);
    EXPECT_EQ(a, b);
    EXPECT_EQ(std::hash<PoFlower>()(a), std::hash<PoFlower>()(b));
    std::unordered_set<PoFlower> seen{a, b, a.toggled(PoTrait::stigma, true)};
    EXPECT_EQ(seen.size(), 1u) << "setting a trait to the form it has gives the same design";

    const PoFlower before = a;
    const PoFlower after = a.toggled(PoTrait::scent, true);
    EXPECT_EQ(a, before);
    EXPECT_NE(after, a);
    EXPECT_TRUE(after.isWind(PoTrait::scent));
    EXPECT_FALSE(a.isWind(PoTrait::scent));

    EXPECT_TRUE(poNoWaste(design("WWIII")));
    EXPECT_FALSE(poNoWaste(design("WIWWW")));
    EXPECT_FALSE(poNoWaste(design("IWWWW")));
}

}  // namespace
}  // namespace zirvel::pollination
