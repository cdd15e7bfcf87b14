#pragma once
// Boxes that decide their own size: fixed or bounded sizes, a child scaled to fit, and a fixed
// aspect ratio. Negative size parts mean "not set".
#include "platform/ui/layout/layout_box.h"

namespace platform::ui {

// A fixed and/or bounded size around an optional child. The child fills the box up to the
// maximum size and is aligned by `alignment` when the box is given more than that. A box of fixed
// width and height answers the same whatever its child asks for: a change inside it (a number
// renewed every frame) lays out only the box, never the page around it.
class SizedBox : public LayoutBox {
    Q_OBJECT
public:
    explicit SizedBox(QSizeF size = {-1, -1}, QGraphicsWidget* child = nullptr,
                      QGraphicsItem* parent = nullptr);

    void setChild(QGraphicsWidget* child);
    QGraphicsWidget* child() const { return m_child; }
    void setFixedSize(QSizeF size);
    void setMinSize(QSizeF size);
    void setMaxSize(QSizeF size);
    void setAlignment(Qt::Alignment alignment);
    void updateGeometry() override;

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    QSizeF clamp(QSizeF size) const;
    QPointer<QGraphicsWidget> m_child;
    QSizeF m_fixed{-1, -1};
    QSizeF m_min{-1, -1};
    QSizeF m_max{-1, -1};
    Qt::Alignment m_alignment = Qt::AlignCenter;
};

// The child laid out at its natural size and scaled as a whole to fit the box.
class FitBox : public LayoutBox {
    Q_OBJECT
public:
    enum class Fit { Contain, ScaleDown, Cover };
    FitBox(Fit fit, QGraphicsWidget* child, QGraphicsItem* parent = nullptr);

    void setAlignment(Qt::Alignment alignment);
    void setClipsToBox(bool clip);
    // Lays the child out at the box's width (text wraps there) and scales it only to fit the
    // height, instead of at its natural unbounded size.
    void setLayoutAtWidth(bool on);
    // The scale applied at the last layout.
    qreal childScale() const;

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    qreal scaleFor(QSizeF natural, QSizeF space) const;
    QSizeF naturalFor(QSizeF space) const;
    Fit m_fit;
    LayoutBox* m_holder;
    Qt::Alignment m_alignment = Qt::AlignCenter;
    bool m_atWidth = false;
};

// The largest rectangle of width / height = `ratio` that fits, centred; the child fills it.
class AspectBox : public LayoutBox {
    Q_OBJECT
public:
    AspectBox(qreal ratio, QGraphicsWidget* child, QGraphicsItem* parent = nullptr);
    void setRatio(qreal ratio);
    qreal ratio() const { return m_ratio; }

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    QPointer<QGraphicsWidget> m_child;
    qreal m_ratio;
};

} // namespace platform::ui
