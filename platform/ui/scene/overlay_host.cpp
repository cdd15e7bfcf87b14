#include "platform/ui/scene/overlay_host.h"

#include "platform/time/clock.h"
#include "platform/ui/scene/context.h"
#include "platform/ui/scene/frame_animation.h"
#include "platform/ui/scene/layout_link.h"
#include "platform/ui/scene/messenger.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <coroutine>

namespace platform::ui {

QGraphicsItem* contextParent(const QGraphicsItem* item)
{
    if (auto* object = item->toGraphicsObject()) {
        if (auto* overlay = qobject_cast<const Overlay*>(object)) {
            QGraphicsObject* opener = overlay->opener();
            if (opener && opener->scene() && !overlay->isAncestorOf(opener))
                return opener;
        }
    }
    return item->parentItem();
}

namespace detail {

struct OverlayResult {
    OverlayValue value;
    bool done = false;
    std::vector<std::coroutine_handle<>> waiters;
    std::vector<std::function<void(const OverlayValue&)>> callbacks;

    void finish(OverlayValue v)
    {
        if (done)
            return;
        done = true;
        value = std::move(v);
        auto resume = std::exchange(waiters, {});
        auto calls = std::exchange(callbacks, {});
        for (auto& call : calls)
            call(value);
        for (auto handle : resume)
            handle.resume();
    }
};

namespace {
// Trivially destructible on purpose (see the coroutine notes of the time layer).
struct ResultAwaiter {
    OverlayResult* state;
    bool await_ready() const noexcept { return state->done; }
    void await_suspend(std::coroutine_handle<> handle) { state->waiters.push_back(handle); }
    void await_resume() const noexcept {}
};

QCoro::Task<OverlayValue> awaitResult(std::shared_ptr<OverlayResult> state)
{
    co_await ResultAwaiter{state.get()};
    co_return state->value;
}
}  // namespace

}  // namespace detail

// Covers the host, dims what lies below and takes every press that reaches it.
class Barrier final : public QGraphicsWidget {
public:
    Barrier(Overlay* overlay, QColor color)
        : QGraphicsWidget(overlay)
        , m_overlay(overlay)
    {
        setObjectName(QStringLiteral("overlay-barrier"));
        m_color = color;
    }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        if (m_color.alpha() > 0)
            painter->fillRect(rect(), m_color);
    }

protected:
    // A press the panel leaves unhandled falls through to here; it is swallowed, not a tap.
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override
    {
        event->accept();
        m_pressed = outsidePanel(event->scenePos());
    }
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override
    {
        if (std::exchange(m_pressed, false) && rect().contains(event->pos())
            && outsidePanel(event->scenePos()))
            m_overlay->barrierTapped();
    }

private:
    bool outsidePanel(QPointF scenePos) const
    {
        const QGraphicsWidget* panel = m_overlay->panel();
        return !panel || !panel->contains(panel->mapFromScene(scenePos));
    }

    Overlay* m_overlay;
    QColor m_color;
    bool m_pressed = false;
};

// The sheet's card: background, drag handle and the content below it; drags down to dismiss.
class SheetFrame final : public QGraphicsWidget {
public:
    static constexpr double kHandleZone = 28;
    static constexpr double kCloseBelow = 0.5;     // shown fraction under which a release closes
    static constexpr double kFlingVelocity = 700;  // design units per second

