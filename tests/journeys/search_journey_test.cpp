#include "journeys/journey_app.h"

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

}  // namespace
}  // namespace zirvel::journey
