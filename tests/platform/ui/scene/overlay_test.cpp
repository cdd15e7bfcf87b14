#include "platform/ui/scene/messenger.h"

#include "platform/ui/input/interactive.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/layout/text_block.h"

#include "scene_fixture.h"

#include <gtest/gtest.h>

using namespace platform::ui;
using Transition = ScreenHost::Transition;

namespace {

// Runs the task to completion in the background and keeps what it gave.
QCoro::Task<void> capture(QCoro::Task<OverlayValue> task, std::optional<OverlayValue>* out)
{
    *out = co_await std::move(task);
}

QGraphicsItem* findKey(QGraphicsItem* root, const QString& key)
{
    if (auto* o = root->toGraphicsObject(); o && o->objectName() == key)
        return root;
    for (auto* child : root->childItems()) {
        if (auto* found = findKey(child, key))
            return found;
    }
    return nullptr;
}

}  // namespace

class OverlayTest : public ::testing::TestWithParam<double> {
protected:
    OverlayTest()
        : scene({800, 600}, GetParam())
    {
        page = new QGraphicsWidget;
        scene.screens->setStack({page}, Transition::None);
    }
    // The logical size of the window at this zoom.
    QSizeF logical() const { return QSizeF(800, 600) / GetParam(); }

    SceneFixture scene;
    QGraphicsWidget* page = nullptr;
};

TEST_P(OverlayTest, DialogIsCentredAndReturnsTheTappedValue)
{
    auto* panel = new TapItem({300, 200});
    auto* yes = new TapItem({100, 40}, panel, QStringLiteral("yes"));
    yes->setGeometry(QRectF(20, 140, 100, 40));
    yes->onTap = [yes] { Overlay::of(yes)->close(true); };

    std::optional<OverlayValue> got;
    capture(OverlayHost::of(page)->showDialog(panel, {.opener = page}), &got);
    scene.time.advanceMs(200);
    const QSizeF area = logical();
    EXPECT_EQ(panel->sceneBoundingRect(),
              QRectF((area.width() - 300) / 2, (area.height() - 200) / 2, 300, 200));
    EXPECT_EQ(scene.inView(panel).size(), QSizeF(300, 200) * GetParam());
    auto* barrier = findKey(scene.overlays, QStringLiteral("overlay-barrier"));
    ASSERT_TRUE(barrier);
    EXPECT_EQ(barrier->sceneBoundingRect(), QRectF(QPointF(), area));

    scene.click(panel,
                QPointF(5, 5));  // plain panel area: neither a tap on the barrier nor a close
    EXPECT_FALSE(got);
    scene.click(yes, QPointF(50, 20));
    ASSERT_TRUE(got);
    EXPECT_EQ(*got, OverlayValue(true));
    QPointer<Overlay> overlay = Overlay::of(panel);
    scene.time.advanceMs(200);
    SceneFixture::flushDeletes();
    EXPECT_FALSE(overlay);
    EXPECT_TRUE(scene.overlays->overlays().isEmpty());
}

TEST_P(OverlayTest, BarrierTapOnDismissibleAndNonDismissibleDialogs)
{
    // A yes/no question: a tap beside the panel answers "no".
    std::optional<OverlayValue> answer;
    capture(scene.overlays->showDialog(new TapItem({300, 200}),
                                       {.dismissible = true, .barrierValue = false}),
            &answer);
    scene.time.advanceMs(200);
    scene.click(QPointF(5, 5));
    ASSERT_TRUE(answer);
    EXPECT_EQ(*answer, OverlayValue(false));
    scene.time.advanceMs(200);

    // A plain dismissible dialog closes with no value.
    std::optional<OverlayValue> none;
    capture(scene.overlays->showDialog(new TapItem({300, 200})), &none);
    scene.time.advanceMs(200);
    scene.click(QPointF(5, 5));
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->has_value());
    scene.time.advanceMs(200);

    // A non-dismissible dialog swallows the tap: nothing reaches the page below either.
    auto* under = new TapItem({800, 600}, page);
    under->setGeometry(page->rect());
    std::optional<OverlayValue> kept;
    Overlay* overlay = scene.overlays->openDialog(new TapItem({300, 200}),
                                                  {.barrierColor = QColor::fromRgba(0xFF2A1F1D),
                                                   .barrierOpacity = 0.45,
                                                   .dismissible = false});
    capture(overlay->result(), &kept);
    scene.time.advanceMs(200);
    scene.click(QPointF(5, 5));
    EXPECT_FALSE(kept);
    EXPECT_TRUE(overlay->isOpen());
    EXPECT_TRUE(under->presses.isEmpty());
    overlay->close(QStringLiteral("done"));
    EXPECT_EQ(*kept, OverlayValue(QStringLiteral("done")));
}

