#include "app/features/periodic/periodic_quiz_screens.h"
#include "journeys/journey_app.h"

#include <QGraphicsObject>
#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

// The view point of a rectangle given in the units of an item of `size` units drawn at `drawn`.
QPoint inDrawn(const QRectF& drawn, QSizeF size, const QRectF& part)
{
    const double sx = drawn.width() / size.width();
    const double sy = drawn.height() / size.height();
    return QPointF(drawn.left() + part.center().x() * sx, drawn.top() + part.center().y() * sy)
        .toPoint();
}

// Home → the periodic table → iron's drawer with its atom → zoom in and out → the quiz: the
// first ten by atomic number, one wrong tap that flies, the rest right, to the results card →
// close → back to the table and home; at both window sizes.
TEST(JourneyPeriodic, TableDrawerZoomAndAQuizToItsResults)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    for (const QSize size : {QSize(1280, 720), QSize(854, 480)}) {
        SCOPED_TRACE(size.width());
        app.resizeView(size);
        ASSERT_TRUE(app.waitFor("home-tile/periodic"));
        app.click("home-tile/periodic");
        ASSERT_TRUE(app.waitFor("periodic-back"));
        ASSERT_TRUE(app.runUntil([&] { return app.shown("periodic-grid"); }, 5000));
        app.run(300);
        const QRectF grid = app.rectInView("periodic-grid");
        ASSERT_FALSE(grid.isEmpty());
        app.clickAt(inDrawn(grid, {1256, 698}, QRectF(490, 228, 66, 72)));  // Fe
        app.run(400);
        ASSERT_TRUE(app.shown("periodic-bohr"));
        EXPECT_TRUE(app.visibleTexts().contains(QString::fromUtf8("Төмөр")))
            << app.visibleTexts().join(" | ").toStdString();
        app.clickAt(QPoint(20, size.height() / 2));  // the scrim closes the drawer
        app.run(400);
        EXPECT_FALSE(app.shown("periodic-bohr"));
        ASSERT_TRUE(app.click("periodic-zoom-in"));
        app.run(300);
        EXPECT_GT(app.rectInView("periodic-grid").width(), grid.width() * 1.5);
        ASSERT_TRUE(app.click("periodic-zoom-out"));
        app.run(300);

        ASSERT_TRUE(app.click("periodic-quiz"));
        ASSERT_TRUE(app.waitFor("periodic-quiz-setup"));
        ASSERT_TRUE(app.click("periodic-quiz-scope-10"));
        app.run(200);
        ASSERT_TRUE(app.click("periodic-quiz-start"));
        ASSERT_TRUE(app.waitFor("periodic-quiz-board"));
        app.run(300);
        auto* play = qobject_cast<PeriodicQuizPlayScreen*>(app.find("periodic-quiz-play"));
        ASSERT_TRUE(play);
        PeriodicQuizGame& game = play->game();
        ASSERT_EQ(game.order().size(), 10u);
        const QRectF board = app.rectInView("periodic-quiz-board");
        const auto tapCell = [&](const QuizElement& e) {
            app.clickAt(inDrawn(board, {QuizGrid::width, QuizGrid::height},
                                QuizGrid::cellRect(e.row, e.col)));
        };
        // One wrong tap: the prompt hides while the right cell flies.
        for (const QuizElement& e : game.order())
            if (e.number != game.prompt()->number) {
                tapCell(e);
                break;
            }
        app.run(100);
        EXPECT_EQ(game.wrong(), 1);
        EXPECT_FALSE(app.shown("periodic-quiz-prompt"));
        EXPECT_TRUE(app.shown("periodic-quiz-flying"));
        app.run(800);
        EXPECT_TRUE(app.shown("periodic-quiz-prompt"));
        for (int guard = 0; guard < 20 && !game.done(); ++guard) {
            tapCell(*game.prompt());
            app.run(100);
        }
        ASSERT_TRUE(app.runUntil([&] { return app.shown("periodic-play-results"); }, 3000));
        app.run(300);
        EXPECT_EQ(game.correct(), 9);
        EXPECT_TRUE(app.visibleTexts().contains(QString::fromUtf8("Зөв хариулт: 90%")))
            << app.visibleTexts().join(" | ").toStdString();
        for (const QString& key : app.keyedItemsOutsideView())
            EXPECT_FALSE(key.startsWith(QLatin1String("periodic-play-"))) << key.toStdString();
        ASSERT_TRUE(app.click("periodic-play-close"));
        ASSERT_TRUE(app.waitFor("periodic-quiz-setup"));
        app.pressKey(Qt::Key_Escape);
        ASSERT_TRUE(app.waitFor("periodic-back"));
        app.pressKey(Qt::Key_Escape);
        ASSERT_TRUE(app.waitFor("home", 3000));
    }
}

// The route's element opens its drawer; the back button leads home.
TEST(JourneyPeriodic, BackButtonLeadsHome)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    app.click("home-tile/periodic");
    ASSERT_TRUE(app.waitFor("periodic-back"));
    app.click("periodic-back");
    ASSERT_TRUE(app.waitFor("home", 3000));
}

}  // namespace
}  // namespace zirvel::journey
