#pragma once
// One goat of the herd, a buck with long horns and a beard or a doe, fitted into its box with
// its proportions kept: centred, or at the box's left edge.
#include "platform/ui/paint/painter_view.h"

#include <QRectF>

namespace zirvel::selection {

// The goat figures' reach in kit units, the buck's long horns and the doe alike.
inline constexpr double kSlGoatLeft = -96.255;
inline constexpr double kSlGoatTop = -160.75;
inline constexpr double kSlGoatWidth = 170.9046;
inline constexpr double kSlGoatHeight = 169.39;

// Where the goat's reach lies in a box of `size` (empty for a box that is not positive).
QRectF slGoatBox(QSizeF size, bool alignLeft);

class SlGoatPainter final : public platform::ui::Painter {
public:
    SlGoatPainter(bool isBuck, bool alignLeft);
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;

    bool isBuck() const { return m_isBuck; }
    bool alignLeft() const { return m_alignLeft; }

private:
    bool m_isBuck;
    bool m_alignLeft;
};

}  // namespace zirvel::selection
