#include "app/features/simulators/sims/plant_growth/model/pg_tasks.h"

#include "app/core/l10n/l10n_string.h"

#include <gtest/gtest.h>

#include <functional>

namespace zirvel::plant_growth {
namespace {

struct Labs {
    PgGermLab germ;
    PgMineralLab mineral;
};

struct Rung {
    const char* name;
    PgTask task;
    std::function<void(Labs&)> setUp;
    const char* hint;  // null: the task passes
};

void startGerm(Labs& l, double day)
{
    l.germ.start();
    l.germ.advance(day);
}

void startJars(Labs& l, double day)
{
    l.mineral.start();
    l.mineral.advance(day);
}

void litPair(Labs& l)
{
    l.germ.cups[1] = {PgWater::moist, PgWarmth::room, true};
}

TEST(PgTasks, EveryRungOfTheFiveChecks)
{
    L10n::current().setTable(QStringLiteral("mn"), {});
    using T = PgTask;
    const Rung rungs[] = {
        {"three: start cups, not yet", T::three, [](Labs& l) { startGerm(l, 3.99); },
         "«Эхлүүлэх»-ийг дараад 4 хоног хүлээ."},
        {"three: exactly day 4", T::three, [](Labs& l) { startGerm(l, 4); }, nullptr},
        {"three: no comparison cup", T::three, [](Labs& l) { l.germ.cups[0].water = PgWater::dry; },
         "Норгосон, тасалгааны дулаантай харьцуулах аяга хэрэгтэй."},
        {"three: no comparison cup, started", T::three,
         [](Labs& l) { l.germ.cups[0].water = PgWater::dry; startGerm(l, 1); }, "Хоногийг 0 болгоод аягаа дахин бэлд."},
        {"three: no dry cup", T::three, [](Labs& l) { l.germ.cups[1].water = PgWater::moist; },
         "Харьцуулах аяганаас зөвхөн усаараа ялгаатай хуурай аяга нэм."},
        {"three: no flooded cup", T::three, [](Labs& l) { l.germ.cups[2].water = PgWater::dry; },
         "Зөвхөн агаараараа ялгаатай живсэн аяга нэм."},
        {"three: no fridge cup", T::three, [](Labs& l) { l.germ.cups[3].warmth = PgWarmth::room; },
         "Зөвхөн дулаанаараа ялгаатай хөргөгчийн аяга нэм."},
        {"three: a lit dry cup is no water-only difference", T::three, [](Labs& l) { l.germ.cups[1].light = true; },
         "Харьцуулах аяганаас зөвхөн усаараа ялгаатай хуурай аяга нэм."},

        {"light: start cups at day 0", T::light, [](Labs&) {},
         "Ус ч ялгаатай — зөвхөн гэрэл ялгаатай байх ёстой."},
        {"light: start cups, started", T::light, [](Labs& l) { startGerm(l, 0.5); }, "Хоногийг 0 болгоод аягаа дахин бэлд."},
        {"light: one repeat", T::light, litPair, "Найдвартай болгохын тулд «3 удаа» давт."},
        {"light: one repeat, started", T::light, [](Labs& l) { litPair(l); startGerm(l, 5); },
         "Хоногийг 0 болгоод аягаа дахин бэлд."},
        {"light: three repeats, day 3.9", T::light,
         [](Labs& l) { litPair(l); l.germ.repeats = 3; startGerm(l, 3.9); }, "4 хоног хүлээ."},
        {"light: three repeats, day 4", T::light,
         [](Labs& l) { litPair(l); l.germ.repeats = 3; startGerm(l, 4); }, nullptr},
        {"light: identical cups", T::light, [](Labs& l) { litPair(l); l.germ.cups[2] = l.germ.cups[1]; l.germ.pair = {1, 2}; },
         "Нэг аяга гэрэлтэй, нөгөө нь харанхуй байх ёстой."},
        {"light: one cup chosen", T::light, [](Labs& l) { litPair(l); l.germ.pair = {1}; },
         "Дээд мөрөөс харьцуулах хоёр аягаа сонго."},
        {"light: both lacking water", T::light,
         [](Labs& l) { litPair(l); l.germ.cups[2] = {PgWater::dry, PgWarmth::room, false};
                       l.germ.cups[3] = {PgWater::dry, PgWarmth::room, true}; l.germ.pair = {2, 3}; },
         "Хоёр аяганд ус, агаар, дулаан бүрдсэн байх ёстой."},
        {"light: also warmth", T::light,
         [](Labs& l) { l.germ.cups[1] = {PgWater::moist, PgWarmth::fridge, true}; },
         "Дулаан ч ялгаатай — зөвхөн гэрэл ялгаатай байх ёстой."},

        {"nitrogen: day 27.99", T::nitrogen, [](Labs& l) { startJars(l, 27.99); }, "4 долоо хоног ургуул."},
        {"nitrogen: day 28", T::nitrogen, [](Labs& l) { startJars(l, 28); }, nullptr},
        {"magnesium: wrong pair", T::magnesium, [](Labs& l) { l.mineral.pair = {0, 3}; },
         "Бүх эрдэстэй ба магнигүй сав сонго."},
        {"magnesium: four differences", T::magnesium, [](Labs& l) { l.mineral.pair = {1, 4}; },
         "4 нөхцөл ялгаатай — Бүх эрдэстэй ба магнигүй сав сонго."},
        {"magnesium: day 21", T::magnesium, [](Labs& l) { l.mineral.pair = {0, 2}; startJars(l, 21); }, nullptr},
        {"magnesium: one jar chosen", T::magnesium, [](Labs& l) { l.mineral.pair = {2}; },
         "Дээд мөрөөс харьцуулах хоёр савыг сонго."},
        {"excess: no such jar", T::excess, [](Labs&) {}, "Бүх эрдэстэй ба хэт их бордоотой сав хэрэгтэй."},
        {"excess: no such jar, started", T::excess, [](Labs& l) { startJars(l, 1); },
         "Хоногийг 0 болгоод савнуудаа дахин бэлд."},
        {"excess: day 20", T::excess,
         [](Labs& l) { l.mineral.jars[4] = PgSolution::excess; l.mineral.pair = {4, 0}; startJars(l, 20); },
         "3 долоо хоног ургуул."},
        {"excess: day 21", T::excess,
         [](Labs& l) { l.mineral.jars[4] = PgSolution::excess; l.mineral.pair = {4, 0}; startJars(l, 21); }, nullptr},
    };
    for (const Rung& r : rungs) {
        SCOPED_TRACE(r.name);
        Labs labs;
        r.setUp(labs);
        const PgCheck check = pgCheckTask(r.task, labs.germ, labs.mineral);
        EXPECT_EQ(check.ok, r.hint == nullptr);
        EXPECT_EQ(check.hint, r.hint ? QString::fromUtf8(r.hint) : QString());
    }
}

TEST(PgTasks, ChecksReadOnlyTheirOwnLab)
{
    Labs labs;
    startJars(labs, 28);
    EXPECT_FALSE(pgCheckTask(PgTask::three, labs.germ, labs.mineral).ok);
    startGerm(labs, 7);
    labs.mineral.reset();
    EXPECT_TRUE(pgCheckTask(PgTask::three, labs.germ, labs.mineral).ok);
    EXPECT_FALSE(pgCheckTask(PgTask::nitrogen, labs.germ, labs.mineral).ok);
}

TEST(PgTasks, HintsFollowTheClockAndTheFindings)
{
    L10n::current().setTable(QStringLiteral("mn"), {});
    PgGermLab germ;
    EXPECT_TRUE(pgGermHint(germ).startsWith(QStringLiteral("Аяга бүрийн ус")));
    germ.start();
    EXPECT_TRUE(pgGermHint(germ).startsWith(QStringLiteral("Үр ус шингээж")));
    germ.advance(3);
    EXPECT_EQ(pgGermHint(germ), *pgGermDiscovery(germ));
    germ.cups[1].warmth = PgWarmth::fridge;
    EXPECT_TRUE(pgGermHint(germ).startsWith(QStringLiteral("Хоёр нөхцөлийг зэрэг")));
    germ.pair = {0};
    EXPECT_TRUE(pgGermHint(germ).startsWith(QStringLiteral("Ус, агаар, дулаан гурвуулаа")));

    PgMineralLab jars;
    EXPECT_TRUE(pgMineralHint(jars).startsWith(QStringLiteral("Сав бүрийн уусмалыг")));
    jars.start();
    jars.advance(13);
    EXPECT_TRUE(pgMineralHint(jars).startsWith(QStringLiteral("Ишний уртыг")));
    jars.advance(1);
    EXPECT_EQ(pgMineralHint(jars), *pgMineralDiscovery(jars));
}

TEST(PgTasks, TheSlugChoosesTheStartLab)
{
    for (const char* slug : {"bio-MINERAL-nutrition", "Erdes-bodis", "ургамал-bordoo", "usan-usguvur-10"})
        EXPECT_EQ(pgModeForSlug(QString::fromUtf8(slug)), PgMode::minerals) << slug;
    for (const char* slug : {"", "ur-soyololt", "minera-l", "usan usguvur"})
        EXPECT_EQ(pgModeForSlug(QString::fromUtf8(slug)), PgMode::germ) << slug;
}

}  // namespace
}  // namespace zirvel::plant_growth
