#include "app/features/simulators/sims/ph_scale/view/ph_bar_paint.h"

#include "app/core/format/number_text.h"
#include "app/core/theme/app_theme.h"
#include "app/features/simulators/sims/common/view/sim_paint_text.h"
#include "app/features/simulators/sims/ph_scale/model/ph_model.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace zirvel::ph {

void paintPhBar(QPainter& painter, const QRectF& bar, const PhBarLook& look)
{
    if (bar.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(bar.topLeft(), bar.bottomLeft());
    for (size_t i = 0; i < look.stops.size(); ++i)
        g.setColorAt(look.stops.size() > 1 ? double(i) / double(look.stops.size() - 1) : 0,
                     look.stops[i]);
    painter.setBrush(g);
    painter.setPen(QPen(QColor::fromRgba(AppColors::ink), look.outline));
    painter.drawRoundedRect(bar, look.radius, look.radius);
    painter.setPen(QPen(QColor::fromRgba(AppColors::ink), look.tickWidth));
    const TextStyle numbers = AppText::body(look.numberSize, {.color = AppColors::ink, .weight = 800});
    for (int p = 0; p <= 14; p += 2) {
        const double y = phScaleY(bar, p);
        painter.setPen(QPen(QColor::fromRgba(AppColors::ink), look.tickWidth));
        painter.drawLine(QPointF(bar.left(), y), QPointF(bar.left() - look.tickLength, y));
        if (look.texts)
            simCentredText(painter, QString::number(p), QPointF(bar.left() - look.numberOffset, y), numbers);
    }
    painter.restore();
}

void paintPhPointer(QPainter& painter, const QRectF& bar, double ph, const PhBarLook& look)
{
    if (bar.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double y = phScaleY(bar, ph);
    if (look.markerLine) {
        painter.setPen(QPen(Qt::white, 3.5, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(bar.left() - 2, y), QPointF(bar.right() + 2, y));
    }
    const double tip = bar.right() + look.pointerGap;
    QPainterPath arrow;
    arrow.moveTo(tip, y);
    arrow.lineTo(bar.right() + look.pointerBase, y - look.pointerHalf);
    arrow.lineTo(bar.right() + look.pointerBase, y + look.pointerHalf);
    arrow.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(AppColors::ink));
    painter.drawPath(arrow);
    if (look.texts)
        simCentredText(painter, numText(ph, 1), QPointF(bar.right() + look.valueOffset, y),
                       AppText::display(look.valueSize, {.color = AppColors::ink, .weight = 900}));
    painter.restore();
}

}  // namespace zirvel::ph
