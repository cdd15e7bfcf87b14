#include "app/features/periodic/periodic_paint.h"

#include <algorithm>
#include <QFontMetricsF>
#include <QPainterPath>

namespace zirvel::periodic {

void drawFitText(QPainter& p, const QRectF& box, const QString& text, const TextStyle& style,
                 Qt::Alignment align, bool elide)
{
    drawFitTextDownTo(p, box, text, style, style.size * 0.4, align, elide);
}

void drawFitTextDownTo(QPainter& p, const QRectF& box, const QString& text, const TextStyle& style,
                       double minSize, Qt::Alignment align, bool elide)
{
    if (text.isEmpty() || box.width() <= 0)
        return;
    double size = style.size;
    QFont font = style.fontAt(size);
    QFontMetricsF metrics(font);
    minSize = std::min(minSize, style.size);
    while (metrics.horizontalAdvance(text) > box.width() && size > minSize) {
        size = std::max(minSize, size * 0.92);
        font = style.fontAt(size);
        metrics = QFontMetricsF(font);
    }
    QString shown = text;
    if (elide && metrics.horizontalAdvance(text) > box.width())
        shown = metrics.elidedText(text, Qt::ElideRight, box.width());
    p.setFont(font);
    p.setPen(QColor::fromRgba(style.color));
    p.drawText(box, int(align) | Qt::TextSingleLine, shown);
}

void drawStickerBox(QPainter& p, const QRectF& box, QColor fill, QColor border, double borderWidth,
                    double radius, double shadowDown)
{
    p.setPen(Qt::NoPen);
    if (shadowDown > 0) {
        p.setBrush(border);
        p.drawRoundedRect(box.translated(0, shadowDown), radius, radius);
    }
    p.setBrush(fill);
    p.drawRoundedRect(box, radius, radius);
    if (borderWidth > 0) {
        QPen pen(border, borderWidth);
        pen.setJoinStyle(Qt::RoundJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        const double in = borderWidth / 2;
        p.drawRoundedRect(box.adjusted(in, in, -in, -in), std::max(0.0, radius - in),
                          std::max(0.0, radius - in));
    }
}

void drawEmoji(QPainter& p, const QRectF& box, const QString& emoji, double glyphSize)
{
    if (emoji.isEmpty())
        return;
    p.setFont(AppText::body(glyphSize).font());
    p.setPen(QColor::fromRgba(AppColors::ink));
    p.drawText(box, Qt::AlignCenter | Qt::TextDontClip, emoji);
}

QColor tintOverWhite(QRgb colour, double alpha)
{
    const QColor c = QColor::fromRgba(colour);
    const auto mix = [alpha](int v) { return int(std::lround(255 + (v - 255) * alpha)); };
    return QColor(mix(c.red()), mix(c.green()), mix(c.blue()));
}

}  // namespace zirvel::periodic
