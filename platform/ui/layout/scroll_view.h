#pragma once
// A viewport that scrolls one content item along one axis: wheel, drag, a thin rounded scroll
// bar, and sticky headers that pin to the top (left) edge while their section passes under it.
#include "platform/time/clock.h"
#include "platform/ui/layout/scrollable.h"

#include <vector>

namespace platform::ui {

class ScrollBar;

enum class ScrollBarPolicy {
    AlwaysOff,
    // Shown while the offset changes and for a moment after.
    WhileScrolling,
    // Shown whenever there is something to scroll.
    AlwaysOn,
};

class ScrollView : public Scrollable {
    Q_OBJECT
public:
    explicit ScrollView(Qt::Orientation orientation = Qt::Vertical,
                        QGraphicsItem* parent = nullptr);
    ~ScrollView() override;

    // The scrolled item; it takes the viewport's cross-axis size and its natural length.
    // Deletes the previous content; sticky headers may be registered before or after.
    void setContent(QGraphicsWidget* content);
    QGraphicsWidget* content() const { return m_content; }
    // Content shorter than the viewport is stretched to it.
    void setFillViewport(bool fill);

    // `header` (a descendant of the content) pins to the viewport's leading edge once scrolled
    // past, and is pushed away by the end of `section` (a descendant holding it; null: the
    // whole content). It draws above its siblings while pinned.
    void addStickyHeader(QGraphicsWidget* header, QGraphicsWidget* section = nullptr);
    bool isPinned(QGraphicsWidget* header) const;

    void setScrollBarPolicy(ScrollBarPolicy policy);
    // With AlwaysOn and this set, content longer than the viewport is laid out beside the bar in
    // a lane of its own (its thickness and both margins), never under it: a list whose rows
    // reach the right edge (a value, a chip) keeps that edge in sight.
    void setBarBesideContent(bool beside);
    ScrollBarPolicy scrollBarPolicy() const { return m_barPolicy; }
    void setScrollBarStyle(qreal thickness, qreal radius, QColor color, qreal margin = 2);
    // The bar item (key "scrollbar"), e.g. to read its geometry.
    QGraphicsWidget* scrollBar() const;

    qreal contentExtent() const override;

Q_SIGNALS:
    void pinnedChanged(QGraphicsWidget* header, bool pinned);

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;
    void applyOffset() override;
    bool ownsPointer(QGraphicsItem* item) const override;

private:
    friend class ScrollBar;
    struct Sticky {
        QPointer<QGraphicsWidget> header;
        QPointer<QGraphicsWidget> section;
        bool pinned = false;
    };
    void positionContent();
    void updateSticky();
    void updateBar();
    // The room an always-shown bar takes beside the content, past the padding on that side.
    qreal barLane(qreal edgePadding) const;
    bool keepsLane() const;

    QPointer<QGraphicsWidget> m_content;
    qreal m_contentLength = 0;
    bool m_fill = false;
    std::vector<Sticky> m_sticky;
    ScrollBar* m_bar;
    ScrollBarPolicy m_barPolicy = ScrollBarPolicy::WhileScrolling;
    time::Timer m_barHide;
    bool m_barFlash = false;
    bool m_barBeside = false;
};

} // namespace platform::ui
