// The plan page over a plan the test gives and target saves the scripted server answers.
#include "../../../state/state_fixture.h"

#include "app/core/subjects/subject.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/eesh/plan/eesh_plan_screen.h"
#include "app/state/eesh_providers.h"
#include "platform/state/consumer.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QTimeZone>

namespace zirvel::test {
namespace {

class EeshPlanScreenTest : public StateTest {
protected:
    void SetUp() override
    {
        StateTest::SetUp();
        applyAppTheme();
        api.handler = [this](const ApiCall& call) -> ApiReply {
            if (call.path == u"/api/eesh/target") {
                saved.push_back(int(call.body.as_object().at("target").to_number<double>()));
                return {200, "{\"target\":" + std::to_string(saved.back()) + "}"};
            }
            return {404, "{}"};
        };
    }
    void TearDown() override
    {
        scene.reset();
        StateTest::TearDown();
    }

    EeshPlanScreen* open(QSizeF size = QSizeF(1280, 720))
    {
        overrides.push_back(eeshPlanProvider.overrideWith(
            [this](platform::state::Ref&) -> QCoro::Task<EeshPlan> {
                ++loads;
                EeshPlan reply = plan;
                co_return reply;
            }));
        overrides.push_back(eeshGroupsProvider.overrideWith(
            [](platform::state::Ref&) -> QCoro::Task<std::vector<Group>> { co_return {}; }));
        scene = std::make_unique<QGraphicsScene>();
        auto* screen = new EeshPlanScreen(c(), nullptr, nullptr, 60);
        scene->addItem(screen);
        screen->resize(size);
        settle(60);
        return screen;
    }
    template <typename T = QGraphicsWidget> T* shown(const QString& key) const
    {
        for (QGraphicsItem* item : scene->items())
            if (auto* w = qobject_cast<T*>(item->toGraphicsObject()))
                if (w->objectName() == key && w->isVisible())
                    return w;
        return nullptr;
    }
    QString textOf(const QString& key) const
    {
        auto* t = shown<FitText>(key);
        return t ? t->text() : QStringLiteral("<none>");
    }
    bool enabled(const QString& key) const
    {
        auto* b = shown<StickerButton>(key);
        return b && b->isEnabled();
    }
    void tap(QGraphicsWidget* w)
    {
        ASSERT_TRUE(w);
        for (QEvent::Type type : {QEvent::GraphicsSceneMousePress, QEvent::GraphicsSceneMouseRelease}) {
            QGraphicsSceneMouseEvent e(type);
            e.setButton(Qt::LeftButton);
            e.setButtons(type == QEvent::GraphicsSceneMousePress ? Qt::LeftButton : Qt::NoButton);
            e.setPos(w->rect().center());
            e.setScenePos(w->mapToScene(w->rect().center()));
            e.setButtonDownPos(Qt::LeftButton, w->rect().center());
            e.setButtonDownScenePos(Qt::LeftButton, w->mapToScene(w->rect().center()));
            scene->sendEvent(w, &e);
        }
    }
    bool hasText(const QString& text) const
    {
        for (QGraphicsItem* item : scene->items())
            if (auto* t = qobject_cast<FitText*>(item->toGraphicsObject()))
                if (t->isVisible() && t->text() == text)
                    return true;
        return false;
    }
    static EeshPlanItem item(const char* key, int done, int of, std::optional<QString> chapter = {})
    {
        EeshPlanItem i;
        i.key = QString::fromLatin1(key);
        i.done = done;
        i.of = of;
        i.chapter = std::move(chapter);
        return i;
    }

