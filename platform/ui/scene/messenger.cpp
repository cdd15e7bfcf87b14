#include "platform/ui/scene/messenger.h"

#include "platform/ui/input/focus_order.h"
#include "platform/ui/scene/frame_animation.h"
#include "platform/ui/scene/layout_link.h"
#include "platform/ui/scene/overlay_host.h"
#include "platform/ui/scene/screen_host.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace platform::ui {

namespace {

constexpr double kPadH = 16;
constexpr double kPadV = 14;
constexpr double kMinHeight = 48;
constexpr double kButtonHeight = 36;
constexpr double kCornerRadius = 8;
// Room kept between a bar and a control it moves clear of.
constexpr double kControlGap = 6;
// A raised bar's foot stays below this share of the window's height.
constexpr double kHighestRaise = 0.6;
// How often a shown bar looks again at what lies under it (a page that opens or lays out anew).
constexpr auto kPlaceCheck = std::chrono::milliseconds(120);

constexpr int kInSightKey = 0x5B0A;

// Where the page's parts marked to stay in sight show, in scene coordinates, cut to the clips
// around them; a marked part's own children are not looked at again.
void gatherInSight(const QGraphicsItem* item, std::vector<QRectF>& areas)
{
    for (const QGraphicsItem* child : item->childItems()) {
        if (!child->isVisible())
            continue;
        if (!child->data(kInSightKey).toBool()) {
            gatherInSight(child, areas);
            continue;
        }
        QRectF shown = child->sceneBoundingRect();
        for (const QGraphicsItem* up = child->parentItem(); up && !shown.isEmpty();
             up = up->parentItem()) {
            if (up->flags() & QGraphicsItem::ItemClipsChildrenToShape)
                shown &= up->sceneBoundingRect();
        }
        if (!shown.isEmpty())
            areas.push_back(shown);
    }
}

// A flat text (or close-cross) button inside a bar.
class BarButton final : public QGraphicsWidget {
public:
    BarButton(QGraphicsItem* parent, QString key, QString label, QColor color, QFont font,
              std::function<void()> onTap)
        : QGraphicsWidget(parent)
        , m_label(std::move(label))
        , m_color(color)
        , m_font(std::move(font))
        , m_onTap(std::move(onTap))
    {
        setObjectName(key);
    }
    double naturalWidth() const
    {
        return m_label.isEmpty() ? kButtonHeight
                                 : QFontMetricsF(m_font).horizontalAdvance(m_label) + 24;
    }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->setRenderHint(QPainter::Antialiasing);
        if (m_label.isEmpty()) {
            const QPointF c = rect().center();
            painter->setPen(QPen(m_color, 2, Qt::SolidLine, Qt::RoundCap));
            painter->drawLine(c + QPointF(-6, -6), c + QPointF(6, 6));
            painter->drawLine(c + QPointF(-6, 6), c + QPointF(6, -6));
            return;
        }
        painter->setFont(m_font);
        painter->setPen(m_color);
        painter->drawText(rect(), Qt::AlignCenter, m_label);
    }

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override
    {
        if (rect().contains(event->pos()) && m_onTap)
            m_onTap();
    }

private:
    QString m_label;
    QColor m_color;
    QFont m_font;
    std::function<void()> m_onTap;
};

}  // namespace

// --- SnackBar ---

void keepInSightOfBars(QGraphicsItem* item, bool on)
{
    if (item)
        item->setData(kInSightKey, on ? QVariant(true) : QVariant());
}

SnackBar::SnackBar(Messenger* messenger, QGraphicsItem* parent, SnackBarOptions options)
    : QGraphicsWidget(parent)
    , m_messenger(messenger)
    , m_options(std::move(options))
    , m_animation(std::make_unique<detail::FrameAnimation>())
    , m_contentLink(std::make_unique<detail::LayoutLink>(this))
{
    setZValue(1000);
    hide();
    if (m_options.content) {
        m_options.content->setParentItem(this);
        m_contentLink->attach(m_options.content);
    }
    QFont actionFont = textFont();
    actionFont.setWeight(QFont::Bold);
    if (!m_options.actionLabel.isEmpty()) {
        m_action = new BarButton(this, QStringLiteral("snack-bar-action"), m_options.actionLabel,
                                 m_options.actionColor, actionFont, [this] {
                                     if (m_phase == Phase::Leaving)
                                         return;
                                     // The action may dismiss or replace bars itself.
                                     QPointer<SnackBar> self(this);
                                     if (m_options.onAction)
                                         m_options.onAction();
                                     if (self)
                                         dismiss();
                                 });
    }
    if (m_options.showClose) {
        m_close = new BarButton(this, QStringLiteral("snack-bar-close"), QString(),
                                m_options.textColor, actionFont, [this] { dismiss(); });
    }
}

SnackBar::~SnackBar() = default;

bool SnackBar::event(QEvent* event)
{
    if (event->type() == QEvent::LayoutRequest && m_phase != Phase::Queued)
        m_messenger->relayout();
    return QGraphicsWidget::event(event);
}

