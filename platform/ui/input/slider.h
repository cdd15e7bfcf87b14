#pragma once
// Scene sliders with real values: continuous, divided into steps, or moving over a list of
// values that need not be evenly spaced. Dragging (a press on the track jumps the thumb there) and
// the arrow keys move a thumb; every move reports the value it lands on (continuous values
// unsnapped, so callers snap as they like) and the thumb stays there until the owner sets
// another value. RangeSlider has two thumbs that cannot pass each other. A slider is a held
// control: a rebuild that replaces it mid-drag hands the drag to the slider built in its place.
#include "platform/ui/input/drag_hold.h"
#include "platform/ui/input/held_control.h"

#include <QColor>
#include <QGradientStops>
#include <QGraphicsWidget>
#include <QPointer>
#include <functional>
#include <utility>
#include <vector>

namespace platform::ui {

struct SliderTheme {
    double trackHeight = 4;
    QColor activeTrack = QColor::fromRgba(0xFFF0662B);
    QColor inactiveTrack = QColor::fromRgba(0x262A1F1D);
    QColor thumb = QColor::fromRgba(0xFFE05A24);
    double thumbRadius = 8;
    // Drawn round the thumb while it is pressed, hovered or focused; 0 draws none.
    double haloRadius = 12;
    QColor halo; // invalid: the thumb colour at 12 %
    QColor disabledActiveTrack = QColor::fromRgba(0x522A1F1D);
    QColor disabledInactiveTrack = QColor::fromRgba(0x1F2A1F1D);
    QColor disabledThumb = QColor::fromRgba(0xFFA59C97);
    // Paints the whole track in place of the two colours (`track` is its rounded rect).
    std::function<void(QPainter& painter, const QRectF& track, bool enabled)> paintTrack;

    // A left-to-right gradient track.
    static std::function<void(QPainter&, const QRectF&, bool)> gradientTrack(QGradientStops stops);
    QColor haloColor() const;
};

class SliderBase : public QGraphicsWidget, public HeldControl {
    Q_OBJECT
public:
    // Continuous values in [min, max].
    void setRange(double min, double max);
    double minimum() const { return m_min; }
    double maximum() const { return m_max; }
    // Equal steps between min and max; 0 is continuous.
    void setDivisions(int divisions);
    // The thumb stops only at these values (ascending); replaces range and divisions.
    void setValueList(std::vector<double> values);
    // Fraction of the track one arrow key moves a continuous slider.
    void setKeyStep(double fraction) { m_keyStep = fraction; }
    void setTheme(SliderTheme theme);
    const SliderTheme& theme() const { return m_theme; }

    bool isDragging() const { return m_dragThumb >= 0; }
    bool isHeld() const override;
    // The thumb the keyboard moves.
    int activeThumb() const { return m_active; }
    // Scene position of a thumb's centre.
    QPointF thumbCentre(int thumb) const;
    // The track, where the thumb centres may go (local).
    QRectF trackRect() const;

protected:
    SliderBase(int thumbs, QGraphicsItem* parent);

    // A value shown as it would be reached by the slider (clamped, on a step or list entry).
    double settle(double value) const;
    double valueOf(int thumb) const { return valueAt(m_pos[std::size_t(thumb)]); }
    void setThumbValue(int thumb, double value);

    // Callbacks of the subclasses, with the thumb that moved.
    virtual void changeStarted() = 0;
    virtual void changed() = 0;
    virtual void changeEnded() = 0;

    void takeHoldFrom(QGraphicsItem* from) override;

    QSizeF sizeHint(Qt::SizeHint which, const QSizeF& constraint = QSizeF()) const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void ungrabMouseEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    double valueAt(double t) const;
    double positionOf(double value) const;
    double snap(double t) const;
    double stepFraction() const;
    // Moves a thumb to track position t, kept between its neighbours; true when it moved.
    bool moveThumb(int thumb, double t);
    double positionAtX(double x) const;
    void endDrag();
    void releaseGrab();

    double m_min = 0, m_max = 1;
    int m_divisions = 0;
    std::vector<double> m_list;
    double m_keyStep = 0.05;
    SliderTheme m_theme;
    std::vector<double> m_pos; // thumb positions along the track in [0, 1]
    int m_dragThumb = -1;
    int m_active = 0;
    bool m_hovered = false;
    // The drag came over from a replaced slider: this one grabbed the pointer itself and lets go
    // of it at the release.
    bool m_explicitGrab = false;
    // Inside the release's last report: a replacement then only finishes the drag.
    bool m_releasing = false;
    bool m_quietUngrab = false;  // letting go of the pointer without reporting an end
    QPointer<SliderBase> m_handedTo;
    DragHold m_dragHold{this};
};

class Slider : public SliderBase {
    Q_OBJECT
public:
    explicit Slider(QGraphicsItem* parent = nullptr);

    double value() const { return valueOf(0); }
    // Shown clamped into the range (or at the nearest list entry); reports nothing.
    void setValue(double value) { setThumbValue(0, value); }

    void setOnChanged(std::function<void(double)> f) { m_onChanged = std::move(f); }
    void setOnChangeStart(std::function<void(double)> f) { m_onStart = std::move(f); }
    void setOnChangeEnd(std::function<void(double)> f) { m_onEnd = std::move(f); }

protected:
    void changeStarted() override;
    void changed() override;
    void changeEnded() override;

private:
    std::function<void(double)> m_onChanged, m_onStart, m_onEnd;
};

class RangeSlider : public SliderBase {
    Q_OBJECT
public:
    using Values = std::pair<double, double>;
    explicit RangeSlider(QGraphicsItem* parent = nullptr);

    Values values() const { return {valueOf(0), valueOf(1)}; }
    // Ordered and clamped; reports nothing.
    void setValues(double start, double end);

    void setOnChanged(std::function<void(Values)> f) { m_onChanged = std::move(f); }
    void setOnChangeStart(std::function<void(Values)> f) { m_onStart = std::move(f); }
    void setOnChangeEnd(std::function<void(Values)> f) { m_onEnd = std::move(f); }

protected:
    void changeStarted() override;
    void changed() override;
    void changeEnded() override;

private:
    std::function<void(Values)> m_onChanged, m_onStart, m_onEnd;
};

} // namespace platform::ui
