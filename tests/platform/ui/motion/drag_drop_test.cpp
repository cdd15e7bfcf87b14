#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/motion/drag_drop.h"
#include "platform/ui/motion/press_listener.h"
#include "scene_fixture.h"

#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QPainter>
#include <QPointer>

using namespace platform::ui;
using namespace std::chrono_literals;
using motion_test::SceneTest;

namespace {

// A chip at (20, 20), 60 × 40, carrying "salt"; two touching targets A (200..280) and B
// (280..360), 60 high.
class DragTest : public SceneTest {
protected:
    DragTest()
    {
        source->setContent(box(60, 40));
        source->setPos(20, 20);
        source->setPayload(QStringLiteral("salt"));
        source->setSlop(8);
        source->setOnTap([this] { ++taps; });
        scene.addItem(source);
        QObject::connect(source, &DragSource::dragEnded,
                         [this](bool accepted) { ended.push_back(accepted); });
        for (auto [target, x, name] : {std::tuple{a, 200, "A"}, std::tuple{b, 280, "B"}}) {
            target->setContent(box(80, 60));
            target->setPos(x, 20);
            scene.addItem(target);
            const QString key = name;
            target->setOnAccept([this, key](const DragInfo& info) {
                log.push_back("accept " + key + " " + info.payload.toString());
            });
            target->setOnLeave([this, key](const DragInfo&) { log.push_back("leave " + key); });
        }
    }

    QPointF feedbackPos() const
    {
        return source->feedback() ? source->feedback()->scenePos() : QPointF(-1, -1);
    }

    DragSource* source = new DragSource;
    DropTarget* a = new DropTarget;
    DropTarget* b = new DropTarget;
    QStringList log;
    std::vector<bool> ended;
    int taps = 0;
    const QPointF grab{50, 40}; // (30, 20) inside the chip
    const QPointF overA{240, 50};
    const QPointF overB{320, 50};
};

} // namespace

TEST_F(DragTest, AcceptedDropCallsTheTargetWithThePayload)
{
    int starts = 0;
    QObject::connect(source, &DragSource::dragStarted, [&] { ++starts; });
    drag(grab, overA, false);
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(source->isDragging());
    EXPECT_DOUBLE_EQ(source->opacity(), 0.35); // the chip stays in place, dimmed
    ASSERT_NE(source->feedback(), nullptr);
    EXPECT_EQ(feedbackPos(), overA - QPointF(30, 20)); // held where it was grabbed
    EXPECT_GE(source->feedback()->topLevelItem()->zValue(), 1e6);
    EXPECT_EQ(scene.items(overA).first()->topLevelItem(), source->feedback()->topLevelItem());
    EXPECT_TRUE(a->isHovered());

    release(overA);
    EXPECT_EQ(log, QStringList{"accept A salt"});
    EXPECT_EQ(ended, std::vector<bool>{true});
    EXPECT_EQ(source->feedback(), nullptr);
    EXPECT_FALSE(source->isDragging());
    EXPECT_EQ(source->opacity(), 1);
    EXPECT_FALSE(a->isHovered());
    EXPECT_EQ(taps, 0);
}

TEST_F(DragTest, RefusingTargetShakesAndTheFeedbackFliesBack)
{
    int asked = 0;
    a->setWillAccept([&](const DragInfo& info) {
        ++asked;
        return info.payload.toString() != "salt";
    });
    a->setShakeOnRefuse(true);
    drag(grab, overA, false);
    move(overA + QPointF(10, 5)); // moving inside is no new entry
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(a->isHovered());
    time.advanceMs(17 + 50);
    EXPECT_GT(motionOf(a).shake.x(), 0);

    release(overA + QPointF(10, 5));
    EXPECT_EQ(log, QStringList{"leave A"});
    EXPECT_EQ(ended, std::vector<bool>{false});
    EXPECT_TRUE(source->isDragging()); // until the feedback is home
    const QPointF released = feedbackPos();
    time.advanceMs(17 + 125);
    EXPECT_GT(feedbackPos().x(), 20);
    EXPECT_LT(feedbackPos().x(), released.x());
    time.advanceMs(300);
    EXPECT_EQ(source->feedback(), nullptr);
    EXPECT_FALSE(source->isDragging());
    EXPECT_EQ(source->opacity(), 1);
    EXPECT_EQ(motionOf(a).shake, QPointF()); // the 340 ms shake is over
}

