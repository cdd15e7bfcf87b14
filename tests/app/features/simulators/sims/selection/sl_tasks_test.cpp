// The five selection tasks: every rung of their ladders, read from small hand-made populations.
#include "app/features/simulators/sims/selection/model/sl_tasks.h"

#include <gtest/gtest.h>

namespace zirvel::selection {
namespace {

QString mn(const char* text) { return QString::fromUtf8(text); }

struct Models {
    SlDish dish;
    SlHerd herd;
    SlMothPop pop{1};
    SlCheck check(SlTask task) const { return slCheckTask(task, dish, herd, pop); }
};

// Sets the living moths to `dark` dark of `total` and appends generations on the given barks.
void live(SlMothPop& pop, int dark, int total)
{
    pop.moths.assign(size_t(total), SlMoth{});
    for (int i = 0; i < dark; ++i)
        pop.moths[size_t(i)].dark = true;
}

void gens(SlMothPop& pop, std::initializer_list<std::pair<SlBark, int>> records)
{
    for (const auto& [bark, dark] : records)
        pop.history.push_back({pop.generation() + 1, dark, 30, bark, 0});
}

constexpr auto S = SlBark::sooty;
constexpr auto C = SlBark::clean;

TEST(SlTasks, ModesAndSlugs)
{
    EXPECT_EQ(slTaskMode(SlTask::reversal), SlMode::moth);
    EXPECT_EQ(slTaskMode(SlTask::earlyStop), SlMode::antibiotic);
    EXPECT_EQ(slTaskMode(SlTask::breeding), SlMode::breeding);
    const std::pair<const char*, SlMode> slugs[] = {{"antibiotik-tesver", SlMode::antibiotic},
        {"bakteri-tesver", SlMode::antibiotic}, {"yamaa", SlMode::breeding},
        {"selekts-noolu", SlMode::breeding}, {"noolur", SlMode::breeding},
        {"erveekhei", SlMode::moth}, {"", SlMode::moth}};
    for (const auto& [slug, mode] : slugs)
        EXPECT_EQ(slModeForSlug(QString::fromLatin1(slug)), mode) << slug;
}

TEST(SlTasks, DarkRiseLadder)
{
    Models m;  // 5 dark of 30 on sooty bark
    EXPECT_EQ(m.check(SlTask::darkRise).hint, mn("Утаатай ойд 0/6 үе."));
    m.pop.setBark(C);
    EXPECT_EQ(m.check(SlTask::darkRise).hint, mn("Орчныг «Утаатай ой» болго."));
    m.pop.setBark(S);
    gens(m.pop, {{S, 6}, {C, 6}, {S, 7}, {S, 8}, {S, 9}});
    live(m.pop, 10, 30);
    EXPECT_EQ(m.check(SlTask::darkRise).hint, mn("Утаатай ойд 4/6 үе.")) << "clean generations do not count";
    gens(m.pop, {{S, 10}, {S, 11}});
    live(m.pop, 10, 30);
    EXPECT_EQ(m.check(SlTask::darkRise).hint,
        mn("Бараан хэлбэр хараахан цөөн — дахиад хэдэн үе явуул."));
    // 5 → 11 of 30 is a rise of exactly 20 points and passes.
    live(m.pop, 11, 30);
    const SlCheck done = m.check(SlTask::darkRise);
    EXPECT_TRUE(done.ok);
    EXPECT_TRUE(done.hint.isEmpty());
    EXPECT_TRUE(done.success.startsWith(mn("Бараан эрвээхэйн эзлэх хувь 17% → 37% боллоо.")))
        << done.success.toStdString();
    live(m.pop, 0, 30);
    EXPECT_EQ(m.check(SlTask::darkRise).hint,
        mn("Бараан хэлбэр санамсаргүйгээр алга болжээ — «Дахин эхлүүлэх» дараад дахин үз."));
    m.pop.moths.clear();
    EXPECT_EQ(m.check(SlTask::darkRise).hint, mn("Популяц устлаа — «Дахин эхлүүлэх» дар."));
    m.pop.start = SlMothStart::allLight;
    m.pop.reset(2);
    EXPECT_EQ(m.check(SlTask::darkRise).hint,
        mn("Эхлэлд бараан эрвээхэй байхгүй — «Цөөн бараан» сонгоод дахин эхлүүл."));
}

TEST(SlTasks, NoVariationLadder)
{
    Models m;
    EXPECT_EQ(m.check(SlTask::noVariation).hint,
        mn("Эхлэл: «Бүгд цайвар» сонгоод «Дахин эхлүүлэх» дар."));
    m.pop.start = SlMothStart::allLight;
    m.pop.setMutation(0.01);
    m.pop.reset(2);
    m.pop.setMutation(0);
    EXPECT_EQ(m.check(SlTask::noVariation).hint, mn("Мутацыг 0 болгоод дахин эхлүүл."))
        << "a mutation once set counts until a reset";
    m.pop.reset(3);
    EXPECT_EQ(m.check(SlTask::noVariation).hint, mn("Утаатай ойд 0/5 үе."));
    m.pop.setBark(C);
    EXPECT_EQ(m.check(SlTask::noVariation).hint, mn("Орчныг «Утаатай ой» болго."));
    m.pop.setBark(S);
    for (int g = 0; g < 5; ++g)
        m.pop.autoGeneration();
    EXPECT_TRUE(m.check(SlTask::noVariation).ok);
    m.pop.moths.clear();
    EXPECT_EQ(m.check(SlTask::noVariation).hint, mn("Популяц устлаа — «Дахин эхлүүлэх» дар."));
}

TEST(SlTasks, ReversalCountsFromTheLastSwitchToCleanBark)
{
    Models m;
    live(m.pop, 15, 30);
    EXPECT_EQ(m.check(SlTask::reversal).hint,
        mn("Эхлээд утаатай ойд бараан хэлбэрийг 70%-иас олон болго (одоо 50%)."));
    gens(m.pop, {{S, 15}, {S, 24}});  // a peak of 80 %
    EXPECT_EQ(m.check(SlTask::reversal).hint, mn("Одоо орчныг «Цэвэр ой» болгоод үе явуул."));
    m.pop.setBark(C);
    EXPECT_EQ(m.check(SlTask::reversal).hint, mn("Нэг үе явуул."));
    gens(m.pop, {{C, 22}, {S, 23}});  // the light share before the switch: 20 %
    live(m.pop, 18, 30);
    EXPECT_EQ(m.check(SlTask::reversal).hint, mn("Цэвэр ойд 2 үе. Цайвар хэлбэр 40%."))
        << "a sooty generation after the switch still counts";
    gens(m.pop, {{S, 18}});
    EXPECT_TRUE(m.check(SlTask::reversal).ok);
    gens(m.pop, {{C, 18}});  // a new switch starts the count again
    EXPECT_EQ(m.check(SlTask::reversal).hint, mn("Цэвэр ойд 1 үе. Цайвар хэлбэр 40%."));
    live(m.pop, 30, 30);
    EXPECT_EQ(m.check(SlTask::reversal).hint,
        mn("Цайвар хэлбэр популяцад алга — эргэж олшрох юм алга. Мутац гарвал л буцаж гарна; "
           "эсвэл дахин эхлүүл."));
}

TEST(SlTasks, EarlyStopLadderAndReinfectionBlocksItUntilAReset)
{
    Models m;
    EXPECT_EQ(m.check(SlTask::earlyStop).hint, mn("«3 хоног» сонгоод «Дахин эхлүүлэх» дар."));
    m.dish.course = SlCourse::early;
    m.dish.few = false;
    m.dish.reset(2);
    const QString needFew = mn("«Эм уухаас өмнө тэсвэртэй: Цөөн» сонгоод дахин эхлүүл.");
    EXPECT_EQ(m.check(SlTask::earlyStop).hint, needFew);
    m.dish.few = true;
    m.dish.reset(3);
    EXPECT_EQ(m.check(SlTask::earlyStop).hint, mn("0/14 хоног."));
    m.dish.day = 10;
    m.dish.bacteria.resize(100);
    for (size_t i = 0; i < 100; ++i)
        m.dish.bacteria[i].resistant = i < 50;
    const SlCheck done = m.check(SlTask::earlyStop);
    EXPECT_TRUE(done.ok) << "100 bacteria, half of them resistant";
    EXPECT_TRUE(done.success.contains(mn("одоо 50% нь тэсвэртэй"))) << done.success.toStdString();
    m.dish.bacteria.resize(59);
    EXPECT_EQ(m.check(SlTask::earlyStop).hint,
        mn("Энэ удаа бактери цөөн үлджээ — «Дахин эхлүүлэх» дараад дахин үз."));
    m.dish.reinfect();
    m.dish.day = 14;
    EXPECT_EQ(m.check(SlTask::earlyStop).hint, needFew);
    m.dish.reset(4);
    EXPECT_EQ(m.check(SlTask::earlyStop).hint, mn("0/14 хоног."));
}

TEST(SlTasks, BreedingPassesAtExactlyFortyGrams)
{
    Models m;
    m.herd.uniform = true;
    EXPECT_EQ(m.check(SlTask::breeding).hint, mn("Сүрэг: «Олон янз» сонгоод дахин эхлүүл."));
    m.herd.uniform = false;
    // A whole-gram herd: every goat at 260 g, then bred up by hand to a given mean.
    for (SlGoat& g : m.herd.goats)
        g.pasture = 260 - g.genetic();
    m.herd.history = {{0, 260, 260, 260}};
    EXPECT_EQ(m.check(SlTask::breeding).hint, mn("0/5 үе. Ноолуур ихтэйг сонгоод «Үржүүлэх»."));
    for (int g = 1; g <= 5; ++g)
        m.herd.history.push_back({g, 0, 0, 0});
    for (size_t i = 0; i < m.herd.goats.size(); ++i)
        m.herd.goats[i].pasture += i % 2 ? 39 : 41;  // mean exactly 300
    EXPECT_TRUE(m.check(SlTask::breeding).ok);
    EXPECT_TRUE(m.check(SlTask::breeding).success.startsWith(
        mn("Сүргийн дундаж ноолуур 260 г → 300 г.")));
    m.herd.goats[0].pasture -= 1;
    EXPECT_EQ(m.check(SlTask::breeding).hint, mn("Дундаж 260 г → 300 г. Ноолуур ихтэйг нь сонго."))
        << "39.9375 g more does not pass, though it shows as 300 g";
}

}  // namespace
}  // namespace zirvel::selection
