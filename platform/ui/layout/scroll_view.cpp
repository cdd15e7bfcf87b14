#include "platform/ui/layout/scroll_view.h"

#include <QGraphicsSceneMouseEvent>

namespace platform::ui {

namespace {
constexpr qreal kMinThumb = 24;
constexpr std::chrono::milliseconds kBarLinger{1000};
} // namespace

class ScrollBar final : public QGraphicsWidget {
public:
    explicit ScrollBar(ScrollView* view)
        : QGraphicsWidget(view)
        , m_view(view)
    {
        setObjectName(QStringLiteral("scrollbar"));
        setZValue(1000);
        setAcceptedMouseButtons(Qt::LeftButton);
    }

    qreal thickness = 4;
    qreal radius = 2;
    qreal margin = 2;
    QColor color = QColor::fromRgba(0x66000000);

    // The thumb in the bar's own coordinates.
    QRectF thumb() const
    {
        const bool vertical = m_view->orientation() == Qt::Vertical;
        const qreal track = vertical ? size().height() : size().width();
        const qreal content = std::max<qreal>(1, m_view->contentExtent());
        const qreal length = std::clamp(track * m_view->viewportExtent() / content,
                                        std::min(kMinThumb, track), track);
        const qreal max = m_view->maxOffset();
        const qreal at =
            max > 0 ? (track - length) * std::clamp<qreal>(m_view->offset() / max, 0, 1) : 0;
        return vertical ? QRectF(0, at, size().width(), length)
                        : QRectF(at, 0, length, size().height());
    }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(color);
        painter->drawRoundedRect(thumb(), radius, radius);
    }

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override
    {
        if (!thumb().contains(event->pos()) || opacity() == 0) {
            event->ignore();
            return;
        }
        m_grab = along(event->pos());
        m_grabOffset = m_view->offset();
    }
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override
    {
        const bool vertical = m_view->orientation() == Qt::Vertical;
        const qreal track = vertical ? size().height() : size().width();
        const qreal free = track - (vertical ? thumb().height() : thumb().width());
        if (free <= 0)
            return;
        m_view->setOffset(m_grabOffset
                          + (along(event->pos()) - m_grab) * m_view->maxOffset() / free);
    }

private:
    qreal along(QPointF p) const { return m_view->orientation() == Qt::Vertical ? p.y() : p.x(); }
    ScrollView* m_view;
    qreal m_grab = 0;
    qreal m_grabOffset = 0;
};

ScrollView::ScrollView(Qt::Orientation orientation, QGraphicsItem* parent)
    : Scrollable(orientation, parent)
    , m_bar(new ScrollBar(this))
{
    m_bar->setOpacity(0);
}

ScrollView::~ScrollView() = default;

void ScrollView::setContent(QGraphicsWidget* content)
{
    if (m_content == content)
        return;
    if (m_content) {
        release(m_content);
        delete m_content.data();
    }
    m_content = content;
    if (content)
        adopt(content);
}

void ScrollView::setFillViewport(bool fill)
{
    m_fill = fill;
    updateGeometry();
}

void ScrollView::addStickyHeader(QGraphicsWidget* header, QGraphicsWidget* section)
{
    m_sticky.push_back({header, section, false});
    updateSticky();
}

bool ScrollView::isPinned(QGraphicsWidget* header) const
{
    for (const Sticky& s : m_sticky) {
        if (s.header == header)
            return s.pinned;
    }
    return false;
}

void ScrollView::setScrollBarPolicy(ScrollBarPolicy policy)
{
    const bool lane = keepsLane();
    m_barPolicy = policy;
    if (lane != keepsLane())
        relayout();
    updateBar();
}

void ScrollView::setBarBesideContent(bool beside)
{
    if (m_barBeside == beside)
        return;
    m_barBeside = beside;
    relayout();
}

bool ScrollView::keepsLane() const
{
    return m_barBeside && m_barPolicy == ScrollBarPolicy::AlwaysOn;
}

void ScrollView::setScrollBarStyle(qreal thickness, qreal radius, QColor color, qreal margin)
{
    m_bar->thickness = thickness;
    m_bar->radius = radius;
    m_bar->color = color;
    m_bar->margin = margin;
    relayout();
}

QGraphicsWidget* ScrollView::scrollBar() const
{
    return m_bar;
}

qreal ScrollView::contentExtent() const
{
    const QMarginsF p = padding();
    return m_contentLength
           + (orientation() == Qt::Vertical ? p.top() + p.bottom() : p.left() + p.right());
}

bool ScrollView::ownsPointer(QGraphicsItem* item) const
{
    return item == m_bar;
}

qreal ScrollView::barLane(qreal edgePadding) const
{
    return std::max<qreal>(0, m_bar->thickness + 2 * m_bar->margin - edgePadding);
}

