#pragma once
// The bar chart of the timing view: one bar per task coloured by its outcome on a dark base
// line, the selected bar outlined heavier, and the dashed average line with its label. A tap
// anywhere in a bar's slot selects that bar.
#include "app/features/eesh/result/eesh_timing.h"
#include "platform/ui/paint/painter_view.h"

#include <QRectF>
#include <QRgb>
#include <functional>
#include <memory>
#include <vector>

namespace zirvel {

namespace eesh_timing {

inline constexpr QRgb kOk = 0xFF1A936F;
inline constexpr QRgb kBad = 0xFFD94B3D;
inline constexpr QRgb kNone = 0xFFD8CFC4;
QRgb outcomeColor(EeshTimeStatus status);

// The slot of bar `index` of `count` across `width`: equal shares after the gaps.
QRectF slotRect(size_t index, size_t count, QSizeF size);
// The bar under x, clamped to the bars; none without bars.
std::optional<size_t> slotAt(double x, size_t count, double width);
// Where the average line lies, from the top of a chart `height` px tall.
double averageY(const EeshTiming& timing, double height);

}  // namespace eesh_timing

class EeshTimingBarsPainter : public platform::ui::Painter {
public:
    EeshTimingBarsPainter(std::shared_ptr<const EeshTiming> timing, size_t selected);
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;

private:
    std::shared_ptr<const EeshTiming> m_timing;
    size_t m_selected;
};

class EeshTimingBars : public platform::ui::PainterView {
    Q_OBJECT
public:
    EeshTimingBars(std::shared_ptr<const EeshTiming> timing, size_t selected,
                   std::function<void(size_t)> onSelect, QGraphicsItem* parent = nullptr);

    // The average's words and where they stand on the chart, over a white ground.
    static QString averageLabel(const EeshTiming& timing);
    static QRectF averageLabelRect(const EeshTiming& timing, QSizeF size);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void resizeEvent(QGraphicsSceneResizeEvent* event) override;

private:
    std::shared_ptr<const EeshTiming> m_timing;
    std::function<void(size_t)> m_onSelect;
    std::vector<QGraphicsWidget*> m_slots;
    QGraphicsWidget* m_average = nullptr;
};

}  // namespace zirvel
