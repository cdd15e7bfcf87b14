#pragma once
// Content made from the space the box is offered: the build function runs again whenever the
// box is laid out at a different size (or rebuild() is called), so the content can pick another
// arrangement for a narrow or a wide window. A negative part of the space is unbounded: when the
// box is measured before its first layout, on the axis of an enclosing ScrollView it is content
// of, and on axes declared unbounded by the owner. A content replaced by a build leaves the scene
// at once and is deleted after the current event (it may be running the handler that asked for
// the build); a build asked for while a control of the content is pressed waits for the release,
// and a held control goes on in the new content (see press_wait.h, held_control.h).
#include "platform/ui/input/press_wait.h"
#include "platform/ui/layout/layout_box.h"
#include "platform/ui/layout/retired_parts.h"

#include <functional>

namespace platform::ui {

class LayoutBuilder : public LayoutBox {
    Q_OBJECT
public:
    // Returns the content for `space`. It may return `previous` (kept, perhaps updated in place)
    // or a new widget (the previous one is then let go and deleted later).
    using Build = std::function<QGraphicsWidget*(QSizeF space, QGraphicsWidget* previous)>;

    explicit LayoutBuilder(Build build, QGraphicsItem* parent = nullptr);

    QGraphicsWidget* content() const { return m_content; }
    // The space of the last build.
    QSizeF space() const { return m_space; }
    int buildCount() const { return m_builds; }
    // Builds again at the next layout even if the size stays.
    void rebuild();
    void setUnboundedAxes(Qt::Orientations axes);

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;
    bool sceneEventFilter(QGraphicsItem* watched, QEvent* event) override;

private:
    QSizeF offered(QSizeF size) const;
    // Returns the content it replaced, for the caller to let go once the new one is placed.
    QGraphicsWidget* build(QSizeF space);
    void letGo(QGraphicsWidget* old);

    Build m_build;
    QPointer<QGraphicsWidget> m_content;
    QSizeF m_space{-2, -2};
    int m_builds = 0;
    bool m_stale = true;
    Qt::Orientations m_unbounded;
    RetiredParts m_retired;
    PressWait m_press{this};
};

} // namespace platform::ui
