#include "platform/ui/view/layer.h"

#include "platform/ui/layout/scrollable.h"

#include <QGraphicsEffect>
#include <QLinearGradient>
#include <QPainter>

namespace platform::ui {

class LayerEffect final : public QGraphicsEffect {
public:
    explicit LayerEffect(Layer* layer)
        : QGraphicsEffect(layer)
        , m_layer(layer)
    {
    }

protected:
    void draw(QPainter* painter) override
    {
        QPoint offset;
        // Device coordinates keep the layer as sharp as direct painting at any zoom.
        const QPixmap pixmap = sourcePixmap(Qt::DeviceCoordinates, &offset,
                                            QGraphicsEffect::PadToEffectiveBoundingRect);
        if (pixmap.isNull())
            return;
        QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // A painter on the image already scales by its pixel ratio.
        const QTransform toDevice =
            painter->worldTransform() * QTransform::fromTranslate(-offset.x(), -offset.y());
        m_layer->shapeImage(image, toDevice);
        painter->save();
        painter->setWorldTransform(QTransform());
        // The picture already holds the opacity the layer inherits; the painter's, on top, would
        // fade it twice.
        painter->setOpacity(1.0);
        painter->setCompositionMode(m_layer->m_mode);
        painter->drawImage(offset, image);
        painter->restore();
        m_layer->paintOver(painter);
    }

private:
    Layer* m_layer;
};

Layer::Layer(QGraphicsWidget* child, QGraphicsItem* parent)
    : Stack(parent)
    , m_effect(new LayerEffect(this))
{
    setGraphicsEffect(m_effect);
    if (child)
        add(child);
}

Layer::~Layer() = default;

void Layer::setCompositionMode(QPainter::CompositionMode mode)
{
    m_mode = mode;
    update();
}

void Layer::shapeImage(QImage&, const QTransform&) const
{
}

void Layer::paintOver(QPainter*) const
{
}

RoundedClip::RoundedClip(qreal radius, QGraphicsWidget* child, QGraphicsItem* parent)
    : Layer(child, parent)
    , m_radius(radius)
{
    // Hit testing and the layer's extent follow the clip; the aliased edge of this coarse clip
    // lies a pixel outside the antialiased one, so it never cuts into it.
    setFlag(ItemClipsChildrenToShape, true);
}

void RoundedClip::setRadius(qreal radius)
{
    prepareGeometryChange();
    m_radius = radius;
    update();
}

void RoundedClip::setBackground(const QColor& color)
{
    m_background = color;
    update();
}

void RoundedClip::setBorder(qreal width, const QColor& color)
{
    m_borderWidth = std::max<qreal>(0, width);
    m_borderColor = color;
    update();
}

QPainterPath RoundedClip::clipPath() const
{
    QPainterPath path;
    path.addRoundedRect(rect(), m_radius, m_radius);
    return path;
}

QPainterPath RoundedClip::shape() const
{
    QPainterPath path;
    path.addRoundedRect(rect().adjusted(-1, -1, 1, 1), m_radius + 1, m_radius + 1);
    return path;
}

void RoundedClip::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (m_background.alpha() == 0)
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(clipPath(), m_background);
}

void RoundedClip::shapeImage(QImage& image, const QTransform& toDevice) const
{
    QImage mask(image.size(), QImage::Format_ARGB32_Premultiplied);
    mask.setDevicePixelRatio(image.devicePixelRatio());
    mask.fill(Qt::transparent);
    {
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing);
        p.setTransform(toDevice);
        p.fillPath(clipPath(), Qt::black);
    }
    QPainter p(&image);
    p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    p.drawImage(QPointF(0, 0), mask);
}

void RoundedClip::paintOver(QPainter* painter) const
{
    if (m_borderWidth <= 0 || m_borderColor.alpha() == 0)
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(m_borderColor, m_borderWidth));
    painter->setBrush(Qt::NoBrush);
    const qreal half = m_borderWidth / 2;
    const qreal r = std::max<qreal>(0, m_radius - half);
    painter->drawRoundedRect(rect().adjusted(half, half, -half, -half), r, r);
    painter->restore();
}

