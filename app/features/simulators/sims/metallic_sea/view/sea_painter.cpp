#include "app/features/simulators/sims/metallic_sea/view/sea_painter.h"

#include "app/core/theme/app_theme.h"
#include "app/features/simulators/sims/common/view/disc_box_paint.h"
#include "app/features/simulators/sims/common/view/sim_paint_text.h"
#include "platform/ui/paint/colour.h"

#include <QPainter>
#include <algorithm>

namespace zirvel::sea {

namespace ui = platform::ui;

void SeaPainter::paint(QPainter& painter, QSizeF size) const
{
    painter.save();
    if (paintDiscBoxCard(painter, size, ui::withAlpha(QColor::fromRgba(kSeaElectronBlue), 0.1))) {
        const double w = size.width(), h = size.height(), s = std::min(w, h);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ui::withAlpha(QColor::fromRgba(kSeaElectronBlue), 0.85));
        const double er = 0.02 * s;
        for (const QPointF& e : m_electrons)
            painter.drawEllipse(QPointF(e.x() * w, e.y() * h), er, er);
        const double ir = 0.06 * s;
        for (const QPointF& ion : m_ions) {
            const QPointF at(ion.x() * w, ion.y() * h);
            painter.setPen(QPen(QColor::fromRgba(AppColors::ink), 2.5));
            painter.setBrush(QColor::fromRgba(kSeaIonOrange));
            painter.drawEllipse(at, ir, ir);
            simCentredText(painter, QStringLiteral("+"), at,
                           AppText::display(ir, {.color = AppColors::ink, .weight = 900}));
        }
    }
    painter.restore();
}

}  // namespace zirvel::sea