QFont SnackBar::textFont() const
{
    QFont font = QApplication::font();
    font.setPixelSize(m_options.textPixelSize);
    font.setWeight(m_options.textWeight);
    return font;
}

void SnackBar::layoutFor(QSizeF host)
{
    const double width =
        std::max(0.0, std::min(host.width() - 2 * Messenger::kSideMargin, m_options.maxWidth));
    double buttons = 0;
    if (m_action)
        buttons += static_cast<BarButton*>(m_action)->naturalWidth() + 8;
    if (m_close)
        buttons += kButtonHeight + 4;
    const double textWidth = std::max(0.0, width - 2 * kPadH - buttons);
    double textHeight = 0;
    if (m_options.content) {
        textHeight =
            m_options.content->effectiveSizeHint(Qt::PreferredSize, QSizeF(textWidth, -1)).height();
    } else {
        textHeight =
            QFontMetricsF(textFont())
                .boundingRect(QRectF(0, 0, textWidth, 1e6), Qt::TextWordWrap, m_options.text)
                .height();
    }
    const double height = std::max(kMinHeight, textHeight + 2 * kPadV);
    setGeometry(QRectF((host.width() - width) / 2, m_messenger->topFor(this, width, height, host), width,
                       height));
    m_textRect = QRectF(kPadH, (height - textHeight) / 2, textWidth, textHeight);
    if (m_options.content)
        m_options.content->setGeometry(m_textRect);
    double right = width - 8;
    if (m_close) {
        right -= kButtonHeight;
        m_close->setGeometry(
            QRectF(right, (height - kButtonHeight) / 2, kButtonHeight, kButtonHeight));
        right -= 4;
    }
    if (m_action) {
        const double w = static_cast<BarButton*>(m_action)->naturalWidth();
        m_action->setGeometry(QRectF(right - w, (height - kButtonHeight) / 2, w, kButtonHeight));
    }
}

void SnackBar::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(rect(), kCornerRadius, kCornerRadius);
    painter->fillPath(path, m_options.background);
    if (!m_options.content && !m_options.text.isEmpty()) {
        painter->setFont(textFont());
        painter->setPen(m_options.textColor);
        painter->drawText(m_textRect, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignVCenter,
                          m_options.text);
    }
}

void SnackBar::enter()
{
    m_phase = Phase::Entering;
    setOpacity(0);
    show();
    m_animation->start(
        Messenger::kFadeMs, time::curves::easeOut, [this](double t) { setOpacity(t); },
        [this] {
            m_phase = Phase::Shown;
            m_placeCheck = time::every(kPlaceCheck, [this] {
                if (m_messenger->m_current == this)
                    layoutFor(m_messenger->m_host->size());
            });
            const int ms = m_options.durationMs.value_or(Messenger::kDefaultDurationMs);
            if (ms > 0)
                m_timer = time::after(std::chrono::milliseconds(ms), [this] { dismiss(); });
        });
}

void SnackBar::leave()
{
    m_phase = Phase::Leaving;
    m_timer.cancel();
    m_placeCheck.cancel();
    const double from = opacity();
    m_animation->start(
        Messenger::kFadeMs, time::curves::easeOut,
        [this, from](double t) { setOpacity(from * (1 - t)); },
        [this] {
            hide();
            m_messenger->barGone(this);
            deleteLater();
        });
}

void SnackBar::dismiss()
{
    switch (m_phase) {
    case Phase::Leaving:
        return;
    case Phase::Queued:
        m_phase = Phase::Leaving;
        m_messenger->barGone(this);
        deleteLater();
        break;
    case Phase::Entering:
    case Phase::Shown:
        leave();
        break;
    }
    Q_EMIT dismissed();
}

// --- Messenger ---

Messenger::Messenger(OverlayHost* host)
    : QObject(host)
    , m_host(host)
{
}

Messenger::~Messenger()
{
    for (const auto& bar : m_queue)
        delete bar.data();
    delete m_current.data();
}

Messenger* Messenger::of(const QGraphicsItem* item)
{
    auto* host = OverlayHost::of(item);
    return host ? host->messenger() : nullptr;
}

int Messenger::queuedCount() const
{
    return int(
        std::count_if(m_queue.begin(), m_queue.end(), [](const auto& b) { return !b.isNull(); }));
}

SnackBar* Messenger::showSnackBar(SnackBarOptions options)
{
    if (options.owner && options.owner->isNull()) {
        delete options.content;
        return nullptr;
    }
    if (options.key.isEmpty())
        options.key = QStringLiteral("snack-bar");
    const SnackPolicy policy = options.policy;
    QObject* owner = options.owner ? options.owner->data() : nullptr;
    auto* bar = new SnackBar(this, m_host, std::move(options));
    bar->setObjectName(bar->options().key);
    if (owner) {
        connect(owner, &QObject::destroyed, bar, [bar] {
            if (bar->phase() == SnackBar::Phase::Queued)
                bar->dismiss();
        });
    }
    switch (policy) {
    case SnackPolicy::Queue:
        m_queue.append(bar);
        break;
    case SnackPolicy::ClearAll:
        for (const auto& queued : std::exchange(m_queue, {})) {
            if (queued)
                queued->deleteLater();
        }
        [[fallthrough]];
    case SnackPolicy::HideCurrent:
        m_queue.prepend(bar);
        if (m_current)
            m_current->dismiss();
        break;
    }
    if (!m_current)
        showNext();
    return bar;
}