TEST_P(OverlayTest, DialogFromInsideADialogFindsTheContextOfItsOpener)
{
    auto* first = new TapItem({300, 200});
    auto* inner = new TapItem({50, 50}, first);
    Overlay* a = OverlayHost::of(page)->openDialog(first, {.opener = page});
    scene.time.advanceMs(200);

    // Lookups from inside the first dialog reach the page's hosts.
    EXPECT_EQ(OverlayHost::of(inner), scene.overlays);
    EXPECT_EQ(ScreenHost::of(inner), scene.screens);
    auto* second = new TapItem({200, 100});
    std::optional<OverlayValue> got;
    capture(OverlayHost::of(inner)->showDialog(second, {.opener = inner}), &got);
    scene.time.advanceMs(200);
    EXPECT_EQ(scene.overlays->topOverlay(), Overlay::of(second));
    EXPECT_GT(Overlay::of(second)->zValue(), a->zValue());
    EXPECT_EQ(ScreenHost::of(second), scene.screens);
    EXPECT_EQ(Overlay::of(second)->opener(), inner);

    scene.click(QPointF(5, 5));  // the second barrier is on top
    ASSERT_TRUE(got);
    EXPECT_TRUE(a->isOpen());
}

TEST_P(OverlayTest, SheetGeometryDragBackAndDragToDismiss)
{
    auto* content = new TapItem({400, 200});
    auto* pick = new TapItem({100, 40}, content, QStringLiteral("pick"));
    pick->setGeometry(QRectF(10, 10, 100, 40));
    pick->onTap = [pick] { Overlay::of(pick)->close(42); };
    std::optional<OverlayValue> got;
    Overlay* sheet =
        scene.overlays->openSheet(content, {.maxWidth = 640, .maxHeightFraction = 0.5});
    capture(sheet->result(), &got);
    scene.time.advanceMs(300);

    const QSizeF area = logical();
    const double width = std::min(640.0, area.width());
    const double height = std::min(area.height() * 0.5, 28 + 200.0);
    auto* frame = sheet->panel();
    EXPECT_EQ(frame->objectName(), QStringLiteral("bottom-sheet"));
    EXPECT_EQ(frame->sceneBoundingRect(),
              QRectF((area.width() - width) / 2, area.height() - height, width, height));
    EXPECT_EQ(content->size(), QSizeF(width, height - 28));  // what is left under the handle
    auto* handle = findKey(frame, QStringLiteral("sheet-handle"));
    ASSERT_TRUE(handle);

    // A short drag springs back; the card and the barrier follow the pointer.
    auto* barrier = findKey(sheet, QStringLiteral("overlay-barrier"));
    const QPointF grip = handle->sceneBoundingRect().center();
    scene.press(grip);
    scene.moveHeld(grip + QPointF(0, 20));
    EXPECT_NEAR(frame->sceneBoundingRect().top(), area.height() - height + 20, 1.0);
    EXPECT_LT(barrier->opacity(), 1.0);
    scene.release(grip + QPointF(0, 20));
    scene.time.advanceMs(300);
    EXPECT_TRUE(sheet->isOpen());
    EXPECT_EQ(frame->sceneBoundingRect().top(), area.height() - height);
    EXPECT_EQ(barrier->opacity(), 1.0);

    scene.click(pick, QPointF(50, 20));
    ASSERT_TRUE(got);
    EXPECT_EQ(*got, OverlayValue(42));

    std::optional<OverlayValue> dragged;
    Overlay* second = scene.overlays->openSheet(new TapItem({400, 100}));
    capture(second->result(), &dragged);
    scene.time.advanceMs(300);
    const QPointF top = second->panel()->sceneBoundingRect().topLeft() + QPointF(40, 5);
    scene.press(top);
    scene.moveHeld(top + QPointF(0, 40));
    scene.time.advanceMs(100);  // slowly: no fling
    scene.moveHeld(top + QPointF(0, 100));
    scene.release(top + QPointF(0, 100));
    ASSERT_TRUE(dragged);
    EXPECT_FALSE(dragged->has_value());

    // A quick flick closes even when the card is still mostly up.
    scene.time.advanceMs(300);
    Overlay* third = scene.overlays->openSheet(new TapItem({400, 300}), {.barrierValue = 0});
    scene.time.advanceMs(300);
    const QPointF edge = third->panel()->sceneBoundingRect().topLeft() + QPointF(40, 5);
    scene.press(edge);
    scene.moveHeld(edge + QPointF(0, 5));
    scene.time.advanceMs(16);
    scene.moveHeld(edge + QPointF(0, 35));
    scene.release(edge + QPointF(0, 35));
    EXPECT_FALSE(third->isOpen());
}

