// The progress page over progress, groups, plan and streak replies the test gives.
#include "../../../state/state_fixture.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/eesh/common/eesh_look.h"
#include "app/features/eesh/common/eesh_texts.h"
#include "app/features/eesh/progress/eesh_progress_layout.h"
#include "app/features/eesh/progress/eesh_progress_screen.h"
#include "app/features/eesh/result/eesh_task_grid.h"
#include "app/state/eesh_providers.h"
#include "app/state/repository_providers.h"

#include <QGraphicsScene>
#include <stdexcept>

namespace zirvel::test {
namespace {

class EeshProgressScreenTest : public StateTest {
protected:
    void SetUp() override
    {
        StateTest::SetUp();
        applyAppTheme();
    }
    void TearDown() override
    {
        scene.reset();
        StateTest::TearDown();
    }

    EeshProgressScreen* open(QSizeF size = QSizeF(1280, 720))
    {
        overrides.push_back(eeshProgressProvider.overrideWith(
            [this](platform::state::Ref&) -> QCoro::Task<EeshProgress> {
                EeshProgress reply = progress;
                co_return reply;
            }));
        overrides.push_back(eeshGroupsProvider.overrideWith(
            [this](platform::state::Ref&) -> QCoro::Task<std::vector<Group>> {
                std::vector<Group> reply = groups;
                co_return reply;
            }));
        overrides.push_back(eeshPlanProvider.overrideWith(
            [this](platform::state::Ref&) -> QCoro::Task<EeshPlan> {
                EeshPlan reply = plan;
                co_return reply;
            }));
        overrides.push_back(userProgressProvider.overrideWith(
            [this](platform::state::Ref&) -> QCoro::Task<UserProgress> {
                if (!streak)
                    throw std::runtime_error("offline");
                UserProgress p = UserProgress::empty();
                p.streakDays = *streak;
                co_return p;
            }));
        scene = std::make_unique<QGraphicsScene>();
        auto* screen = new EeshProgressScreen(c(), nullptr);
        scene->addItem(screen);
        screen->resize(size);
        settle(80);
        return screen;
    }
    template <typename T = QGraphicsWidget> std::vector<T*> named(const QString& prefix) const
    {
        std::vector<T*> out;
        for (QGraphicsItem* item : scene->items(Qt::AscendingOrder))
            if (auto* w = qobject_cast<T*>(item->toGraphicsObject()))
                if (w->objectName().startsWith(prefix) && w->isVisible())
                    out.push_back(w);
        return out;
    }
    template <typename T = QGraphicsWidget> T* shown(const QString& key) const
    {
        for (T* w : named<T>(key))
            if (w->objectName() == key)
                return w;
        return nullptr;
    }
    QStringList textsIn(const QString& key) const
    {
        QStringList out;
        QGraphicsWidget* box = shown(key);
        if (!box)
            return out;
        std::vector<QGraphicsItem*> stack{box};
        while (!stack.empty()) {
            QGraphicsItem* it = stack.back();
            stack.pop_back();
            if (auto* t = qobject_cast<FitText*>(it->toGraphicsObject()))
                out << t->text();
            for (QGraphicsItem* child : it->childItems())
                stack.push_back(child);
        }
        return out;
    }
    static EeshSeriesPoint point(const char* label, int percent, std::optional<int> scaled = {})
    {
        return {QString::fromLatin1(label), percent, scaled};
    }
    static Group group(const char* id, int order)
    {
        Group g;
        g.id = QString::fromLatin1(id);
        g.title = QString::fromLatin1(id);
        g.slug = QString::fromLatin1(id);
        g.order = order;
        return g;
    }