SnackBar* Messenger::showBanner(SnackBarOptions options)
{
    options.policy = SnackPolicy::ClearAll;
    if (!options.durationMs)
        options.durationMs = 0;
    if (options.key.isEmpty())
        options.key = QStringLiteral("banner");
    return showSnackBar(std::move(options));
}

void Messenger::hideCurrent()
{
    if (m_current)
        m_current->dismiss();
}

void Messenger::clearAll()
{
    for (const auto& queued : std::exchange(m_queue, {})) {
        if (queued)
            queued->deleteLater();
    }
    hideCurrent();
}

void Messenger::showNext()
{
    while (!m_queue.isEmpty() && !m_current)
        m_current = m_queue.takeFirst();
    if (!m_current)
        return;
    m_current->layoutFor(m_host->size());
    m_current->enter();
    Q_EMIT currentChanged(m_current);
}

void Messenger::barGone(SnackBar* bar)
{
    m_queue.removeAll(bar);
    if (bar != m_current)
        return;
    m_current = nullptr;
    m_roomFor = nullptr;
    m_host->setFootRoom(0);
    Q_EMIT currentChanged(nullptr);
    showNext();
}

QGraphicsWidget* Messenger::shownPage() const
{
    // The screen host may sit inside frames of the content (gates, banners): the nearest one.
    QGraphicsWidget* content = m_host->content();
    QList<QGraphicsItem*> level;
    if (content)
        level.append(content);
    for (int depth = 0; depth < 8 && !level.isEmpty(); ++depth) {
        QList<QGraphicsItem*> below;
        for (QGraphicsItem* item : level) {
            if (auto* screens = qobject_cast<ScreenHost*>(item->toGraphicsObject()))
                return screens->top();
            below.append(item->childItems());
        }
        level = std::move(below);
    }
    return content;
}

double Messenger::topFor(const SnackBar* bar, double width, double height, QSizeF host)
{
    const double bottom = host.height() - kBottomMargin - height;
    // A bar the page already makes room for keeps that room until it leaves, or until another
    // page comes: that one is looked at anew once it has been laid out at the full height.
    if (m_roomFor && m_roomFor.data() == bar) {
        if (m_roomPage && m_roomPage.data() == shownPage()) {
            m_host->setFootRoom(height + 2 * kBottomMargin);
            return bottom;
        }
        m_roomFor = nullptr;
        m_host->setFootRoom(0);
        return bottom;
    }
    const double left = (host.width() - width) / 2;
    // The controls of the page or of its open dialogs and sheets, in the host's coordinates,
    // as far as they reach into the bar's columns.
    std::vector<QRectF> controls;
    const auto gather = [&](const QGraphicsItem* page) {
        if (!page)
            return;
        std::vector<QRectF> areas = shownControlAreas(page);
        gatherInSight(page, areas);
        for (const QRectF& area : areas) {
            const QRectF local = m_host->mapRectFromScene(area);
            if (local.right() > left && local.left() < left + width)
                controls.push_back(local.adjusted(0, -kControlGap, 0, kControlGap));
        }
    };
    // Under an open dialog or sheet only its own controls can be used.
    const QList<Overlay*> overlays = m_host->overlays();
    if (overlays.isEmpty())
        gather(m_host->content());
    for (const Overlay* overlay : overlays)
        gather(overlay);
    const auto covered = [&](double top) {
        return std::any_of(controls.begin(), controls.end(), [&](const QRectF& c) {
            return std::min(top + height, c.bottom()) > std::max(top, c.top());
        });
    };
    // The lowest place that covers nothing: at the foot, else just above a control; where every
    // place covers one, the page makes room for the bar under it.
    std::vector<double> tops{bottom};
    for (const QRectF& c : controls) {
        if (c.top() - height < bottom)
            tops.push_back(c.top() - height);
    }
    std::sort(tops.begin(), tops.end(), std::greater<>());
    // Raised no higher than the lower part of the window: further up it would lie over what the
    // page is about (its heading, its question), and the page makes room below instead.
    const double highest = std::max(kBottomMargin, host.height() * kHighestRaise - height);
    for (const double top : tops) {
        if ((top >= highest || top == bottom) && !covered(top))
            return top;
    }
    m_roomFor = const_cast<SnackBar*>(bar);
    m_roomPage = shownPage();
    m_host->setFootRoom(height + 2 * kBottomMargin);
    return bottom;
}

void Messenger::relayout()
{
    if (m_current)
        m_current->layoutFor(m_host->size());
}

}  // namespace platform::ui