// A laid-out panel whose inner line appears after opening: the card must grow with it, both as
// a dialog and as sheet content.
TEST_P(OverlayTest, LaidOutPanelIsRefittedWhenItsContentGrows)
{
    for (const auto kind : {Overlay::Kind::Dialog, Overlay::Kind::Sheet}) {
        SCOPED_TRACE(kind == Overlay::Kind::Dialog ? "dialog" : "sheet");
        auto* column = new Column;
        column->setCrossAlign(CrossAlign::Stretch);
        column->add(new TapItem({200, 40}));
        auto* line = column->add(new TapItem({200, 0}));
        Overlay* overlay = kind == Overlay::Kind::Dialog ? scene.overlays->openDialog(column)
                                                         : scene.overlays->openSheet(column);
        scene.time.advanceMs(300);
        QCoreApplication::sendPostedEvents();
        const double handle = kind == Overlay::Kind::Sheet ? 28 : 0;
        ASSERT_EQ(overlay->panel()->size().height(), handle + 40);

        line->setPreferredSize({200, 30});  // what a text item does when its text appears
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(overlay->panel()->size().height(), handle + 70);
        EXPECT_EQ(column->size().height(), 70);
        EXPECT_EQ(line->geometry(), QRectF(0, 40, column->size().width(), 30));
        overlay->close();
        scene.time.advanceMs(300);
        SceneFixture::flushDeletes();
    }
}

TEST_P(OverlayTest, SnackBarFloatsAtTheBottomWithTheCallersColours)
{
    // Taken before the page goes away, the messenger still serves the window afterwards.
    QPointer<Messenger> messenger = Messenger::of(page);
    ASSERT_TRUE(messenger);
    scene.screens->setStack({new QGraphicsWidget}, Transition::None);
    SceneFixture::flushDeletes();

    SnackBar* bar = messenger->showSnackBar({.text = QStringLiteral("Хадгалагдлаа"),
                                             .background = QColor::fromRgba(0xFFD94B3D),
                                             .durationMs = 2000});
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->objectName(), QStringLiteral("snack-bar"));
    EXPECT_EQ(bar->options().background.rgba(), 0xFFD94B3Du);
    scene.time.advanceMs(250);
    const QSizeF area = logical();
    const QRectF r = bar->sceneBoundingRect();
    EXPECT_EQ(r.left(), 15);
    EXPECT_EQ(r.width(), area.width() - 30);
    EXPECT_EQ(r.bottom(), area.height() - 10);
    EXPECT_GE(r.height(), 48);
    EXPECT_EQ(scene.inView(bar).width(), (area.width() - 30) * GetParam());
}

