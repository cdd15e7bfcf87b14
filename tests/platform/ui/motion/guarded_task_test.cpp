#include "platform/time/async.h"
#include "platform/time/fake_time.h"
#include "platform/ui/motion/guarded_task.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform::ui;
using namespace platform::time;
using namespace std::chrono_literals;

namespace {
// The smallest button: runs its action on press.
class PressItem : public QGraphicsRectItem {
public:
    PressItem(std::function<void()> action)
        : QGraphicsRectItem(0, 0, 100, 40)
        , m_action(std::move(action))
    {
    }

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent*) override { m_action(); }

private:
    std::function<void()> m_action;
};

QCoro::Task<int> loadAfter(std::chrono::milliseconds delay, int value)
{
    co_await sleepFor(delay);
    co_return value;
}

QCoro::Task<void> failAfter(std::chrono::milliseconds delay)
{
    co_await sleepFor(delay);
    throw std::runtime_error("server said no");
}

struct HookGuard {
    std::vector<std::string> errors;
    HookGuard()
    {
        setCoroutineErrorHook([this](std::exception_ptr e) {
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& x) {
                errors.push_back(x.what());
            }
        });
    }
    ~HookGuard() { setCoroutineErrorHook({}); }
};

// A view that loads after a press and writes into itself.
struct Sheet {
    AliveToken alive;
    int shown = 0;
    static QCoro::Task<void> load(Sheet* self)
    {
        const auto guard = self->alive.guard();
        const int v = co_await guarded(guard, loadAfter(100ms, 7));
        self->shown = v; // only reached while the sheet lives
    }
};
} // namespace

TEST(GuardedTask, ButtonStartedCoroutineThatThrowsReachesTheHook)
{
    FakeTime time;
    HookGuard hook;
    QGraphicsScene scene(0, 0, 200, 100);
    QGraphicsView view(&scene);
    view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    view.resize(200, 100);
    view.show();
    int captured = 42;
    auto* button = new PressItem(asyncAction([captured]() -> QCoro::Task<void> {
        co_await sleepFor(50ms);
        if (captured == 42) // the closure outlives the button's action
            throw std::runtime_error("press failed");
    }));
    scene.addItem(button);
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, view.mapFromScene(QPointF(10, 10)));
    delete button; // the action (and its closure copy) is gone; the coroutine keeps its own
    EXPECT_TRUE(hook.errors.empty());
    time.advanceMs(100);
    EXPECT_EQ(hook.errors, std::vector<std::string>{"press failed"});

    launch([] { return failAfter(10ms); });
    launch([]() -> QCoro::Task<void> { throw std::logic_error("at once"); });
    time.advanceMs(20);
    EXPECT_EQ(hook.errors.size(), 3u); // and the process lives on
}

TEST(GuardedTask, AliveTokenStopsACoroutineWhoseViewIsGone)
{
    FakeTime time;
    HookGuard hook;
    auto kept = std::make_unique<Sheet>();
    auto closed = std::make_unique<Sheet>();
    launch([s = kept.get()] { return Sheet::load(s); });
    launch([s = closed.get()] { return Sheet::load(s); });
    closed.reset(); // closed mid-load: under ASan a write into it would fail the test
    time.advanceMs(200);
    EXPECT_EQ(kept->shown, 7);
    EXPECT_TRUE(hook.errors.empty()); // a gone owner is not an error
}
