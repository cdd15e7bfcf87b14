#include "journeys/biology_pack_seed.h"
#include "journeys/journey_app.h"

#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

// Biology's home → the glossary tile → type → a level filter → a term → a related term → back
// through the related term, the term and the page.
TEST(JourneyGlossary, FromTheBiologyHomeThroughATermAndARelatedTermAndBack)
{
    JourneyOptions options;
    options.seed = seedInstalledBiology;
    JourneyApp app(options);
    ASSERT_TRUE(firstRunIntoBiology(app)) << app.visibleTexts().join(" | ").toStdString();

    ASSERT_TRUE(app.waitFor(QStringLiteral("home-tile/glossary")))
        << app.visibleTexts().join(" | ").toStdString();
    app.click(QStringLiteral("home-tile/glossary"));
    ASSERT_TRUE(app.waitFor(QStringLiteral("glossary-row-allele")));
    ASSERT_TRUE(app.waitFor(QStringLiteral("glossary-placeholder")));

    ASSERT_TRUE(app.click(QStringLiteral("glossary-search")));
    app.typeText(QStringLiteral("khlo"));  // a Latin spelling finds the Cyrillic terms
    app.run(300);
    EXPECT_TRUE(app.shown(QStringLiteral("glossary-row-chlorophyll")));
    EXPECT_FALSE(app.shown(QStringLiteral("glossary-row-allele")));
    ASSERT_TRUE(app.click(QStringLiteral("glossary-level-G")));
    app.run(300);
    EXPECT_TRUE(app.reachable(QStringLiteral("glossary-empty")));
    ASSERT_TRUE(app.click(QStringLiteral("glossary-clear-filters")));
    ASSERT_TRUE(app.waitFor(QStringLiteral("glossary-row-chlorophyll")));

    ASSERT_TRUE(app.click(QStringLiteral("glossary-row-chlorophyll")));
    ASSERT_TRUE(app.waitFor(QStringLiteral("glossary-detail-chlorophyll")));
    ASSERT_TRUE(app.click(QStringLiteral("glossary-see-chlorophyll-photosynthesis")));
    ASSERT_TRUE(app.waitFor(QStringLiteral("glossary-detail-photosynthesis")));

    // The wide page keeps the list beside the detail; Escape leaves the page.
    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.waitFor(QStringLiteral("home-tile/glossary")));
}

// A window too narrow for two panes (zoomed in): the term opens as a page over the list and
// Escape walks back through the related term, the term, then leaves.
TEST(JourneyGlossary, NarrowWindowBacksThroughTheDetailPages)
{
    JourneyOptions options;
    options.seed = seedInstalledBiology;
    JourneyApp app(options);
    ASSERT_TRUE(firstRunIntoBiology(app));
    app.resizeView(QSize(854, 480));
    for (int i = 0; i < 3; ++i) {
        app.pressKey(Qt::Key_Plus, Qt::ControlModifier);
        app.run(200);
    }
    ASSERT_TRUE(app.waitFor(QStringLiteral("home-tile/glossary")));
    app.click(QStringLiteral("home-tile/glossary"));
    ASSERT_TRUE(app.waitFor(QStringLiteral("glossary-row-allele")));
    ASSERT_TRUE(app.click(QStringLiteral("glossary-row-allele")));
    ASSERT_TRUE(app.waitFor(QStringLiteral("glossary-detail-page")));
    EXPECT_FALSE(app.shown(QStringLiteral("glossary-list")));
    ASSERT_TRUE(app.click(QStringLiteral("glossary-see-allele-gene")));
    ASSERT_TRUE(app.waitFor(QStringLiteral("glossary-detail-gene")));

    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.waitFor(QStringLiteral("glossary-detail-allele")));
    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.waitFor(QStringLiteral("glossary-list")));
    EXPECT_FALSE(app.shown(QStringLiteral("glossary-detail-page")));
    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.waitFor(QStringLiteral("home-tile/glossary")));
}

}  // namespace
}  // namespace zirvel::journey
