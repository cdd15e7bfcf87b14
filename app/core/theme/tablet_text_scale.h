#pragma once
// Enlarges all text below it by 1.15 while the window is tablet-sized (its shorter side at least
// 600 logical pixels); on smaller windows the text is left as it is.
#include <QGraphicsObject>

namespace zirvel {

class TabletTextScale : public QGraphicsObject {
    Q_OBJECT
public:
    static constexpr double kFactor = 1.15;
    explicit TabletTextScale(QGraphicsItem* parent = nullptr);
    QRectF boundingRect() const override { return {}; }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}
    // Applies the factor for a window of this size (the root calls it on every resize).
    void setWindowSize(QSizeF size);
    double factor() const { return m_factor; }

private:
    double m_factor = 1.0;
};

}  // namespace zirvel
