#include "app/features/simulators/sims/ionic_bond/view/ion_bond_painter.h"

#include "app/core/theme/app_theme.h"
#include "app/core/theme/ink.h"
#include "app/features/simulators/sims/common/view/sim_paint_text.h"
#include "platform/ui/paint/colour.h"

#include <QPainter>
#include <cmath>
#include <set>
#include <utility>

namespace zirvel::ib {

namespace ui = platform::ui;

namespace {

void disc(QPainter& painter, QPointF at, double radius, const QColor& fill, double outline)
{
    painter.setPen(QPen(ink(), outline));
    painter.setBrush(fill);
    painter.drawEllipse(at, radius, radius);
}

void electron(QPainter& painter, QPointF at, double radius)
{
    disc(painter, at, radius, QColor::fromRgba(kElectronBlue), 1.5);
}

void atom(QPainter& painter, QPointF at, double radius, quint32 colour, const QString& label)
{
    disc(painter, at, radius, ui::withAlpha(QColor::fromRgba(colour), 0.6), 3);
    simCentredText(painter, label, at,
                   AppText::display(radius * 0.5, {.color = AppColors::ink, .weight = 900}));
}

}  // namespace

QString ionLabel(const IonPair& pair, bool metal, bool charged)
{
    const QString& symbol = metal ? pair.metal : pair.nonMetal;
    if (!charged)
        return symbol;
    return symbol + (metal ? ionChargeText(pair.lost, true) : ionChargeText(pair.anionCharge(), false));
}

void IonBondPainter::paint(QPainter& painter, QSizeF size) const
{
    const IonFrame f = ionFrame(m_pair, size, m_value);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    if (f.pullPhase > 0) {
        QPen pen(ink(0.35 * f.pullPhase), 3.5);
        pen.setCapStyle(Qt::RoundCap);
        painter.setPen(pen);
        std::set<std::pair<int, int>> drawn;
        for (const IonFlight& flight : f.flights) {
            if (!drawn.insert({flight.metalIndex, flight.nonMetalIndex}).second)
                continue;
            const QPointF a = f.metals[size_t(flight.metalIndex)];
            const QPointF b = f.nonMetals[size_t(flight.nonMetalIndex)];
            const QPointF d = b - a;
            const double length = std::hypot(d.x(), d.y());
            if (length <= 0)
                continue;
            const QPointF unit = d / length;
            painter.drawLine(a + unit * f.atomRadius, b - unit * f.atomRadius);
        }
    }

    for (size_t i = 0; i < f.metals.size(); ++i)
        atom(painter, f.metals[i], f.atomRadius, kCationViolet,
             ionLabel(m_pair, true, f.metalCharged[i]));
    for (size_t i = 0; i < f.nonMetals.size(); ++i) {
        atom(painter, f.nonMetals[i], f.atomRadius, kAnionGreen,
             ionLabel(m_pair, false, f.nonMetalCharged[i]));
        for (int slot = 0; slot < m_pair.nonMetalOuter; ++slot)
            electron(painter, ionSlotPoint(f.nonMetals[i], f.shellRadius, slot), f.electronRadius);
    }
    for (const IonFlight& flight : f.flights)
        electron(painter, flight.at, f.electronRadius);
    painter.restore();
}

}  // namespace zirvel::ib
