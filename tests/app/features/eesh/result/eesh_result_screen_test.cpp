// The result page over provider values the test sets, in a plain scene.
#include "../../../state/state_fixture.h"
#include "support/ui/underlined_link.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/eesh/result/eesh_result_screen.h"
#include "app/state/eesh_providers.h"
#include "platform/router/router.h"
#include "platform/ui/a11y/semantics.h"
#include "platform/ui/paint/render_image.h"

#include <QDir>
#include <QGraphicsSceneMouseEvent>

#include <QGraphicsScene>
#include <QGraphicsWidget>

namespace zirvel::test {
namespace {

class EeshResultScreenTest : public StateTest {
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

    EeshResultScreen* open(const EeshAttempt& attempt, std::vector<EeshAttemptSummary> history = {},
                           QSizeF size = QSizeF(1280, 720), platform::router::Router* router = nullptr)
    {
        overrides.push_back(eeshAttemptProvider(QStringLiteral("at1")).overrideWithValue(attempt));
        overrides.push_back(eeshHistoryProvider.overrideWithValue(EeshHistory{std::move(history)}));
        overrides.push_back(eeshGroupsProvider.overrideWithValue({}));
        overrides.push_back(eeshRawTargetProvider.overrideWithValue(rawTarget));
        scene = std::make_unique<QGraphicsScene>();
        auto* screen = new EeshResultScreen(QStringLiteral("at1"), c(), router);
        scene->addItem(screen);
        screen->resize(size);
        settle(60);
        return screen;
    }
    QGraphicsWidget* shown(const QString& key) const
    {
        for (QGraphicsItem* item : scene->items())
            if (auto* w = qobject_cast<QGraphicsWidget*>(item->toGraphicsObject()))
                if (w->objectName() == key && w->isVisible())
                    return w;
        return nullptr;
    }
    // Saves the page at 1280 × 720 and 854 × 480 when ZIRVEL_EESH_SHOTS names a folder.
    void shot(EeshResultScreen* screen, const QString& name)
    {
        const QString dir = qEnvironmentVariable("ZIRVEL_EESH_SHOTS");
        if (dir.isEmpty())
            return;
        QDir().mkpath(dir);
        const QSizeF before = screen->size();
        for (const QSize size : {QSize(1280, 720), QSize(854, 480)}) {
            screen->resize(size);
            settle(30);
            platform::ui::saveScenePng(scene.get(), QRectF(QPointF(0, 0), QSizeF(size)),
                                       dir + QStringLiteral("/result-") + name + u'-' +
                                           QString::number(size.width()) + QStringLiteral(".png"),
                                       1.0);
        }
        screen->resize(before);
        settle(30);
    }
    QString textOf(const QString& key) const
    {
        auto* t = qobject_cast<FitText*>(shown(key));
        return t ? t->text() : QString();
    }

    static EeshAttempt finished()
    {
        EeshAttempt a;
        a.id = "at1";
        a.mode = EeshMode::full;
        a.finished = true;
        a.finishedAt = QDateTime(QDate(2026, 12, 10), QTime(12, 0), Qt::UTC);
        a.score = 36.5;
        a.maxScore = 50;
        EeshTask t;
        t.id = "t1";
        t.no = "1";
        t.points = 1;
        a.tasks = {t};
        EeshTaskResult r;
        r.answered = true;
        r.correct = true;
        r.score = 1;
        r.maxScore = 1;
        r.answer = EeshAnswer::ofChoice("A");  // revealed, so not withheld
        a.results["t1"] = r;
        return a;
    }

