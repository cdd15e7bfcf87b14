#pragma once
// Pages side by side, each the size of the viewport. A drag moves them with the pointer; on
// release they settle on the nearest page, or on the next one in the direction of a fling.
// The current page is the one nearest to the viewport at any moment, also mid-drag and
// mid-animation.
#include "platform/ui/layout/scrollable.h"

#include <vector>

namespace platform::ui {

class Pager : public Scrollable {
    Q_OBJECT
public:
    explicit Pager(Qt::Orientation orientation = Qt::Horizontal, QGraphicsItem* parent = nullptr);

    int addPage(QGraphicsWidget* page);
    int pageCount() const { return int(m_pages.size()); }
    QGraphicsWidget* page(int index) const;

    int currentPage() const { return m_current; }
    // The scroll position in pages (2.5 = halfway between pages 2 and 3).
    qreal pagePosition() const;
    void jumpToPage(int index);
    void animateToPage(int index, int durationMs = 300, time::Curve curve = time::curves::easeOut);

    // Time a released page takes to settle.
    void setSettleDuration(int ms) { m_settleMs = ms; }
    void setSwipeEnabled(bool enabled) { setDragEnabled(enabled); }

    qreal contentExtent() const override;

Q_SIGNALS:
    void currentPageChanged(int index);

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;
    void applyOffset() override;
    void pointerReleased(bool dragged, qreal velocity) override;
    // The wheel turns whole pages, one per gesture while the page change runs.
    void wheelEvent(QGraphicsSceneWheelEvent* event) override;

private:
    void positionPages();
    std::vector<QPointer<QGraphicsWidget>> m_pages;
    int m_current = 0;
    qreal m_laidOutExtent = 0;
    qreal m_laidOutPosition = 0;
    int m_settleMs = 250;
};

} // namespace platform::ui
