#pragma once
// Boxes that shape a live subtree. Qt has no opacity masks and no layers, so Layer and FadeMask
// render themselves and their children into an offscreen image (through a graphics effect), then
// shape that image before it reaches the screen. Such an image is made again whole whenever
// anything inside changes, and the scene then repaints the whole box, so a box only takes one
// while it has something to do:
// - Layer: composition modes used by the children act inside the layer only (e.g. a
//   destination-out eraser that must not punch through to the page below);
// - FadeMask: an opacity gradient across the subtree (destination-in), such as a tray whose
//   right edge fades out; ScrollEdgeFade sets it from a scroller's position. While no edge fades
//   (every stop opaque) its children paint directly;
// - RoundedClip: a rounded clip, with an optional fill below and a border above the children.
//   It takes no image: the children are clipped to the rounded outline as they paint (the
//   raster engine's clip is antialiased under an antialiasing painter, as the app's views
//   are), so a change inside repaints only what changed.
// Each is a box whose children fill its content rect (padding applies).
#include "platform/ui/layout/stack.h"

#include <QGradient>
#include <QPainterPath>

namespace platform::ui {

class LayerEffect;
class Scrollable;

class Layer : public Stack {
    Q_OBJECT
public:
    explicit Layer(QGraphicsWidget* child = nullptr, QGraphicsItem* parent = nullptr);
    ~Layer() override;

    // How the finished layer is drawn onto what lies below (SourceOver by default).
    void setCompositionMode(QPainter::CompositionMode mode);
    // Layers are transparent to input on their own area; their children take it as usual.

    // Whether the children go through the offscreen image now (a new layer: yes).
    bool isLayered() const;

protected:
    // The layer's own image after the children were drawn, in device pixels; `toDevice` maps
    // item coordinates onto it. Subclasses cut or fade it here.
    virtual void shapeImage(QImage& image, const QTransform& toDevice) const;
    // Drawn over the finished layer, in item coordinates.
    virtual void paintOver(QPainter* painter) const;
    // Off: the children paint straight onto the page, as if the layer were a plain box (for a
    // layer whose shaping would leave every pixel as it is).
    void setLayered(bool layered);

private:
    friend class LayerEffect;
    LayerEffect* m_effect;
    QPainter::CompositionMode m_mode = QPainter::CompositionMode_SourceOver;
};

class RoundedClip : public Stack {
    Q_OBJECT
public:
    explicit RoundedClip(qreal radius, QGraphicsWidget* child = nullptr,
                         QGraphicsItem* parent = nullptr);
    ~RoundedClip() override;

    // As Stack::add; the child is clipped to the outline.
    template <class W> W* add(W* child, Qt::Alignment alignment = {})
    {
        Stack::add(child, alignment);
        clipChild(child);
        return child;
    }

    void setRadius(qreal radius);
    qreal radius() const { return m_radius; }
    // Painted inside the clip below the children.
    void setBackground(const QColor& color);
    // Drawn inside the edge over the children; width 0 draws none.
    void setBorder(qreal width, const QColor& color);
    // The clip outline in item coordinates.
    QPainterPath clipPath() const;

    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
               QWidget* widget = nullptr) override;

private:
    friend class RoundedClipBorder;
    void clipChild(QGraphicsWidget* child);
    qreal m_radius;
    QColor m_background = Qt::transparent;
    qreal m_borderWidth = 0;
    QColor m_borderColor = Qt::transparent;
    // The children's parent, which clips them to the outline; the border lies above it,
    // outside the clip, so its own antialiased edge is not cut.
    QGraphicsItem* m_inside;
    QGraphicsItem* m_border = nullptr;
};

class FadeMask : public Layer {
    Q_OBJECT
public:
    explicit FadeMask(QGraphicsWidget* child = nullptr, QGraphicsItem* parent = nullptr);

    // Alpha stops along the axis from the leading to the trailing edge (positions 0–1,
    // colours' alpha used): the general form.
    void setStops(Qt::Orientation orientation, const QGradientStops& stops);
    // Fades the given edges out over `length` pixels each (e.g. Qt::RightEdge, 24).
    void setEdgeFade(Qt::Edges edges, qreal length);

protected:
    void shapeImage(QImage& image, const QTransform& toDevice) const override;

private:
    Qt::Orientation m_orientation = Qt::Horizontal;
    QGradientStops m_stops;
    Qt::Edges m_edges;
    qreal m_length = 0;
};

// Fades the ends of a scroller where more content lies beyond them: the leading end once
// scrolled away from the start, the trailing end while more is to come, each over up to `fade`
// pixels and never more than 45 % of the length.
class ScrollEdgeFade : public FadeMask {
    Q_OBJECT
public:
    ScrollEdgeFade(Scrollable* scroller, qreal fade, QGraphicsItem* parent = nullptr);

    // The faded lengths at the leading and trailing ends now.
    std::pair<qreal, qreal> fades() const { return m_fades; }

protected:
    void arrange(const QRectF& content) override;

private:
    void sync();
    Scrollable* m_scroller;
    qreal m_fade;
    std::pair<qreal, qreal> m_fades{0, 0};
};

} // namespace platform::ui
