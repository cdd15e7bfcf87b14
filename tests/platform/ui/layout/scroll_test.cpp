#include "platform/ui/layout/flow.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/pager.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/motion/content_holder.h"
#include "support/ui/layout_scene_fixture.h"
#include "support/ui/layout_spy.h"

#include <QCoreApplication>


using namespace platform::ui;

namespace {

// A 200×100 vertical scroll view over ten 200×50 tap probes (content 500, range 0–400).
class ScrollViewTest : public SceneTest {
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        view_ = new ScrollView;
        auto* column = new Column;
        column->setCrossAlign(CrossAlign::Stretch);
        for (int i = 0; i < 10; ++i)
            rows.push_back(column->add(new TapProbe({200, 50})));
        view_->setContent(column);
        scene.addItem(view_);
        view_->setGeometry(0, 0, 200, 100);
        offsets = 0;
        QObject::connect(view_, &ScrollView::offsetChanged, [this] { ++offsets; });
    }
    ScrollView* view_ = nullptr;
    std::vector<TapProbe*> rows;
    int offsets = 0;
};

} // namespace

TEST_F(ScrollViewTest, WheelScrollsWithinRangeAndPassesOnAtTheEnds)
{
    EXPECT_EQ(view_->maxOffset(), 400);
    wheel(at(view_, {100, 50}), 1);
    EXPECT_EQ(view_->offset(), 60);
    EXPECT_EQ(rows[0]->mapToScene(0, 0).y(), -60);
    wheel(at(view_, {100, 50}), 20);
    EXPECT_EQ(view_->offset(), 400);
    EXPECT_EQ(offsets, 2);

    // At an end the wheel is left for an enclosing scroller; sideways wheels are never ours.
    QGraphicsSceneWheelEvent e(QEvent::GraphicsSceneWheel);
    e.setDelta(-120);
    e.setOrientation(Qt::Vertical);
    e.setScenePos(view_->mapToScene(100, 50));
    e.setAccepted(true);
    scene.sendEvent(view_, &e);
    EXPECT_FALSE(e.isAccepted());
    wheel(at(view_, {100, 50}), -1, Qt::Horizontal);
    EXPECT_EQ(view_->offset(), 400);

    view_->setOffset(-5);
    EXPECT_EQ(view_->offset(), 0);
}

TEST_F(ScrollViewTest, DragScrollsPastTheSlopAndTapsStillReachChildren)
{
    const qreal slop = view_->dragSlop();
    // A tap without movement reaches the row.
    press(at(view_, {100, 70}));
    release(at(view_, {100, 70}));
    EXPECT_EQ(rows[1]->taps, 1);

    // A small wobble inside the slop is still a tap.
    press(at(view_, {100, 70}));
    moveTo(at(view_, {100, 70 - slop + 2}));
    release(at(view_, {100, 70 - slop + 2}));
    EXPECT_EQ(rows[1]->taps, 2);
    EXPECT_EQ(view_->offset(), 0);

    // A drag starting on a row scrolls by the distance past the slop; the row loses the pointer
    // as soon as the drag starts and gets no tap.
    press(at(view_, {100, 90}));
    EXPECT_EQ(scene.mouseGrabberItem(), rows[1]);
    moveTo(at(view_, {100, 90 - 35 - slop}));
    EXPECT_TRUE(view_->isDragging());
    EXPECT_EQ(scene.mouseGrabberItem(), view_);
    moveTo(at(view_, {100, 90 - 70 - slop}));
    release(at(view_, {100, 90 - 70 - slop}));
    EXPECT_EQ(view_->offset(), 70);
    EXPECT_EQ(rows[1]->taps, 2);
    EXPECT_FALSE(view_->isDragging());
    EXPECT_EQ(scene.mouseGrabberItem(), nullptr);

    // Dragging past the end clamps.
    drag(at(view_, {100, 10}), at(view_, {100, 95}));
    EXPECT_EQ(view_->offset(), 0);
    drag(at(view_, {100, 95}), at(view_, {100, -600}), 8);
    EXPECT_EQ(view_->offset(), 400);

    // A sideways drag is not ours.
    drag(at(view_, {20, 50}), at(view_, {180, 45}));
    EXPECT_EQ(view_->offset(), 400);
}

