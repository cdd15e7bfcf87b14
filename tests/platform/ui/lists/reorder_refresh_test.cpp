#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/lists/pull_to_refresh.h"
#include "platform/ui/lists/reorderable_list.h"
#include "support/ui/layout_scene_fixture.h"
#include "support/run_task.h"

#include <QCoroTimer>

using namespace platform::ui;

namespace {

// Five 40-high rows, each with a 30-wide handle at its right end.
class ReorderTest : public SceneTest {
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        list = new ReorderableList;
        for (int i = 0; i < 5; ++i) {
            auto* row = new ::Row;
            row->setObjectName(QString::number(i));
            row->addFlex(new TapProbe({100, 40}));
            handles.push_back(row->add(new ReorderHandle(hinted({30, 40}))));
            list->addRow(row);
        }
        list->setOnReorder([this](int from, int to) { moves.emplace_back(from, to); });
        scene.addItem(list);
        list->setGeometry(0, 0, 200, 200);
    }
    QString order() const
    {
        QString out;
        for (int i = 0; i < list->count(); ++i)
            out += list->rowAt(i)->objectName();
        return out;
    }
    ReorderableList* list = nullptr;
    std::vector<ReorderHandle*> handles;
    std::vector<std::pair<int, int>> moves;
};

} // namespace

TEST_F(ReorderTest, DraggingAHandleMovesTheRowAndReportsTheIndexBeforeRemoval)
{
    // Row 0 below row 2: the gap moves as its centre passes the others' centres.
    const QPoint grab = at(handles[0], {15, 20});
    press(grab);
    EXPECT_TRUE(list->isDragging());
    moveTo(grab + QPoint(0, 40));
    EXPECT_EQ(list->dropIndex(), 1);
    EXPECT_EQ(list->rowAt(1)->y(), 0); // row 1 moved up into the gap
    // Row 2 gives way once row 0's bottom passes its middle.
    moveTo(grab + QPoint(0, 59));
    EXPECT_EQ(list->dropIndex(), 1);
    moveTo(grab + QPoint(0, 61));
    release(grab + QPoint(0, 61));
    EXPECT_EQ(order(), "12034");
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0], std::make_pair(0, 3));
    EXPECT_EQ(list->rowAt(2)->y(), 80);

    // Upwards: the last row to the top reports new = 0; no move reports nothing.
    drag(at(handles[4], {15, 20}), at(handles[4], {15, -400}));
    EXPECT_EQ(order(), "41203");
    EXPECT_EQ(moves.back(), std::make_pair(4, 0));
    drag(at(handles[2], {15, 20}), at(handles[2], {15, 25}));
    EXPECT_EQ(moves.size(), 2u);
    // A press outside the handle drags nothing.
    press(at(list->rowAt(0), {10, 10}));
    EXPECT_FALSE(list->isDragging());
    release(at(list->rowAt(0), {10, 10}));
}

TEST_F(ReorderTest, AHandleInsideAScrollViewDragsTheRowNotTheView)
{
    scene.removeItem(list);
    auto* view = new ScrollView;
    view->setContent(list);
    scene.addItem(view);
    view->setGeometry(0, 0, 200, 100);
    drag(at(handles[1], {15, 20}), at(handles[1], {15, 100}));
    EXPECT_EQ(view->offset(), 0);
    EXPECT_EQ(moves.size(), 1u);
}

TEST_F(SceneTest, PullToRefreshRunsOnceWhenPulledPastTheTriggerAtTheStart)
{
    auto* view = new ScrollView;
    auto* column = new Column;
    for (int i = 0; i < 10; ++i)
        column->add(new TapProbe({200, 50}));
    view->setContent(column);
    auto* pull = new PullToRefresh(view);
    int runs = 0;
    bool done = false;
    pull->setOnRefresh([&]() -> QCoro::Task<> {
        ++runs;
        QTimer t;
        t.start(5);
        co_await qCoro(t).waitForTimeout();
        done = true;
    });
    scene.addItem(pull);
    pull->setGeometry(0, 0, 200, 300);

    // Short of the trigger (80 after halving): nothing; the indicator goes back.
    drag(at(pull, {100, 20}), at(pull, {100, 150}));
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(pull->pullDistance(), 0);

    // Scrolled away from the start, a downward drag scrolls instead.
    view->setOffset(100);
    drag(at(pull, {100, 20}), at(pull, {100, 220}));
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(view->offset(), 0);

    press(at(pull, {100, 20}));
    moveTo(at(pull, {100, 60}));
    moveTo(at(pull, {100, 120}));
    EXPECT_EQ(pull->pullDistance(), 50);
    moveTo(at(pull, {100, 200}));
    release(at(pull, {100, 200}));
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(pull->isRefreshing());
    drag(at(pull, {100, 20}), at(pull, {100, 250}));
    EXPECT_EQ(runs, 1);

    QEventLoop loop;
    QObject::connect(pull, &PullToRefresh::refreshFinished, &loop, &QEventLoop::quit);
    QTimer::singleShot(2000, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_TRUE(done);
    EXPECT_FALSE(pull->isRefreshing());
}
