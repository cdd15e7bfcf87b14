#pragma once
// The stack of screens the router drives. Screens are items that fill the host; only the top one
// is shown once a transition has ended. Screens that stay in the stack are kept as they are.
#include <QGraphicsWidget>
#include <QList>
#include <QPointer>
#include <memory>

namespace platform::ui {

namespace detail {
class FrameAnimation;
}

class ScreenHost : public QGraphicsWidget {
    Q_OBJECT
public:
    enum class Transition { None, Fade, SlideFromRight, SlideFromBottom };

    explicit ScreenHost(QGraphicsItem* parent = nullptr);
    ~ScreenHost() override;

    // The nearest screen host above the item (through overlay openers), or nullptr.
    static ScreenHost* of(const QGraphicsItem* item);

    // Screens bottom first; the host takes ownership. Screens not in the list any more are
    // removed and deleted (deferred, after the transition when the old top animates out). A new
    // top animates in over the old one; when the old top leaves and the new top was already in
    // the stack (a pop), the old top animates out over it. A transition still running finishes
    // at once first.
    void setStack(const QList<QGraphicsWidget*>& screens, Transition transition,
                  int durationMs = 300);

    QGraphicsWidget* top() const;
    int depth() const;
    QList<QGraphicsWidget*> screens() const;
    bool isTransitioning() const;
    // Ends a running transition now.
    void finishTransition();

Q_SIGNALS:
    void stackChanged();
    void transitionFinished();

protected:
    void resizeEvent(QGraphicsSceneResizeEvent* event) override;

private:
    void apply(double progress);
    void endTransition();
    void retire(QGraphicsWidget* screen);

    QList<QPointer<QGraphicsWidget>> m_screens;
    std::unique_ptr<detail::FrameAnimation> m_animation;
    Transition m_transition = Transition::None;
    QPointer<QGraphicsWidget> m_entering; // animates in, above the rest
    QPointer<QGraphicsWidget> m_leaving;  // animates out, above the rest
    QPointer<QGraphicsWidget> m_covered;  // the old top, shown below until the end
    bool m_coveredRemoved = false;
};

} // namespace platform::ui
