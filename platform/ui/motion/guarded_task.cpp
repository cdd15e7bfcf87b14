#include "platform/ui/motion/guarded_task.h"

#include <QDebug>

namespace platform::ui {

namespace {
CoroutineErrorHook& hook()
{
    static CoroutineErrorHook h;
    return h;
}

QString describe(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

// `start` is a parameter, so it lives in this coroutine's frame until the work is done.
QCoro::Task<void> runCaught(std::function<QCoro::Task<void>()> start)
{
    std::exception_ptr error;
    try {
        co_await start();
    } catch (const OwnerGone&) {
    } catch (...) {
        error = std::current_exception();
    }
    if (error)
        reportCoroutineError(error);
}
} // namespace

void setCoroutineErrorHook(CoroutineErrorHook h)
{
    hook() = std::move(h);
}

void reportCoroutineError(std::exception_ptr error)
{
    if (auto& h = hook()) {
        try {
            h(error);
        } catch (...) {
            qWarning("coroutine error hook threw");
        }
        return;
    }
    qWarning().noquote() << "coroutine failed:" << describe(error);
}

void launch(std::function<QCoro::Task<void>()> start)
{
    runCaught(std::move(start)); // runs on by itself
}

} // namespace platform::ui
