#include "app/features/eesh/eesh_start.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/widgets/item_context.h"
#include "app/state/eesh_providers.h"
#include "platform/http/http_error.h"
#include "platform/router/location.h"
#include "platform/router/router.h"
#include "platform/state/container.h"
#include "platform/time/clock.h"
#include "platform/ui/motion/guarded_task.h"

#include <QGraphicsWidget>
#include <QPointer>
#include <algorithm>

namespace zirvel {

namespace {

// The text for a failed start, and whether the exam-prep data changed under it.
std::pair<QString, bool> failureText(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const EeshConflictException& e) {
        if (e.code() == u"EESH_CONTEST_CLOSED")
            return {tr(QStringLiteral(
                        "Энэ 7 хоногийн сорил хаагдсан. Даваа гарагт шинэ сорил нээгдэнэ.")),
                    true};
        if (e.code() == u"EESH_CONTEST_DONE")
            return {tr(QStringLiteral("Та энэ сорилд аль хэдийн оролцсон.")), true};
        return {tr(QStringLiteral("Даалгавар хаагдсан эсвэл аль хэдийн хийсэн байна.")), true};
    } catch (const platform::http::HttpError& e) {
        if (!e.hasResponse())
            return {tr(QStringLiteral("Сүлжээ алга байна. Дахин оролдоно уу.")), false};
    } catch (...) {
    }
    return {tr(QStringLiteral("Шалгалт эхлүүлж чадсангүй.")), false};
}

}  // namespace

QCoro::Task<void> runEeshStart(EeshStartEnv env, EeshStartRequest request,
                               std::function<void(bool)> setBusy)
{
    setBusy(true);
    std::exception_ptr error;
    try {
        const EeshStartResult started = co_await env.start(request);
        if (env.mounted()) {
            if (started.resumed)
                env.snack(tr(QStringLiteral("Дуусаагүй шалгалтаа үргэлжлүүлж байна.")));
            co_await env.open(started.attempt.id);
            if (env.mounted())
                env.refresh();
        }
    } catch (...) {
        error = std::current_exception();
    }
    if (error && env.mounted()) {
        try {
            const auto [text, refresh] = failureText(error);
            env.snack(text);
            if (refresh)
                env.refresh();
        } catch (...) {
        }
    }
    setBusy(false);
}

void startEeshAttempt(QGraphicsWidget* view, platform::state::ProviderContainer& container,
                      platform::router::Router* router, EeshStartRequest request,
                      std::function<void(bool)> setBusy)
{
    const QPointer<QGraphicsWidget> alive(view);
    const platform::state::ContainerHandle handle = container.handle();
    const QPointer<platform::router::Router> nav(router);
    const std::shared_ptr<EeshRepository> repository = container.read(eeshRepoProvider);
    EeshStartEnv env{
        .start = [repository](EeshStartRequest r) { return repository->start(std::move(r)); },
        .mounted = [alive, handle] { return !alive.isNull() && bool(handle); },
        .snack = [alive](const QString& text) { showSnack(alive.data(), text); },
        .open = [nav](QString id) -> QCoro::Task<void> {
            if (!nav)
                co_return;
            co_await nav->push(QStringLiteral("/eesh/attempt/")
                               + platform::router::encodeSegment(id));
        },
        .refresh = [handle] {
            if (auto* c = handle.get())
                invalidateEesh(*c);
        },
    };
    platform::ui::launch([env = std::move(env), request = std::move(request),
                          setBusy = std::move(setBusy)]() {
        return runEeshStart(env, request, setBusy);
    });
}

std::optional<EeshAssignment> pickEeshAssignment(const std::vector<EeshAssignment>& assignments,
                                                 const QDateTime& now)
{
    std::vector<const EeshAssignment*> kept;
    for (const EeshAssignment& a : assignments) {
        if (a.myAttempt && a.myAttempt->finished())
            continue;
        if (a.closed())
            continue;
        if (a.endsAt && !(now < *a.endsAt))
            continue;
        kept.push_back(&a);
    }
    const QDateTime never(QDate(9999, 12, 31), QTime(0, 0), Qt::UTC);
    std::stable_sort(kept.begin(), kept.end(), [&](const EeshAssignment* x, const EeshAssignment* y) {
        const bool xo = x->open(now), yo = y->open(now);
        if (xo != yo)
            return xo;
        return x->endsAt.value_or(never) < y->endsAt.value_or(never);
    });
    if (kept.empty())
        return std::nullopt;
    return *kept.front();
}

std::optional<EeshAutoStart> eeshAutoStartOf(const std::vector<EeshAssignment>& assignments,
                                             const QString& assignmentId, const QDateTime& now)
{
    const auto it = std::find_if(assignments.begin(), assignments.end(),
                                 [&](const EeshAssignment& a) { return a.id == assignmentId; });
    if (it == assignments.end() || it->done() || !it->open(now))
        return std::nullopt;
    EeshAutoStart out;
    if (it->inProgress() && !it->myAttempt->id.isEmpty())
        out.attemptId = it->myAttempt->id;
    out.request.mode = EeshMode::assignment;
    out.request.assignmentId = it->id;
    return out;
}

void autoStartEeshAssignment(QGraphicsWidget* view, platform::state::ProviderContainer& container,
                             platform::router::Router* router, QString assignmentId)
{
    const QPointer<QGraphicsWidget> alive(view);
    const platform::state::ContainerHandle handle = container.handle();
    const QPointer<platform::router::Router> nav(router);
    platform::ui::launch([alive, handle, nav, assignmentId]() -> QCoro::Task<void> {
        std::vector<EeshAssignment> list;
        if (auto* c = handle.get()) {
            try {
                EeshAssignments got = co_await c->future(eeshAssignmentsProvider);
                list = std::move(got.items);
            } catch (...) {
            }
        }
        auto* c = handle.get();
        if (alive.isNull() || !c || !nav)
            co_return;
        const std::optional<EeshAutoStart> next =
            eeshAutoStartOf(list, assignmentId, platform::time::now().toUTC());
        if (!next)
            co_return;
        if (next->attemptId) {
            co_await nav->push(QStringLiteral("/eesh/attempt/")
                               + platform::router::encodeSegment(*next->attemptId));
            if (auto* again = handle.get(); again && !alive.isNull())
                invalidateEesh(*again);
            co_return;
        }
        startEeshAttempt(alive.data(), *c, nav.data(), next->request, [](bool) {});
    });
}

}  // namespace zirvel