TEST_P(OverlayTest, EscapeActsLikeABarrierTapAndFocusComesBack)
{
    auto* field = new TapItem({200, 40}, page);
    field->setFlag(QGraphicsItem::ItemIsFocusable);
    QApplication::setActiveWindow(scene.engine.view());
    scene.engine.view()->setFocus();
    field->setFocus();
    ASSERT_TRUE(field->hasFocus());

    std::optional<OverlayValue> got;
    Overlay* locked = scene.overlays->openDialog(new TapItem({300, 200}), {.dismissible = false});
    EXPECT_FALSE(field->hasFocus());  // typing no longer reaches the page
    QTest::keyClick(scene.viewport(), Qt::Key_Escape);
    EXPECT_TRUE(locked->isOpen());
    locked->close();

    // A full-screen page-like dialog whose barrier swallows taps still closes on Escape, also
    // after a click on something inside it that takes no focus of its own (a picture).
    auto* picture = new TapItem({300, 200});
    Overlay* full = scene.overlays->openDialog(
        picture, {.dismissible = false, .barrierValue = 7, .escapeCloses = true});
    QTest::mouseClick(scene.viewport(), Qt::LeftButton, {},
                      scene.engine.view()->mapFromScene(picture->mapToScene(picture->rect().center())));
    QTest::keyClick(scene.viewport(), Qt::Key_Escape);
    EXPECT_FALSE(full->isOpen());

    capture(scene.overlays->showDialog(new TapItem({300, 200}), {.barrierValue = false}), &got);
    QTest::keyClick(scene.viewport(), Qt::Key_Escape);
    ASSERT_TRUE(got);
    EXPECT_EQ(*got, OverlayValue(false));
    EXPECT_TRUE(field->hasFocus());
}

INSTANTIATE_TEST_SUITE_P(Zoom, OverlayTest, ::testing::Values(1.0, 2.0));

class MessengerTest : public ::testing::Test {
protected:
    MessengerTest()
    {
        QObject::connect(messenger, &Messenger::currentChanged, [this](SnackBar* bar) {
            if (bar)
                shown.append(bar->options().text);
        });
    }
    SnackBar* show(const char* text, SnackPolicy policy = SnackPolicy::Queue, int ms = 2000)
    {
        return messenger->showSnackBar(
            {.text = QString::fromLatin1(text), .durationMs = ms, .policy = policy});
    }

    SceneFixture scene;
    Messenger* messenger = scene.overlays->messenger();
    QStringList shown;
};

TEST_F(MessengerTest, TimeoutCountsFromFullyShown)
{
    // The fade-in starts on the next frame, so allow two frames of slack.
    QPointer<SnackBar> bar = show("a", SnackPolicy::Queue, 4000);
    scene.time.advanceMs(250 + 3990);
    EXPECT_EQ(bar->phase(), SnackBar::Phase::Shown);
    scene.time.advanceMs(10 + 34);
    EXPECT_EQ(bar->phase(), SnackBar::Phase::Leaving);
    scene.time.advanceMs(250);
    SceneFixture::flushDeletes();
    EXPECT_FALSE(bar);
    EXPECT_EQ(messenger->current(), nullptr);

    // Without a duration a snack bar stays 4 s.
    QPointer<SnackBar> plain = messenger->showSnackBar({.text = QStringLiteral("b")});
    scene.time.advanceMs(250 + 3900);
    EXPECT_TRUE(plain);
    scene.time.advanceMs(100 + 250 + 34);
    SceneFixture::flushDeletes();
    EXPECT_FALSE(plain);
}