    std::unique_ptr<QGraphicsScene> scene;
    EeshPlan plan;
    int loads = 0;
    std::vector<int> saved;
};

TEST_F(EeshPlanScreenTest, QuickStepsShowAtOnceAndOneSaveFollowsTheLast)
{
    auto* screen = open();
    EXPECT_EQ(textOf("eesh-target-value"), QString::fromUtf8("—"));
    tap(shown("eesh-target-plus"));
    EXPECT_EQ(textOf("eesh-target-value"), QStringLiteral("610"));  // no target, no score: from 600
    for (int i = 0; i < 4; ++i)
        tap(shown("eesh-target-plus"));
    EXPECT_EQ(textOf("eesh-target-value"), QStringLiteral("650"));
    EXPECT_TRUE(saved.empty());  // still within the burst
    const int before = loads;
    time.advanceMs(1000);  // the save's wait, on the app's clock
    ASSERT_TRUE(waitUntil([&] { return !saved.empty() && loads > before; }));
    settle(120);
    EXPECT_EQ(saved, std::vector<int>{650});
    EXPECT_EQ(screen->shownTarget(), 650);
    // The reloaded plan (still without a target) does not replace the chosen value.
    EXPECT_EQ(textOf("eesh-target-value"), QStringLiteral("650"));
}

TEST_F(EeshPlanScreenTest, StepsStopAtTheUnitsBounds)
{
    plan.target = 800;
    plan.currentScaled = 640;
    open();
    EXPECT_FALSE(enabled("eesh-target-plus"));
    EXPECT_TRUE(enabled("eesh-target-minus"));
    EXPECT_EQ(textOf("eesh-target-gap"), QString::fromUtf8("Зорилго хүртэл 160 оноо"));
    tap(shown("eesh-target-minus"));
    EXPECT_EQ(textOf("eesh-target-value"), QStringLiteral("790"));
    EXPECT_TRUE(enabled("eesh-target-plus"));
}

TEST_F(EeshPlanScreenTest, ClosingWithAStepWaitingSendsItAndItsReplyRefreshesThePlan)
{
    plan.targetUnit = QStringLiteral("raw");
    plan.currentRaw = 57.3;
    auto* screen = open();
    // Something else still shows the plan after the page has gone.
    platform::state::Consumer other(c(), [](platform::state::Consumer& cc) { cc.watch(eeshPlanProvider); });
    other.rebuild();
    settle(20);
    EXPECT_EQ(textOf("eesh-target-now"), QString::fromUtf8("Одоо 57.3 / 100 · сүүлийн 3 шалгалтаар"));
    tap(shown("eesh-target-plus"));
    EXPECT_EQ(textOf("eesh-target-value"), QStringLiteral("60"));  // 57.3 starts at 55
    const int before = loads;
    delete screen;
    ASSERT_TRUE(waitUntil([&] { return !saved.empty() && loads > before; }));
    EXPECT_EQ(saved, std::vector<int>{60});
}

TEST_F(EeshPlanScreenTest, WeekCardCountsEveryItemAndShowsOnlyKnownKinds)
{
    plan.examDate = QDateTime(QDate(2027, 6, 14), QTime(23, 0), Qt::UTC);  // 15th in exam time
    plan.daysLeft = 20;
    plan.weekStart = QDateTime(QDate(2026, 12, 13), QTime(16, 0), Qt::UTC);  // Mon 00:00 +8
    plan.weekEnd = plan.weekStart->addDays(7);
    plan.items = {item("mini", 2, 2), item("weak", 0, 0), item("lottery", 1, 1), item("contest", 0, 1)};
    open();
    EXPECT_TRUE(hasText(QString::fromUtf8("ЭЕШ · 2027.06.15")));
    EXPECT_EQ(textOf("eesh-plan-weeks"), QString::fromUtf8("2 долоо хоног үлдлээ"));
    EXPECT_EQ(textOf("eesh-plan-week-title"), QString::fromUtf8("Энэ 7 хоног · 12/14–12/20"));
    // The unknown kind counts in {1} and, being done, in {0}; `of` 0 is never done.
    EXPECT_EQ(textOf("eesh-plan-done"), QString::fromUtf8("2/4 биелсэн"));
    EXPECT_TRUE(shown("eesh-plan-item-mini"));
    EXPECT_FALSE(shown("eesh-plan-go-mini"));  // done: no go pill
    EXPECT_TRUE(enabled("eesh-plan-go-weak"));
    EXPECT_TRUE(enabled("eesh-plan-go-contest"));
    EXPECT_FALSE(shown("eesh-plan-item-lottery"));
}

TEST_F(EeshPlanScreenTest, OnlyUnknownItemsShowTheComingSoonTextAndFewDaysReadThisWeek)
{
    plan.examDate = QDateTime(QDate(2027, 6, 14), QTime(0, 0), Qt::UTC);
    plan.daysLeft = 6;
    plan.items = {item("lottery", 0, 1)};
    open(QSizeF(854, 480));
    EXPECT_EQ(textOf("eesh-plan-weeks"), QString::fromUtf8("Энэ 7 хоногт"));
    EXPECT_EQ(textOf("eesh-plan-done"), QString::fromUtf8("0/1 биелсэн"));
    EXPECT_TRUE(shown("eesh-plan-empty"));
}

TEST_F(EeshPlanScreenTest, AnotherSubjectWithoutAScaledScoreShowsTheRawLevelAsTheGap)
{
    Subject bio = subjectById(QStringLiteral("bio"));
    ASSERT_TRUE(bio.idPrefix);  // not the base subject
    overrides.push_back(eeshSubjectProvider.overrideWithValue(bio));
    plan.currentRaw = 57.5;
    plan.target = 600;
    open();
    EXPECT_EQ(textOf("eesh-target-gap"), QString::fromUtf8("Одоо 57.5 / 100 · сүүлийн 3 шалгалтаар"));
    EXPECT_FALSE(shown("eesh-target-now"));  // the scaled card has no scaled level to show
}

TEST(EeshPlanItemTextTest, ItemsLeadToTheirPagesWithTheChapterEncoded)
{
    const std::vector<Group> groups;
    struct Case {
        const char* key;
        int of;
        std::optional<QString> chapter;
        const char* location;
    } cases[] = {
        {"mini", 1, {}, ""},
        {"mistakes", 3, {}, "/eesh/mistakes"},
        {"weak", 5, {}, "/eesh/playground"},
        {"weak", 5, QStringLiteral("acid base/2?x"), "/eesh/playground?chapter=acid%20base%2F2%3Fx"},
        {"contest", 1, {}, "/eesh/contest"},
    };
    for (const Case& k : cases) {
        EeshPlanItem i;
        i.key = QString::fromLatin1(k.key);
        i.of = k.of;
        i.chapter = k.chapter;
        const auto text = eeshPlanItemText(i, groups);
        ASSERT_TRUE(text) << k.key;
        EXPECT_EQ(text->location, QString::fromLatin1(k.location)) << k.key;
    }
    EeshPlanItem mini;
    mini.key = QStringLiteral("mini");
    mini.of = 3;
    EXPECT_EQ(eeshPlanItemText(mini, groups)->title, QString::fromUtf8("Мини шалгалт 3 удаа"));
    EeshPlanItem other;
    other.key = QStringLiteral("lottery");
    EXPECT_FALSE(eeshPlanItemText(other, groups));
}

}  // namespace
}  // namespace zirvel::test
