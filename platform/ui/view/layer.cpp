#include "platform/ui/view/layer.h"

#include "platform/ui/layout/scrollable.h"
#include "platform/ui/paint/raster_target.h"

#include <QGraphicsEffect>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <optional>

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

bool Layer::isLayered() const
{
    return m_effect->isEnabled();
}

void Layer::setLayered(bool layered)
{
    if (layered == m_effect->isEnabled())
        return;
    m_effect->setEnabled(layered);
    update();
}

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

// The part of a rounded clip that holds its children and clips them to the outline; it paints
// nothing and takes no input itself.
class RoundedClipInside final : public QGraphicsItem {
public:
    explicit RoundedClipInside(RoundedClip* clip)
        : QGraphicsItem(clip)
        , m_clip(clip)
    {
        setFlag(ItemClipsChildrenToShape, true);
        setFlag(ItemHasNoContents, true);
        setAcceptedMouseButtons(Qt::NoButton);
    }

    void resized() { prepareGeometryChange(); }

    QRectF boundingRect() const override { return m_clip->rect(); }
    QPainterPath shape() const override { return m_clip->clipPath(); }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

private:
    RoundedClip* m_clip;
};

// Whether `shown` keeps clear of a rounded rect's edge: of the band `band` wide along its sides
// (with a pixel for antialiasing) and of its corners. A card whose picture moves in its middle
// repaints there many times a second; its outline is not touched by such a repaint.
static bool clearOfEdge(const QRectF& rect, qreal radius, qreal band, const QRectF& shown)
{
    const qreal side = band + 1;
    const qreal corner = std::max(radius, band) + 1;
    return rect.adjusted(side, corner, -side, -corner).contains(shown)
           || rect.adjusted(corner, side, -corner, -side).contains(shown);
}

// The parts of this paint that touch `rect` (each a little larger than it repaints), when it
// can tell them.
static std::optional<std::vector<QRectF>> partsOver(const QPainter& painter, const QRectF& rect)
{
    std::optional<std::vector<QRectF>> parts = shownParts(painter);
    if (parts)
        std::erase_if(*parts, [&rect](const QRectF& part) { return !part.intersects(rect); });
    return parts;
}

// The border over a rounded clip's children: above the clipped part, painting and taking
// nothing else (no shape, so no hit test finds it).
class RoundedClipBorder final : public QGraphicsItem {
public:
    explicit RoundedClipBorder(RoundedClip* clip)
        : QGraphicsItem(clip)
        , m_clip(clip)
    {
        setAcceptedMouseButtons(Qt::NoButton);
    }

    void resized() { prepareGeometryChange(); }

    QRectF boundingRect() const override { return m_clip->rect(); }
    QPainterPath shape() const override { return {}; }
    bool contains(const QPointF&) const override { return false; }
    bool collidesWithPath(const QPainterPath&, Qt::ItemSelectionMode) const override
    {
        return false;
    }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        const qreal width = m_clip->m_borderWidth;
        if (width <= 0 || m_clip->m_borderColor.alpha() == 0)
            return;
        // A repaint that keeps clear of the border leaves it as it was.
        const QRectF box = m_clip->rect();
        if (const auto parts = partsOver(*painter, box);
            parts && std::all_of(parts->begin(), parts->end(), [&](const QRectF& part) {
                return clearOfEdge(box, m_clip->m_radius, width, part);
            }))
            return;
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(m_clip->m_borderColor, width));
        painter->setBrush(Qt::NoBrush);
        const qreal half = width / 2;
        const qreal r = std::max<qreal>(0, m_clip->m_radius - half);
        painter->drawRoundedRect(m_clip->rect().adjusted(half, half, -half, -half), r, r);
    }

private:
    RoundedClip* m_clip;
};

RoundedClip::RoundedClip(qreal radius, QGraphicsWidget* child, QGraphicsItem* parent)
    : Stack(parent)
    , m_radius(radius)
{
    auto* inside = new RoundedClipInside(this);
    connect(this, &QGraphicsWidget::geometryChanged, this, [inside] { inside->resized(); });
    m_inside = inside;
    if (child)
        add(child);
}

RoundedClip::~RoundedClip()
{
    // The children are about to go with their clipping part; unlink them from this box first,
    // as a box does for its own children.
    for (QGraphicsItem* item : m_inside->childItems()) {
        if (item->isWidget()) {
            auto* widget = static_cast<QGraphicsWidget*>(item);
            if (widget->parentLayoutItem() == this)
                widget->setParentLayoutItem(nullptr);
        }
    }
}

void RoundedClip::clipChild(QGraphicsWidget* child)
{
    // Same place and coordinates: the clipping part lies at the box's origin, untransformed.
    child->setParentItem(m_inside);
}

void RoundedClip::setRadius(qreal radius)
{
    prepareGeometryChange();
    m_radius = radius;
    static_cast<RoundedClipInside*>(m_inside)->resized();
    if (m_border)
        m_border->update();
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
    if (!m_border && m_borderWidth > 0) {
        auto* border = new RoundedClipBorder(this);
        connect(this, &QGraphicsWidget::geometryChanged, this, [border] { border->resized(); });
        m_border = border;
    }
    if (m_border)
        m_border->update();
}

QPainterPath RoundedClip::clipPath() const
{
    QPainterPath path;
    path.addRoundedRect(rect(), m_radius, m_radius);
    return path;
}

QPainterPath RoundedClip::shape() const
{
    return clipPath();
}

void RoundedClip::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (m_background.alpha() == 0)
        return;
    // Away from the edge the outline covers whole pixels: a repaint there fills plain rects of an
    // opaque background (without antialiasing, every pixel they touch wholly, overlapping or not),
    // the same pixels at far less cost.
    if (m_background.alpha() == 255 && painter->deviceTransform().type() <= QTransform::TxScale) {
        const auto parts = partsOver(*painter, rect());
        if (parts && std::all_of(parts->begin(), parts->end(), [this](const QRectF& part) {
                return clearOfEdge(rect(), m_radius, 1, part.adjusted(-1, -1, 1, 1));
            })) {
            const bool antialiased = painter->testRenderHint(QPainter::Antialiasing);
            painter->setRenderHint(QPainter::Antialiasing, false);
            for (const QRectF& part : *parts)
                painter->fillRect(part.adjusted(-1, -1, 1, 1), m_background);
            painter->setRenderHint(QPainter::Antialiasing, antialiased);
            return;
        }
    }
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(clipPath(), m_background);
}

FadeMask::FadeMask(QGraphicsWidget* child, QGraphicsItem* parent)
    : Layer(child, parent)
{
    setLayered(false);  // nothing fades yet
}

void FadeMask::setStops(Qt::Orientation orientation, const QGradientStops& stops)
{
    m_orientation = orientation;
    m_stops = stops;
    m_edges = {};
    const bool fades = std::any_of(stops.begin(), stops.end(),
                                   [](const QGradientStop& stop) { return stop.second.alpha() < 255; });
    setLayered(fades);
    update();
}

void FadeMask::setEdgeFade(Qt::Edges edges, qreal length)
{
    m_stops.clear();
    m_edges = edges;
    m_length = std::max<qreal>(0, length);
    setLayered(m_edges != Qt::Edges() && m_length > 0);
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