QSizeF ScrollView::measureContent(QSizeF constraint) const
{
    if (!m_content)
        return {0, 0};
    if (orientation() == Qt::Vertical)
        return measure(m_content, {constraint.width(), -1});
    return measure(m_content, {-1, constraint.height()});
}

void ScrollView::arrange(const QRectF& inner)
{
    if (m_content) {
        const bool vertical = orientation() == Qt::Vertical;
        // A bar shown whenever the content overflows may keep a lane of its own beside the
        // content, so it never lies over the right (lower) edge of a row: the content then takes
        // the viewport less that lane once it is longer than the viewport.
        const QMarginsF p = padding();
        if (vertical) {
            qreal width = inner.width();
            qreal h = measure(m_content, {width, -1}).height();
            if (keepsLane() && h > inner.height() + 0.5) {
                width = std::max<qreal>(0, width - barLane(p.right()));
                h = measure(m_content, {width, -1}).height();
            }
            if (m_fill)
                h = std::max(h, inner.height());
            m_contentLength = h;
            place(m_content, QRectF(inner.left(), inner.top(), width, h));
        } else {
            qreal height = inner.height();
            qreal w = measure(m_content, {-1, height}).width();
            if (keepsLane() && w > inner.width() + 0.5) {
                height = std::max<qreal>(0, height - barLane(p.bottom()));
                w = measure(m_content, {-1, height}).width();
            }
            if (m_fill)
                w = std::max(w, inner.width());
            m_contentLength = w;
            place(m_content, QRectF(inner.left(), inner.top(), w, height));
        }
    } else {
        m_contentLength = 0;
    }
    const qreal before = offset();
    moveTo(offset()); // the range may have shrunk
    if (offset() == before)
        positionContent();
    const QSizeF s = size();
    if (orientation() == Qt::Vertical)
        m_bar->setGeometry(s.width() - m_bar->thickness - m_bar->margin, m_bar->margin,
                           m_bar->thickness, std::max<qreal>(0, s.height() - 2 * m_bar->margin));
    else
        m_bar->setGeometry(m_bar->margin, s.height() - m_bar->thickness - m_bar->margin,
                           std::max<qreal>(0, s.width() - 2 * m_bar->margin), m_bar->thickness);
    updateBar();
    notifyMetrics();
}

void ScrollView::applyOffset()
{
    positionContent();
    if (m_barPolicy == ScrollBarPolicy::WhileScrolling && maxOffset() > 0) {
        m_barFlash = true;
        m_barHide = time::after(kBarLinger, [this] {
            m_barFlash = false;
            updateBar();
        });
    }
    updateBar();
}

void ScrollView::positionContent()
{
    if (m_content) {
        const QMarginsF p = padding();
        if (orientation() == Qt::Vertical)
            m_content->setPos(p.left(), p.top() - offset());
        else
            m_content->setPos(p.left() - offset(), p.top());
    }
    updateSticky();
}

void ScrollView::updateBar()
{
    const bool scrollable = maxOffset() > 0;
    bool shown = false;
    switch (m_barPolicy) {
    case ScrollBarPolicy::AlwaysOff:
        break;
    case ScrollBarPolicy::WhileScrolling:
        shown = scrollable && (m_barFlash || isDragging());
        break;
    case ScrollBarPolicy::AlwaysOn:
        shown = scrollable;
        break;
    }
    m_bar->setOpacity(shown ? 1 : 0);
    m_bar->update();
}

void ScrollView::updateSticky()
{
    if (!m_content)
        return;
    const bool vertical = orientation() == Qt::Vertical;
    const QMarginsF p = padding();
    // The viewport's leading edge in content coordinates.
    const qreal edge = offset() - (vertical ? p.top() : p.left());
    for (Sticky& s : m_sticky) {
        if (!s.header || !m_content->isAncestorOf(s.header))
            continue;
        // The header's place without our shift (pos() ignores the transform).
        const QPointF natural = s.header->parentItem()->mapToItem(m_content, s.header->pos());
        const qreal start = vertical ? natural.y() : natural.x();
        const qreal length = vertical ? s.header->size().height() : s.header->size().width();
        qreal end = m_contentLength;
        if (s.section) {
            const QRectF r = s.section->mapRectToItem(m_content, s.section->boundingRect());
            end = vertical ? r.bottom() : r.right();
        }
        const qreal shift = std::max<qreal>(0, std::min(edge - start, end - length - start));
        s.header->setTransform(vertical ? QTransform::fromTranslate(0, shift)
                                        : QTransform::fromTranslate(shift, 0));
        const bool pinned = shift > 0;
        if (pinned != s.pinned) {
            s.pinned = pinned;
            s.header->setZValue(pinned ? 1 : 0);
            Q_EMIT pinnedChanged(s.header, pinned);
        }
    }
}

} // namespace platform::ui