TEST_F(DragTest, DropOnEmptySpaceAndCancelledDragsReturn)
{
    const std::vector<std::pair<const char*, std::function<void()>>> endings = {
        {"release on nothing",
         [this] {
             move({150, 250});
             release({150, 250});
         }},
        {"Escape",
         [this] {
             key(Qt::Key_Escape);
             release(overA);
         }},
        {"cancelDrag",
         [this] {
             source->cancelDrag();
             release(overA);
         }},
    };
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        log.clear();
        ended.clear();
        drag(grab, overA, false);
        ASSERT_TRUE(a->isHovered());
        end();
        EXPECT_EQ(log, QStringList{"leave A"}); // never an accept
        EXPECT_EQ(ended, std::vector<bool>{false});
        EXPECT_FALSE(a->isHovered());
        ASSERT_NE(source->feedback(), nullptr);
        time.advanceMs(17 + 250);
        EXPECT_EQ(source->feedback(), nullptr);
        EXPECT_EQ(source->opacity(), 1);
        EXPECT_EQ(taps, 0);
    }
}

TEST_F(DragTest, SmallMoveIsATapAndALargeOneADrag)
{
    press(grab);
    move(grab + QPointF(5, 3));
    release(grab + QPointF(5, 3));
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(ended.empty());

    drag(grab, overA);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(ended, std::vector<bool>{true});

    source->setDragEnabled(false); // past the slop it is neither
    drag(grab, overA);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(ended.size(), 1u);
    press(grab);
    release(grab);
    EXPECT_EQ(taps, 2);
}

TEST_F(DragTest, HoverIsSetOnEnterAndClearedOnLeaveOnlyWhileItsOwn)
{
    SharedHover<QString> hover;
    for (const auto& [target, name] : {std::pair{a, QString("A")}, std::pair{b, QString("B")}}) {
        const QString key = name;
        target->setWillAccept([&, key](const DragInfo&) {
            log.push_back("enter " + key);
            hover.enter(key);
            return true;
        });
        target->setOnLeave([&, key](const DragInfo&) {
            log.push_back("leave " + key);
            hover.leave(key);
        });
    }
    drag(grab, overA, false);
    EXPECT_EQ(hover.current(), "A");
    move(overB);
    EXPECT_EQ(log, (QStringList{"enter A", "leave A", "enter B"}));
    EXPECT_EQ(hover.current(), "B");
    EXPECT_FALSE(a->isHovered());
    EXPECT_TRUE(b->isHovered());
    move({330, 200});
    EXPECT_FALSE(hover.current().has_value());
    release({330, 200});

    // A late leave of another target does not clear the hover.
    hover.enter("B");
    EXPECT_FALSE(hover.leave("A"));
    EXPECT_TRUE(hover.is("B"));
    EXPECT_TRUE(hover.leave("B"));
}

TEST_F(DragTest, WillAcceptMayChangeStateAndTheDragSurvivesIt)
{
    // A rebuilds its content on entry; B deletes itself; a third target deletes the source.
    int askedA = 0;
    a->setWillAccept([&](const DragInfo&) {
        ++askedA;
        a->setContent(box(90, 70));
        shake(a);
        return true;
    });
    QPointer<DropTarget> gone = b;
    b->setWillAccept([&](const DragInfo&) {
        delete b;
        return true;
    });
    drag(grab, overA, false);
    move(overB); // leaves A, B vanishes while asked
    EXPECT_TRUE(gone.isNull());
    move(overA);
    EXPECT_TRUE(a->isHovered());
    EXPECT_EQ(askedA, 2); // asked again on the second entry
    release(overA);
    EXPECT_EQ(log, (QStringList{"leave A", "accept A salt"}));
    time.advanceMs(500);

    auto* rebuild = new DropTarget;
    rebuild->setContent(box(50, 50));
    rebuild->setPos(200, 150);
    scene.addItem(rebuild);
    QPointer<DragSource> chip = source;
    rebuild->setWillAccept([&](const DragInfo&) {
        delete source;
        return false;
    });
    drag(grab, {225, 175});
    EXPECT_TRUE(chip.isNull());
    time.advanceMs(500);
    EXPECT_EQ(scene.items().size(), 4u); // A, its box, rebuild, its box: no feedback left
}

TEST_F(DragTest, SourceTakenOutOfTheSceneEndsItsDrag)
{
    drag(grab, overA, false);
    ASSERT_TRUE(a->isHovered());
    scene.removeItem(source);
    EXPECT_FALSE(source->isDragging());
    EXPECT_EQ(source->feedback(), nullptr);
    EXPECT_EQ(source->opacity(), 1);
    EXPECT_EQ(log, QStringList{"leave A"});
    EXPECT_EQ(scene.items().size(), 4u); // the targets and their boxes
    release(overA);
    EXPECT_EQ(log, QStringList{"leave A"});
    delete source;
}

