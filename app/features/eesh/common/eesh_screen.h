#pragma once
// What every full-window exam-prep page shares: the provider listener, the page built anew for
// the window's size, and the header, loading and error faces it is made of.
#include "platform/state/container.h"
#include "platform/ui/input/press_wait.h"
#include "platform/ui/layout/layout_box.h"
#include "platform/ui/layout/retired_parts.h"

#include <QPointer>
#include <exception>
#include <functional>
#include <memory>

namespace platform::router {
class Router;
}
namespace platform::state {
class Consumer;
}
namespace platform::ui {
class Row;
}

namespace zirvel {

// A page that fills the window. It keeps one built page child: build it in buildContent()
// for the given size; it is thrown away and built again on every rebuild() and whenever the
// size changes. A rebuild asked for while a press on the page is held waits for the press to end,
// so the pressed control still gets its release and the tap lands (press_wait.h); a held field or
// slider goes on in the new page.
class EeshScreen : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    ~EeshScreen() override;

    // Whether a rebuild is waiting for a held press to end.
    bool rebuildWaiting() const { return m_press.waiting(); }

protected:
    EeshScreen(platform::state::ProviderContainer& container, platform::router::Router* router,
               QGraphicsItem* parent);

    // Starts listening to the providers: build() runs now and again whenever one it watched
    // changes. Call it at the end of the page's constructor.
    void watchProviders();
    // Reads the providers into the page's state; ends with rebuild().
    virtual void build(platform::state::Consumer&) {}
    // The page's whole content at `size` (the screen's size).
    virtual QGraphicsWidget* buildContent(QSizeF size) = 0;
    // Runs before the built page is deleted: take out here what the next page reuses.
    virtual void keepFromPage() {}
    void rebuild();

    // The retry of a failed load: reloads `provider` while the container lives.
    template <typename P> std::function<void()> reloading(P provider) const
    {
        return [h = m_container, provider] {
            if (auto* c = h.get())
                c->invalidate(provider);
        };
    }

    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;
    bool sceneEventFilter(QGraphicsItem* watched, QEvent* event) override;

    platform::state::ContainerHandle m_container;
    QPointer<platform::router::Router> m_router;
    std::unique_ptr<platform::state::Consumer> m_consumer;
    QPointer<QGraphicsWidget> m_content;

private:
    QSizeF m_builtFor;
    platform::ui::RetiredParts m_retired;
    platform::ui::PressWait m_press{this};
};

// The header row: the back button, 10 px, and the title taking the rest; more may be added after.
platform::ui::Row* eeshHeader(QGraphicsWidget* back, QGraphicsWidget* title, double gap = 10);
// The back button alone at the start of a row.
platform::ui::Row* eeshBackRow(QGraphicsWidget* back);
// A column of the header, 10 px and the body, at most `maxSize` and centred at the top of the
// dotted page.
QGraphicsWidget* eeshFramedPage(QGraphicsWidget* header, QGraphicsWidget* body,
                                QSizeF maxSize = {1100, 640}, double gap = 10);
// What stands in place of content not loaded yet: the error message (with `onRetry` when given)
// once the load failed, else the spinner.
QGraphicsWidget* eeshLoadFace(const std::exception_ptr& error, std::function<void()> onRetry);

}  // namespace zirvel