TEST_F(MessengerTest, QueueHideCurrentAndClearAllPolicies)
{
    show("a");
    show("b");
    EXPECT_EQ(messenger->queuedCount(), 1);
    scene.time.advanceMs(100);
    show("c", SnackPolicy::HideCurrent);  // a leaves early; c goes before b
    scene.time.advanceMs(20000);
    EXPECT_EQ(shown, (QStringList{"a", "c", "b"}));

    shown.clear();
    show("d");
    show("e");
    show("f");
    show("g", SnackPolicy::ClearAll);  // d leaves, e and f are dropped
    EXPECT_EQ(messenger->queuedCount(), 1);
    scene.time.advanceMs(20000);
    EXPECT_EQ(shown, (QStringList{"d", "g"}));
}

TEST_F(MessengerTest, BarOfAGoneCallerIsDropped)
{
    auto owner = std::make_unique<QObject>();
    show("first");
    messenger->showSnackBar(
        {.text = QStringLiteral("late"), .owner = QPointer<QObject>(owner.get())});
    owner.reset();
    EXPECT_EQ(
        messenger->showSnackBar({.text = QStringLiteral("never"), .owner = QPointer<QObject>()}),
        nullptr);
    scene.time.advanceMs(20000);
    EXPECT_EQ(shown, (QStringList{"first"}));
}

TEST_F(MessengerTest, PersistentBannerWithActionIsReplacedByTheNext)
{
    int opened = 0;
    show("queued");
    show("queued too");
    QPointer<SnackBar> first = messenger->showBanner({.text = QStringLiteral("💬 Найз"),
                                                      .actionLabel = QStringLiteral("Нээх"),
                                                      .onAction = [&] { ++opened; }});
    scene.time.advanceMs(60000);
    EXPECT_EQ(messenger->current(), first.data());  // persistent
    EXPECT_EQ(first->objectName(), QStringLiteral("banner"));

    QPointer<SnackBar> second = messenger->showBanner({.text = QStringLiteral("🏫 Анги"),
                                                       .actionLabel = QStringLiteral("Нээх"),
                                                       .onAction = [&] { opened += 10; }});
    scene.time.advanceMs(600);
    SceneFixture::flushDeletes();
    EXPECT_FALSE(first);
    ASSERT_EQ(messenger->current(), second.data());
    EXPECT_EQ(shown, (QStringList{"queued", "💬 Найз", "🏫 Анги"}));

    auto* action = findKey(second, QStringLiteral("snack-bar-action"));
    ASSERT_TRUE(action);
    scene.click(action, action->boundingRect().center());
    EXPECT_EQ(opened, 10);
    scene.time.advanceMs(300);
    SceneFixture::flushDeletes();
    EXPECT_FALSE(second);
}

