// The shared page frame: a rebuild asked for while a press is held waits for the release, so the
// pressed control is still there to take its tap.
#include "../../../core/widgets/overlay_fixture.h"

#include "app/core/widgets/sticker_button.h"
#include "app/features/eesh/common/eesh_screen.h"
#include "app/features/eesh/common/eesh_ui.h"
#include "platform/state/consumer.h"
#include "platform/state/providers.h"
#include "platform/ui/layout/linear_box.h"

#include <gtest/gtest.h>

using namespace zirvel;

namespace {

const auto generationProvider =
    platform::state::StateProvider<int>("eesh-screen-test-generation", [](platform::state::Ref&) { return 1; });

// A page of one pill over the watched generation; a tap counts and, when asked, rebuilds at once.
class TilePage : public EeshScreen {
public:
    TilePage(platform::state::ProviderContainer& container)
        : EeshScreen(container, nullptr, nullptr)
    {
        watchProviders();
    }
    int generation = 0;
    int builds = 0;
    int taps = 0;
    bool rebuildOnTap = false;
    QSizeF builtSize;
    using EeshScreen::rebuild;

private:
    void build(platform::state::Consumer& c) override
    {
        generation = c.watch(generationProvider);
        rebuild();
    }
    QGraphicsWidget* buildContent(QSizeF size) override
    {
        ++builds;
        builtSize = size;
        auto* pill = eeshPill({.label = QString::number(generation),
                               .onTap =
                                   [this] {
                                       ++taps;
                                       if (rebuildOnTap)
                                           rebuild();
                                   },
                               .key = QStringLiteral("tile")});
        return eeshFramedPage(eeshHeader(new QGraphicsWidget, new QGraphicsWidget), pill);
    }
};

class EeshScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        page = new TilePage(container);
        page->setParentItem(window.page);
        page->setGeometry(QRectF(0, 0, 800, 600));
        window.settle();
    }
    QPoint tileAt() const
    {
        QGraphicsWidget* tile = window.find(QStringLiteral("tile"));
        EXPECT_TRUE(tile);
        return window.toView(tile->mapToScene(tile->rect().center()));
    }
    void bump()
    {
        container.setState(generationProvider, container.read(generationProvider) + 1);
        window.settle();
    }

    platform::state::ProviderContainer container;
    kit_test::Window window;
    TilePage* page = nullptr;
};

TEST_F(EeshScreenTest, AnUpdateDuringAPressWaitsAndTheTapLands)
{
    const QPoint at = tileAt();
    QPointer<QGraphicsWidget> pressed = window.find(QStringLiteral("tile"));
    const int builds = page->builds;
    QTest::mousePress(window.viewport(), Qt::LeftButton, {}, at);
    bump();
    EXPECT_EQ(page->generation, 2);
    EXPECT_EQ(page->builds, builds) << "the pressed tile was thrown away";
    EXPECT_TRUE(page->rebuildWaiting());
    EXPECT_TRUE(pressed);

    QTest::mouseRelease(window.viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(page->taps, 1);
    window.settle();
    // The waiting rebuild ran after the release and shows the new state.
    EXPECT_FALSE(page->rebuildWaiting());
    EXPECT_EQ(page->builds, builds + 1);
    EXPECT_FALSE(pressed);
    auto* tile = qobject_cast<StickerButton*>(window.find(QStringLiteral("tile")));
    ASSERT_TRUE(tile);

    // Later updates without a press rebuild at once again.
    bump();
    EXPECT_EQ(page->builds, builds + 2);
}

TEST_F(EeshScreenTest, APressDraggedOffStillRunsTheWaitingRebuild)
{
    const QPoint at = tileAt();
    const int builds = page->builds;
    QTest::mousePress(window.viewport(), Qt::LeftButton, {}, at);
    bump();
    bump();  // two updates while held give one rebuild
    EXPECT_EQ(page->builds, builds);
    QTest::mouseMove(window.viewport(), QPoint(790, 590));
    QTest::mouseRelease(window.viewport(), Qt::LeftButton, {}, QPoint(790, 590));
    window.settle();
    EXPECT_EQ(page->taps, 0);
    EXPECT_EQ(page->builds, builds + 1);
    EXPECT_EQ(page->generation, 3);
}

TEST_F(EeshScreenTest, ARebuildTheTapAsksForRunsAtOnce)
{
    page->rebuildOnTap = true;
    const QPoint at = tileAt();
    const int builds = page->builds;
    QTest::mouseClick(window.viewport(), Qt::LeftButton, {}, at);
    // Inside the release, where the tap's own action runs: nothing waits for the event loop.
    EXPECT_EQ(page->taps, 1);
    EXPECT_EQ(page->builds, builds + 1);
    EXPECT_FALSE(page->rebuildWaiting());

    // An update held over a press whose tap rebuilds: one rebuild, in the tap.
    const QPoint again = tileAt();
    QTest::mousePress(window.viewport(), Qt::LeftButton, {}, again);
    bump();
    QTest::mouseRelease(window.viewport(), Qt::LeftButton, {}, again);
    EXPECT_EQ(page->taps, 2);
    window.settle();
    EXPECT_EQ(page->builds, builds + 2);
    EXPECT_FALSE(page->rebuildWaiting());
}

TEST_F(EeshScreenTest, AResizeDuringAPressBuildsForTheNewSizeAfterTheRelease)
{
    const QPoint at = tileAt();
    QTest::mousePress(window.viewport(), Qt::LeftButton, {}, at);
    page->setGeometry(QRectF(0, 0, 640, 480));
    window.settle();
    EXPECT_EQ(page->builtSize, QSizeF(800, 600));
    QTest::mouseRelease(window.viewport(), Qt::LeftButton, {}, tileAt());
    window.settle();
    EXPECT_EQ(page->taps, 1);
    EXPECT_EQ(page->builtSize, QSizeF(640, 480));
}

}  // namespace