TEST_F(ScrollViewTest, ScrollBarShowsWhileScrollingAndFollowsTheOffset)
{
    QGraphicsWidget* bar = view_->scrollBar();
    EXPECT_EQ(bar->opacity(), 0);
    wheel(at(view_, {100, 50}), 20);
    EXPECT_EQ(bar->opacity(), 1);
    EXPECT_EQ(bar->geometry().right(), 198); // 4 thick, 2 from the edge
    time.advanceMs(1100);
    EXPECT_EQ(bar->opacity(), 0);
    view_->setScrollBarPolicy(ScrollBarPolicy::AlwaysOn);
    EXPECT_EQ(bar->opacity(), 1);
}

// A bar shown whenever there is something to scroll, in a view that keeps it beside the content,
// has a lane of its own: the rows end short of it, with the bar's margin between, while content
// that fits keeps the whole width.
TEST_F(ScrollViewTest, AnAlwaysShownBarNeverLiesOverTheRows)
{
    view_->setScrollBarPolicy(ScrollBarPolicy::AlwaysOn);
    QCoreApplication::processEvents();
    EXPECT_EQ(rows.front()->size().width(), 200);  // a view that did not ask keeps the overlay
    view_->setBarBesideContent(true);
    QCoreApplication::processEvents();
    QGraphicsWidget* bar = view_->scrollBar();
    ASSERT_EQ(bar->opacity(), 1);
    for (TapProbe* row : rows) {
        const QRectF r = row->mapRectToItem(view_, row->rect());
        EXPECT_LE(r.right(), bar->geometry().left() - 2);
        EXPECT_EQ(r.width(), 192);
    }
    EXPECT_EQ(view_->maxOffset(), 400);

    view_->setGeometry(0, 0, 200, 600);  // all ten rows fit: no bar, no lane
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->opacity(), 0);
    EXPECT_EQ(rows.front()->size().width(), 200);

    // A bar shown only while scrolling keeps to the rows' edge as before.
    view_->setGeometry(0, 0, 200, 100);
    view_->setScrollBarPolicy(ScrollBarPolicy::WhileScrolling);
    QCoreApplication::processEvents();
    EXPECT_EQ(rows.front()->size().width(), 200);
}

TEST_F(ScrollViewTest, AnimatedOffsetRunsOnTheTicker)
{
    std::vector<qreal> seen;
    QObject::connect(view_, &ScrollView::offsetChanged, [&](qreal o) { seen.push_back(o); });
    view_->animateTo(300, 200, platform::time::curves::linear);
    time.advanceMs(100);
    ASSERT_FALSE(seen.empty());
    EXPECT_GT(seen.back(), 100);
    EXPECT_LT(seen.back(), 200);
    time.advanceMs(200);
    EXPECT_EQ(view_->offset(), 300);
    EXPECT_FALSE(view_->isAnimating());
}

