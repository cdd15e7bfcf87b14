#include "platform/ui/layout/text_block.h"
#include "platform/ui/view/layer_link.h"
#include "platform/ui/view/local_cover.h"
#include "platform/ui/view/positioned_stack.h"
#include "support/ui/layout_scene_fixture.h"

using namespace platform::ui;

TEST_F(SceneTest, PositionedChildrenFollowEdgesBandsAndPlacers)
{
    auto* stack = new PositionedStack;
    auto* painter = stack->add(hinted({10, 10}));
    auto* corner = stack->add(hinted({40, 20}), {.right = 10, .bottom = 5});
    // A band 20 from each side, at most 100 wide, centred in it.
    auto* band =
        stack->add(hinted({300, 20}), {.left = 20, .top = 30, .right = 20, .maxWidth = 100});
    auto* stretched =
        stack->add(hinted({10, 10}), {.left = 20, .top = 60, .right = 20, .height = 8});
    auto* centred = stack->add(hinted({50, 30}), Position::centered());
    auto* placed = stack->addPlaced(hinted({1, 1}), [](QSizeF s) {
        return QRectF(s.width() * 0.25, s.height() * 0.5, 30, 30);
    });
    scene.addItem(stack);
    stack->setGeometry(0, 0, 400, 200);

    EXPECT_EQ(painter->geometry(), QRectF(0, 0, 400, 200));
    EXPECT_EQ(corner->geometry(), QRectF(350, 175, 40, 20));
    EXPECT_EQ(band->geometry(), QRectF(150, 30, 100, 20));
    EXPECT_EQ(stretched->geometry(), QRectF(20, 60, 360, 8));
    EXPECT_EQ(centred->geometry(), QRectF(175, 85, 50, 30));
    EXPECT_EQ(placed->geometry(), QRectF(100, 100, 30, 30));

    stack->setGeometry(0, 0, 200, 100);
    EXPECT_EQ(corner->geometry(), QRectF(150, 75, 40, 20));
    EXPECT_EQ(band->geometry(), QRectF(50, 30, 100, 20));
    EXPECT_EQ(placed->geometry(), QRectF(50, 50, 30, 30));
}

TEST_F(SceneTest, TapsPassThroughOverlaysToThePainterButNotThroughACover)
{
    auto* stack = new PositionedStack;
    auto* painter = stack->add(new TapProbe({10, 10}));
    // A label and a chip drawn over the painter; the chip would take presses of its own.
    stack->add(new TextBlock(QStringLiteral("label")), Position::at(10, 10));
    auto* chip = stack->add(new TapProbe({60, 30}), Position::at(100, 10));
    setIgnoresPointer(chip);
    // A cover over the right half, holding a button of its own.
    auto* cover = stack->add(new LocalCover(QColor::fromRgba(0x66000000)),
                             {.left = 200, .top = 0, .right = 0, .bottom = 0});
    auto* button = cover->add(new TapProbe({40, 40}), Qt::AlignCenter);
    int barrierTaps = 0;
    cover->setOnBarrierTap([&] { ++barrierTaps; });
    scene.addItem(stack);
    stack->setGeometry(0, 0, 400, 200);

    const auto tap = [&](QPointF p) {
        press(view.mapFromScene(p));
        release(view.mapFromScene(p));
    };
    tap({15, 15});  // on the label
    tap({110, 20}); // on the chip
    tap({50, 150}); // bare painter
    EXPECT_EQ(painter->taps, 3);
    EXPECT_EQ(chip->taps, 0);

    tap({250, 20}); // on the cover
    EXPECT_EQ(painter->taps, 3);
    EXPECT_EQ(barrierTaps, 1);
    wheel(view.mapFromScene(QPointF(250, 20)), 1); // taken too (no crash, nothing below)
    tap(button->mapToScene(20, 20));               // the cover's own content works
    EXPECT_EQ(button->taps, 1);
    EXPECT_EQ(barrierTaps, 1);

    // Removing the cover gives the area back.
    delete cover;
    tap({250, 20});
    EXPECT_EQ(painter->taps, 4);
}

TEST_F(SceneTest, LayerLinkFollowsItsTargetAndHidesWhileItIsNotLaidOut)
{
    auto* page = new QGraphicsWidget;
    scene.addItem(page);
    page->setPos(100, 50);
    auto* target = new QGraphicsWidget(page);
    target->setGeometry(20, 30, 40, 20);
    auto* overlay = new QGraphicsWidget;
    scene.addItem(overlay);
    auto* chip = new QGraphicsWidget(overlay);
    chip->resize(10, 6);
    auto* link = new LayerLink(chip, target);
    // The chip's bottom centre on the target's top centre, 2 px above.
    link->setAnchors(Qt::AlignHCenter | Qt::AlignTop, Qt::AlignHCenter | Qt::AlignBottom, {0, -2});
    EXPECT_EQ(chip->mapToScene(5, 6), QPointF(140, 78));

    page->setPos(0, 0);
    time.advanceMs(17); // followed on the next frame
    EXPECT_EQ(chip->mapToScene(5, 6), QPointF(40, 28));

    int changes = 0;
    QObject::connect(link, &LayerLink::showingChanged, [&] { ++changes; });
    target->hide();
    time.advanceMs(17);
    EXPECT_FALSE(chip->isVisible());
    target->show();
    target->resize(0, 0); // not laid out
    time.advanceMs(17);
    EXPECT_FALSE(chip->isVisible());
    target->resize(40, 20);
    time.advanceMs(17);
    EXPECT_TRUE(chip->isVisible());
    EXPECT_EQ(changes, 2);
    delete target;
    time.advanceMs(17);
    EXPECT_FALSE(chip->isVisible());
}
