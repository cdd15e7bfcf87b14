#pragma once
// Progress and waiting indicators, painted in the scene.
#include "platform/time/ticker.h"

#include <QColor>
#include <QGraphicsWidget>

namespace platform::ui {

// A determinate ring: the arc starts at twelve o'clock and runs clockwise over `value` of the
// circle, over a full track circle.
class ProgressRing : public QGraphicsWidget {
    Q_OBJECT
public:
    explicit ProgressRing(double diameter = 40, QGraphicsItem* parent = nullptr);

    void setValue(double value); // clamped to [0, 1]
    double value() const { return m_value; }
    void setStrokeWidth(double width);
    void setColors(QColor arc, QColor track);
    void setRoundCaps(bool round);

protected:
    QSizeF sizeHint(Qt::SizeHint which, const QSizeF& constraint = QSizeF()) const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    double m_diameter;
    double m_value = 0;
    double m_stroke = 4;
    QColor m_arc = QColor::fromRgba(0xFFF0662B);
    QColor m_track = QColor::fromRgba(0x1F2A1F1D);
    bool m_roundCaps = true;
};

// A rounded bar: track, fill from the left over `value` of the width (never narrower than its
// own height once above 0, so the ends stay round) and a border drawn over both.
class ProgressBar : public QGraphicsWidget {
    Q_OBJECT
public:
    explicit ProgressBar(QGraphicsItem* parent = nullptr);

    void setValue(double value); // clamped to [0, 1]
    double value() const { return m_value; }
    void setColors(QColor fill, QColor track);
    void setBorder(QColor color, double width);
    // Corner radius; negative (the default) is half the height.
    void setRadius(double radius);
    // The fill's rect for the current size and value (local).
    QRectF fillRect() const;

protected:
    QSizeF sizeHint(Qt::SizeHint which, const QSizeF& constraint = QSizeF()) const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    double radius() const;

    double m_value = 0;
    QColor m_fill = QColor::fromRgba(0xFFF0662B);
    QColor m_track = QColor::fromRgba(0xFFFFF1DD);
    QColor m_border = QColor::fromRgba(0xFF2A1F1D);
    double m_borderWidth = 0;
    double m_radius = -1;
};

// An indeterminate spinner of a given colour and size: an arc that turns and breathes. It runs
// on the frame ticker only while visible in a scene.
class Spinner : public QGraphicsWidget {
    Q_OBJECT
public:
    explicit Spinner(QColor color = QColor::fromRgba(0xFFF0662B), double diameter = 28,
                     QGraphicsItem* parent = nullptr);
    ~Spinner() override;

    void setColor(QColor color);
    void setStrokeWidth(double width);
    bool isRunning() const { return m_ticker.isActive(); }
    // The arc at `elapsedMs`: start angle and span in degrees (clockwise from twelve o'clock).
    static std::pair<double, double> arcAt(double elapsedMs);

protected:
    QSizeF sizeHint(Qt::SizeHint which, const QSizeF& constraint = QSizeF()) const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    void updateRunning();

    QColor m_color;
    double m_diameter;
    double m_stroke;
    double m_elapsedMs = 0;
    time::Ticker m_ticker;
};

} // namespace platform::ui
