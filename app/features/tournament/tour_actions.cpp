#include "app/features/tournament/tour_actions.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/data/data_analytics.h"
#include "app/features/tournament/tour_rules.h"
#include "app/state/auth_controller.h"
#include "app/state/social/social_repo_providers.h"
#include "app/state/tournament/tournament_providers.h"
#include "app/state/tournament/tournament_view_controller.h"
#include "app/core/json/json_text.h"
#include "platform/router/router.h"
#include "platform/state/container.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/motion/guarded_task.h"
#include "platform/ui/scene/messenger.h"

namespace zirvel {

using namespace platform::ui;

void tourSnack(const QGraphicsItem* view, const QString& text, bool bad)
{
    auto* messenger = view ? Messenger::of(view) : nullptr;
    if (!messenger)
        return;
    SnackBarOptions options;
    options.text = text;
    options.background = QColor::fromRgba(bad ? tour_colors::red : tour_colors::ink);
    options.policy = SnackPolicy::ClearAll;
    options.key = bad ? QStringLiteral("tour-snack-bad") : QStringLiteral("tour-snack");
    messenger->showSnackBar(std::move(options));
}

namespace {

bool signedIn(const TourActionContext& ctx)
{
    return ctx.container && ctx.container->read(authControllerProvider).user.has_value();
}

std::shared_ptr<TournamentViewController> liveController(const TourActionContext& ctx, const QString& id)
{
    if (!ctx.container || !ctx.container->exists(tournamentViewProvider(id)))
        return nullptr;
    return ctx.container->notifier(tournamentViewProvider(id));
}

}  // namespace

QCoro::Task<void> tourRegister(TourActionContext ctx, Tournament t)
{
    if (!signedIn(ctx)) {
        tourSnack(ctx.view, tr(QStringLiteral("Тэмцээнд бүртгүүлэхийн тулд нэвтэрнэ үү.")));
        if (ctx.router)
            (void)ctx.router->push(QStringLiteral("/login"));
        co_return;
    }
    std::optional<TournamentApiError> failure;
    if (auto controller = liveController(ctx, t.id)) {
        failure = co_await controller->registerFor();
    } else {
        auto repo = ctx.container->read(tournamentRepoProvider);
        // Only the tournament's own refusals become a message; anything else goes on to the
        // app's error reporting.
        try {
            (void)co_await repo->registerFor(t.id);
        } catch (const TournamentApiError& e) {
            failure = e;
        }
        if (!failure) {
            boost::json::object props{{"kind", t.kind == TourKind::race ? "race" : "duel"}};
            if (t.modeWire)
                props["mode"] = jsonf::jstr(*t.modeWire);
            logDataEvent(QStringLiteral("tournament_register"), props);
            ctx.container->invalidate(tournamentListProvider);
            auto mine = ctx.container->notifier(myTournamentsProvider);
            launch([mine] { return mine->load(); });
        }
    }
    if (!ctx.view)
        co_return;
    if (failure)
        tourSnack(ctx.view, tourFailureText(*failure), true);
    else
        tourSnack(ctx.view, tr(QStringLiteral("Бүртгэгдлээ! Тэмцээн эхлэхэд мэдэгдэл ирнэ.")));
}

QCoro::Task<void> tourUnregister(TourActionContext ctx, Tournament t)
{
    if (!ctx.router)
        co_return;
    const QPointer<platform::router::Router> router = ctx.router;
    // Built in a local: a temporary inside the awaited expression would be destroyed twice.
    const platform::router::PageBuilder builder = [router](const platform::router::RouteMatch&) {
        auto* col = new Column;
        col->setSpacing(10);
        col->setCrossAlign(CrossAlign::Stretch);
        col->add(kitText(QStringLiteral("Бүртгэлээ цуцлах уу?"), AppText::display(20, {.weight = 900})));
        col->add(kitText(QStringLiteral("Эхлэхээс өмнө дахин бүртгүүлж болно."),
                         AppText::body(14, {.color = AppColors::inkSoft, .weight = 600}), 2));
        auto* row = new Row;
        row->setSpacing(16);
        row->addStretch();
        auto* no = new StickerButton(kitText(QStringLiteral("Үгүй"), AppText::body(15, {.weight = 800})), [router] {
            if (router)
                router->pop(false);
        });
        no->setObjectName(QStringLiteral("tour-unregister-no"));
        auto* yes = new StickerButton(
            kitText(QStringLiteral("Цуцлах"), AppText::body(15, {.color = AppColors::red, .weight = 900})),
            [router] {
                if (router)
                    router->pop(true);
            });
        yes->setObjectName(QStringLiteral("tour-unregister-yes"));
        for (auto* b : {no, yes}) {
            b->setDepth(0);
            b->setBorderWidth(0);
            b->setPadding(QMarginsF(12, 6, 12, 6));
            row->add(b);
        }
        col->add(row);
        auto* card = new DecoratedBox(col);
        card->setBoxStyle(sheetBoxStyle());
        card->setPadsBorder(true);
        card->setPadding(22);
        auto* dialog = new Align(Qt::AlignCenter, new SizedBox(QSizeF(380, -1), card));
        dialog->setObjectName(QStringLiteral("tour-unregister-dialog"));
        return static_cast<QGraphicsWidget*>(dialog);
    };
    QCoro::Task<QVariant> shown = router->showDialog(builder);
    const QVariant answer = co_await shown;
    if (!answer.toBool() || !ctx.view)
        co_return;
    auto controller = liveController(ctx, t.id);
    if (!controller)
        co_return;
    const std::optional<TournamentApiError> failure = co_await controller->unregister();
    if (!ctx.view)
        co_return;
    if (failure)
        tourSnack(ctx.view, tourFailureText(*failure), true);
    else
        tourSnack(ctx.view, tr(QStringLiteral("Бүртгэл цуцлагдлаа.")));
}

QCoro::Task<void> tourCheckIn(TourActionContext ctx, Tournament t)
{
    if (!signedIn(ctx)) {
        if (ctx.router)
            (void)ctx.router->push(QStringLiteral("/login"));
        co_return;
    }
    auto controller = liveController(ctx, t.id);
    if (!controller)
        co_return;
    const std::optional<TournamentApiError> failure = co_await controller->checkIn();
    if (failure && ctx.view)
        tourSnack(ctx.view, tourCheckInFailureText(*failure), true);
}

}  // namespace zirvel