    explicit SheetFrame(Overlay* overlay)
        : QGraphicsWidget(overlay)
        , m_overlay(overlay)
        , m_contentLink(this)
    {
        setObjectName(QStringLiteral("bottom-sheet"));
        if (overlay->m_sheet.dragHandle) {
            m_handle = new QGraphicsWidget(this);
            m_handle->setObjectName(QStringLiteral("sheet-handle"));
        }
    }
    void setContent(QGraphicsWidget* content)
    {
        content->setParentItem(this);
        m_contentLink.attach(content);  // its size-hint changes refit the sheet
    }
    double handleHeight() const { return m_handle ? kHandleZone : 0; }
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::LayoutRequest)
            m_overlay->relayout();
        return QGraphicsWidget::event(event);
    }
    void layoutHandle()
    {
        if (m_handle)
            m_handle->setGeometry(QRectF(0, 0, size().width(), kHandleZone));
    }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        const SheetOptions& o = m_overlay->m_sheet;
        painter->setRenderHint(QPainter::Antialiasing);
        if (o.background.alpha() > 0) {
            // Rounded on top only: extend the rounded rect below the bottom edge.
            const double r = o.cornerRadius;
            QPainterPath path;
            path.addRoundedRect(QRectF(0, 0, size().width(), size().height() + r), r, r);
            painter->save();
            painter->setClipRect(rect());
            painter->fillPath(path, o.background);
            painter->restore();
        }
        if (m_handle) {
            const QRectF bar(size().width() / 2 - 16, 12, 32, 4);
            QPainterPath pill;
            pill.addRoundedRect(bar, 2, 2);
            painter->fillPath(pill, o.handleColor);
        }
    }

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override
    {
        if (!m_overlay->m_sheet.enableDrag || !m_overlay->isOpen()) {
            event->accept();  // the card itself never lets a press through to the barrier
            return;
        }
        m_overlay->m_animation->stop();
        m_pressY = event->scenePos().y();
        m_startProgress = m_overlay->m_progress;
        m_lastY = m_pressY;
        m_lastUs = time::monotonicUs();
        m_velocity = 0;
        m_dragging = true;
        event->accept();
    }
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override
    {
        if (!m_dragging)
            return;
        // Scene units are the host's units; the sheet lives in them unscaled.
        const double y = event->scenePos().y();
        const time::Micros now = time::monotonicUs();
        if (now > m_lastUs)
            m_velocity = (y - m_lastY) * 1e6 / double(now - m_lastUs);
        m_lastY = y;
        m_lastUs = now;
        // Dragging moves the card along its own entry path, so the barrier fades with it.
        const double height = size().height();
        if (height > 0)
            m_overlay->applyProgress(
                std::clamp(m_startProgress - (y - m_pressY) / height, 0.0, 1.0));
    }
    void mouseReleaseEvent(QGraphicsSceneMouseEvent*) override
    {
        if (!m_dragging)
            return;
        m_dragging = false;
        m_overlay->settleSheet(m_velocity);
    }

private:
    Overlay* m_overlay;
    QGraphicsWidget* m_handle = nullptr;
    bool m_dragging = false;
    double m_pressY = 0;
    double m_startProgress = 1;
    double m_lastY = 0;
    time::Micros m_lastUs = 0;
    double m_velocity = 0;
    detail::LayoutLink m_contentLink;
};

// --- Overlay ---

Overlay::Overlay(OverlayHost* host, Kind kind, QGraphicsWidget* content, QGraphicsItem* opener)
    : QGraphicsWidget(host)
    , m_kind(kind)
    , m_content(content)
    , m_result(std::make_shared<detail::OverlayResult>())
    , m_animation(std::make_unique<detail::FrameAnimation>())
    , m_panelLink(std::make_unique<detail::LayoutLink>(this))
{
    setObjectName(kind == Kind::Dialog ? QStringLiteral("dialog") : QStringLiteral("sheet"));
    // Holding the focus keeps typing away from the page below and lets Escape reach us; a click
    // inside on something that takes no focus (a picture, a card) leaves the focus here instead
    // of clearing it, so Escape does not go on to the page below.
    setFlag(ItemIsFocusable);
    setFocusPolicy(Qt::ClickFocus);
    // Plain items cannot be watched; their nearest object ancestor stands in for them.
    for (auto* it = opener; it; it = it->parentItem()) {
        if (auto* object = it->toGraphicsObject()) {
            m_opener = object;
            break;
        }
    }
}

Overlay::~Overlay()
{
    m_animation->stop();
    m_panelLink.reset();
    if (!m_result->done) {
        // Never resume a waiter from inside a destructor: the tree around may be half gone.
        time::defer([state = m_result] { state->finish(std::nullopt); });
    }
}

Overlay* Overlay::of(const QGraphicsItem* item)
{
    for (auto* it = item; it; it = it->parentItem()) {
        if (auto* object = it->toGraphicsObject()) {
            if (auto* overlay = qobject_cast<Overlay*>(const_cast<QGraphicsObject*>(object)))
                return overlay;
        }
    }
    return nullptr;
}

bool Overlay::isOpen() const
{
    return !m_result->done;
}

QCoro::Task<OverlayValue> Overlay::result() const
{
    return detail::awaitResult(m_result);
}

void Overlay::onClosed(std::function<void(const OverlayValue&)> callback)
{
    if (m_result->done)
        callback(m_result->value);
    else
        m_result->callbacks.push_back(std::move(callback));
}

void Overlay::barrierTapped()
{
    const bool dismissible = m_kind == Kind::Dialog ? m_dialog.dismissible : m_sheet.dismissible;
    if (dismissible)
        close(m_kind == Kind::Dialog ? m_dialog.barrierValue : m_sheet.barrierValue);
}

