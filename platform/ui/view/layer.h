#pragma once
// Offscreen layers over live subtrees. Qt clips children by shape without antialiasing and has
// no opacity masks, so these boxes render themselves and their children into an offscreen image
// (through a graphics effect, which re-renders whenever anything inside changes), then shape
// that image before it reaches the screen:
// - Layer: composition modes used by the children act inside the layer only (e.g. a
//   destination-out eraser that must not punch through to the page below);
// - RoundedClip: an antialiased rounded clip, with an optional fill below and a border above
//   the children;
// - FadeMask: an opacity gradient across the subtree (destination-in), such as a tray whose
//   right edge fades out; ScrollEdgeFade sets it from a scroller's position.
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

protected:
    // The layer's own image after the children were drawn, in device pixels; `toDevice` maps
    // item coordinates onto it. Subclasses cut or fade it here.
    virtual void shapeImage(QImage& image, const QTransform& toDevice) const;
    // Drawn over the finished layer, in item coordinates.
    virtual void paintOver(QPainter* painter) const;

private:
    friend class LayerEffect;
    LayerEffect* m_effect;
    QPainter::CompositionMode m_mode = QPainter::CompositionMode_SourceOver;
};

class RoundedClip : public Layer {
    Q_OBJECT
public:
    explicit RoundedClip(qreal radius, QGraphicsWidget* child = nullptr,
                         QGraphicsItem* parent = nullptr);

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

protected:
    void shapeImage(QImage& image, const QTransform& toDevice) const override;
    void paintOver(QPainter* painter) const override;

private:
    qreal m_radius;
    QColor m_background = Qt::transparent;
    qreal m_borderWidth = 0;
    QColor m_borderColor = Qt::transparent;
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
