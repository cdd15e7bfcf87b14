#include "app/features/simulators/sims/photosynthesis/model/ps_tasks.h"

#include "app/core/l10n/l10n_string.h"

#include <gtest/gtest.h>

namespace zirvel::photosynthesis {
namespace {

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

PsConditions at(PsChange change)
{
    return PsConditions{}.copyWith(change);
}

struct PsTasksTest : testing::Test {
    void SetUp() override { L10n::current().setTable(QStringLiteral("mn"), {}); }
    PsTable table;
    std::vector<PsIndicatorRun> runs;
    PsCheck check(PsTask t) const { return psCheckTask(t, table, runs); }
    void count(const PsConditions& c, std::initializer_list<int> counts)
    {
        for (int n : counts)
            table.add(c, n);
    }
};

TEST_F(PsTasksTest, LightWantsFiveDistancesNearAndFarInOneComparableGroup)
{
    EXPECT_EQ(check(PsTask::light).progress, u("Зай: 0/5 · 7 см-ээс ойр, 15 см-ээс хол"));
    EXPECT_FALSE(check(PsTask::light).ok);
    for (int d : {4, 6, 10, 15, 25})
        count(at({.distance = d}), {12});
    EXPECT_TRUE(check(PsTask::light).ok);
    EXPECT_EQ(check(PsTask::light).progress, u("Зай: 5/5 · 7 см-ээс ойр ✓, 15 см-ээс хол ✓"));

    // The hot lamp without its shield warms the near water: only 10, 15 and 25 cm compare.
    table.clear();
    for (int d : {4, 6, 10, 15, 25})
        count(at({.distance = d, .shield = false}), {12});
    EXPECT_FALSE(check(PsTask::light).ok);
    EXPECT_EQ(check(PsTask::light).progress, u("Зай: 3/5 · 7 см-ээс ойр, 15 см-ээс хол ✓"));
}

TEST_F(PsTasksTest, LimitingNeedsMoreSodaCloserThanEightCentimetres)
{
    count(at({.distance = 8}), {30});
    count(at({.distance = 8, .soda = 10}), {50});
    EXPECT_FALSE(check(PsTask::limiting).ok);
    EXPECT_EQ(check(PsTask::limiting).progress, u("Эхлээд 7 см-ээс ойр зайд тоол"));

    count(at({.distance = 7}), {30});
    EXPECT_EQ(check(PsTask::limiting).progress, u("Одоо зөвхөн содоо ихэсгээд дахин тоол"));
    count(at({.distance = 7, .soda = 6}), {33});  // three more only
    EXPECT_FALSE(check(PsTask::limiting).ok);
    count(at({.distance = 7, .soda = 6}), {35});  // mean 34: four more
    const PsCheck c = check(PsTask::limiting);
    EXPECT_TRUE(c.ok);
    EXPECT_EQ(c.note, u("7 см-т сода нэмэхэд 30 → 34: нүүрсхүчлийн хий хязгаарлагч байжээ."));
}

TEST_F(PsTasksTest, HotComparesOnlyOtherwiseEqualSetUps)
{
    count(at({.distance = 10}), {20});
    count(at({.distance = 20, .temp = 45}), {2});
    EXPECT_FALSE(check(PsTask::hot).ok);
    EXPECT_EQ(check(PsTask::hot).progress, u("25 °C орчим ✓ · 40 °C-ээс дээш ✓ · бусад нөхцөл ижил"));
    count(at({.distance = 10, .temp = 45}), {3});
    const PsCheck c = check(PsTask::hot);
    EXPECT_TRUE(c.ok);
    EXPECT_EQ(c.note, u("45 °C-д 20 → 3: энзим денатурацад орлоо."));
}

TEST_F(PsTasksTest, FairWantsOneQuantityAtThreeLevelsCountedThreeTimes)
{
    count(at({.distance = 5}), {40, 41, 39});
    count(at({.distance = 10}), {20, 21, 19});
    count(at({.distance = 20}), {6, 7});
    EXPECT_FALSE(check(PsTask::fair).ok);
    EXPECT_EQ(check(PsTask::fair).progress, u("Түвшин: 3/3 · 3 давталттай: 2"));
    count(at({.distance = 20}), {5});
    const PsCheck c = check(PsTask::fair);
    EXPECT_TRUE(c.ok);
    EXPECT_EQ(c.note, u("Шударга туршилт: зөвхөн чийдэнгийн зай өөрчилж, 3 давталтын дундаж авлаа."));

    table.clear();
    count(at({.distance = 5, .shield = false}), {40});
    count(at({.distance = 20, .shield = false}), {6});
    EXPECT_EQ(check(PsTask::fair).progress,
              u("Чийдэнгийн зай ба температур хамт өөрчлөгдсөн — шударга туршилт биш. «Цэвэрлэх» дараад дахин эхэл."));
    table.clear();
    count(PsConditions{}, {20});
    count(at({.soda = 6}), {25});
    count(at({.temp = 35}), {15});
    EXPECT_EQ(check(PsTask::fair).progress, u("Зөвхөн нэг нөхцөл өөрчил: «Цэвэрлэх» дараад дахин эхэл."));
}

TEST_F(PsTasksTest, CompensationWantsDarkBrightAndTheBalanceAndNamesTheLatestBalance)
{
    const auto run = [&](PsConditions c) { runs.push_back({c, psIndicatorShift(c)}); };
    run(at({.lampOn = false}));
    run(at({.distance = 5}));
    EXPECT_FALSE(check(PsTask::compensation).ok);
    EXPECT_EQ(check(PsTask::compensation).progress,
              u("Харанхуй ✓ · хурц гэрэл ✓ · өнгө өөрчлөгдөхгүй"));
    run(at({.distance = 30}));
    run(at({.distance = 28}));
    const PsCheck c = check(PsTask::compensation);
    EXPECT_TRUE(c.ok);
    EXPECT_TRUE(c.note.startsWith(u("28 см-т фотосинтез = амьсгал"))) << c.note.toStdString();
}

TEST(PsStart, TheFirstWordOfTheSlugPicksLabAndTask)
{
    struct Case {
        const char* slug;
        PsLab lab;
        std::optional<PsTask> task;
    } cases[] = {
        {"bio-indikator-gerel", PsLab::indicator, PsTask::compensation},
        {"gerel-haluun", PsLab::bubbles, PsTask::hot},
        {"Shudarga_Turshilt", PsLab::bubbles, PsTask::fair},
        {"dundaj", PsLab::bubbles, PsTask::fair},
        {"hyazgaar-gerel", PsLab::bubbles, PsTask::limiting},
        {"gerel", PsLab::bubbles, PsTask::light},
        {"fotosintez", PsLab::bubbles, std::nullopt},
    };
    for (const Case& k : cases) {
        const PsStart s = psStartForSlug(QString::fromLatin1(k.slug));
        EXPECT_EQ(s.lab, k.lab) << k.slug;
        EXPECT_EQ(s.task, k.task) << k.slug;
    }
}

}  // namespace
}  // namespace zirvel::photosynthesis
