#include "platform/ui/paint/subtree_cache.h"
#include "scene_fixture.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using platform::ui::ScreenHost;
using Transition = ScreenHost::Transition;

namespace {
QGraphicsWidget* screen(const char* key)
{
    auto* s = new QGraphicsWidget;
    s->setObjectName(QString::fromLatin1(key));
    return s;
}
}  // namespace

class ScreenHostTest : public ::testing::Test {
protected:
    SceneFixture scene;
    ScreenHost* host = scene.screens;
};

TEST_F(ScreenHostTest, PushSlidesTheNewTopOverTheKeptOne)
{
    auto* a = screen("a");
    host->setStack({a}, Transition::None);
    EXPECT_EQ(host->top(), a);
    EXPECT_EQ(a->geometry(), QRectF(0, 0, 800, 600));

    QSignalSpy changed(host, &ScreenHost::stackChanged);
    auto* b = screen("b");
    host->setStack({a, b}, Transition::SlideFromRight);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(host->top(), b);
    EXPECT_EQ(host->depth(), 2);
    scene.time.advanceMs(100);
    EXPECT_TRUE(a->isVisible());  // under the incoming screen until it has arrived
    EXPECT_GT(b->sceneBoundingRect().left(), 0);
    EXPECT_LT(b->sceneBoundingRect().left(), 800);
    scene.time.advanceMs(250);
    EXPECT_FALSE(host->isTransitioning());
    EXPECT_FALSE(a->isVisible());
    EXPECT_TRUE(b->isVisible());
    EXPECT_EQ(b->sceneBoundingRect(), QRectF(0, 0, 800, 600));
    EXPECT_EQ(host->screens(), (QList<QGraphicsWidget*>{a, b}));
}

// A resize lays out only what shows; a covered screen takes the new size when it shows again.
TEST_F(ScreenHostTest, ACoveredScreenTakesANewSizeWhenItShowsAgain)
{
    auto* a = screen("a");
    auto* b = screen("b");
    host->setStack({a, b}, Transition::None);
    host->resize(700, 500);
    EXPECT_EQ(b->geometry(), QRectF(0, 0, 700, 500));
    EXPECT_EQ(a->geometry(), QRectF(0, 0, 800, 600));

    host->setStack({a}, Transition::SlideFromRight);
    EXPECT_EQ(a->geometry(), QRectF(0, 0, 700, 500));
    scene.time.advanceMs(400);
    EXPECT_EQ(a->sceneBoundingRect(), QRectF(0, 0, 700, 500));
}

TEST_F(ScreenHostTest, PopAnimatesTheOldTopOutAndDeletesItAfterwards)
{
    auto* a = screen("a");
    auto* b = screen("b");
    host->setStack({a, b}, Transition::None);
    EXPECT_FALSE(a->isVisible());
    QPointer<QGraphicsWidget> gone = b;

    host->setStack({a}, Transition::SlideFromBottom);
    EXPECT_EQ(host->top(), a);
    EXPECT_EQ(host->depth(), 1);
    EXPECT_TRUE(a->isVisible());
    scene.time.advanceMs(100);
    ASSERT_TRUE(gone);
    EXPECT_TRUE(b->isVisible());
    EXPECT_GT(b->sceneBoundingRect().top(), 0);  // on its way down, above the revealed one
    EXPECT_GT(b->zValue(), a->zValue());
    SceneFixture::flushDeletes();
    EXPECT_TRUE(gone);  // not before the transition has ended
    scene.time.advanceMs(250);
    SceneFixture::flushDeletes();
    EXPECT_FALSE(gone);
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(a->sceneBoundingRect(), QRectF(0, 0, 800, 600));
}

TEST_F(ScreenHostTest, ReplaceAndGoKeepSurvivorsAndDeleteTheRest)
{
    auto* a = screen("a");
    auto* b = screen("b");
    host->setStack({a, b}, Transition::None);

    // Replace the top with a fade: the old top stays under the incoming one until the end.
    auto* c = screen("c");
    QPointer<QGraphicsWidget> oldB = b;
    host->setStack({a, c}, Transition::Fade);
    scene.time.advanceMs(100);
    // The page fades as one picture.
    ASSERT_TRUE(platform::ui::SubtreeCache::of(c));
    EXPECT_GT(platform::ui::SubtreeCache::of(c)->fade(), 0.0);
    EXPECT_LT(platform::ui::SubtreeCache::of(c)->fade(), 1.0);
    EXPECT_TRUE(oldB && oldB->isVisible());
    scene.time.advanceMs(250);
    SceneFixture::flushDeletes();
    EXPECT_FALSE(oldB);
    EXPECT_EQ(c->opacity(), 1.0);
    EXPECT_FALSE(c->graphicsEffect());
    EXPECT_EQ(host->screens(), (QList<QGraphicsWidget*>{a, c}));

    // A new stack while a transition runs finishes that one first; survivors are the same items.
    auto* d = screen("d");
    host->setStack({a, c, d}, Transition::SlideFromRight);
    scene.time.advanceMs(50);
    QPointer<QGraphicsWidget> oldA = a;
    QPointer<QGraphicsWidget> oldD = d;
    host->setStack({c}, Transition::None);  // go: c becomes the only screen
    SceneFixture::flushDeletes();
    EXPECT_FALSE(oldA);
    EXPECT_FALSE(oldD);
    EXPECT_EQ(host->top(), c);
    EXPECT_EQ(host->depth(), 1);
    EXPECT_TRUE(c->isVisible());
    EXPECT_EQ(c->transform(), QTransform());

    // Screens follow the host's size.
    scene.engine.view()->resize(640, 480);
    EXPECT_EQ(c->geometry(), QRectF(0, 0, 640, 480));
}

TEST_F(ScreenHostTest, RemovingAScreenFromItsOwnTapHandlerIsSafe)
{
    auto* a = screen("a");
    auto* b = new TapItem({800, 600});
    host->setStack({a, b}, Transition::None);
    b->onTap = [this, a] { host->setStack({a}, Transition::Fade); };
    QPointer<QGraphicsWidget> gone = b;
    scene.click(QPointF(100, 100));
    scene.time.advanceMs(400);
    SceneFixture::flushDeletes();
    EXPECT_FALSE(gone);
    EXPECT_EQ(host->top(), a);
}