TEST_F(DragTest, TargetsInsideTransformedParentsAreHit)
{
    struct Case {
        const char* name;
        QTransform transform;
    };
    const Case cases[] = {
        {"x0.6", QTransform::fromScale(0.6, 0.6)},
        {"x1.9", QTransform::fromScale(1.9, 1.9)},
        {"turned 30", QTransform().rotate(30)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* host = new QGraphicsRectItem(0, 0, 100, 100);
        host->setAcceptedMouseButtons(Qt::NoButton);
        host->setPos(60, 150);
        host->setTransform(c.transform);
        scene.addItem(host);
        auto* target = new DropTarget(host);
        target->setContent(box(40, 30));
        target->setPos(30, 20);
        std::optional<QPointF> local;
        target->setOnAccept([&](const DragInfo& info) { local = info.pointerIn(target); });
        const QPointF point = target->mapToScene(QPointF(35, 25)); // near the far corner
        drag(grab, point);
        ASSERT_TRUE(local.has_value());
        EXPECT_NEAR(local->x(), 35, 1); // the pointer is in whole view pixels
        EXPECT_NEAR(local->y(), 25, 1);
        time.advanceMs(500);
        delete host;
    }
}

TEST_F(DragTest, NestedTargetsAndItemsThatCoverThem)
{
    auto* outer = new DropTarget;
    auto* inner = new DropTarget;
    inner->setContent(box(40, 40));
    inner->setWillAccept([](const DragInfo&) { return false; });
    auto* frame = new QGraphicsRectItem(0, 0, 120, 100);
    inner->setParentItem(frame);
    inner->setPos(40, 30);
    outer->setContent(frame);
    outer->setPos(20, 150);
    scene.addItem(outer);
    const QPointF overInner = inner->mapToScene(QPointF(20, 20));
    EXPECT_EQ(dropTargetsAt(&scene, overInner), (std::vector<DropTarget*>{inner, outer}));

    std::vector<QString> accepted;
    outer->setOnAccept([&](const DragInfo&) { accepted.push_back("outer"); });
    drag(grab, overInner);
    EXPECT_EQ(accepted, std::vector<QString>{"outer"}); // the inner one refused
    time.advanceMs(500);

    // Moving about inside a target that accepted is no new entry, outer targets or not.
    int innerAsked = 0;
    inner->setWillAccept([&](const DragInfo&) { return ++innerAsked > 0; });
    drag(grab, overInner, false);
    move(overInner + QPointF(3, 3));
    move(overInner + QPointF(-3, 2));
    EXPECT_EQ(innerAsked, 1);
    release(overInner);
    EXPECT_EQ(accepted.size(), 1u); // the inner target has no accept handler
    time.advanceMs(500);

    // A decoration that ignores the pointer lets the drop through; a cover that takes it does not.
    auto* cover = new QGraphicsRectItem(0, 0, 400, 300);
    cover->setZValue(5);
    cover->setAcceptedMouseButtons(Qt::NoButton);
    scene.addItem(cover);
    EXPECT_EQ(dropTargetsAt(&scene, overA), std::vector<DropTarget*>{a});
    cover->setAcceptedMouseButtons(Qt::LeftButton);
    EXPECT_TRUE(dropTargetsAt(&scene, overA).empty());
}

TEST_F(DragTest, FeedbackHoldsTheGrabPointAtTheSourceScaleOrTheGivenAnchor)
{
    auto* host = new QGraphicsRectItem(0, 0, 10, 10);
    host->setPos(20, 150);
    host->setScale(2);
    scene.addItem(host);
    auto* big = new DragSource(host);
    auto* filled = box(30, 20);
    big->setContent(filled);
    // A filled slot looks empty while dragged; the feedback keeps the filled look.
    big->setDraggingOpacity(1);
    QObject::connect(big, &DragSource::draggingChanged,
                     [&](bool on) { filled->setBrush(on ? Qt::white : Qt::gray); });
    const QPointF grabBig = big->mapToScene(QPointF(10, 5));
    drag(grabBig, grabBig + QPointF(100, 0), false);
    ASSERT_NE(big->feedback(), nullptr);
    EXPECT_EQ(filled->brush().color(), Qt::white);
    QImage look(30, 20, QImage::Format_ARGB32);
    look.fill(Qt::transparent);
    QPainter painter(&look);
    big->feedback()->paint(&painter, nullptr, nullptr);
    painter.end();
    EXPECT_EQ(look.pixelColor(15, 10), QColor(Qt::gray));
    EXPECT_EQ(big->feedback()->transform().m11(), 2); // looks like the source on screen
    EXPECT_EQ(big->feedback()->scenePos(), grabBig + QPointF(100, 0) - QPointF(20, 10));
    EXPECT_GE(big->feedback()->boundingRect().width(), 30);
    release(grabBig + QPointF(100, 0));
    time.advanceMs(500);

    std::optional<QPointF> dragPos;
    a->setOnAccept([&](const DragInfo& info) { dragPos = info.feedbackPos; });
    source->setFeedback([] { return box(48, 48); });
    source->setFeedbackAnchor(QPointF(24, 24));
    drag(grab, overA);
    ASSERT_TRUE(dragPos.has_value());
    EXPECT_EQ(*dragPos, overA - QPointF(24, 24));
}

// The picture that follows the pointer is repainted wherever it draws: its bounds hold every
// pixel it paints, antialiased edges at half-pixel places included, so a drag leaves nothing of
// it behind.
TEST_F(DragTest, TheDragPictureBoundsHoldEverythingItPaints)
{
    class Soft final : public QGraphicsItem {
    public:
        QRectF boundingRect() const override { return {-8, -8, 56, 46}; }
        void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
        {
            p->setRenderHint(QPainter::Antialiasing);
            p->setPen(QPen(QColor(20, 20, 20, 120), 3.4));
            p->setBrush(QColor(200, 200, 255));
            p->drawEllipse(QRectF(-4.6, -4.3, 48.7, 37.9));
        }
    };
    auto* soft = new DragSource;
    soft->setContent(new Soft);
    soft->setPos(40.5, 200.5);
    scene.addItem(soft);
    drag(QPointF(60, 215), QPointF(160, 215), false);
    QGraphicsItem* picture = soft->feedback();
    ASSERT_NE(picture, nullptr);
    QImage look(200, 200, QImage::Format_ARGB32_Premultiplied);
    look.fill(Qt::transparent);
    QPainter painter(&look);
    painter.translate(60, 60);
    picture->paint(&painter, nullptr, nullptr);
    painter.end();
    const QRectF bounds = picture->boundingRect().translated(60, 60);
    int outside = 0;
    for (int y = 0; y < look.height(); ++y)
        for (int x = 0; x < look.width(); ++x)
            if (qAlpha(look.pixel(x, y)) > 0 && !bounds.contains(QRectF(x, y, 1, 1)))
                ++outside;
    EXPECT_EQ(outside, 0) << "bounds " << bounds.left() << "," << bounds.top() << " "
                          << bounds.width() << "x" << bounds.height();
    release(QPointF(160, 215));
}

TEST_F(DragTest, PressListenerSeesPressesWithoutTakingThem)
{
    auto* react = new PressReact;
    int downs = 0, ups = 0, pressActions = 0;
    react->setOnDown([&](QPointF) { ++downs; });
    react->setOnUp([&](QPointF) { ++ups; });
    react->setOnPress([&] { ++pressActions; });
    scene.removeItem(source);
    react->setContent(source); // also a drag source: the drag must still work
    react->setPos(20, 20);
    source->setPos(0, 0);
    scene.addItem(react);

    press(grab);
    EXPECT_EQ(downs, 1); // the chip and its box are one press
    EXPECT_EQ(pressActions, 1);
    time.advanceMs(200);
    EXPECT_NEAR(motionOf(react).scaleX, 1.08, 1e-9);
    for (int i = 1; i <= 4; ++i)
        move(grab + (overA - grab) * (i / 4.0));
    EXPECT_TRUE(source->isDragging());
    release(overA);
    EXPECT_EQ(log, QStringList{"accept A salt"});
    EXPECT_EQ(ups, 1);
    time.advanceMs(200);
    EXPECT_EQ(motionOf(react).scaleX, 1);

    // A press that lands on no child of the listener is not its; a child that takes presses
    // still gets them.
    auto* listener = new PressListener;
    auto* plain = box(100, 100);
    listener->setContent(plain);
    listener->setPos(0, 150);
    listener->resize(200, 140);
    scene.addItem(listener);
    int seen = 0;
    listener->setOnDown([&](QPointF) { ++seen; });
    press({150, 200});
    release({150, 200});
    EXPECT_EQ(seen, 0);
    press({50, 200});
    release({50, 200});
    EXPECT_EQ(seen, 1);
    EXPECT_FALSE(listener->isPressed());
}

TEST_F(DragTest, TallFeedbackIsCappedInHeightAboutTheGrabPoint)
{
    source->setFeedbackMaxHeight(20); // the 40-high chip flies at half size
    drag(grab, overA, false);
    ASSERT_NE(source->feedback(), nullptr);
    // What shows: the picture's bounds less their repaint margin of 2.
    const auto shownOf = [](const QGraphicsItem* picture) {
        const double m = 2 * picture->sceneTransform().m11();
        return picture->sceneBoundingRect().marginsRemoved(QMarginsF(m, m, m, m));
    };
    const QRectF flying = shownOf(source->feedback());
    EXPECT_NEAR(flying.height(), 20, 1);
    EXPECT_NEAR(flying.width(), 30, 1);
    // The grabbed point (30, 20) of the chip stays under the pointer.
    EXPECT_NEAR(flying.left(), overA.x() - 15, 1);
    EXPECT_NEAR(flying.top(), overA.y() - 10, 1);
    release(overA);
    time.advanceMs(500);

    source->setFeedbackMaxHeight(88); // a short feedback is left as it is
    drag(grab, overA, false);
    EXPECT_NEAR(shownOf(source->feedback()).height(), 40, 1);
    release(overA);
}

TEST_F(DragTest, PressReactScalesOnPointerDownEvenWhenNoDragFollows)
{
    auto* react = new PressReact;
    scene.removeItem(source);
    react->setContent(source);
    react->setPos(20, 20);
    source->setPos(0, 0);
    scene.addItem(react);

    // The source may not drag and has no tap: the press is nobody's, the reaction still runs.
    source->setDragEnabled(false);
    source->setOnTap({});
    press(grab);
    time.advanceMs(200);
    EXPECT_NEAR(motionOf(react).scaleX, 1.08, 1e-9);
    move(overA);
    EXPECT_FALSE(source->isDragging());
    release(overA);
    time.advanceMs(200);
    EXPECT_EQ(motionOf(react).scaleX, 1);

    // A drag that every target refuses and that flies back: pressed look until the release.
    source->setDragEnabled(true);
    a->setWillAccept([](const DragInfo&) { return false; });
    drag(grab, overA, false);
    time.advanceMs(200);
    EXPECT_NEAR(motionOf(react).scaleX, 1.08, 1e-9);
    release(overA);
    time.advanceMs(500);
    EXPECT_EQ(motionOf(react).scaleX, 1);
    EXPECT_EQ(ended, std::vector<bool>{false});
}

TEST_F(SceneTest, DraggingASourceInsideAScrolledPageLeavesThePageStill)
{
    // A page scrolled part way, a chip on it and a target further down. Dragging the chip along
    // the page's own axis moves the chip, not the page; a drag elsewhere on the page still scrolls.
    auto* page = new ScrollView;
    auto* column = new Column;
    auto* source = new DragSource;
    source->setContent(box(60, 40));
    source->setPayload(QStringLiteral("salt"));
    auto* target = new DropTarget;
    target->setContent(box(200, 60));
    QStringList accepted;
    target->setOnAccept([&](const DragInfo& info) { accepted.push_back(info.payload.toString()); });
    column->add(new SizedBox(QSizeF(200, 100)));
    column->add(source);
    column->add(new SizedBox(QSizeF(200, 60)));
    column->add(target);
    column->add(new SizedBox(QSizeF(200, 600)));
    page->setContent(column);
    scene.addItem(page);
    page->setGeometry(0, 0, 200, 200);
    page->setOffset(50);

    const QPointF chip = source->mapToScene(QPointF(30, 20));
    const QPointF overTarget = target->mapToScene(QPointF(100, 30));
    ASSERT_GT(overTarget.y() - chip.y(), 50);
    drag(chip, overTarget, false);
    EXPECT_TRUE(source->isDragging());
    EXPECT_FALSE(page->isDragging());
    EXPECT_EQ(page->offset(), 50);
    release(overTarget);
    time.advanceMs(400);
    EXPECT_EQ(accepted, QStringList{"salt"});
    EXPECT_EQ(page->offset(), 50);

    const QPointF blank = page->mapToScene(QPointF(100, 20));  // the page's top filler
    drag(blank, blank + QPointF(0, 40));
    time.advanceMs(400);
    EXPECT_LT(page->offset(), 50);
}
