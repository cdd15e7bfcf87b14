#include "app/features/periodic/periodic_key.h"
#include "app/features/periodic/periodic_quiz_screens.h"
#include "app/shell/zirvel_app.h"
#include "journeys/journey_app.h"
#include "journeys/layout_check.h"
#include "platform/router/router.h"

#include <QGraphicsObject>
#include <QGraphicsScene>
#include <QGraphicsView>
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
        // Escape closes an open drawer and stays on the table.
        app.clickAt(inDrawn(grid, {1256, 698}, QRectF(490, 228, 66, 72)));
        app.run(400);
        ASSERT_TRUE(app.shown("periodic-bohr"));
        app.pressKey(Qt::Key_Escape);
        app.run(400);
        EXPECT_FALSE(app.shown("periodic-bohr"));
        EXPECT_TRUE(app.shown("periodic-grid"));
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

// The table's key of element families reads at the small window and at 1280×720, in Mongolian
// and in the languages with the longest family names, at the table's fit and zoomed in; the
// table shrinks to fit, its key does not.
TEST(JourneyPeriodic, TheKeyReadsAtEverySizeAndZoom)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    for (const char* language : {"mn", "ru", "de", "kk"}) {
        if (qstrcmp(language, "mn") != 0)
            ASSERT_TRUE(app.useLanguage(QString::fromLatin1(language)));
        for (const QSize size : {QSize(854, 480), QSize(1280, 720)}) {
            const QString place = QStringLiteral("%1 %2×%3")
                                      .arg(QString::fromLatin1(language))
                                      .arg(size.width())
                                      .arg(size.height());
            SCOPED_TRACE(place.toStdString());
            app.resizeView(size);
            ASSERT_TRUE(app.waitFor("home-tile/periodic"));
            app.click("home-tile/periodic");
            ASSERT_TRUE(app.waitFor("periodic-key", 5000));
            const QRectF fit = app.rectInView("periodic-key");
            expectReadable(app, place + QStringLiteral(", the table at its fit"));
            ASSERT_TRUE(app.click("periodic-zoom-in"));
            ASSERT_TRUE(app.runUntil(
                [&] { return app.rectInView("periodic-key").width() > fit.width() * 1.7; }));
            auto* key = qobject_cast<PeriodicKeyView*>(app.find("periodic-key"));
            ASSERT_TRUE(key);
            EXPECT_FALSE(key->keyLayout().sample.isEmpty());  // the full cells are explained
            expectReadable(app, place + QStringLiteral(", zoomed in"));
            ASSERT_TRUE(app.click("periodic-zoom-out"));
            ASSERT_TRUE(app.runUntil(
                [&] { return app.rectInView("periodic-key").width() < fit.width() * 1.01; }));
            app.pressKey(Qt::Key_Escape);
            ASSERT_TRUE(app.waitFor("home", 3000));
        }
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

// The topic's periodic table activity: the table with its DONE sticker and no quiz button;
// DONE finishes it with the star.
TEST(JourneyPeriodic, TheActivityShowsTheTableAndFinishesWithItsSticker)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    ASSERT_TRUE(
        app.openRoute(QStringLiteral("/activity/0bbf6850-aa8c-4ad7-b908-5397b18fb2f9")));
    ASSERT_TRUE(app.waitFor("periodic-done"));
    ASSERT_TRUE(app.runUntil([&] { return app.shown("periodic-grid"); }, 5000));
    EXPECT_FALSE(app.shown("periodic-quiz"));
    app.click("periodic-done");
    ASSERT_TRUE(app.runUntil([&] { return app.visibleTexts().join(' ').contains("⭐"); }))
        << app.visibleTexts().join(" | ").toStdString();
}

}  // namespace
}  // namespace zirvel::journey
