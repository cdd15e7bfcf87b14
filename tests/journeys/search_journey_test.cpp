#include "journeys/journey_app.h"

#include <QGraphicsView>
#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

// Home's search pill → the page shortcuts → "fe" → iron's row → the periodic table with iron's
// drawer → back to the search and home; then a query with no hits.
TEST(JourneySearch, FromTheHomePillToIronsDrawerAndBack)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    ASSERT_TRUE(app.waitFor("search-pill"));
    app.click("search-pill");
    ASSERT_TRUE(app.waitFor("search-field"));
    ASSERT_TRUE(app.waitFor("search-shortcut-periodic"));
    EXPECT_TRUE(app.shown("search-shortcut-login"));
    EXPECT_FALSE(app.shown("search-shortcut-parents"));
    app.typeText(QStringLiteral("fe"));
    ASSERT_TRUE(app.waitFor("search-hit-element-26"));
    app.click("search-hit-element-26");
    ASSERT_TRUE(app.waitFor("periodic-bohr"));
    EXPECT_TRUE(app.visibleTexts().contains(QString::fromUtf8("Төмөр")))
        << app.visibleTexts().join(" | ").toStdString();
    app.pressKey(Qt::Key_Escape);
    app.run(400);
    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.waitFor("search-field"));
    ASSERT_TRUE(app.click("search-back"));
    ASSERT_TRUE(app.waitFor("home", 3000));

    app.click("search-pill");
    ASSERT_TRUE(app.waitFor("search-field"));
    app.typeText(QStringLiteral("?!"));
    ASSERT_TRUE(app.waitFor("search-empty"));
    EXPECT_TRUE(app.visibleTexts().contains(QString::fromUtf8("«?!» олдсонгүй")))
        << app.visibleTexts().join(" | ").toStdString();
}

// Zoomed in, the search page still fits its field, rows and clear button; the language page of
// the search opens the language sheet, and after English is picked the search speaks English.
TEST(JourneySearch, ZoomedInAndAfterALanguageSwitchFromItsOwnPage)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    ASSERT_TRUE(app.waitFor("search-pill"));
    app.click("search-pill");
    ASSERT_TRUE(app.waitFor("search-field"));
    app.pressKey(Qt::Key_Equal, Qt::ControlModifier);
    app.pressKey(Qt::Key_Equal, Qt::ControlModifier);
    app.run(300);
    app.typeText(QStringLiteral("fe"));
    ASSERT_TRUE(app.waitFor("search-hit-element-26"));
    const QRectF view(QPointF(0, 0), QSizeF(app.view()->viewport()->size()));
    for (const char* key : {"search-field", "search-clear", "search-back", "search-hit-element-26"}) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(app.reachable(QString::fromLatin1(key)));
        EXPECT_TRUE(view.contains(app.rectInView(QString::fromLatin1(key))))
            << app.rectInView(QString::fromLatin1(key)).width();
    }
    for (const QString& key : app.keyedItemsOutsideView())
        EXPECT_FALSE(key.startsWith(QLatin1String("search"))) << key.toStdString();
    ASSERT_TRUE(app.click("search-clear"));
    ASSERT_TRUE(app.waitFor("search-shortcut-periodic"));
    app.pressKey(Qt::Key_0, Qt::ControlModifier);
    app.run(300);

    app.typeText(QStringLiteral("hel"));
    ASSERT_TRUE(app.waitFor("search-hit-page-language"));
    app.click("search-hit-page-language");
    ASSERT_TRUE(app.waitFor("language-sheet"));
    ASSERT_TRUE(app.click("lang-en"));
    // The learner stays on the search page, now in English, with the query still typed and its
    // hits read anew, and no splash comes in between.
    bool splash = false;
    ASSERT_TRUE(app.runUntil(
        [&] {
            splash = splash || app.shown("splash");
            const QStringList texts = app.visibleTexts();
            return app.shown("search-field") && texts.contains(QStringLiteral("hel"))
                   && texts.contains(QStringLiteral("Helium"));
        },
        5000))
        << app.visibleTexts().join(" | ").toStdString();
    EXPECT_FALSE(splash);
    EXPECT_FALSE(app.shown("home"));
    ASSERT_TRUE(app.click("search-clear"));
    ASSERT_TRUE(app.runUntil(
        [&] { return app.visibleTexts().contains(QStringLiteral("Search chapters, topics, simulators")); }, 5000))
        << app.visibleTexts().join(" | ").toStdString();
    app.typeText(QStringLiteral("iron"));
    ASSERT_TRUE(app.waitFor("search-hit-element-26"));
    EXPECT_TRUE(app.visibleTexts().contains(QStringLiteral("Iron")))
        << app.visibleTexts().join(" | ").toStdString();
    for (const QString& text : app.visibleTexts())
        EXPECT_FALSE(hasCyrillic(text)) << text.toStdString();
    // The page below is still there: back leads home.
    ASSERT_TRUE(app.click("search-back"));
    EXPECT_TRUE(app.waitFor("home", 3000));
}

}  // namespace
}  // namespace zirvel::journey