// A bar never lies over a control of the page: one at the foot under the bar's columns raises
// it just clear, one beside them or a mere picture leaves it at the foot, a part the page keeps
// in sight counts as a control; a control that comes
// under a shown bar (a page laid out anew) moves it on; a page of controls from top to foot
// makes room for it.
TEST_F(MessengerTest, BarStandsClearOfThePagesControls)
{
    struct Box {
        QRectF rect;
        bool control = true;
        bool inSight = false;  // what the page is there to show (a result's rows)
    };
    struct Case {
        const char* name;
        std::vector<Box> boxes;
        double expectedBottom;  // of the bar, in the 800×600 window
    };
    const double foot = 600 - Messenger::kBottomMargin;
    const std::vector<Case> cases = {
        {"nothing", {}, foot},
        {"a link at the foot", {{{560, 560, 120, 30}}}, 560 - 6},
        {"a button beside the bar", {{{788, 540, 12, 60}}}, foot},
        {"a picture, no control", {{{0, 500, 800, 100}, false}}, foot},
        {"a tab bar over a row of tiles", {{{0, 540, 800, 60}}, {{100, 400, 600, 120}}}, 400 - 6},
        {"a result's row kept in sight", {{{100, 540, 600, 40}, false, true}}, 540 - 6},
        {"a row kept in sight beside the bar", {{{790, 500, 10, 100}, false, true}}, foot},
    };
    // Where the only free place is high on the page (over its heading), the page makes room.
    const std::vector<Case> roomCases = {
        {"a tall card at the foot", {{{100, 150, 600, 440}}}, foot},
        {"a tall result kept in sight", {{{100, 150, 600, 440}, false, true}}, foot},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* page = new QGraphicsWidget;
        for (const Box& box : c.boxes) {
            auto* item = new TapItem(box.rect.size(), page);
            item->setGeometry(box.rect);
            if (box.control)
                markInteractive(item);
            keepInSightOfBars(item, box.inSight);
        }
        scene.screens->setStack({page}, Transition::None);
        QPointer<SnackBar> bar = show("note", SnackPolicy::ClearAll, 2000);
        ASSERT_TRUE(bar);
        EXPECT_DOUBLE_EQ(bar->geometry().bottom(), c.expectedBottom);
        scene.time.advanceMs(20000);
    }
    for (const Case& c : roomCases) {
        SCOPED_TRACE(c.name);
        auto* page = new QGraphicsWidget;
        for (const Box& box : c.boxes) {
            auto* item = new TapItem(box.rect.size(), page);
            item->setGeometry(box.rect);
            if (box.control)
                markInteractive(item);
            keepInSightOfBars(item, box.inSight);
        }
        scene.screens->setStack({page}, Transition::None);
        QPointer<SnackBar> bar = show("note", SnackPolicy::ClearAll, 2000);
        EXPECT_DOUBLE_EQ(bar->geometry().bottom(), c.expectedBottom);
        EXPECT_LT(scene.screens->geometry().bottom(), 600) << "the page makes room";
        scene.time.advanceMs(20000);
    }

    // Controls laid out under a bar that is already shown.
    auto* page = new QGraphicsWidget;
    scene.screens->setStack({page}, Transition::None);
    QPointer<SnackBar> bar = show("note", SnackPolicy::ClearAll, 4000);
    scene.time.advanceMs(400);
    ASSERT_DOUBLE_EQ(bar->geometry().bottom(), foot);
    auto* link = new TapItem({200, 40}, page);
    link->setGeometry(QRectF(300, 550, 200, 40));
    markInteractive(link);
    scene.time.advanceMs(300);
    EXPECT_FALSE(bar->sceneBoundingRect().intersects(link->sceneBoundingRect()));
    EXPECT_DOUBLE_EQ(bar->geometry().bottom(), 550 - 6);
    scene.time.advanceMs(20000);

    // Controls from top to foot: the page is laid out above the bar while it shows.
    auto* full = new QGraphicsWidget;
    for (double top = 0; top < 600; top += 60) {
        auto* row = new TapItem({800, 56}, full);
        row->setGeometry(QRectF(0, top, 800, 56));
        markInteractive(row);
    }
    scene.screens->setStack({full}, Transition::None);
    bar = show("note", SnackPolicy::ClearAll, 2000);
    EXPECT_DOUBLE_EQ(bar->geometry().bottom(), foot);
    EXPECT_DOUBLE_EQ(scene.screens->geometry().bottom(), bar->geometry().top() - Messenger::kBottomMargin);
    scene.time.advanceMs(1000);
    EXPECT_DOUBLE_EQ(bar->geometry().bottom(), foot);  // it stays there
    scene.time.advanceMs(20000);
    EXPECT_EQ(messenger->current(), nullptr);
    EXPECT_DOUBLE_EQ(scene.screens->geometry().bottom(), 600);

    // Another page comes while the room is made (a sign-in's notice over the page it leads
    // to): that page gets the whole height back and the bar moves clear of its controls.
    auto* rows = new QGraphicsWidget;
    for (double top = 0; top < 600; top += 60) {
        auto* row = new TapItem({800, 56}, rows);
        row->setGeometry(QRectF(0, top, 800, 56));
        markInteractive(row);
    }
    scene.screens->setStack({rows}, Transition::None);
    bar = show("note", SnackPolicy::ClearAll, 4000);
    ASSERT_LT(scene.screens->geometry().bottom(), 600);
    auto* next = new QGraphicsWidget;
    auto* skip = new TapItem({120, 30}, next);
    skip->setGeometry(QRectF(560, 560, 120, 30));
    markInteractive(skip);
    scene.screens->setStack({next}, Transition::None);
    scene.time.advanceMs(600);
    EXPECT_DOUBLE_EQ(scene.screens->geometry().bottom(), 600);
    EXPECT_DOUBLE_EQ(bar->geometry().bottom(), 560 - 6);
    scene.time.advanceMs(20000);
}

