#include "platform/ui/layout/text_block.h"
#include "platform/ui/lists/lazy_list.h"
#include "support/ui/layout_scene_fixture.h"

#include <set>

using namespace platform::ui;

namespace {

// A row of a given height that counts its taps.
class Row : public TapProbe {
public:
    Row(int index, qreal height)
        : TapProbe({100, height})
        , index(index)
    {
    }
    int index;
};

class LazyListTest : public SceneTest {
protected:
    LazyList* makeList(int count, std::function<qreal(int)> height, QSizeF size = {200, 300})
    {
        auto* list = new LazyList;
        list->setBuilder([this, height](int i) {
            ++builds;
            return new Row(i, height(i));
        });
        list->setCount(count);
        scene.addItem(list);
        list->setGeometry(QRectF(QPointF(0, 0), size));
        return list;
    }
    Row* row(LazyList* list, int i) { return static_cast<Row*>(list->itemAt(i)); }
    // Scene y of the top of item i.
    qreal top(LazyList* list, int i) { return list->itemAt(i)->mapToScene(0, 0).y(); }
    int builds = 0;
};

} // namespace

TEST_F(LazyListTest, FiveThousandRowsBuildOnlyNearTheViewport)
{
    std::set<int> live;
    auto* list = new LazyList;
    QObject::connect(list, &LazyList::itemBuilt,
                     [&](int i) { EXPECT_TRUE(live.insert(i).second); });
    QObject::connect(list, &LazyList::itemRemoved, [&](int i) { EXPECT_EQ(live.erase(i), 1u); });
    list->setBuilder([](int i) {
        auto* text = new TextBlock(QStringLiteral("Row %1").arg(i));
        text->setPadding(10);
        return text;
    });
    list->setCacheExtent(100);
    list->setCount(5000);
    scene.addItem(list);
    list->setGeometry(0, 0, 200, 300);

    const qreal rowHeight = list->itemAt(0)->size().height();
    ASSERT_GT(rowHeight, 20);
    // The viewport plus the cache below it, nothing more.
    const int near = int(std::ceil((300 + 100) / rowHeight)) + 1;
    EXPECT_LE(list->builtCount(), near);
    EXPECT_EQ(live.size(), size_t(list->builtCount()));
    // Unbuilt rows count with the estimate.
    const int built = list->builtCount();
    EXPECT_NEAR(list->contentExtent(), built * rowHeight + (5000 - built) * 48, 0.01);

    for (int i = 0; i < 30; ++i)
        wheel(at(list, {100, 150}), 3);
    EXPECT_EQ(list->offset(), 30 * 3 * 60);
    const auto [first, last] = list->visibleRange();
    EXPECT_EQ(first, int(list->offset() / rowHeight));
    EXPECT_LE(list->builtCount(), near + int(std::ceil(100 / rowHeight)) + 1);
    for (int i : list->builtIndexes()) {
        const qreal y = list->itemAt(i)->mapToScene(0, 0).y();
        EXPECT_GT(y, -100 - rowHeight);
        EXPECT_LT(y, 300 + 100);
        EXPECT_NEAR(y, i * rowHeight - list->offset(), 0.01);
    }
    EXPECT_EQ(live.size(), size_t(list->builtCount()));

    // Far away and back: centred on row 4000, then the last row at the bottom.
    list->jumpToIndex(4000, 0.5);
    EXPECT_NEAR(top(list, 4000) + rowHeight / 2, 150, 0.01);
    list->jumpToIndex(4999, 1);
    EXPECT_EQ(list->offset(), list->maxOffset());
    EXPECT_NEAR(top(list, 4999) + rowHeight, 300, 0.01);
    EXPECT_LE(list->builtCount(), near + int(std::ceil(100 / rowHeight)) + 1);
}

TEST_F(LazyListTest, RowsMeasuredAboveTheViewportDoNotMoveWhatIsShown)
{
    // Rows are 80 high but estimated at 48: scrolling up meets rows taller than thought.
    auto* list = makeList(200, [](int) { return 80.0; });
    list->setEstimatedExtent(48);
    list->setCacheExtent(0);
    list->jumpToIndex(100);
    EXPECT_NEAR(top(list, 100), 0, 0.01);
    for (int i = 0; i < 5; ++i) {
        const int shown = list->visibleRange().first;
        const qreal before = top(list, shown + 1);
        wheel(at(list, {100, 150}), -1);
        EXPECT_NEAR(top(list, shown + 1), before + 60, 0.01) << "step " << i;
    }
    // A shown row that grows pushes the rows below it; one above the first shown row does
    // not move what is shown.
    list->setCacheExtent(100);
    const int first = list->visibleRange().first;
    const qreal below = top(list, first + 2);
    list->itemAt(first + 1)->setPreferredSize(100, 100);
    QCoreApplication::processEvents();
    EXPECT_NEAR(top(list, first + 2), below + 20, 0.01);
    const qreal shownAt = top(list, first + 1);
    const int above = list->builtIndexes().front();
    ASSERT_LT(above, first);
    list->itemAt(above)->setPreferredSize(100, 150);
    QCoreApplication::processEvents();
    EXPECT_NEAR(top(list, first + 1), shownAt, 0.01);

    // Taps reach the built rows.
    const int shown = list->visibleRange().first + 1;
    press(at(list->itemAt(shown), {10, 10}));
    release(at(list->itemAt(shown), {10, 10}));
    EXPECT_EQ(row(list, shown)->taps, 1);
}

