#pragma once
// A box whose fill, border colour and border width move linearly to a new style over a set time
// (the tile of a small periodic table that is chosen or recoloured). The child stays as it is.
#include "app/core/widgets/decorated_box.h"
#include "platform/ui/motion/tween.h"

#include <chrono>

namespace zirvel {

class SimFadingBox : public DecoratedBox {
    Q_OBJECT
public:
    SimFadingBox(const platform::ui::BoxStyle& style, std::chrono::milliseconds duration,
                 QGraphicsWidget* child = nullptr, QGraphicsItem* parent = nullptr);

    // Moves from the style shown now to `target`; the same target again changes nothing.
    void fadeTo(const platform::ui::BoxStyle& target);
    const platform::ui::BoxStyle& target() const { return m_to; }
    bool fading() const { return m_t.isRunning(); }

private:
    platform::ui::BoxStyle m_from, m_to;
    platform::ui::Tween<double> m_t;
};

// The style between `a` (t = 0) and `b` (t = 1): colours per channel, the border width linearly;
// the corner and shadows are b's.
platform::ui::BoxStyle simMixBoxStyles(const platform::ui::BoxStyle& a,
                                       const platform::ui::BoxStyle& b, double t);

}  // namespace zirvel
