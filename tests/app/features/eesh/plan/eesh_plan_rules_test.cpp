#include "app/features/eesh/plan/eesh_plan_rules.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

using namespace zirvel;

namespace {

EeshPlan scaledPlan(std::optional<int> target, std::optional<int> scaled)
{
    EeshPlan p;
    p.target = target;
    p.currentScaled = scaled;
    return p;
}

EeshPlan rawPlan(std::optional<int> target, std::optional<double> level)
{
    EeshPlan p;
    p.targetUnit = QStringLiteral("raw");
    p.target = target;
    p.currentRaw = level;
    return p;
}

QDateTime utc(const char* iso)
{
    return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate);
}

}  // namespace

TEST(EeshPlanRulesTest, StepsStayWithinTheUnitAndStartFromTheLevel)
{
    struct Case {
        const char* what;
        EeshPlan plan;
        int direction;
        int expected;
    };
    const Case cases[] = {
        {"scaled top", scaledPlan(800, 700), -1, 790},
        {"scaled top, plus clamps", scaledPlan(800, 700), +1, 800},
        {"raw bottom", rawPlan(10, 50.0), +1, 15},
        {"raw bottom, minus clamps", rawPlan(10, 50.0), -1, 10},
        {"no target, 555 starts from 560", scaledPlan(std::nullopt, 555), +1, 570},
        {"no target, no score, plus", scaledPlan(std::nullopt, std::nullopt), +1, 610},
        {"no target, no score, minus", scaledPlan(std::nullopt, std::nullopt), -1, 590},
        {"no raw target, 57.3 starts from 55", rawPlan(std::nullopt, 57.3), +1, 60},
        {"no raw target, no level starts from 60", rawPlan(std::nullopt, std::nullopt), -1, 55},
    };
    for (const Case& c : cases)
        EXPECT_EQ(eeshSteppedTarget(c.plan, c.plan.target, c.direction), c.expected) << c.what;

    EXPECT_EQ(eeshRoundTo10(555), 560);
    EXPECT_EQ(eeshRoundTo10(-555), -560);
    EXPECT_EQ(eeshTargetStartValue(rawPlan(std::nullopt, 57.3)), 55);

    EXPECT_FALSE(eeshTargetPlusEnabled(scaledPlan(800, 1), 800));
    EXPECT_TRUE(eeshTargetMinusEnabled(scaledPlan(800, 1), 800));
    EXPECT_FALSE(eeshTargetMinusEnabled(rawPlan(10, 1.0), 10));
    EXPECT_TRUE(eeshTargetPlusEnabled(rawPlan(10, 1.0), 10));
    // Without a target both ways are open.
    EXPECT_TRUE(eeshTargetMinusEnabled(scaledPlan(std::nullopt, 1), std::nullopt));
    EXPECT_TRUE(eeshTargetPlusEnabled(rawPlan(std::nullopt, 1.0), std::nullopt));
}

TEST(EeshPlanRulesTest, GapLineByUnitAndLevel)
{
    struct Case {
        const char* what;
        EeshPlan plan;
        bool otherSubject;
        const char* text;
        bool reached;
    };
    const Case cases[] = {
        {"raw short by 2.6 rounds up", rawPlan(75, 72.4), false, "Зорилго хүртэл 3 оноо", false},
        {"raw reached exactly", rawPlan(75, 75.0), false, "Зорилгодоо хүрсэн", true},
        {"raw without target", rawPlan(std::nullopt, 70.0), false, "Зорилгоо сонгоно уу", false},
        {"raw without level", rawPlan(75, std::nullopt), false,
         "Бүтэн шалгалт өгмөгц одоогийн түвшин гарна", false},
        {"scaled short", scaledPlan(650, 600), false, "Зорилго хүртэл 50 оноо", false},
        {"scaled above", scaledPlan(650, 700), false, "Зорилгодоо хүрсэн", true},
        // Without a score the missing level wins over the missing target.
        {"scaled, nothing", scaledPlan(std::nullopt, std::nullopt), false,
         "Бүтэн шалгалт өгмөгц одоогийн түвшин гарна", false},
        {"scaled, no target", scaledPlan(std::nullopt, 600), false, "Зорилгоо сонгоно уу", false},
    };
    for (const Case& c : cases) {
        const EeshGapLine gap = eeshTargetGap(c.plan, c.plan.target, c.otherSubject);
        EXPECT_EQ(gap.text, QString::fromUtf8(c.text)) << c.what;
        EXPECT_EQ(gap.reached, c.reached) << c.what;
    }
    // Another subject with only a raw level tells the level instead.
    EeshPlan other = scaledPlan(600, std::nullopt);
    other.currentRaw = 57.5;
    EXPECT_EQ(eeshTargetGap(other, 600, true).text,
              QString::fromUtf8("Одоо 57.5 / 100 · сүүлийн 3 шалгалтаар"));
    EXPECT_EQ(eeshTargetGap(other, 600, false).text,
              QString::fromUtf8("Бүтэн шалгалт өгмөгц одоогийн түвшин гарна"));
}

