// The result page over provider values the test sets, in a plain scene.
#include "../../../state/state_fixture.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/eesh/result/eesh_result_screen.h"
#include "app/state/eesh_providers.h"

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
                           QSizeF size = QSizeF(1280, 720))
    {
        overrides.push_back(eeshAttemptProvider(QStringLiteral("at1")).overrideWithValue(attempt));
        overrides.push_back(eeshHistoryProvider.overrideWithValue(EeshHistory{std::move(history)}));
        overrides.push_back(eeshGroupsProvider.overrideWithValue({}));
        overrides.push_back(eeshRawTargetProvider.overrideWithValue(std::nullopt));
        scene = std::make_unique<QGraphicsScene>();
        auto* screen = new EeshResultScreen(QStringLiteral("at1"), c(), nullptr);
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
};

TEST_F(EeshResultScreenTest, SummaryShowsThePercentAndTheChange)
{
    EeshAttemptSummary before;
    before.id = "old";
    before.mode = EeshMode::random;
    before.percent = 60;
    before.finishedAt = QDateTime(QDate(2026, 12, 1), QTime(12, 0), Qt::UTC);
    open(finished(), {before});
    EXPECT_EQ(textOf("eesh-result-percent"), "73");
    EXPECT_EQ(textOf("eesh-result-change"), QString::fromUtf8("Өмнөхөөс +13 оноо"));
    EXPECT_TRUE(shown("eesh-result-tab-score"));
    EXPECT_TRUE(shown("eesh-result-tab-review"));
    EXPECT_FALSE(shown("eesh-result-tab-timing"));  // no time recorded
    EXPECT_TRUE(shown("eesh-result-review"));
}

TEST_F(EeshResultScreenTest, TimingTabShowsTheChart)
{
    EeshAttempt a = finished();
    a.timeSpent["t1"] = 95;
    auto* screen = open(a);
    ASSERT_TRUE(shown("eesh-result-tab-timing"));
    screen->showTiming(true);
    settle(30);
    EXPECT_TRUE(shown("eesh-timing-chart"));
    EXPECT_EQ(textOf("eesh-timing-selected"), QString::fromUtf8("1-р даалгавар · 1.6 мин · зөв"));
    // Narrow keeps the tab.
    screen->resize(854, 480);
    settle(30);
    EXPECT_TRUE(shown("eesh-timing-chart"));
}

TEST_F(EeshResultScreenTest, RunningAndWithheldAttempts)
{
    {
        EeshAttempt running = finished();
        running.finished = false;
        open(running);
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
    open(hidden);
    EXPECT_TRUE(shown("eesh-result-hidden"));
    EXPECT_TRUE(shown("eesh-result-board"));
    EXPECT_FALSE(shown("eesh-result-tab-score"));
}

}  // namespace
}  // namespace zirvel::test