FadeMask::FadeMask(QGraphicsWidget* child, QGraphicsItem* parent)
    : Layer(child, parent)
{
}

void FadeMask::setStops(Qt::Orientation orientation, const QGradientStops& stops)
{
    m_orientation = orientation;
    m_stops = stops;
    m_edges = {};
    update();
}

void FadeMask::setEdgeFade(Qt::Edges edges, qreal length)
{
    m_stops.clear();
    m_edges = edges;
    m_length = std::max<qreal>(0, length);
    update();
}

void FadeMask::shapeImage(QImage& image, const QTransform& toDevice) const
{
    const QRectF box = rect();
    std::vector<QLinearGradient> masks;
    if (!m_stops.isEmpty()) {
        QLinearGradient g = m_orientation == Qt::Horizontal
                                ? QLinearGradient(box.left(), 0, box.right(), 0)
                                : QLinearGradient(0, box.top(), 0, box.bottom());
        g.setStops(m_stops);
        masks.push_back(g);
    } else if (m_length > 0) {
        const auto edge = [&](qreal x1, qreal y1, qreal x2, qreal y2) {
            QLinearGradient g(x1, y1, x2, y2);
            g.setColorAt(0, Qt::black);
            g.setColorAt(1, Qt::transparent);
            masks.push_back(g);
        };
        // Each gradient runs from opaque inside to clear at its edge.
        if (m_edges & Qt::LeftEdge)
            edge(box.left() + m_length, 0, box.left(), 0);
        if (m_edges & Qt::RightEdge)
            edge(box.right() - m_length, 0, box.right(), 0);
        if (m_edges & Qt::TopEdge)
            edge(0, box.top() + m_length, 0, box.top());
        if (m_edges & Qt::BottomEdge)
            edge(0, box.bottom() - m_length, 0, box.bottom());
    }
    if (masks.empty())
        return;
    QPainter p(&image);
    p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    p.setTransform(toDevice);
    const QRectF all = toDevice.inverted().mapRect(
        QRectF(QPointF(0, 0), QSizeF(image.size()) / image.devicePixelRatio()));
    for (const QLinearGradient& g : masks)
        p.fillRect(all, QBrush(g));
}

ScrollEdgeFade::ScrollEdgeFade(Scrollable* scroller, qreal fade, QGraphicsItem* parent)
    : FadeMask(scroller, parent)
    , m_scroller(scroller)
    , m_fade(fade)
{
    connect(scroller, &Scrollable::offsetChanged, this, &ScrollEdgeFade::sync);
    connect(scroller, &Scrollable::metricsChanged, this, &ScrollEdgeFade::sync);
}

void ScrollEdgeFade::arrange(const QRectF& content)
{
    FadeMask::arrange(content);
    sync();
}

void ScrollEdgeFade::sync()
{
    const qreal length = m_scroller->viewportExtent();
    if (length <= 0)
        return;
    const qreal before = std::max<qreal>(0, m_scroller->offset());
    const qreal after = std::max<qreal>(0, m_scroller->maxOffset() - m_scroller->offset());
    const qreal a = std::min({before, m_fade, length * 0.45});
    const qreal b = std::min({after, m_fade, length * 0.45});
    m_fades = {a, b};
    // On a reversed axis the offset's start is the far end.
    const bool flipped = m_scroller->isAxisReversed();
    const qreal lead = (flipped ? b : a) / length;
    const qreal trail = (flipped ? a : b) / length;
    setStops(m_scroller->orientation(),
             {{0, lead > 0 ? QColor(Qt::transparent) : QColor(Qt::black)},
              {lead, Qt::black},
              {1 - trail, Qt::black},
              {1, trail > 0 ? QColor(Qt::transparent) : QColor(Qt::black)}});
}

} // namespace platform::ui