void Overlay::close(OverlayValue value)
{
    if (m_result->done)
        return;
    if (m_previousFocus && (hasFocus() || isAncestorOf(scene() ? scene()->focusItem() : nullptr)))
        m_previousFocus->setFocus(Qt::OtherFocusReason);
    // Presses during the exit go nowhere: neither to this overlay's controls nor below.
    setEnabled(false);
    const int exitMs = m_kind == Kind::Dialog ? m_dialog.transitionMs : m_sheet.exitMs;
    const double from = m_progress;
    m_animation->start(
        exitMs, time::curves::easeOut, [this, from](double t) { applyProgress(from * (1.0 - t)); },
        [this] { deleteLater(); });
    Q_EMIT closed();
    // Waiters run last: they may open the next overlay or tear this one's host down.
    auto state = m_result;
    state->finish(std::move(value));
}

void Overlay::applyProgress(double t)
{
    m_progress = t;
    m_barrier->setOpacity(t);
    if (m_kind == Kind::Dialog) {
        m_panel->setOpacity(t);
        return;
    }
    m_panel->setTransform(QTransform::fromTranslate(0, (1.0 - t) * m_panel->size().height()));
}

void Overlay::settleSheet(double velocity)
{
    if (velocity > SheetFrame::kFlingVelocity || m_progress < SheetFrame::kCloseBelow) {
        close(m_sheet.barrierValue);
        return;
    }
    const double from = m_progress;
    m_animation->start(m_sheet.enterMs, time::curves::easeOut,
                       [this, from](double t) { applyProgress(from + (1.0 - from) * t); });
}

bool Overlay::event(QEvent* event)
{
    if (event->type() == QEvent::LayoutRequest)
        relayout();
    return QGraphicsWidget::event(event);
}

void Overlay::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && isOpen()) {
        if (m_kind == Kind::Dialog && m_dialog.escapeCloses && !m_dialog.dismissible)
            close(m_dialog.barrierValue);
        else
            barrierTapped();
        return;
    }
    QGraphicsWidget::keyPressEvent(event);
}

void Overlay::resizeEvent(QGraphicsSceneResizeEvent* event)
{
    QGraphicsWidget::resizeEvent(event);
    relayout();
}

void Overlay::relayout()
{
    const QRectF area = rect();
    m_barrier->setGeometry(area);
    if (m_kind == Kind::Dialog) {
        const QRectF room = area.marginsRemoved(m_dialog.insets);
        QSizeF want = m_panel->effectiveSizeHint(Qt::PreferredSize);
        want.setWidth(std::min(want.width(), std::max(0.0, room.width())));
        const QSizeF forWidth =
            m_panel->effectiveSizeHint(Qt::PreferredSize, QSizeF(want.width(), -1));
        want.setHeight(std::min(forWidth.height(), std::max(0.0, room.height())));
        QRectF r(QPointF(), want);
        const Qt::Alignment a = m_dialog.alignment;
        const double x = a & Qt::AlignLeft    ? room.left()
                         : a & Qt::AlignRight ? room.right() - want.width()
                                              : room.center().x() - want.width() / 2;
        const double y = a & Qt::AlignTop      ? room.top()
                         : a & Qt::AlignBottom ? room.bottom() - want.height()
                                               : room.center().y() - want.height() / 2;
        r.moveTopLeft(QPointF(x, y));
        m_panel->setGeometry(r);
        return;
    }
    auto* frame = static_cast<SheetFrame*>(m_panel);
    const double width = std::min(area.width(), m_sheet.maxWidth);
    const double maxHeight = area.height() * m_sheet.maxHeightFraction;
    const double handle = frame->handleHeight();
    double contentHeight = 0;
    if (m_content)
        contentHeight = m_content->effectiveSizeHint(Qt::PreferredSize, QSizeF(width, -1)).height();
    const double height = std::min(maxHeight, handle + contentHeight);
    frame->setGeometry(QRectF((area.width() - width) / 2, area.height() - height, width, height));
    frame->layoutHandle();
    if (m_content)
        m_content->setGeometry(QRectF(0, handle, width, std::max(0.0, height - handle)));
    applyProgress(m_progress);
}

// --- OverlayHost ---

OverlayHost::OverlayHost(QGraphicsItem* parent)
    : QGraphicsWidget(parent)
{
    setObjectName(QStringLiteral("overlay-host"));
    m_messenger = new Messenger(this);
}

