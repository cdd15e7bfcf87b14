#include "platform/ui/input/feedback.h"

#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsSceneHoverEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QStyleHints>
#include <cmath>

namespace platform::ui {

namespace {
// Above screens and overlays, below a drag's feedback.
constexpr double kTipZ = 9e5;
constexpr double kTipGap = 8;

class TipBubble final : public QGraphicsObject {
public:
    explicit TipBubble(const QString& text)
        : m_text(text)
    {
        setAcceptedMouseButtons(Qt::NoButton);
        setZValue(kTipZ);
        m_font.setPixelSize(12);
        m_font.setWeight(QFont::DemiBold);
        const QSizeF textSize = QFontMetricsF(m_font).size(0, text);
        m_rect = QRectF(0, 0, textSize.width() + 16, textSize.height() + 8);
    }
    QRectF boundingRect() const override { return m_rect; }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(Qt::NoPen);
        p->setBrush(QColor::fromRgba(0xE62A1F1D));
        p->drawRoundedRect(m_rect, 6, 6);
        p->setPen(Qt::white);
        p->setFont(m_font);
        p->drawText(m_rect, Qt::AlignCenter, m_text);
    }

private:
    QString m_text;
    QFont m_font;
    QRectF m_rect;
};
} // namespace

TooltipArea::TooltipArea(const QString& text, QGraphicsItem* parent)
    : PressListener(parent)
    , m_text(text)
{
    setAcceptHoverEvents(true);
}

TooltipArea::~TooltipArea()
{
    hideTip();
}

void TooltipArea::setText(const QString& text)
{
    m_text = text;
    if (m_tip) {
        hideTip();
        showTip();
    }
}

QGraphicsItem* TooltipArea::tip() const
{
    return m_tip.data();
}

void TooltipArea::showTip()
{
    m_timer.cancel();
    if (m_tip || m_text.isEmpty() || !scene())
        return;
    auto* bubble = new TipBubble(m_text);
    const QRectF mine = sceneBoundingRect();
    const QRectF size = bubble->boundingRect();
    QPointF at(mine.center().x() - size.width() / 2, mine.bottom() + kTipGap);
    // Above the control when it would leave the scene below; kept inside sideways.
    const QRectF area = scene()->sceneRect();
    if (at.y() + size.height() > area.bottom())
        at.setY(mine.top() - kTipGap - size.height());
    at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - size.width())));
    bubble->setPos(at);
    scene()->addItem(bubble);
    m_tip = bubble;
}

void TooltipArea::hideTip()
{
    m_timer.cancel();
    m_longPressShown = false;
    delete m_tip.data();
}

void TooltipArea::hoverEnterEvent(QGraphicsSceneHoverEvent*)
{
    if (!m_tip)
        m_timer = time::after(m_wait, [this] { showTip(); });
}

void TooltipArea::hoverLeaveEvent(QGraphicsSceneHoverEvent*)
{
    if (!m_longPressShown)
        hideTip();
}

void TooltipArea::pressed(QPointF)
{
    // A press is for the control: the tip goes, unless the press is held long enough to ask.
    hideTip();
    m_timer = time::after(
        std::chrono::milliseconds(QGuiApplication::styleHints()->mousePressAndHoldInterval()),
        [this] {
            showTip();
            m_longPressShown = true;
        });
}

void TooltipArea::released(QPointF)
{
    if (m_longPressShown)
        m_timer = time::after(m_showFor, [this] { hideTip(); });
    else
        m_timer.cancel();
}

void TooltipArea::cancelled()
{
    hideTip();
}

QVariant TooltipArea::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemSceneChange || (change == ItemVisibleChange && !value.toBool()))
        hideTip();
    return PressListener::itemChange(change, value);
}

// --- Ripple ---

struct Ripple::Wave {
    QPointF centre;
    double reach = 0;
    Tween<double> radius{0};
    Tween<double> alpha{1};
    bool released = false;
    bool done = false;
};

class Ripple::Layer final : public QGraphicsItem {
public:
    explicit Layer(Ripple* owner)
        : QGraphicsItem(owner)
        , m_owner(owner)
    {
        setAcceptedMouseButtons(Qt::NoButton);
        setZValue(1e3);
    }
    QRectF boundingRect() const override { return m_owner->rect(); }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        if (m_owner->m_waves.empty())
            return;
        QPainterPath clip;
        clip.addRoundedRect(m_owner->rect(), m_owner->m_radius, m_owner->m_radius);
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(Qt::NoPen);
        for (const auto& wave : m_owner->m_waves) {
            QPainterPath circle;
            const double r = wave->radius.value();
            circle.addEllipse(wave->centre, r, r);
            QColor c = m_owner->m_color;
            c.setAlphaF(c.alphaF() * std::clamp(wave->alpha.value(), 0.0, 1.0));
            p->setBrush(c);
            // Intersecting paths keeps the rounded edge antialiased (a clip would not).
            p->drawPath(circle.intersected(clip));
        }
    }

private:
    Ripple* m_owner;
};

Ripple::Ripple(QGraphicsItem* parent)
    : PressListener(parent)
    , m_layer(new Layer(this))
{
}

Ripple::~Ripple()
{
    m_waves.clear();
}

void Ripple::setCornerRadius(double radius)
{
    m_radius = radius;
    m_layer->update();
}

int Ripple::activeRipples() const
{
    return int(
        std::count_if(m_waves.begin(), m_waves.end(), [](const auto& w) { return !w->done; }));
}

void Ripple::pressed(QPointF scenePos)
{
    auto wave = std::make_unique<Wave>();
    Wave* w = wave.get();
    w->centre = mapFromScene(scenePos);
    const QRectF r = rect();
    for (QPointF corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
        w->reach = std::max(w->reach, QLineF(w->centre, corner).length());
    w->radius.setDuration(std::chrono::milliseconds(225));
    w->radius.setCurve(time::curves::easeOut);
    w->radius.onValue([this](double) { m_layer->update(); });
    w->alpha.setDuration(std::chrono::milliseconds(200));
    w->alpha.onValue([this](double) { m_layer->update(); });
    w->alpha.onDone([this, w] {
        w->done = true;
        // Deferred: a tween must not delete itself from its own callback.
        time::defer([guard = QPointer<Ripple>(this), w] {
            if (guard)
                std::erase_if(guard->m_waves, [w](const auto& p) { return p.get() == w; });
            if (guard)
                guard->m_layer->update();
        });
    });
    m_waves.push_back(std::move(wave));
    w->radius.start(0, w->reach);
}

void Ripple::released(QPointF)
{
    fadeAll();
}

void Ripple::cancelled()
{
    fadeAll();
}

void Ripple::fadeAll()
{
    for (const auto& wave : m_waves) {
        if (wave->released)
            continue;
        wave->released = true;
        // A quick tap still shows the ink spreading over the whole control before it fades.
        if (wave->radius.isRunning())
            wave->radius.onDone([w = wave.get()] { w->alpha.start(1, 0); });
        else
            wave->alpha.start(1, 0);
    }
}

} // namespace platform::ui
