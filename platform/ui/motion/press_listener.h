#pragma once
// Observing presses on a subtree without taking part in them: the listener sees a press on any
// of its descendants before that descendant handles it, and the children keep their taps and
// drags. Presses on the listener's own empty area are not its (it is transparent to input).
#include "platform/ui/motion/content_holder.h"

#include <QGraphicsScene>
#include <QPointer>

#include <functional>

namespace platform::ui {

class PressListener : public ContentHolder {
    Q_OBJECT
public:
    explicit PressListener(QGraphicsItem* parent = nullptr);
    ~PressListener() override;

    void setOnDown(std::function<void(QPointF scenePos)> callback)
    {
        m_onDown = std::move(callback);
    }
    // The release that ends a press seen here, wherever it happens.
    void setOnUp(std::function<void(QPointF scenePos)> callback) { m_onUp = std::move(callback); }
    // The press ended without a release (the listener left the scene).
    void setOnCancel(std::function<void()> callback) { m_onCancel = std::move(callback); }
    bool isPressed() const { return m_pressed; }

protected:
    // Hooks for subclasses, run before the callbacks.
    virtual void pressed(QPointF) {}
    virtual void released(QPointF) {}
    virtual void cancelled() {}

    bool sceneEventFilter(QGraphicsItem* watched, QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    void end(bool byCancel, QPointF scenePos);

    std::function<void(QPointF)> m_onDown, m_onUp;
    std::function<void()> m_onCancel;
    QPointer<QGraphicsScene> m_watchedScene;
    bool m_pressed = false;
};

// Scales its content to `pressedScale` about the centre while pressed (also when a drag inside
// takes the press), and calls an action on the press.
class PressReact : public PressListener {
    Q_OBJECT
public:
    explicit PressReact(QGraphicsItem* parent = nullptr);

    void setPressedScale(double scale) { m_pressedScale = scale; }
    void setDuration(std::chrono::milliseconds duration) { m_duration = duration; }
    void setOnPress(std::function<void()> action) { m_onPress = std::move(action); }

protected:
    void pressed(QPointF) override;
    void released(QPointF) override;
    void cancelled() override;

private:
    double m_pressedScale = 1.08;
    std::chrono::milliseconds m_duration{130};
    std::function<void()> m_onPress;
};

} // namespace platform::ui