    std::unique_ptr<QGraphicsScene> scene;
    std::optional<int> rawTarget;
};

TEST_F(EeshResultScreenTest, SummaryShowsThePercentAndTheChange)
{
    EeshAttemptSummary before;
    before.id = "old";
    before.mode = EeshMode::random;
    before.percent = 60;
    before.finishedAt = QDateTime(QDate(2026, 12, 1), QTime(12, 0), Qt::UTC);
    auto* screen = open(finished(), {before});
    shot(screen, "summary");
    EXPECT_EQ(textOf("eesh-result-percent"), "73");
    EXPECT_EQ(textOf("eesh-result-change"), QString::fromUtf8("Өмнөхөөс +13 оноо"));
    EXPECT_TRUE(shown("eesh-result-tab-score"));
    EXPECT_TRUE(shown("eesh-result-tab-review"));
    EXPECT_FALSE(shown("eesh-result-tab-timing"));  // no time recorded
    EXPECT_TRUE(shown("eesh-result-review"));
    EXPECT_FALSE(shown("eesh-result-weak"));  // no task names a chapter
}

TEST_F(EeshResultScreenTest, RawTargetLineOfAFullPaper)
{
    rawTarget = 80;
    open(finished());  // 73 of 100
    auto* line = qobject_cast<FitText*>(shown("eesh-result-target"));
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text(), QString::fromUtf8("Зорилго 80 / 100 · 7 оноо дутуу"));
    EXPECT_EQ(line->style().color, 0xFF2A1F1Du);
}

TEST_F(EeshResultScreenTest, WeakChapterPillNeedsAChapter)
{
    EeshAttempt a = finished();
    a.tasks.front().chapter = QStringLiteral("grp-himiin-holboo");
    open(a);
    EXPECT_TRUE(shown("eesh-result-weak"));
}

// A long paper name with the first-try mark reads whole over the score, in the wide window and
// in the smallest.
TEST_F(EeshResultScreenTest, TheLongPaperNameOfAFirstTryReadsWhole)
{
    EeshAttempt a = finished();
    a.mode = EeshMode::assignment;
    a.year = 2025;
    a.variant = QStringLiteral("A");
    a.isFirst = true;
    auto* screen = open(a);
    for (const QSizeF size : {QSizeF(1280, 720), QSizeF(854, 480)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        screen->resize(size);
        settle(30);
        auto* paper = qobject_cast<FitText*>(shown("eesh-result-paper"));
        ASSERT_TRUE(paper);
        EXPECT_EQ(paper->text(), QString::fromUtf8("Багшийн даалгавар · 2025 A · анхны оролдлого"));
        EXPECT_FALSE(paper->paragraphExceeded()) << paper->shownText().toStdString();
        EXPECT_FALSE(paper->cutByBox());
        EXPECT_GE(paper->fittedSize(), 10);
    }
}

TEST_F(EeshResultScreenTest, WideAndNarrowSummary)
{
    EeshAttempt a = finished();
    a.tasks.front().chapter = QStringLiteral("grp-himiin-holboo");
    // 720 px for the body (the page keeps 14 px each side): grid and chapters side by side.
    auto* screen = open(a, {}, QSizeF(748, 600));
    shot(screen, "chapters");
    EXPECT_TRUE(shown("eesh-result-grid"));
    EXPECT_TRUE(shown("eesh-result-chapters"));
    EXPECT_TRUE(shown("eesh-grid-t1"));
    EXPECT_FALSE(shown("eesh-result-pane"));
    // 719: one card with the switch, the grid first; the choice of pane survives widening.
    screen->resize(QSizeF(747, 600));
    settle(30);
    EXPECT_TRUE(shown("eesh-result-pane"));
    EXPECT_FALSE(shown("eesh-result-chapters"));
    EXPECT_TRUE(shown("eesh-grid-t1"));
    screen->showChapters(true);
    settle(30);
    EXPECT_FALSE(shown("eesh-grid-t1"));
    EXPECT_TRUE(shown("eesh-chapter-grp-himiin-holboo"));
    screen->resize(QSizeF(1280, 720));
    settle(30);
    screen->resize(QSizeF(747, 600));
    settle(30);
    EXPECT_TRUE(shown("eesh-chapter-grp-himiin-holboo"));
    EXPECT_FALSE(shown("eesh-grid-t1"));
}

TEST_F(EeshResultScreenTest, TimesThatNameNoTaskGiveTheNoTimingCard)
{
    EeshAttempt a = finished();
    a.timeSpent["other-task"] = 50;
    auto* screen = open(a);
    ASSERT_TRUE(shown("eesh-result-tab-timing"));
    screen->showTiming(true);
    settle(30);
    EXPECT_TRUE(shown("eesh-timing-empty"));
    EXPECT_FALSE(shown("eesh-timing-chart"));
}

TEST_F(EeshResultScreenTest, TimingTabShowsTheChart)
{
    EeshAttempt a = finished();
    a.timeSpent["t1"] = 95;
    const int seconds[] = {40, 60, 0, 20};
    for (int i = 0; i < 4; ++i) {
        EeshTask t = a.tasks.front();
        t.id = QStringLiteral("t%1").arg(i + 2);
        t.no = QString::number(i + 2);
        a.tasks.push_back(t);
        EeshTaskResult wrong = a.results["t1"];
        wrong.correct = false;
        wrong.score = 0;
        a.results[t.id] = wrong;
        a.timeSpent[t.id] = seconds[i];
    }
    auto* screen = open(a);
    ASSERT_TRUE(shown("eesh-result-tab-timing"));
    screen->showTiming(true);
    settle(30);
    shot(screen, "timing");
    EXPECT_TRUE(shown("eesh-timing-chart"));
    EXPECT_TRUE(shown("eesh-timing-legend"));  // 1280 wide: the swatches fit
    EXPECT_EQ(textOf("eesh-timing-selected"), QString::fromUtf8("1-р даалгавар · 1.6 мин · зөв"));
    EXPECT_EQ(test_support::underlinedLinkLabel(screen, QStringLiteral("eesh-timing-review")),
              QString::fromUtf8("Хариу, бодолт"));
    EXPECT_TRUE(shown("eesh-timing-slowest"));
    EXPECT_TRUE(shown("eesh-timing-rushed"));
    // Task 5 was wrong in 20 s, task 4 (0 s) too.
    bool rushedListed = false;
    for (QGraphicsItem* item : scene->items())
        if (auto* t = qobject_cast<FitText*>(item->toGraphicsObject()))
            rushedListed |= t->text() == QString::fromUtf8("4-р даалгавар, 5-р даалгавар");
    EXPECT_TRUE(rushedListed);
    // Narrow keeps the tab.
    screen->resize(854, 480);
    settle(30);
    EXPECT_TRUE(shown("eesh-timing-chart"));
}

// Every bar's slot is an item a reader walks: the task, its time and its outcome, the slowest one
// announced as chosen until a tap on another bar chooses that one; the average's words stand
// over the dashed line, at the chart's right edge.
TEST_F(EeshResultScreenTest, TheBarsAndTheAverageAreReadAsTheyAreDrawn)
{
    EeshAttempt a = finished();
    a.timeSpent["t1"] = 95;
    EeshTask second = a.tasks.front();
    second.id = QStringLiteral("t2");
    second.no = QStringLiteral("2");
    a.tasks.push_back(second);
    a.timeSpent["t2"] = 25;
    auto* screen = open(a);
    screen->showTiming(true);
    settle(30);
    struct Case {
        int bar;
        const char* label;
        bool selected;
    };
    const Case before[] = {{0, "1-р даалгавар, 1.6 мин, зөв", true},
                           {1, "2-р даалгавар, 25 с, хариулаагүй", false}};
    for (const Case& k : before) {
        SCOPED_TRACE(k.bar);
        QGraphicsWidget* slot = shown(QStringLiteral("eesh-timing-bar-%1").arg(k.bar));
        ASSERT_TRUE(slot);
        const auto semantics = platform::ui::semanticsOf(slot);
        ASSERT_TRUE(semantics);
        EXPECT_EQ(semantics->label, QString::fromUtf8(k.label));
        EXPECT_EQ(semantics->selected, std::optional<bool>(k.selected));
        EXPECT_GT(slot->size().width(), 10) << "the slot has its share of the chart";
    }
    QGraphicsWidget* average = shown("eesh-timing-avg");
    ASSERT_TRUE(average);
    EXPECT_EQ(platform::ui::semanticsOf(average)->label, QString::fromUtf8("дундаж 1.0 мин"));
    QGraphicsWidget* chart = average->parentWidget();
    ASSERT_TRUE(chart);
    EXPECT_NEAR(average->geometry().right(), chart->size().width(), 0.5);

    // A tap on the second bar's slot chooses it.
    QGraphicsWidget* slot = shown("eesh-timing-bar-1");
    const QPointF at = slot->mapToScene(slot->rect().center());
    for (const QEvent::Type type : {QEvent::GraphicsSceneMousePress, QEvent::GraphicsSceneMouseRelease}) {
        QGraphicsSceneMouseEvent event(type);
        event.setButton(Qt::LeftButton);
        event.setButtons(type == QEvent::GraphicsSceneMousePress ? Qt::LeftButton : Qt::NoButton);
        event.setScenePos(at);
        QCoreApplication::sendEvent(scene.get(), &event);
    }
    settle(30);
    EXPECT_EQ(textOf("eesh-timing-selected"), QString::fromUtf8("2-р даалгавар · 25 с · хариулаагүй"));
    ASSERT_TRUE(shown("eesh-timing-bar-1"));
    EXPECT_EQ(platform::ui::semanticsOf(shown("eesh-timing-bar-1"))->selected, std::optional<bool>(true));
    EXPECT_EQ(platform::ui::semanticsOf(shown("eesh-timing-bar-0"))->selected, std::optional<bool>(false));
}

TEST_F(EeshResultScreenTest, ContinuingARunningAttemptReplacesThePage)
{
    using namespace platform::router;
    auto route = [](const QString& pattern) {
        RouteDef def;
        def.pattern = pattern;
        def.builder = [](const RouteMatch&) { return new QGraphicsWidget; };
        return def;
    };
    RouterConfig config;
    config.routes = {route("/"), route("/eesh/result/:id"), route("/eesh/attempt/:id")};
    config.initialLocation = "/";
    Router router(config);
    router.start();
    router.push("/eesh/result/at%2F1");
    EeshAttempt running = finished();
    running.id = "at/1";
    running.finished = false;
    open(running, {}, QSizeF(1280, 720), &router);
    QGraphicsWidget* pill = shown("eesh-result-continue");
    ASSERT_TRUE(pill);
    for (QEvent::Type type : {QEvent::GraphicsSceneMousePress, QEvent::GraphicsSceneMouseRelease}) {
        QGraphicsSceneMouseEvent e(type);
        e.setButton(Qt::LeftButton);
        e.setButtons(type == QEvent::GraphicsSceneMousePress ? Qt::LeftButton : Qt::NoButton);
        e.setPos(pill->rect().center());
        e.setScenePos(pill->mapToScene(pill->rect().center()));
        scene->sendEvent(pill, &e);
    }
    settle(30);
    ASSERT_EQ(router.pages().size(), 2u);  // replaced, not pushed on top
    EXPECT_EQ(router.pages().back().location().format(), "/eesh/attempt/at%2F1");
}

TEST_F(EeshResultScreenTest, RunningAndWithheldAttempts)
{
    {
        EeshAttempt running = finished();
        running.finished = false;
        shot(open(running), "running");
        EXPECT_TRUE(shown("eesh-result-continue"));
        EXPECT_FALSE(shown("eesh-result-title"));
    }
    scene.reset();
    container.reset();
    overrides.clear();
    EeshAttempt hidden = finished();
    hidden.mode = EeshMode::contest;
    hidden.results["t1"].answer.reset();
    ASSERT_TRUE(hidden.resultsHidden());
    shot(open(hidden), "withheld");
    EXPECT_TRUE(shown("eesh-result-hidden"));
    EXPECT_TRUE(shown("eesh-result-board"));
    EXPECT_FALSE(shown("eesh-result-tab-score"));
}

}  // namespace
}  // namespace zirvel::test
