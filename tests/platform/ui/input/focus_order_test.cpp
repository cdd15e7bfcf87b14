// The keyboard's way through a page: which controls are stops, their reading order, and Tab,
// Shift+Tab, Enter, Space and the arrows on a view.
#include "platform/ui/input/focus_order.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/input/pointer_area.h"
#include "platform/ui/input/slider.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/text_input.h"
#include "scene_fixture.h"

#include <QApplication>
#include <QGraphicsWidget>
#include <map>

using namespace platform::ui;
using input_test::SceneTest;

namespace {

// A 400 × 300 page: two taps on the first row (the right one made first), a field and a slider
// on the second, a row of things that are no stops, a tap holding a tap of the same box and a
// smaller one, a tap below the page, and at the bottom a scroller whose last row is far down.
class FocusOrderTest : public SceneTest {
protected:
    FocusOrderTest()
    {
        view.setFocus();
        QApplication::setActiveWindow(&view);  // fields take the focus only in an active window
        page->resize(400, 300);
        scene.addItem(page);
        tapAt("right", {220, 10, 150, 30});
        tapAt("left", {20, 10, 150, 30});
        field->setParentItem(page);
        field->setObjectName("field");
        field->setGeometry(QRectF(20, 50, 150, 30));
        slider->setParentItem(page);
        slider->setObjectName("slider");
        slider->setRange(0, 10);
        slider->setDivisions(10);
        slider->setGeometry(220, 50, 150, 30);

        auto* pan = area("pan", {20, 90, 60, 20});
        pan->setOnPanUpdate([](const PanUpdate&) {});
        tapAt("disabled", {90, 90, 60, 20})->setEnabled(false);
        tapAt("hidden", {160, 90, 60, 20})->setVisible(false);
        setFocusStop(tapAt("excluded", {230, 90, 60, 20}), false);
        auto* pointer = new PointerArea(page);
        pointer->setGeometry(300, 90, 60, 20);
        pointer->setOnDown([](const PointerEvent&) {});

        auto* outer = tapAt("outer", {20, 120, 200, 30});
        auto* same = new GestureArea(outer);
        same->setObjectName("same");
        same->resize(200, 30);
        same->setOnTap([] {});
        auto* inner = new GestureArea(outer);
        inner->setObjectName("inner");
        inner->setGeometry(150, 5, 40, 20);
        inner->setOnTap([this] { ++taps["inner"]; });

        tapAt("below", {20, 400, 100, 30});

        auto* column = new Column;
        for (int i = 0; i < 6; ++i) {
            auto* row = new GestureArea;
            row->setObjectName(QStringLiteral("row%1").arg(i));
            row->setContent(new SizedBox(QSizeF(300, 40)));
            row->setOnTap([this, i] { ++taps[QStringLiteral("row%1").arg(i)]; });
            column->add(row);
        }
        scroller->setParentItem(page);
        scroller->setContent(column);
        scroller->setGeometry(20, 170, 360, 120);
        QCoreApplication::sendPostedEvents();
    }

    GestureArea* area(const QString& name, QRectF box)
    {
        auto* a = new GestureArea(page);
        a->setObjectName(name);
        a->setGeometry(box);
        return a;
    }
    GestureArea* tapAt(const QString& name, QRectF box)
    {
        auto* a = area(name, box);
        a->setOnTap([this, name] { ++taps[name]; });
        return a;
    }
    QStringList names(const std::vector<FocusStop>& stops) const
    {
        QStringList out;
        for (const FocusStop& s : stops)
            out << s.item->objectName();
        return out;
    }
    QString ringOn(const KeyboardFocus& keys) const
    {
        auto* item = keys.current() ? keys.current()->toGraphicsObject() : nullptr;
        return item ? item->objectName() : QString();
    }

