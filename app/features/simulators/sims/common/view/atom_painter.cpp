#include "app/features/simulators/sims/common/view/atom_painter.h"

#include "app/core/theme/app_theme.h"
#include "app/features/simulators/sims/common/model/shell_model.h"
#include "platform/ui/paint/colour.h"

#include <QPainter>

namespace zirvel {

namespace ui = platform::ui;

void paintSimSphere(QPainter& painter, QPointF centre, const QColor& colour, double radius)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(simSphereGradient(centre, radius, colour));
    painter.drawEllipse(centre, radius, radius);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ui::withAlpha(QColor::fromRgba(AppColors::ink), 0.6), simSphereRim(radius)));
    painter.drawEllipse(centre, radius, radius);
}

void AtomPainter::paint(QPainter& painter, QSizeF size) const
{
    const AtomLayout atom = atomLayout(m_protons, m_neutrons, m_electrons, m_spin, size);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor blue = QColor::fromRgba(kElectronColor);
    const QColor amber = QColor::fromRgba(kValenceColor);

    // 24 dashes of 7.5° with equal gaps, the first from angle 0 (Qt's angles turn the other way).
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ui::withAlpha(blue, 0.55), 1.8, Qt::SolidLine, Qt::FlatCap));
    for (const double rho : atom.shellRadii) {
        const QRectF box(atom.centre - QPointF(rho, rho), QSizeF(2 * rho, 2 * rho));
        for (int k = 0; k < 24; ++k)
            painter.drawArc(box, -k * 15 * 16, -int(7.5 * 16));
    }

    for (const AtomBall& ball : atom.nucleons)
        paintSimSphere(painter, ball.centre,
                       QColor::fromRgba(ball.proton ? kProtonColor : kNeutronColor), ball.radius);
    if (!atom.cross.empty()) {
        painter.setPen(QPen(QColor::fromRgba(kProtonColor), atom.crossWidth, Qt::SolidLine,
                            Qt::RoundCap));
        for (const QLineF& line : atom.cross)
            painter.drawLine(line);
    }

    for (const AtomElectron& e : atom.electrons) {
        if (e.valence) {
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(ui::withAlpha(amber, 0.85), 0.45 * e.radius));
            painter.drawEllipse(e.centre, 1.7 * e.radius, 1.7 * e.radius);
        }
        paintSimSphere(painter, e.centre, e.valence ? amber : blue, e.radius);
    }
    painter.restore();
}

}  // namespace zirvel