TEST_F(SceneTest, StickyHeadersPinUntilTheirSectionEnds)
{
    auto* scroll = new ScrollView;
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    std::vector<QGraphicsWidget*> headers;
    for (int s = 0; s < 2; ++s) {
        auto* section = new Column;
        section->setCrossAlign(CrossAlign::Stretch);
        headers.push_back(section->add(hinted({200, 30})));
        for (int i = 0; i < 5; ++i)
            section->add(hinted({200, 50}));
        column->add(section); // 280 high
        scroll->addStickyHeader(headers.back(), section);
    }
    scroll->setContent(column);
    scene.addItem(scroll);
    scroll->setGeometry(0, 0, 200, 150);
    auto topOf = [&](int h) { return headers[size_t(h)]->mapToItem(scroll, 0, 0).y(); };

    const std::vector<std::tuple<qreal, qreal, qreal, bool, bool>> cases = {
        // offset, header 0 top, header 1 top, pinned 0, pinned 1
        {0, 0, 280, false, false},   {100, 0, 180, true, false},
        {260, -10, 20, true, false}, // the end of section 0 pushes its header out
        {300, -50, 0, true, true},   {400, -150, 0, true, true},
    };
    for (const auto& [offset, top0, top1, pinned0, pinned1] : cases) {
        SCOPED_TRACE(offset);
        scroll->setOffset(offset);
        EXPECT_EQ(topOf(0), top0);
        EXPECT_EQ(topOf(1), top1);
        EXPECT_EQ(scroll->isPinned(headers[0]), pinned0);
        EXPECT_EQ(scroll->isPinned(headers[1]), pinned1);
    }
    // A pinned header stays on top of the rows scrolling under it.
    scroll->setOffset(100);
    EXPECT_EQ(scene.itemAt(scroll->mapToScene(100, 10), QTransform()), headers[0]);
}

namespace {

// A 300×200 pager of three pages, each a tap probe.
class PagerTest : public SceneTest {
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        pager = new Pager;
        for (int i = 0; i < 3; ++i) {
            pages.push_back(new TapProbe({10, 10}));
            pager->addPage(pages.back());
        }
        scene.addItem(pager);
        pager->setGeometry(0, 0, 300, 200);
        QObject::connect(pager, &Pager::currentPageChanged,
                         [this](int i) { changes.push_back(i); });
    }
    Pager* pager = nullptr;
    std::vector<TapProbe*> pages;
    std::vector<int> changes;
};

} // namespace

TEST_F(PagerTest, PagesSitSideBySideAndTapsReachThem)
{
    EXPECT_EQ(pages[1]->geometry(), QRectF(300, 0, 300, 200));
    press(at(pager, {150, 100}));
    release(at(pager, {150, 100}));
    EXPECT_EQ(pages[0]->taps, 1);
}