    QGraphicsWidget* page = new QGraphicsWidget;
    LineInput* field = new LineInput;
    Slider* slider = new Slider;
    ScrollView* scroller = new ScrollView;
    std::map<QString, int> taps;
};

TEST_F(FocusOrderTest, StopsAreThePagesControlsInReadingOrder)
{
    const std::vector<FocusStop> order = focusOrder(page);
    EXPECT_EQ(names(order), QStringList({"left", "right", "field", "slider", "outer", "inner", "row0",
                                         "row1", "row2", "row3", "row4", "row5"}));
    ASSERT_EQ(order.size(), 12u);
    EXPECT_EQ(order[2].kind, FocusStopKind::Field);
    EXPECT_EQ(order[3].kind, FocusStopKind::Slider);
    EXPECT_EQ(order[0].kind, FocusStopKind::Press);
    EXPECT_EQ(order[0].sceneRect, QRectF(20, 10, 150, 30));
    // Scrolled, the rows keep their place in the order (they read where they are in the list).
    scroller->setOffset(scroller->maxOffset());
    EXPECT_EQ(names(focusOrder(page)), names(order));
    scroller->setOffset(0);

    // Opting in: a plain widget marked as a stop joins in its place.
    auto* custom = new QGraphicsWidget(page);
    custom->setObjectName("custom");
    custom->setGeometry(250, 120, 40, 30);
    setFocusStop(custom, true);
    EXPECT_EQ(names(focusOrder(page)).mid(4, 3), QStringList({"outer", "inner", "custom"}));
    EXPECT_TRUE(focusOrder(nullptr).empty());
}

TEST_F(FocusOrderTest, TabMovesARingThatEnterAndSpacePressAndFieldsAndSlidersTakeTheirKeys)
{
    KeyboardFocus keys(&view, [this]() -> QGraphicsItem* { return page; });
    EXPECT_FALSE(keys.ringShown()) << "no ring before the keyboard is used";

    key(Qt::Key_Tab);
    EXPECT_EQ(ringOn(keys), "left");
    ASSERT_TRUE(keys.ringShown());
    EXPECT_TRUE(keys.ringRect().contains(QRectF(20, 10, 150, 30)));
    key(Qt::Key_Return);
    key(Qt::Key_Space);
    key(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(taps["left"], 3);
    EXPECT_EQ(taps["right"], 0);

    key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(ringOn(keys), "row5") << "Shift+Tab from the first wraps to the last";
    EXPECT_GT(scroller->offset(), 0) << "a stop below the scroller's edge is scrolled in";
    const QRectF viewport = scroller->mapRectToScene(scroller->rect());
    EXPECT_TRUE(viewport.adjusted(-4, -4, 4, 4).contains(keys.ringRect()));
    key(Qt::Key_Space);
    EXPECT_EQ(taps["row5"], 1);

    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    EXPECT_EQ(ringOn(keys), "field");
    EXPECT_TRUE(field->isFocused());
    QTest::keyClicks(&view, QStringLiteral("a b"));
    key(Qt::Key_Return);
    EXPECT_EQ(field->text(), "a b") << "the field keeps its space and Enter";
    EXPECT_EQ(taps["left"] + taps["right"], 3);

    key(Qt::Key_Tab);
    EXPECT_EQ(ringOn(keys), "slider");
    EXPECT_FALSE(field->isFocused());
    key(Qt::Key_Right);
    key(Qt::Key_Right);
    key(Qt::Key_Left);
    EXPECT_DOUBLE_EQ(slider->value(), 1);

    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    EXPECT_EQ(ringOn(keys), "inner");
    key(Qt::Key_Space);
    EXPECT_EQ(taps["inner"], 1);
    EXPECT_EQ(taps["outer"], 0) << "the inner control takes its own press";

    // A pointer press puts the ring away; Enter then does nothing.
    click({390, 5});
    EXPECT_FALSE(keys.ringShown());
    key(Qt::Key_Return);
    EXPECT_EQ(taps["inner"], 1);
}

// Tab from a field that has the keys without the ring (clicked into, or focused by its page as
// a form's first field is) goes on to the next stop, the first time the keyboard is used and
// after the ring stood elsewhere: what is typed next lands in the next field, not the first.
TEST_F(FocusOrderTest, TabFromAFieldTypedIntoGoesOnToTheNextStop)
{
    auto* second = new LineInput;
    second->setParentItem(page);
    second->setObjectName("second");
    second->setGeometry(QRectF(240, 90, 150, 24));
    QCoreApplication::sendPostedEvents();
    for (const bool ringBefore : {false, true}) {
        SCOPED_TRACE(ringBefore ? "the ring stood elsewhere" : "first use of the keyboard");
        KeyboardFocus keys(&view, [this]() -> QGraphicsItem* { return page; });
        field->clear();
        second->clear();
        if (ringBefore) {
            key(Qt::Key_Tab);
            ASSERT_EQ(ringOn(keys), "left");
            click({390, 5});
        }
        field->focus();
        QTest::keyClicks(&view, QStringLiteral("one"));
        key(Qt::Key_Tab);
        EXPECT_EQ(ringOn(keys), "slider");
        EXPECT_FALSE(field->isFocused());
        key(Qt::Key_Tab);
        EXPECT_EQ(ringOn(keys), "second");
        QTest::keyClicks(&view, QStringLiteral("two"));
        EXPECT_EQ(field->text(), "one");
        EXPECT_EQ(second->text(), "two");
        click({390, 5});
    }
}

// Two pages opened from the keyboard and closed again by Escape: each page shows the ring on the
// control it left, the first one too; a pointer press on the way leaves it hidden.
TEST_F(FocusOrderTest, BackOnAPageTheRingStandsOnTheControlItLeft)
{
    auto* second = new QGraphicsWidget;
    scene.addItem(second);
    second->setGeometry(0, 0, 400, 300);
    auto* third = new QGraphicsWidget;
    scene.addItem(third);
    third->setGeometry(0, 0, 400, 300);
    for (QGraphicsWidget* p : {second, third})
        for (int i = 0; i < 2; ++i) {
            auto* a = new GestureArea(p);
            a->setObjectName(QStringLiteral("%1-%2").arg(p == second ? "second" : "third").arg(i));
            a->setGeometry(20 + 120 * i, 20, 100, 30);
            a->setOnTap([] {});
        }
    std::vector<QGraphicsWidget*> stack{page};
    KeyboardFocus keys(&view, [&stack]() -> QGraphicsItem* { return stack.back(); });
    const auto open = [&](QGraphicsWidget* p) {
        stack.push_back(p);
        keys.pageChanged();
    };
    const auto close = [&] {
        stack.pop_back();
        keys.pageChanged();
    };
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    ASSERT_EQ(ringOn(keys), "right");
    open(second);
    EXPECT_FALSE(keys.ringShown()) << "a new page starts with no ring";
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    ASSERT_EQ(ringOn(keys), "second-1");
    open(third);
    key(Qt::Key_Tab);
    ASSERT_EQ(ringOn(keys), "third-0");
    close();
    EXPECT_EQ(ringOn(keys), "second-1");
    delete third;
    close();
    EXPECT_EQ(ringOn(keys), "right");
    EXPECT_TRUE(keys.ringShown());

    open(second);
    keys.hideRing();  // what a pointer press does
    close();
    EXPECT_FALSE(keys.ringShown());
}

TEST_F(FocusOrderTest, TheRingGoesOnFromTheStartWhenItsControlIsGoneAndHidesOnAnEmptyPage)
{
    KeyboardFocus keys(&view, [this]() -> QGraphicsItem* { return page; });
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    ASSERT_EQ(ringOn(keys), "right");
    delete keys.current();
    EXPECT_FALSE(keys.pressCurrent());
    key(Qt::Key_Tab);
    EXPECT_EQ(ringOn(keys), "left");

    auto* empty = new QGraphicsWidget;
    scene.addItem(empty);
    KeyboardFocus none(&view, [empty]() -> QGraphicsItem* { return empty; });
    none.move();
    EXPECT_FALSE(none.ringShown());
    EXPECT_FALSE(none.pressCurrent());
}

}  // namespace
