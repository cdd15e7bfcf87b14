#include "app/features/simulators/sims/common/view/sim_paint_text.h"

#include "app/core/l10n/l10n_string.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace zirvel {

void simCentredText(QPainter& painter, const QString& source, QPointF centre, const TextStyle& style)
{
    const QString shown = tr(source);
    const QFont font = style.font();
    const QFontMetricsF fm(font);
    painter.setFont(font);
    painter.setPen(QColor::fromRgba(style.color));
    painter.drawText(QPointF(centre.x() - fm.horizontalAdvance(shown) / 2,
                             centre.y() - fm.height() / 2 + fm.ascent()),
                     shown);
}

void simOutlinedText(QPainter& painter, const QString& source, QPointF centre,
                     const TextStyle& style, double strokeWidth, const QColor& fill)
{
    const QString shown = tr(source);
    const QFont font = style.font();
    const QFontMetricsF fm(font);
    QPainterPath path;
    path.addText(QPointF(centre.x() - fm.horizontalAdvance(shown) / 2,
                         centre.y() - fm.height() / 2 + fm.ascent()),
                 font, shown);
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor::fromRgba(AppColors::ink), strokeWidth, Qt::SolidLine, Qt::RoundCap,
                        Qt::RoundJoin));
    painter.drawPath(path);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(path);
    painter.restore();
}

}  // namespace zirvel
