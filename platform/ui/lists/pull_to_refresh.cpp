#include "platform/ui/lists/pull_to_refresh.h"

#include "platform/time/ticker.h"
#include "platform/ui/layout/scrollable.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

namespace platform::ui {

namespace {
constexpr qreal kIndicatorSize = 36;
// Where the indicator rests while refreshing (its top, below the scroller's top).
constexpr qreal kRestTop = 16;
} // namespace

class RefreshIndicator final : public QGraphicsWidget {
public:
    explicit RefreshIndicator(QGraphicsItem* parent)
        : QGraphicsWidget(parent)
    {
        setObjectName(QStringLiteral("refresh-indicator"));
        setZValue(1000);
        resize(kIndicatorSize, kIndicatorSize);
        setAcceptedMouseButtons(Qt::NoButton);
    }
    QColor color = QColor::fromRgba(0xFF2A1F1D);
    double progress = 0; // 0–1 of the trigger distance
    double turn = 0;     // degrees while spinning

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(Qt::white);
        painter->drawEllipse(rect());
        QPen pen(color, 3);
        pen.setCapStyle(Qt::RoundCap);
        painter->setPen(pen);
        const QRectF arc = rect().adjusted(9, 9, -9, -9);
        const int span = int(std::clamp(progress, 0.05, 0.8) * 360 * 16);
        painter->drawArc(arc, int((90 - turn) * 16), -span);
    }
};

PullToRefresh::PullToRefresh(Scrollable* scroller, QGraphicsItem* parent)
    : Stack(parent)
    , m_scroller(scroller)
    , m_indicator(new RefreshIndicator(this))
{
    add(scroller);
    m_indicator->setVisible(false);
    setFiltersChildEvents(true);
    m_spin = std::make_unique<time::Ticker>([this](time::Micros elapsed) {
        m_indicator->turn = double(elapsed % 1'000'000) * 360 / 1e6;
        m_indicator->update();
    });
}

PullToRefresh::~PullToRefresh() = default;

void PullToRefresh::setColor(const QColor& color)
{
    m_indicator->color = color;
    m_indicator->update();
}

void PullToRefresh::setPullEnabled(bool enabled)
{
    m_pullEnabled = enabled;
    if (!enabled && m_tracking) {
        m_tracking = false;
        setPull(0);
    }
}

void PullToRefresh::arrange(const QRectF& content)
{
    Stack::arrange(content);
    setPull(m_pull);
}

void PullToRefresh::setPull(qreal pull)
{
    m_pull = std::max<qreal>(0, pull);
    const qreal top = m_refreshing ? kRestTop : m_pull - kIndicatorSize;
    m_indicator->setPos((size().width() - kIndicatorSize) / 2, top);
    m_indicator->progress = m_trigger > 0 ? m_pull / m_trigger : 1;
    m_indicator->setVisible(m_refreshing || m_pull > 0);
    m_indicator->update();
}

bool PullToRefresh::sceneEventFilter(QGraphicsItem*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::GraphicsSceneMousePress: {
        auto* e = static_cast<QGraphicsSceneMouseEvent*>(event);
        m_tracking = m_pullEnabled && e->button() == Qt::LeftButton && !m_refreshing
                     && m_scroller->offset() <= 0;
        m_pressY = mapFromScene(e->scenePos()).y();
        break;
    }
    case QEvent::GraphicsSceneMouseMove: {
        auto* e = static_cast<QGraphicsSceneMouseEvent*>(event);
        if (!m_tracking)
            break;
        // A pull only counts while the content rests at its start.
        if (m_scroller->offset() > 0) {
            m_tracking = false;
            setPull(0);
            break;
        }
        setPull((mapFromScene(e->scenePos()).y() - m_pressY) / 2);
        break;
    }
    case QEvent::GraphicsSceneMouseRelease: {
        if (!m_tracking)
            break;
        m_tracking = false;
        if (m_pull >= m_trigger)
            refresh();
        else
            setPull(0);
        break;
    }
    default:
        break;
    }
    return false;
}

void PullToRefresh::refresh()
{
    if (m_refreshing)
        return;
    m_refreshing = true;
    m_tracking = false;
    setPull(0);
    m_spin->start();
    if (m_refresh)
        run(this, m_refresh);
    else
        finish();
}

QCoro::Task<> PullToRefresh::run(QPointer<PullToRefresh> self, Refresh refresh)
{
    try {
        co_await refresh();
    } catch (...) {
        // A failed refresh still ends; showing the failure is the caller's part.
    }
    if (self)
        self->finish();
}

void PullToRefresh::finish()
{
    m_refreshing = false;
    m_spin->stop();
    setPull(0);
    Q_EMIT refreshFinished();
}

} // namespace platform::ui
