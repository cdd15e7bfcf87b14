#include "scene_fixture.h"

#include <gtest/gtest.h>

// Desktop zoom is the view's transform: the root fills the window in logical pixels and a click
// at a window pixel reaches the logical point under it.
TEST(EngineZoom, RootFillsTheViewInLogicalUnitsAndInputFollows)
{
    for (const double zoom : {1.0, 2.0}) {
        SCOPED_TRACE(zoom);
        SceneFixture scene({800, 600}, zoom);
        EXPECT_EQ(scene.engine.root()->geometry(), QRectF(0, 0, 800 / zoom, 600 / zoom));
        auto* page = new TapItem({100, 100});
        scene.screens->setStack({page}, platform::ui::ScreenHost::Transition::None);
        QTest::mouseClick(scene.viewport(), Qt::LeftButton, {}, QPoint(200, 100));
        ASSERT_EQ(page->presses.size(), 1);
        EXPECT_EQ(page->presses.first(), QPointF(200 / zoom, 100 / zoom));
    }
}
