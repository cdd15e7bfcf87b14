#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/steady_box.h"
#include "platform/ui/view/positioned_stack.h"
#include "support/ui/layout_scene_fixture.h"

using namespace platform::ui;

namespace {

class CountingColumn : public Column {
public:
    int arranged = 0;

protected:
    void arrange(const QRectF& content) override
    {
        ++arranged;
        Column::arrange(content);
    }
};

// What a layout posts while it runs is delivered on the next pass.
void settle()
{
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::sendPostedEvents();
}

// A part renewed in place (a counter in a box at least 100 wide, or in a column that gives it its
// whole width) lays out only itself while the box still measures as before for the sizes the page
// asked, and the page around it when it no longer does. Placing the box also looks its bounds up
// unbounded; a counter that only grows within the given width must not count that as asked.
TEST(SteadyBoxTest, AChangeBelowLaysThePageOutOnlyWhenTheBoxMeasuresDifferently)
{
    const struct {
        const char* name;
        QSizeF next;
        bool pageLaidOut;
        double leastWidth = 100;
        // A column that places the box at its own width asks for that width; a stretching one
        // gives the box its whole width.
        CrossAlign align = CrossAlign::Stretch;
    } cases[] = {
        {"wider, within the box's least width", {60, 20}, false},
        {"narrower", {20, 20}, false},
        {"wider than the box's least width, placed at its own width", {140, 20}, true, 100, CrossAlign::Start},
        {"wider than the box's least width, stretched", {140, 20}, false},
        {"taller", {40, 30}, true},
        {"wider, in the width the column gives", {60, 20}, false, -1},
        {"narrower, in the width the column gives", {20, 20}, false, -1},
        {"taller, in the width the column gives", {60, 30}, true, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QGraphicsScene scene;
        auto* page = new CountingColumn;
        page->setCrossAlign(c.align);
        auto* row = new Row;
        QGraphicsWidget* counter = row->add(hinted({40, 20}));
        QGraphicsWidget* unit = row->add(hinted({10, 20}));
        auto* least = new SizedBox({-1, -1}, row);
        least->setMinSize({c.leastWidth, -1});
        auto* steady = page->add(new SteadyBox(least));
        QGraphicsWidget* below = page->add(hinted({50, 10}));
        scene.addItem(page);
        page->setGeometry(QRectF(0, 0, 300, 200));
        settle();
        const int arranged = page->arranged;
        const int kept = steady->keptInside();
        const double belowY = below->pos().y();

        counter->setPreferredSize(c.next);
        settle();
        EXPECT_EQ(page->arranged > arranged, c.pageLaidOut);
        EXPECT_EQ(steady->keptInside() > kept, !c.pageLaidOut);
        // Either way the row inside is laid out anew: the unit follows the counter.
        EXPECT_DOUBLE_EQ(unit->mapToItem(row, QPointF()).x(), c.next.width());
        EXPECT_DOUBLE_EQ(below->pos().y() - belowY, c.next.height() - 20);
    }
}

// A box of fixed width and height answers the same whatever its child asks for: a reading
// renewed inside it (a number in a place as tall as its row) lays out only the box, however its
// digits grow or shrink. A box that takes one side from its child still tells the page.
TEST(SizedBoxTest, AChangeInsideAFixedSizeLaysOutOnlyTheBox)
{
    const struct {
        const char* name;
        QSizeF fixed;
        QSizeF next;
        bool pageLaidOut;
    } cases[] = {
        {"narrower, fixed size", {60, 20}, {20, 20}, false},
        {"wider than the box, fixed size", {60, 20}, {80, 20}, false},
        {"taller than the box, fixed size", {60, 20}, {40, 30}, false},
        {"narrower, fixed width only", {60, -1}, {20, 20}, true},
        {"taller, fixed width only", {60, -1}, {40, 30}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QGraphicsScene scene;
        auto* page = new CountingColumn;
        page->setCrossAlign(CrossAlign::Start);
        auto* row = new Row;
        QGraphicsWidget* counter = row->add(hinted({40, 20}));
        QGraphicsWidget* unit = row->add(hinted({10, 20}));
        auto* place = page->add(new SizedBox(c.fixed, row));
        QGraphicsWidget* below = page->add(hinted({50, 10}));
        scene.addItem(page);
        page->setGeometry(QRectF(0, 0, 300, 200));
        settle();
        const int arranged = page->arranged;
        const QRectF placed = place->geometry();

        counter->setPreferredSize(c.next);
        settle();
        EXPECT_EQ(page->arranged > arranged, c.pageLaidOut);
        // The row inside is laid out anew either way: the unit follows the counter.
        EXPECT_DOUBLE_EQ(unit->mapToItem(row, QPointF()).x(), c.next.width());
        if (!c.pageLaidOut) {
            EXPECT_EQ(place->geometry(), placed);
            EXPECT_DOUBLE_EQ(below->pos().y(), placed.bottom());
        }
    }
}

// A new fixed size is the box's own change: the page hears of it.
TEST(SizedBoxTest, ANewFixedSizeLaysThePageOut)
{
    QGraphicsScene scene;
    auto* page = new CountingColumn;
    page->setCrossAlign(CrossAlign::Start);
    auto* place = page->add(new SizedBox({60, 20}, hinted({40, 20})));
    QGraphicsWidget* below = page->add(hinted({50, 10}));
    scene.addItem(page);
    page->setGeometry(QRectF(0, 0, 300, 200));
    settle();
    const int arranged = page->arranged;

    place->setFixedSize({60, 32});
    settle();
    EXPECT_GT(page->arranged, arranged);
    EXPECT_DOUBLE_EQ(place->size().height(), 32);
    EXPECT_DOUBLE_EQ(below->pos().y(), 32);
}

}  // namespace

// A box its parent places without asking its size (a flex share of a row stretched across it)
// keeps every change inside once told so, whichever way the part grows; left as it is, the same
// box lays the page out each time, since nobody asked its size.
TEST(SteadyBoxTest, ABoxPlacedByItsParentKeepsEveryChangeInside)
{
    for (const bool placed : {true, false}) {
        for (const QSizeF next : {QSizeF(60, 20), QSizeF(20, 50), QSizeF(400, 300)}) {
            SCOPED_TRACE(testing::Message() << (placed ? "placed by its parent" : "not told") << " " << next.width()
                                            << "x" << next.height());
            QGraphicsScene scene;
            auto* page = new CountingColumn;
            page->setCrossAlign(CrossAlign::Stretch);
            auto* row = page->addFlex(new Row, 1);
            row->setCrossAlign(CrossAlign::Stretch);
            auto* inner = new Column;
            QGraphicsWidget* part = inner->add(hinted({40, 20}));
            QGraphicsWidget* after = inner->add(hinted({10, 10}));
            auto* steady = new SteadyBox(inner);
            steady->setPlacedByParent(placed);
            row->addFlex(steady, 1);
            row->addFlex(hinted({30, 20}), 1);
            scene.addItem(page);
            page->setGeometry(QRectF(0, 0, 300, 200));
            settle();
            const int arranged = page->arranged;
            const QRectF box = steady->geometry();

            part->setPreferredSize(next);
            settle();
            EXPECT_EQ(page->arranged > arranged, !placed);
            EXPECT_EQ(steady->geometry(), box);
            // The part inside is laid out anew either way.
            EXPECT_DOUBLE_EQ(after->mapToItem(inner, QPointF()).y(), next.height());
        }
    }
}

// A chip placed over a stage from the stage's size (a reading renewed in place) lays out only the
// stack it lies in, whatever its new size: the stack measures as before. A child the stack's own
// size follows (one pinned to its top left) tells the page when the side the page asked about
// changes, here the height (the page gives the width).
TEST(PositionedStackTest, APlacedChildsNewSizeLaysOutOnlyTheStack)
{
    const struct {
        const char* name;
        bool placed;  // placed from the stack's size, or pinned to its top left
        QSizeF next;
        bool pageLaidOut;
    } cases[] = {
        {"placed, wider", true, {70, 20}, false},
        {"placed, narrower and taller", true, {20, 40}, false},
        {"pinned, wider", false, {70, 20}, false},
        {"pinned, taller", false, {40, 30}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QGraphicsScene scene;
        auto* page = new CountingColumn;
        page->setCrossAlign(CrossAlign::Stretch);
        auto* stack = new PositionedStack;
        QGraphicsWidget* chip = hinted({40, 20});
        if (c.placed)
            stack->addPlaced(chip, [chip](QSizeF size) {
                const QSizeF own = chip->effectiveSizeHint(Qt::PreferredSize);
                return QRectF(size.width() - 5 - own.width(), 5, own.width(), own.height());
            });
        else
            stack->add(chip, Position::at(0, 0));
        page->add(stack);
        page->add(hinted({50, 10}));
        scene.addItem(page);
        page->setGeometry(QRectF(0, 0, 300, 200));
        settle();
        const int arranged = page->arranged;
        const QRectF place = stack->geometry();

        chip->setPreferredSize(c.next);
        settle();
        EXPECT_EQ(page->arranged > arranged, c.pageLaidOut);
        // The chip takes its new size either way, where its placer puts it.
        EXPECT_EQ(chip->size(), c.next);
        if (!c.pageLaidOut) {
            EXPECT_EQ(stack->geometry(), place);
            EXPECT_GT(stack->keptInside(), 0);
            EXPECT_DOUBLE_EQ(chip->pos().x(), c.placed ? place.width() - 5 - c.next.width() : 0);
        }
    }
}