    std::unique_ptr<QGraphicsScene> scene;
    EeshProgress progress;
    std::vector<Group> groups;
    EeshPlan plan;
    std::optional<int> streak;
};

TEST_F(EeshProgressScreenTest, ChemistryHasNoTargetLineAndNoGroupsGiveTheThirteenChapters)
{
    plan.targetUnit = QStringLiteral("raw");
    plan.target = 70;  // a raw target, but the base subject ignores it
    progress.series = {point("11/02", 48), point("12/01", 64, 610)};
    open();
    auto* chart = shown<EeshLineChart>("eesh-progress-chart");
    ASSERT_TRUE(chart);
    EXPECT_FALSE(chart->target());
    auto* last = shown<FitText>("eesh-progress-last");
    ASSERT_TRUE(last);
    EXPECT_FALSE(last->text().contains(QString::fromUtf8("Зорилго"))) << last->text().toStdString();

    QStringList tiles;
    for (QGraphicsWidget* w : named("eesh-chapter-"))
        tiles << w->objectName().mid(13);
    QStringList chem;
    for (const EeshChapterShortName& c : eeshChemChapters())
        chem << QString::fromLatin1(c.id);
    ASSERT_EQ(chem.size(), 13);
    EXPECT_EQ(eeshMapChapters({}), chem);
    std::sort(tiles.begin(), tiles.end());
    std::sort(chem.begin(), chem.end());
    EXPECT_EQ(tiles, chem);
}

TEST_F(EeshProgressScreenTest, GroupsOrderTheMapAndTilesShowTheirBand)
{
    groups = {group("g-b", 3), group("g-a", 1), group("g-c", 2)};
    progress.chapters = {{QStringLiteral("g-a"), 10, 4}, {QStringLiteral("g-a"), 80, 5},
                         {QStringLiteral("g-c"), 90, 0}};
    open();
    EXPECT_EQ(eeshMapChapters(groups), (QStringList{"g-a", "g-c", "g-b"}));
    EXPECT_EQ(named("eesh-chapter-").size(), 3u);
    // A later entry replaces an earlier one; answered 0 counts as no data.
    EXPECT_TRUE(textsIn("eesh-chapter-g-a").contains(QStringLiteral("80%")));
    EXPECT_TRUE(textsIn("eesh-chapter-g-c").contains(QString::fromUtf8("—")));
    EXPECT_EQ(eeshChapterLocation(QStringLiteral("g-a"), groups), QStringLiteral("/group/g-a"));
    EXPECT_EQ(eeshChapterLocation(QStringLiteral("g-x"), groups), QStringLiteral("/groups"));

    using namespace eesh_look;
    struct Case {
        int percent;
        int answered;
        EeshTileLook look;
    } cases[] = {
        {49, 3, {kRed, kWhite, "49%"}},   {50, 3, {kYellow, kInk, "50%"}}, {74, 3, {kYellow, kInk, "74%"}},
        {75, 3, {kGreen, kWhite, "75%"}}, {90, 0, {kWhite, kMuted, "—"}},
    };
    for (const Case& k : cases)
        EXPECT_EQ(eeshTileLook(EeshChapterStat{QStringLiteral("x"), k.percent, k.answered}), k.look) << k.percent;
    EXPECT_EQ(eeshTileLook(std::nullopt).value, QString::fromUtf8("—"));
}

TEST_F(EeshProgressScreenTest, EmptySeriesWaitsAndCountersFallBackWithoutAStreak)
{
    progress.full = 3;
    progress.mini = 5;
    progress.playground = 41;
    open(QSizeF(854, 480));
    EXPECT_FALSE(shown("eesh-progress-last"));
    EXPECT_FALSE(shown("eesh-progress-chart"));
    EXPECT_TRUE(textsIn("eesh-count-full").contains(QStringLiteral("3")));
    EXPECT_TRUE(textsIn("eesh-count-mini").contains(QStringLiteral("5")));
    EXPECT_TRUE(textsIn("eesh-count-streak").contains(QStringLiteral("41")));
    EXPECT_TRUE(textsIn("eesh-count-streak").contains(QString::fromUtf8("бодсон")));
    // The chart card in an 854 wide window: 0.42 of the body (826).
    auto* card = shown("eesh-progress-chart-card");
    ASSERT_TRUE(card);
    EXPECT_NEAR(card->size().width(), eeshChartCardWidth(826), 0.5);
}

TEST_F(EeshProgressScreenTest, StreakShowsInTheThirdCounter)
{
    streak = 6;
    open();
    EXPECT_TRUE(textsIn("eesh-count-streak").contains(QString::fromUtf8("6 хоног")));
    EXPECT_TRUE(textsIn("eesh-count-streak").contains(QString::fromUtf8("цуврал")));
}

TEST(EeshLineChartTest, TargetNumberStaysClearOfTheAxisTexts)
{
    const std::vector<EeshSeriesPoint> points{{QStringLiteral("a"), 40, std::nullopt}};
    for (const auto& [target, shownNumber] : std::vector<std::pair<int, bool>>{{50, false}, {52, false}, {75, true}, {98, false}}) {
        EeshLineChart chart(points, target);
        chart.resize(300, 200);
        EXPECT_EQ(chart.targetNumberShown(), shownNumber) << target;
    }
    EeshLineChart none(points, std::nullopt);
    none.resize(300, 200);
    EXPECT_FALSE(none.targetNumberShown());
}

}  // namespace
}  // namespace zirvel::test
