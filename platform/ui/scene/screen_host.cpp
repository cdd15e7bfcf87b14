#include "platform/ui/scene/screen_host.h"

#include "platform/ui/paint/subtree_cache.h"
#include "platform/ui/scene/context.h"
#include "platform/ui/scene/frame_animation.h"

namespace platform::ui {

ScreenHost::ScreenHost(QGraphicsItem* parent)
    : QGraphicsWidget(parent)
    , m_animation(std::make_unique<detail::FrameAnimation>())
{
    setObjectName(QStringLiteral("screen-host"));
    setFlag(ItemClipsChildrenToShape);
}

ScreenHost::~ScreenHost()
{
    m_animation->stop();
}

ScreenHost* ScreenHost::of(const QGraphicsItem* item)
{
    return findInContext<ScreenHost>(item);
}

QGraphicsWidget* ScreenHost::top() const
{
    for (auto it = m_screens.crbegin(); it != m_screens.crend(); ++it) {
        if (*it)
            return *it;
    }
    return nullptr;
}

int ScreenHost::depth() const
{
    return int(screens().size());
}

QList<QGraphicsWidget*> ScreenHost::screens() const
{
    QList<QGraphicsWidget*> out;
    for (const auto& s : m_screens) {
        if (s)
            out.append(s);
    }
    return out;
}

bool ScreenHost::isTransitioning() const
{
    return m_animation->isRunning();
}

void ScreenHost::finishTransition()
{
    m_animation->finish();
}

void ScreenHost::retire(QGraphicsWidget* screen)
{
    // Deferred: the router is often called from inside the leaving screen's own input handler.
    screen->hide();
    screen->deleteLater();
}

void ScreenHost::setStack(const QList<QGraphicsWidget*>& screens, Transition transition,
                          int durationMs)
{
    finishTransition();

    QList<QGraphicsWidget*> next;
    for (auto* s : screens) {
        if (s && !next.contains(s))
            next.append(s);
    }
    const QList<QGraphicsWidget*> previous = this->screens();
    QGraphicsWidget* oldTop = top();
    QGraphicsWidget* newTop = next.isEmpty() ? nullptr : next.last();

    m_screens.clear();
    for (int i = 0; i < next.size(); ++i) {
        auto* s = next[i];
        if (s->parentItem() != this)
            s->setParentItem(this);
        s->setGeometry(rect());
        s->setZValue(i);
        m_screens.append(s);
    }

    const bool oldTopRemoved = oldTop && !next.contains(oldTop);
    QGraphicsWidget* entering =
        newTop && newTop != oldTop && !previous.contains(newTop) ? newTop : nullptr;
    QGraphicsWidget* leaving = !entering && oldTopRemoved ? oldTop : nullptr;
    const bool animate = transition != Transition::None && oldTop && (entering || leaving);

    for (auto* s : previous) {
        if (next.contains(s))
            continue;
        if (animate && s == oldTop)
            continue;
        retire(s);
    }
    for (auto* s : next) {
        s->setVisible(s == newTop || (animate && s == oldTop));
        s->setOpacity(1.0);
        SubtreeCache::fade(s, 1.0);
        s->setTransform(QTransform());
    }

    if (!animate) {
        Q_EMIT stackChanged();
        return;
    }

    m_transition = transition;
    m_entering = entering;
    m_leaving = leaving;
    m_covered = entering ? oldTop : nullptr;
    m_coveredRemoved = entering && oldTopRemoved;
    const double topZ = next.size() + 1;
    if (entering)
        entering->setZValue(topZ);
    if (leaving) {
        leaving->setVisible(true);
        leaving->setZValue(topZ);
    }
    if (m_covered)
        m_covered->setZValue(topZ - 1);
    apply(0.0);
    m_animation->start(
        durationMs, time::curves::easeOut, [this](double t) { apply(t); },
        [this] { endTransition(); });
    Q_EMIT stackChanged();
}

void ScreenHost::apply(double t)
{
    auto place = [this](QGraphicsWidget* s, double shown) {
        if (!s)
            return;
        switch (m_transition) {
        case Transition::Fade:
            // As one picture: a page's opacity would apply to each item alone, and where items
            // overlap (a card's face over its shadow) the lower one would show through.
            SubtreeCache::fade(s, shown);
            break;
        case Transition::SlideFromRight:
            s->setTransform(QTransform::fromTranslate((1.0 - shown) * size().width(), 0));
            break;
        case Transition::SlideFromBottom:
            s->setTransform(QTransform::fromTranslate(0, (1.0 - shown) * size().height()));
            break;
        case Transition::None:
            break;
        }
    };
    place(m_entering, t);
    place(m_leaving, 1.0 - t);
}

void ScreenHost::endTransition()
{
    const QList<QGraphicsWidget*> stack = screens();
    if (m_leaving)
        retire(m_leaving);
    if (m_covered) {
        if (m_coveredRemoved)
            retire(m_covered);
        else
            m_covered->hide();
    }
    for (int i = 0; i < stack.size(); ++i) {
        stack[i]->setZValue(i);
        stack[i]->setOpacity(1.0);
        SubtreeCache::fade(stack[i], 1.0);
        stack[i]->setTransform(QTransform());
    }
    m_entering = nullptr;
    m_leaving = nullptr;
    m_covered = nullptr;
    m_coveredRemoved = false;
    Q_EMIT transitionFinished();
}

void ScreenHost::resizeEvent(QGraphicsSceneResizeEvent* event)
{
    QGraphicsWidget::resizeEvent(event);
    const QRectF area = rect();
    // A covered screen is laid out again when it shows (`setStack` sizes every screen): a window
    // dragged wider would otherwise lay out every page under the top one at each step.
    for (const auto& s : m_screens) {
        if (s && s->isVisible())
            s->setGeometry(area);
    }
    for (auto* s : {m_leaving.data(), m_covered.data()}) {
        if (s)
            s->setGeometry(area);
    }
    // Slide offsets depend on the size; a resize ends the transition rather than jump midway.
    if (isTransitioning())
        m_animation->finish();
}

}  // namespace platform::ui
