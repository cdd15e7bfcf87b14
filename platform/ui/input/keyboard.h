#pragma once
// Keyboard input outside text fields. A KeyFocusArea is a focusable play area that gets key-down
// and key-repeat events while it holds the focus, and takes the focus back whenever something
// inside it is pressed. SystemBack turns the desktop's "back" (Escape that nobody in the scene
// took, and the mouse's back button) into one signal that a router connects to.
#include "platform/ui/motion/press_listener.h"

#include <QPointer>
#include <functional>
#include <optional>

class QGraphicsView;
class QKeyEvent;

namespace platform::ui {

// One key-down or key-repeat, as a play area reads it.
struct KeyPress {
    int key = 0;
    Qt::KeyboardModifiers modifiers;
    QString text; // the typed character(s), if any
    bool repeat = false;

    static KeyPress from(const QKeyEvent& event);
    bool isKeypad() const { return modifiers & Qt::KeypadModifier; }
    // Return on the main block or Enter on the keypad.
    bool isEnter() const { return key == Qt::Key_Return || key == Qt::Key_Enter; }
    // A digit key of the main row or the keypad; failing those, a typed character "0"–"9"
    // (layouts whose digit row gives other keys).
    std::optional<int> digit() const;
};

class KeyFocusArea : public PressListener {
    Q_OBJECT
public:
    explicit KeyFocusArea(QGraphicsItem* parent = nullptr);

    // Returns true when the key was handled; others pass on to the enclosing items.
    void setOnKey(std::function<bool(const KeyPress&)> handler) { m_onKey = std::move(handler); }
    // Take the focus when first shown in a scene (once).
    void setAutofocus(bool on) { m_autofocus = on; }
    void takeFocus();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void pressed(QPointF scenePos) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    std::function<bool(const KeyPress&)> m_onKey;
    bool m_autofocus = false;
    bool m_autofocusDone = false;
};

// Watches one view. Escape goes to the scene first (a focused item, a running drag); only when
// nothing takes it does it become a back request. The mouse's back button always is one. The
// app makes one for its view and connects backRequested to the router's back request, which
// runs the interceptors of the shown page before it pops.
class SystemBack : public QObject {
    Q_OBJECT
public:
    explicit SystemBack(QGraphicsView* view);
    ~SystemBack() override;

Q_SIGNALS:
    void backRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QGraphicsView> m_view;
    QPointer<QWidget> m_viewport;
    bool m_forwarding = false;
};

} // namespace platform::ui