TEST_F(PagerTest, ReleasedDragSettlesOnTheNearestPageOrFollowsAFling)
{
    struct Case {
        const char* name;
        int dx;        // pointer travel (negative: towards later pages)
        int msPerStep; // 0: the pointer rests, no fling
        int page;
    };
    const std::vector<Case> cases = {
        {"past half a page", -200, 0, 1},
        {"less than half, slow", -100, 0, 1}, // from page 1: back to page 1
        {"short fling forward", -60, 10, 2},
        {"fling beyond the last page", -120, 10, 2},
        {"long drag back", 280, 0, 1},
        {"short fling back", 40, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        drag(at(pager, {150, 100}), at(pager, {150.0 + c.dx, 100}), 4, c.msPerStep);
        time.advanceMs(400);
        EXPECT_FALSE(pager->isAnimating());
        EXPECT_EQ(pager->currentPage(), c.page);
        EXPECT_EQ(pager->offset(), c.page * 300.0);
    }
    EXPECT_EQ(changes, (std::vector<int>{1, 2, 1, 0}));
    for (auto* page : pages)
        EXPECT_EQ(page->taps, 0);
}

// A busy frame can hand over a flick's release long after it happened: the events' own
// timestamps, not the time they are handled, tell whether the pointer rested before release.
TEST_F(PagerTest, AFlickReleasedOnTimeButHandledLateStillFlings)
{
    time->setUsesEventStamps(true);
    auto send = [this](QEvent::Type type, QPoint p, quint64 stampMs) {
        const bool move = type == QEvent::MouseMove;
        QMouseEvent e(type, p, view.viewport()->mapToGlobal(p),
                      move ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, {});
        e.setTimestamp(stampMs);
        QApplication::sendEvent(view.viewport(), &e);
    };
    struct Case {
        const char* name;
        quint64 releaseAfterMs;  // release stamp after the last move
        int page;
    };
    const Case cases[] = {
        {"released at once, handled 60 ms late", 5, 1},
        {"rested 60 ms before release", 60, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pager->jumpToPage(0);
        const QPoint start = at(pager, {150, 100});
        quint64 stamp = 1000;
        send(QEvent::MouseButtonPress, start, stamp);
        for (int i = 1; i <= 4; ++i) {
            time.advanceMs(10);
            send(QEvent::MouseMove, start - QPoint(15 * i, 0), stamp += 10);
        }
        time.advanceMs(60);
        send(QEvent::MouseButtonRelease, start - QPoint(60, 0), stamp + c.releaseAfterMs);
        time.advanceMs(400);
        EXPECT_EQ(pager->currentPage(), c.page);
        EXPECT_EQ(pager->offset(), c.page * 300.0);
    }
}

TEST_F(PagerTest, AnimatedPageChangeOnTheTicker)
{
    pager->animateToPage(2, 280);
    time.advanceMs(150);
    EXPECT_GT(pager->pagePosition(), 1.0);
    EXPECT_LT(pager->pagePosition(), 2.0);
    EXPECT_EQ(pages[2]->mapToItem(pager, 0, 0).x(), 600 - pager->offset());
    time.advanceMs(200);
    EXPECT_EQ(pager->pagePosition(), 2.0);
    EXPECT_EQ(changes, (std::vector<int>{1, 2}));

    // A sideways wheel turns one page per gesture; the vertical wheel is not the pager's.
    changes.clear();
    wheel(at(pager, {150, 100}), -1, Qt::Horizontal);
    wheel(at(pager, {150, 100}), -1, Qt::Horizontal);
    time.advanceMs(400);
    EXPECT_EQ(pager->offset(), 300);
    wheel(at(pager, {150, 100}), 1);
    time.advanceMs(400);
    EXPECT_EQ(pager->offset(), 300);
    wheel(at(pager, {150, 100}), 1, Qt::Horizontal);
    time.advanceMs(400);
    EXPECT_EQ(pager->offset(), 600);
    EXPECT_EQ(changes, (std::vector<int>{1, 2}));

    // A resize keeps the page, not the pixel offset.
    pager->setGeometry(0, 0, 400, 200);
    EXPECT_EQ(pager->offset(), 800);
    pager->jumpToPage(0);
    EXPECT_EQ(pager->currentPage(), 0);
}

TEST_F(SceneTest, SidewaysRowInsideAVerticalPageEachTakesItsOwnAxis)
{
    auto* page = new ScrollView;
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    auto* chips = new ScrollView(Qt::Horizontal);
    auto* row = new Row;
    for (int i = 0; i < 6; ++i)
        row->add(hinted({100, 40}));
    chips->setContent(row); // 600 wide in a 200 wide viewport
    column->add(chips);
    column->add(hinted({200, 400}));
    page->setContent(column); // 440 high in 100
    scene.addItem(page);
    page->setGeometry(0, 0, 200, 100);
    EXPECT_EQ(chips->size(), QSizeF(200, 40));
    EXPECT_EQ(chips->maxOffset(), 400);
    EXPECT_EQ(page->maxOffset(), 340);

    const QPoint overChips = at(chips, {100, 20});
    wheel(overChips, 1);
    EXPECT_EQ(page->offset(), 60);
    EXPECT_EQ(chips->offset(), 0);
    page->setOffset(0);
    wheel(overChips, 1, Qt::Vertical, Qt::ShiftModifier);
    EXPECT_EQ(chips->offset(), 60);
    EXPECT_EQ(page->offset(), 0);

    const qreal slop = chips->dragSlop();
    drag(overChips, overChips + QPoint(-50 - int(slop), 0));
    EXPECT_EQ(chips->offset(), 110);
    EXPECT_EQ(page->offset(), 0);
    drag(overChips, overChips + QPoint(3, -30 - int(slop)));
    EXPECT_EQ(chips->offset(), 110);
    EXPECT_EQ(page->offset(), 30);
}

// A sideways tray that no page holds takes the plain wheel as well, and lets it go at its ends.
TEST_F(SceneTest, ASidewaysTrayCanTakeTheUpAndDownWheel)
{
    auto* tray = new ScrollView(Qt::Horizontal);
    auto* row = new Row;
    for (int i = 0; i < 6; ++i)
        row->add(hinted({100, 40}));
    tray->setContent(row);  // 600 wide in 200
    scene.addItem(tray);
    tray->setGeometry(0, 0, 200, 40);
    const QPoint over = at(tray, {100, 20});
    wheel(over, 1);
    EXPECT_EQ(tray->offset(), 0) << "not without being asked";
    tray->setWheelAcross(true);
    wheel(over, 1);
    EXPECT_EQ(tray->offset(), 60);
    wheel(over, 20);
    EXPECT_EQ(tray->offset(), 400);
    wheel(over, -1);
    EXPECT_EQ(tray->offset(), 340);
}

TEST_F(SceneTest, TheFirstScrollerToDragKeepsThePointer)
{
    // A vertical list inside a horizontal pager: once the list drags, a sideways wander does not
    // hand the pointer to the pager, and a drag source inside the list never scrolls either.
    auto* pager = new Pager;
    auto* list = new ScrollView;
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    auto* source = column->add(new TapProbe({200, 50}));
    column->add(hinted({200, 950}));
    list->setContent(column);
    pager->addPage(list);
    pager->addPage(hinted({10, 10}));
    scene.addItem(pager);
    pager->setGeometry(0, 0, 200, 200);
    Scrollable::setClaimsDrags(source, true);

    const QPoint start = at(list, {100, 150});
    press(start);
    moveTo(start + QPoint(0, -40));
    moveTo(start + QPoint(-150, -80));
    release(start + QPoint(-150, -80));
    time.advanceMs(400);
    EXPECT_EQ(list->offset(), 80 - list->dragSlop());
    EXPECT_EQ(pager->offset(), 0);

    list->setOffset(0);
    drag(at(source, {100, 25}), at(source, {100, 25}) + QPoint(0, -60));
    drag(at(source, {100, 25}), at(source, {100, 25}) + QPoint(-150, 0));
    time.advanceMs(400);
    EXPECT_EQ(list->offset(), 0);
    EXPECT_EQ(pager->offset(), 0);
    EXPECT_EQ(source->taps, 0);

    // An item that takes the pointer mid-drag ends the drag; once it lets go, nothing holds the
    // pointer, so the next press reaches what lies under it.
    press(start);
    moveTo(start + QPoint(0, -40));
    ASSERT_TRUE(list->isDragging());
    source->grabMouse();
    EXPECT_FALSE(list->isDragging());
    release(start + QPoint(0, -40));
    source->ungrabMouse();
    EXPECT_EQ(scene.mouseGrabberItem(), nullptr);
}

// Pages that are vertical scroll views, as cards whose text may run long: the pointer pressed
// on the card's text, moved and released as a window delivers it (a quick flick often arrives
// as a single move). A quick sideways flick turns the page however few moves it had; a drag
// that rested, or whose only move came long after the press, settles on the nearest page; an
// up-and-down drag scrolls the card and leaves the pager alone.
TEST_F(SceneTest, QuickFlicksTurnPagesWhoseCardsScrollUpAndDown)
{
    auto* pager = new Pager;
    std::vector<ScrollView*> cards;
    std::vector<TapProbe*> texts;
    for (int i = 0; i < 3; ++i) {
        auto* card = new ScrollView;
        auto* column = new Column;
        column->setCrossAlign(CrossAlign::Stretch);
        texts.push_back(column->add(new TapProbe({300, 150})));
        column->add(hinted({300, 350}));
        card->setContent(column); // 500 high in 200
        cards.push_back(card);
        pager->addPage(card);
    }
    scene.addItem(pager);
    pager->setGeometry(0, 0, 300, 200);
    ASSERT_EQ(cards[0]->maxOffset(), 300);

    struct Case {
        const char* name;
        int from;             // the page shown at the press
        int restBeforeMoveMs; // from the press to the one move
        int dx, dy;
        int restBeforeReleaseMs;
        int page;
        qreal cardOffset; // of the card pressed on
    };
    const qreal slop = pager->dragSlop();
    const std::vector<Case> cases = {
        {"quick flick with one move", 0, 16, -100, 0, 0, 1, 0},
        {"same flick, rested before release", 0, 16, -100, 0, 200, 0, 0},
        {"held still, then one late move", 0, 1000, -100, 0, 0, 0, 0},
        {"quick flick back", 1, 16, 100, 0, 0, 0, 0},
        {"up and down drag", 1, 16, 4, -80, 0, 1, 80 - slop},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pager->jumpToPage(c.from);
        ScrollView* card = cards[std::size_t(c.from)];
        card->setOffset(0);
        const QPoint start = at(texts[std::size_t(c.from)], {150, 75});
        press(start);
        time.advanceMs(c.restBeforeMoveMs);
        moveTo(start + QPoint(c.dx, c.dy));
        time.advanceMs(c.restBeforeReleaseMs);
        release(start + QPoint(c.dx, c.dy));
        time.advanceMs(400);
        EXPECT_FALSE(pager->isAnimating());
        EXPECT_EQ(pager->currentPage(), c.page);
        EXPECT_EQ(pager->offset(), c.page * 300.0);
        EXPECT_EQ(card->offset(), c.cardOffset);
    }
    for (auto* text : texts)
        EXPECT_EQ(text->taps, 0);
}

TEST_F(SceneTest, BouncingEndsFollowTheDragAtHalfSpeedAndSpringBack)
{
    auto* strip = new ScrollView(Qt::Horizontal);
    auto* row = new Row;
    for (int i = 0; i < 6; ++i)
        row->add(new TapProbe({100, 50}));
    strip->setContent(row);
    strip->setBounce(true);
    scene.addItem(strip);
    strip->setGeometry(0, 0, 300, 50);
    const qreal slop = strip->dragSlop();

    // Pulled 80 past the start: the content follows 40.
    press(at(strip, {50, 25}));
    moveTo(at(strip, {50 + slop + 40, 25}));
    moveTo(at(strip, {50 + slop + 80, 25}));
    EXPECT_EQ(strip->offset(), -40);
    release(at(strip, {50 + slop + 80, 25}));
    time.advanceMs(200);
    EXPECT_GT(strip->offset(), -40);
    EXPECT_LT(strip->offset(), 0);
    time.advanceMs(300);
    EXPECT_EQ(strip->offset(), 0);

    // The same past the end; inside the range a drag is one to one.
    strip->setOffset(250);
    drag(at(strip, {250, 25}), at(strip, {250 - slop - 100, 25}));
    EXPECT_EQ(strip->offset(), 300 + 25);
    time.advanceMs(500);
    EXPECT_EQ(strip->offset(), 300);
    drag(at(strip, {250, 25}), at(strip, {250 + slop + 50, 25}));
    EXPECT_EQ(strip->offset(), 250);

    // Without bouncing the ends hold.
    strip->setBounce(false);
    strip->setOffset(0);
    drag(at(strip, {50, 25}), at(strip, {50 + slop + 80, 25}));
    EXPECT_EQ(strip->offset(), 0);
}

TEST_F(SceneTest, WrappingFlowInsideAScrollViewWrapsAtTheViewportWidth)
{
    auto* view = new ScrollView;
    auto* flow = new Flow;
    for (int i = 0; i < 10; ++i)
        flow->add(new TapProbe({60, 30}));
    view->setContent(flow);
    scene.addItem(view);
    view->setGeometry(0, 0, 200, 100);
    EXPECT_EQ(flow->runCount(), 4); // three chips a run
    EXPECT_EQ(view->maxOffset(), 20);
    view->setGeometry(0, 0, 130, 100);
    QCoreApplication::processEvents();
    EXPECT_EQ(flow->runCount(), 5);
    EXPECT_EQ(view->maxOffset(), 50);
}

namespace {

// Delivers posted events until a round brings no layout request: a change inside has then
// reached every box it concerns.
void deliverLayoutRequests()
{
    struct Count : QObject {
        int requests = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            requests += event->type() == QEvent::LayoutRequest;
            return false;
        }
    } count;
    QCoreApplication::instance()->installEventFilter(&count);
    for (int round = 0; round < 20; ++round) {
        count.requests = 0;
        QCoreApplication::sendPostedEvents();
        if (count.requests == 0)
            break;
    }
    QCoreApplication::instance()->removeEventFilter(&count);
}

} // namespace

// Tappable rows (a box held by a tap area, as a picker's tiles are) in a column taller than its
// scroll view: a row whose box changes height after the layout has settled (a chosen tile's
// thicker border) gets the height the box measures in the next layout, and the list its new
// length, also when one row grows by as much as another shrinks and the list keeps its length.
// A box that asks anew but measures as before lays out in place, not the page.
TEST_F(SceneTest, HeldRowsInAScrollingColumnKeepTheHeightTheirBoxesMeasure)
{
    struct Case {
        const char* what;
        std::vector<std::pair<int, qreal>> heights; // row, new height of its box
        bool sameMeasure = false;                   // a new lower bound that changes nothing
    };
    const Case cases[] = {
        {"a row grows", {{3, 52}}},
        {"a row shrinks", {{3, 28}}},
        {"one row grows as another shrinks", {{0, 38}, {5, 42}}},
        {"a row's box asks anew and measures as before", {{3, 40}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* view = new ScrollView;
        auto* list = new Column;
        list->setCrossAlign(CrossAlign::Stretch);
        std::vector<SizedBox*> boxes;
        std::vector<ContentHolder*> rows;
        for (int i = 0; i < 8; ++i) {
            boxes.push_back(new SizedBox({-1, 40}));
            rows.push_back(new ContentHolder);
            rows.back()->setContent(boxes.back());
            list->add(rows.back());
        }
        view->setContent(list);
        scene.addItem(view);
        view->setGeometry(0, 0, 200, 100);
        deliverLayoutRequests();
        ASSERT_EQ(view->contentExtent(), 320);
        test_support::LayoutSpy pageLayouts;
        view->installEventFilter(&pageLayouts);

        qreal length = 320;
        for (const auto& [row, height] : c.heights) {
            if (c.sameMeasure)
                boxes[size_t(row)]->setMinSize({-1, 20});
            else
                boxes[size_t(row)]->setFixedSize({-1, height});
            length += height - 40;
        }
        // The posted layout of the next frame places every row anew.
        QCoreApplication::sendPostedEvents();
        for (size_t i = 0; i < rows.size(); ++i) {
            const qreal measured = LayoutBox::measure(boxes[i], {200, -1}).height();
            EXPECT_EQ(rows[i]->size().height(), measured) << i;
            EXPECT_EQ(boxes[i]->size().height(), measured) << i;
        }
        EXPECT_EQ(view->contentExtent(), length);
        EXPECT_EQ(list->size().height(), length);
        EXPECT_EQ(pageLayouts.requests > 0, !c.sameMeasure);
        view->removeEventFilter(&pageLayouts);
        delete view;
    }
}
