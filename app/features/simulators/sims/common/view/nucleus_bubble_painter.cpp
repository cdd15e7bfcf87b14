#include "app/features/simulators/sims/common/view/nucleus_bubble_painter.h"

#include "app/features/simulators/sims/common/model/nucleus_bubble.h"
#include "app/features/simulators/sims/common/view/atom_painter.h"
#include "platform/ui/paint/colour.h"

#include <QPainter>

namespace zirvel {

namespace ui = platform::ui;

void NucleusBubblePainter::paint(QPainter& painter, QSizeF size) const
{
    const NucleusBubbleLayout nucleus = nucleusBubbleLayout(m_protons, m_neutrons, size);
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const double R = nucleus.haloRadius;
    if (R > 0) {
        QRadialGradient halo(nucleus.centre, R);
        const QColor rim(0xB9, 0xC0, 0xEC);
        halo.setStops({{0.0, QColor(0xDC, 0xE0, 0xF5)},
                       {0.72, ui::withAlpha(rim, 0.6)},
                       {1.0, ui::withAlpha(rim, 0.0)}});
        painter.setPen(Qt::NoPen);
        painter.setBrush(halo);
        painter.drawEllipse(nucleus.centre, R, R);
    }
    for (const AtomBall& ball : nucleus.balls)
        paintSimSphere(painter, ball.centre,
                       QColor::fromRgba(ball.proton ? kProtonColor : kNeutronColor), ball.radius);
    painter.restore();
}

bool NucleusBubblePainter::shouldRepaint(const platform::ui::Painter& old) const
{
    const auto& o = static_cast<const NucleusBubblePainter&>(old);
    return o.m_protons != m_protons || o.m_neutrons != m_neutrons;
}

}  // namespace zirvel
