#pragma once
// Links a child widget to the holder that sizes it by hand (an overlay, a sheet card, a bar).
// Qt reports a plain widget's hint change to its parent layout item, but a top layout box lays
// itself out in place and tells nobody: the link forwards both to the holder as a layout request.
// It also undoes the link before the holder's children go: a child unparented in its own
// destruction reports a hint change to the parent layout item, which by then is half gone.
#include <QObject>
#include <QPointer>

class QGraphicsWidget;

namespace platform::ui::detail {

class LayoutLink final : public QObject {
public:
    // Keep it as a member of the holder, so that it goes before the holder's children.
    explicit LayoutLink(QGraphicsWidget* holder);
    ~LayoutLink() override;

    // Links the child (none unlinks), replacing an earlier one.
    void attach(QGraphicsWidget* child);
    QGraphicsWidget* child() const { return m_child; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void detach();

    QGraphicsWidget* m_holder;
    QPointer<QGraphicsWidget> m_child;
};

}  // namespace platform::ui::detail
