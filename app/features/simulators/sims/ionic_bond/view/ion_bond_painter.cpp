#include "app/features/simulators/sims/ionic_bond/view/ion_bond_painter.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/theme/ink.h"
#include "app/features/simulators/sims/common/view/sim_paint_text.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/disc_sprites.h"
#include "platform/ui/paint/part_images.h"

#include <QPainter>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

namespace zirvel::ib {

namespace ui = platform::ui;

namespace {

void disc(QPainter& painter, QPointF at, double radius, const QColor& fill, double outline)
{
    painter.setPen(QPen(ink(), outline));
    painter.setBrush(fill);
    painter.drawEllipse(at, radius, radius);
}

// Electrons are many small discs that move every frame: blitted from kept sprites.
void electron(QPainter& painter, QPointF at, double radius)
{
    ui::paintDisc(painter, at,
                  {.radius = radius, .fill = QColor::fromRgba(kElectronBlue), .outline = ink(), .outlineWidth = 1.5});
}

// An atom stands still for most of a run and keeps its look between the moments its charge
// shows up, so it is kept as an image named by its radius, colour and label; a new label or
// place draws it anew.
void atom(QPainter& painter, QPointF at, double radius, quint32 colour, const QString& label)
{
    std::vector<double> key{radius, double(colour), double(L10n::current().generation())};
    for (const QChar c : label)
        key.push_back(c.unicode());
    const double reach = radius + 3;
    ui::paintPart(painter, key, at, QRectF(at - QPointF(reach, reach), QSizeF(2 * reach, 2 * reach)),
                  [&](QPainter& p) {
                      disc(p, at, radius, ui::withAlpha(QColor::fromRgba(colour), 0.6), 3);
                      simCentredText(p, label, at,
                                     AppText::display(radius * 0.5, {.color = AppColors::ink, .weight = 900}));
                  });
}

}  // namespace

void ionStageViewSetUp(ui::PainterView* view)
{
    view->setStillFaceCached(false);
    view->setPaintOnFillThread(true);
}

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