OverlayHost::~OverlayHost()
{
    // Children would otherwise die after this object's own members, with signals still wired.
    for (const auto& o : m_overlays) {
        if (o) {
            disconnect(o, nullptr, this, nullptr);
            delete o.data();
        }
    }
    delete m_messenger;
}

OverlayHost* OverlayHost::of(const QGraphicsItem* item)
{
    return findInContext<OverlayHost>(item);
}

void OverlayHost::setContent(QGraphicsWidget* content)
{
    if (m_content == content)
        return;
    delete m_content.data();
    m_content = content;
    if (content) {
        content->setParentItem(this);
        content->setZValue(0);
        content->setGeometry(contentArea());
    }
}

Overlay* OverlayHost::add(Overlay* overlay)
{
    m_overlays.removeAll(nullptr);
    overlay->setZValue(10 + m_overlays.size());
    m_overlays.append(overlay);
    connect(overlay, &QObject::destroyed, this, [this] {
        m_overlays.removeAll(nullptr);
        Q_EMIT overlaysChanged();
    });
    overlay->setGeometry(rect());
    overlay->relayout();
    if (QGraphicsScene* s = scene()) {
        if (QGraphicsItem* focused = s->focusItem())
            overlay->m_previousFocus = focused->toGraphicsObject();
    }
    overlay->setFocus(Qt::OtherFocusReason);
    const int enterMs = overlay->m_kind == Overlay::Kind::Dialog ? overlay->m_dialog.transitionMs
                                                                 : overlay->m_sheet.enterMs;
    overlay->applyProgress(0.0);
    overlay->m_animation->start(enterMs, time::curves::easeOut,
                                [overlay](double t) { overlay->applyProgress(t); });
    Q_EMIT overlaysChanged();
    return overlay;
}

Overlay* OverlayHost::openDialog(QGraphicsWidget* panel, const DialogOptions& options)
{
    auto* overlay = new Overlay(this, Overlay::Kind::Dialog, panel, options.opener);
    overlay->m_dialog = options;
    overlay->m_barrier = new Barrier(overlay, [&] {
        QColor c = options.barrierColor;
        c.setAlphaF(float(c.alphaF() * options.barrierOpacity));
        return c;
    }());
    overlay->m_panel = panel;
    panel->setParentItem(overlay);
    overlay->m_panelLink->attach(panel);
    return add(overlay);
}

Overlay* OverlayHost::openSheet(QGraphicsWidget* content, const SheetOptions& options)
{
    auto* overlay = new Overlay(this, Overlay::Kind::Sheet, content, options.opener);
    overlay->m_sheet = options;
    overlay->m_barrier = new Barrier(overlay, [&] {
        QColor c = options.barrierColor;
        c.setAlphaF(float(c.alphaF() * options.barrierOpacity));
        return c;
    }());
    auto* frame = new SheetFrame(overlay);
    overlay->m_panel = frame;
    if (content)
        frame->setContent(content);
    return add(overlay);
}

QCoro::Task<OverlayValue> OverlayHost::showDialog(QGraphicsWidget* panel,
                                                  const DialogOptions& options)
{
    return openDialog(panel, options)->result();
}

QCoro::Task<OverlayValue> OverlayHost::showSheet(QGraphicsWidget* content,
                                                 const SheetOptions& options)
{
    return openSheet(content, options)->result();
}

QList<Overlay*> OverlayHost::overlays() const
{
    QList<Overlay*> out;
    for (const auto& o : m_overlays) {
        if (o)
            out.append(o);
    }
    return out;
}

Overlay* OverlayHost::topOverlay() const
{
    const auto all = overlays();
    return all.isEmpty() ? nullptr : all.last();
}

QRectF OverlayHost::contentArea() const
{
    return rect().adjusted(0, 0, 0, -std::min(m_footRoom, rect().height()));
}

void OverlayHost::setFootRoom(double room)
{
    if (room == m_footRoom)
        return;
    m_footRoom = room;
    if (m_content)
        m_content->setGeometry(contentArea());
}

void OverlayHost::resizeEvent(QGraphicsSceneResizeEvent* event)
{
    QGraphicsWidget::resizeEvent(event);
    const QRectF area = rect();
    if (m_content)
        m_content->setGeometry(contentArea());
    for (const auto& o : m_overlays) {
        if (o)
            o->setGeometry(area);
    }
    m_messenger->relayout();
}

}  // namespace platform::ui