// The same where the screens sit inside frames of the host's content (an update banner, gates),
// as in the app: a new top screen is another page.
TEST(MessengerPagesTest, ANewScreenInsideFramesIsAnotherPage)
{
    platform::time::FakeTime time;
    QGraphicsScene scene;
    auto* host = new OverlayHost;
    scene.addItem(host);
    auto* screens = new ScreenHost;
    host->setContent(new Padding(QMarginsF(), new Padding(QMarginsF(), screens)));
    host->resize(800, 600);
    QCoreApplication::sendPostedEvents();
    auto* rows = new QGraphicsWidget;
    for (double top = 0; top < 600; top += 60) {
        auto* row = new TapItem({800, 56}, rows);
        row->setGeometry(QRectF(0, top, 800, 56));
        markInteractive(row);
    }
    screens->setStack({rows}, Transition::None);
    QCoreApplication::sendPostedEvents();
    QPointer<SnackBar> bar = host->messenger()->showSnackBar(
        {.text = QStringLiteral("note"), .durationMs = 4000});
    ASSERT_TRUE(bar);
    ASSERT_LT(host->content()->geometry().bottom(), 600);
    auto* next = new QGraphicsWidget;
    auto* skip = new TapItem({120, 30}, next);
    skip->setGeometry(QRectF(560, 560, 120, 30));
    markInteractive(skip);
    screens->setStack({next}, Transition::None);
    for (int i = 0; i < 6; ++i) {
        time.advanceMs(100);
        QCoreApplication::sendPostedEvents();
    }
    EXPECT_DOUBLE_EQ(host->content()->geometry().bottom(), 600);
    EXPECT_FALSE(bar->sceneBoundingRect().intersects(skip->sceneBoundingRect()));
    time.advanceMs(20000);
    delete host;
}

// A banner whose content is a laid-out row of texts, torn down with its host at every stage of
// its life: entering, shown, leaving, and queued behind another.
TEST(MessengerTeardownTest, LaidOutBannerGoesWithItsHost)
{
    enum class Stage { Entering, Shown, Leaving, Queued };
    for (const auto stage : {Stage::Entering, Stage::Shown, Stage::Leaving, Stage::Queued}) {
        SCOPED_TRACE(int(stage));
        SceneFixture scene;
        Messenger* messenger = scene.overlays->messenger();
        auto richContent = [] {
            auto* row = new Row;
            row->setSpacing(8);
            row->add(new TextBlock(QStringLiteral("💬")));
            row->addFlex(new TextBlock(QStringLiteral("Найз · a longer line that wraps")));
            return row;
        };
        if (stage == Stage::Queued)
            messenger->showSnackBar({.text = QStringLiteral("first")});
        QPointer<SnackBar> bar = messenger->showSnackBar({.content = richContent(),
                                                          .durationMs = 0,
                                                          .actionLabel = QStringLiteral("Нээх"),
                                                          .showClose = true});
        QPointer<LayoutBox> content = qobject_cast<LayoutBox*>(bar->options().content);
        scene.time.advanceMs(stage == Stage::Entering ? 100 : 400);
        if (stage == Stage::Leaving) {
            bar->dismiss();
            scene.time.advanceMs(100);
        }
        // A hint change still in flight when the host goes.
        if (content)
            content->updateGeometry();
        delete scene.overlays;
        EXPECT_FALSE(bar);
        EXPECT_FALSE(content);
        scene.time.advanceMs(1000);
        QCoreApplication::sendPostedEvents();
        SceneFixture::flushDeletes();
    }
}
