#include "app/features/simulators/sims/common/view/sim_fading_box.h"

namespace zirvel {

namespace ui = platform::ui;

ui::BoxStyle simMixBoxStyles(const ui::BoxStyle& a, const ui::BoxStyle& b, double t)
{
    ui::BoxStyle s = b;
    s.fill = ui::interpolate(a.fill, b.fill, t);
    s.borderColor = ui::interpolate(a.borderColor, b.borderColor, t);
    s.borderWidth = ui::interpolate(a.borderWidth, b.borderWidth, t);
    return s;
}

SimFadingBox::SimFadingBox(const ui::BoxStyle& style, std::chrono::milliseconds duration,
                           QGraphicsWidget* child, QGraphicsItem* parent)
    : DecoratedBox(child, parent)
    , m_from(style)
    , m_to(style)
{
    setBoxStyle(style);
    m_t.setDuration(duration);
    m_t.onValue([this](double t) { setBoxStyle(simMixBoxStyles(m_from, m_to, t)); });
}

void SimFadingBox::fadeTo(const ui::BoxStyle& target)
{
    if (target.fill == m_to.fill && target.borderColor == m_to.borderColor
        && target.borderWidth == m_to.borderWidth && target.radius == m_to.radius)
        return;
    m_from = boxStyle();
    m_to = target;
    m_t.start(0.0, 1.0);
}

}  // namespace zirvel