TEST(EeshPlanRulesTest, WeekRangeReadsMondayToSundayInExamTime)
{
    // Monday 00:00 to the next Monday 00:00 in Mongolian time (UTC+8).
    EXPECT_EQ(eeshWeekRange(utc("2026-12-13T16:00:00Z"), utc("2026-12-20T16:00:00Z")),
              QStringLiteral("12/14–12/20"));
    // A shorter span keeps its end.
    EXPECT_EQ(eeshWeekRange(utc("2026-12-13T16:00:00Z"), utc("2026-12-15T16:00:00Z")),
              QStringLiteral("12/14–12/16"));
    EXPECT_TRUE(eeshWeekRange(utc("2026-12-13T16:00:00Z"), std::nullopt).isEmpty());
}

TEST(EeshPlanRulesTest, ItemOfZeroIsNeverDone)
{
    EeshPlan p;
    p.items = {{.key = QStringLiteral("mini"), .done = 3, .of = 0},
               {.key = QStringLiteral("contest"), .done = 1, .of = 1},
               {.key = QStringLiteral("weak"), .done = 1, .of = 3}};
    EXPECT_EQ(p.doneCount(), 1);
    EXPECT_EQ(p.items[0].percent(), 0);
    EXPECT_EQ(p.items[2].percent(), 33);
}

TEST(EeshPlanRulesTest, SaverSendsOnceAfterABurstAndKeepsTheNewestChoice)
{
    test_support::TestEnv env;
    auto& time = env.fakeTime();
    std::vector<int> sent;
    EeshTargetSaver saver([&](int v) { sent.push_back(v); }, 60);
    const EeshPlan plan = scaledPlan(600, 600);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(saver.step(plan, +1));
        time.advanceMs(50);  // each step inside the last one's wait
    }
    EXPECT_EQ(saver.pending(), 650);
    EXPECT_TRUE(sent.empty());
    time.advanceMs(60);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent.front(), 650);
    time.advanceMs(1000);
    EXPECT_EQ(sent.size(), 1u);

    // A newer step while the first save is out: the older reply does not replace it.
    EXPECT_TRUE(saver.step(plan, +1));
    saver.confirmed(650, 650);
    EXPECT_EQ(saver.pending(), 660);
    // The reply to the newest value takes the server's word.
    saver.confirmed(660, 655);
    EXPECT_EQ(saver.pending(), 655);

    // At the top a further plus changes nothing and schedules nothing.
    EeshTargetSaver top([&](int v) { sent.push_back(v); }, 60);
    EXPECT_TRUE(top.step(scaledPlan(790, 600), +1));
    top.flush();
    EXPECT_FALSE(top.step(scaledPlan(790, 600), +1));
    EXPECT_FALSE(top.waiting());
}

TEST(EeshPlanRulesTest, ClosingWithAStepWaitingSendsItAtOnce)
{
    std::vector<int> sent;
    EeshTargetSaver saver([&](int v) { sent.push_back(v); }, 10000);
    saver.step(rawPlan(50, 40.0), -1);
    ASSERT_TRUE(saver.waiting());
    saver.flush();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent.front(), 45);
    EXPECT_FALSE(saver.waiting());
    saver.flush();  // nothing left to send
    EXPECT_EQ(sent.size(), 1u);
}
