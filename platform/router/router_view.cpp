#include "platform/router/router_view.h"

#include "platform/router/router.h"
#include "platform/ui/scene/overlay_host.h"
#include "platform/ui/scene/screen_host.h"

#include <QSet>

namespace platform::router {

using platform::ui::ScreenHost;

namespace {

ScreenHost::Transition hostTransition(TransitionKind kind)
{
    switch (kind) {
    case TransitionKind::None:
        return ScreenHost::Transition::None;
    case TransitionKind::Fade:
        return ScreenHost::Transition::Fade;
    case TransitionKind::SlideFromRight:
        return ScreenHost::Transition::SlideFromRight;
    case TransitionKind::SlideFromBottom:
        return ScreenHost::Transition::SlideFromBottom;
    }
    return ScreenHost::Transition::Fade;
}

} // namespace

RouterView::RouterView(Router* router, ScreenHost* screens, platform::ui::OverlayHost* overlays,
                       QObject* parent)
    : QObject(parent)
    , m_router(router)
    , m_screens(screens)
    , m_overlays(overlays)
{
    connect(router, &Router::stackChanged, this, &RouterView::sync);
    sync({StackChangeKind::Go, {TransitionKind::None, 0}});
}

void RouterView::sync(const StackChange& change)
{
    if (!m_router)
        return;
    if (m_screens) {
        QList<QGraphicsWidget*> screens;
        for (const Page& page : m_router->pages()) {
            if (!page.dialog && page.item)
                screens.append(page.item);
        }
        // Opening or closing a dialog leaves the screens as they are.
        if (screens != m_screens->screens())
            m_screens->setStack(screens, hostTransition(change.transition.kind),
                                change.transition.durationMs);
    }
    syncDialogs();
}

void RouterView::syncDialogs()
{
    QSet<quint64> live;
    QList<const Page*> opening;
    for (const Page& page : m_router->pages()) {
        if (!page.dialog)
            continue;
        live.insert(page.key);
        if (!m_dialogs.contains(page.key))
            opening.append(&page);
    }
    for (auto it = m_dialogs.begin(); it != m_dialogs.end();) {
        if (live.contains(it.key())) {
            ++it;
            continue;
        }
        // Closed by the router: the overlay's close is then a no-op on our side.
        QPointer<platform::ui::Overlay> overlay = it.value();
        it = m_dialogs.erase(it);
        if (overlay)
            overlay->close();
    }
    if (!m_overlays)
        return;
    for (const Page* page : opening) {
        if (!page->item)
            continue;
        platform::ui::DialogOptions options;
        options.dismissible = page->dismissible;
        options.transitionMs = page->transition.durationMs;
        const quint64 key = page->key;
        platform::ui::Overlay* overlay = m_overlays->openDialog(page->item, options);
        m_dialogs.insert(key, overlay);
        QPointer<RouterView> self(this);
        overlay->onClosed([self, key](const platform::ui::OverlayValue& value) {
            if (!self || !self->m_router || !self->m_dialogs.contains(key))
                return;
            const Page* top = self->m_router->top();
            if (top && top->key == key)
                self->m_router->pop(value.value_or(QVariant()));
        });
    }
}

} // namespace platform::router