TEST_F(LazyListTest, GridRowsHoldColumnsOfEqualCells)
{
    auto* list = makeList(10, [](int i) { return i == 4 ? 70.0 : 40.0; });
    list->setColumns(3);
    list->setSpacing(10, 4);
    // Rows: 0–2 (40), 3–5 (70: the tallest cell), 6–8 (40), 9.
    EXPECT_EQ(list->itemAt(4)->geometry(), QRectF(68, 50, 64, 70));
    EXPECT_EQ(list->itemAt(3)->geometry().height(), 70);
    EXPECT_EQ(list->itemAt(9)->geometry(), QRectF(0, 180, 64, 40));
    EXPECT_EQ(list->contentExtent(), 220);
    EXPECT_EQ(list->offsetFor(9, 1), 0); // all of it fits
}

TEST_F(LazyListTest, ReversedListOpensAtTheBottomLoadsOlderPagesAndKeepsTheReadingPosition)
{
    // Newest message first; the last item is "load older" while more pages exist.
    int messages = 50;
    bool hasMore = true;
    LazyList* list = nullptr;
    const auto loadOlder = [&] {
        messages += 50;
        hasMore = messages < 150;
        // New older messages go in before the loader; the loader goes once nothing is left.
        list->insertItems(messages - 50, 50);
        if (!hasMore)
            list->removeItems(messages, 1);
    };
    list = new LazyList;
    list->setReversed(true);
    list->setBuilder([&](int i) -> QGraphicsWidget* {
        if (i == messages) {
            auto* loader = new TapProbe({200, 40});
            loader->setObjectName(QStringLiteral("load-older"));
            return loader;
        }
        return new Row(i, 30 + (i % 3) * 10);
    });
    list->setCount(messages + 1);
    scene.addItem(list);
    list->setGeometry(0, 0, 200, 300);

    // Opens at the bottom: the newest message's bottom on the viewport's bottom.
    EXPECT_EQ(list->offset(), 0);
    EXPECT_NEAR(top(list, 0) + list->itemAt(0)->size().height(), 300, 0.01);
    EXPECT_GT(top(list, 1), top(list, 2) - 100); // older above newer
    EXPECT_LT(top(list, 1), top(list, 0));

    // The wheel scrolls up towards older messages: content moves down.
    wheel(at(list, {100, 150}), -2);
    EXPECT_EQ(list->offset(), 120);

    // Scroll to the top, tap "load older".
    list->jumpToIndex(messages, 1);
    auto* loader = static_cast<TapProbe*>(list->itemAt(messages));
    ASSERT_TRUE(loader);
    EXPECT_NEAR(loader->mapToScene(0, 0).y(), 0, 0.01);
    const int reading = list->visibleRange().first; // bottom-most shown message
    const qreal readingAt = top(list, reading);
    press(at(loader, {20, 20}));
    release(at(loader, {20, 20}));
    ASSERT_EQ(loader->taps, 1);
    loadOlder();
    EXPECT_EQ(list->count(), 101);
    EXPECT_NEAR(top(list, reading), readingAt, 0.01);

    // The last page removes the loader; still the same message in the same place.
    list->jumpToIndex(100, 1);
    const int reading2 = list->visibleRange().first;
    const qreal readingAt2 = top(list, reading2);
    loadOlder();
    EXPECT_EQ(list->count(), 150);
    EXPECT_NEAR(top(list, reading2), readingAt2, 0.01);

    // A new message while scrolled away: the view stays; at the bottom it shows.
    const int shownBefore = list->visibleRange().first;
    const qreal shownAt = top(list, shownBefore);
    ++messages;
    list->insertItems(0, 1);
    EXPECT_NEAR(top(list, shownBefore + 1), shownAt, 0.01);
    list->setOffset(0);
    ++messages;
    list->insertItems(0, 1);
    EXPECT_EQ(list->offset(), 0);
    EXPECT_NEAR(top(list, 0) + list->itemAt(0)->size().height(), 300, 0.01);
}
