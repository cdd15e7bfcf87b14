#include "app/features/simulators/sims/density/view/density_painter.h"

#include "app/core/format/number_text.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/features/simulators/sims/density/model/density_model.h"
#include "platform/ui/paint/colour.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace zirvel::dn {

namespace ui = platform::ui;

namespace {

const QColor kInk = QColor::fromRgba(AppColors::ink);

void drawCube(QPainter& painter, const QColor& colour, const QRectF& front, double k)
{
    const double l = front.left(), t = front.top(), r = front.right(), b = front.bottom();
    const QPolygonF top({QPointF(l, t), QPointF(r, t), QPointF(r + k, t - k), QPointF(l + k, t - k)});
    const QPolygonF side({QPointF(r, t), QPointF(r, b), QPointF(r + k, b - k), QPointF(r + k, t - k)});
    painter.setPen(Qt::NoPen);
    painter.setBrush(ui::blendToward(colour, Qt::white, 0.18));
    painter.drawPolygon(top);
    painter.setBrush(ui::blendToward(colour, Qt::black, 0.2));
    painter.drawPolygon(side);
    painter.setBrush(colour);
    painter.drawRect(front);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kInk, 2.5, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawRect(front);
    painter.drawPolygon(top);
    painter.drawPolygon(side);
}

void drawTag(QPainter& painter, QPointF centre, const QString& text)
{
    const QFont font = AppText::display(14, {.color = AppColors::ink, .weight = 900}).font();
    const QFontMetricsF metrics(font);
    const QSizeF box(metrics.horizontalAdvance(text) + 16, metrics.height() + 10);
    const QRectF rect(centre - QPointF(box.width() / 2, box.height() / 2), box);
    painter.setPen(QPen(kInk, 1.6));
    painter.setBrush(ui::withAlpha(Qt::white, 0.92));
    painter.drawRoundedRect(rect, 7, 7);
    painter.setFont(font);
    painter.setPen(kInk);
    painter.drawText(rect, Qt::AlignCenter, text);
}

}  // namespace

DensityTank DensityPainter::tank(QSizeF size) const
{
    return densityTank(size, m_volumeL, m_fraction, m_sinks, m_keepClear);
}

void DensityPainter::paint(QPainter& painter, QSizeF size) const
{
    const DensityTank t = tank(size);
    const QColor water = QColor::fromRgba(0xFF5B9BD5);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(t.tank, ui::withAlpha(QColor::fromRgba(0xFFEAF3FB), 0.5));
    drawCube(painter, QColor::fromRgba(m_color), t.cube, t.depth);
    // Over the cube, so its part under water shows through.
    painter.fillRect(QRectF(QPointF(t.tank.left(), t.surfaceY), t.tank.bottomRight()),
                     ui::withAlpha(water, 0.42));
    painter.setPen(QPen(water, 2));
    painter.drawLine(QPointF(t.tank.left(), t.surfaceY), QPointF(t.tank.right(), t.surfaceY));
    painter.setPen(QPen(kInk, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(QPolygonF({t.tank.topLeft(), t.tank.bottomLeft(), t.tank.bottomRight(),
                                    t.tank.topRight()}));
    drawTag(painter, t.tagCentre, m_massLabel);
    painter.restore();
}

double DensityScalePainter::markerX(double width, double density)
{
    return std::clamp(density / 10, 0.0, 1.0) * (width - 12) + 6;
}

void DensityScalePainter::paint(QPainter& painter, QSizeF size) const
{
    const double w = size.width();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient bar(0, 0, w, 0);
    bar.setColorAt(0, QColor::fromRgba(0xFFDCE7F2));
    bar.setColorAt(1, QColor::fromRgba(0xFF2C4A6E));
    painter.fillRect(QRectF(0, 8, w, 6), bar);
    const double water = waterMarkX(w);
    painter.fillRect(QRectF(water - 1, 2, 2, 12), QColor::fromRgba(0xFF2C7BE5));
    painter.setPen(QPen(kInk, 1.5));
    painter.setBrush(QColor::fromRgba(0xFFFFD166));
    painter.drawEllipse(QPointF(markerX(w, m_density), 6), 5.25, 5.25);

    const QFont font = AppText::body(11, {.color = 0xFF4F3E38, .weight = 700}).font();
    const QFontMetricsF metrics(font);
    const double base = 17 + metrics.ascent();
    painter.setFont(font);
    painter.setPen(QColor::fromRgba(0xFF4F3E38));
    const QString zero = QStringLiteral("0"), ten = QStringLiteral("10");
    painter.drawText(QPointF(0, base), zero);
    painter.drawText(QPointF(w - metrics.horizontalAdvance(ten), base), ten);
    // Under the mark, but never over the "0" when a language's word is long.
    const QString label = zirvel::trArgs(QStringLiteral("ус={0}"), {numText(1.0, 1)});
    const double width = metrics.horizontalAdvance(label);
    const double left = std::max(metrics.horizontalAdvance(zero) + 4, water - width / 2);
    painter.drawText(QPointF(left, base), label);
    painter.restore();
}

}  // namespace zirvel::dn
