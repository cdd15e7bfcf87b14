#include "app/features/simulators/sims/lewis_dots/view/lewis_dots_painter.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "platform/time/curves.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace zirvel {
namespace {

QFont symbolFont(double size)
{
    return AppText::display(size, {.weight = 900}).font();
}

}  // namespace

double lewisSymbolSize(QSizeF canvas)
{
    return std::clamp(0.42 * std::min(canvas.width(), canvas.height()), 14.0, 72.0);
}

LewisDotsGeometry lewisDotsGeometry(const LewisDotsPicture& picture, QSizeF canvas,
                                    QSizeF symbolSize)
{
    LewisDotsGeometry g;
    g.centre = QPointF(canvas.width() / 2, canvas.height() / 2);
    const double f = lewisSymbolSize(canvas);
    g.fontSize = f;
    const double r = std::clamp(0.09 * f, 2.0, 7.0);
    g.dotRadius = r;
    g.halfGap = 0.16 * f;
    const double tw = symbolSize.width();
    const double th = symbolSize.height();
    const QPointF c = g.centre;
    g.anchors = {c + QPointF(tw / 2 + 0.24 * f, 0), c - QPointF(tw / 2 + 0.24 * f, 0),
                 c - QPointF(0, th / 2 + 0.12 * f), c + QPointF(0, th / 2 + 0.12 * f)};
    for (int s = 0; s < 4; ++s) {
        const bool upright = s < 2;
        const QSizeF zone = upright ? QSizeF(5 * r, 2 * g.halfGap + 5 * r)
                                    : QSizeF(2 * g.halfGap + 5 * r, 5 * r);
        const QPointF a = g.anchors[size_t(s)];
        g.zones[size_t(s)] = QRectF(a - QPointF(zone.width() / 2, zone.height() / 2), zone);
    }
    // Along the side: down the right and left sides, across the top and bottom.
    const auto along = [&](int side, double offset) {
        return g.anchors[size_t(side)] + (side < 2 ? QPointF(0, offset) : QPointF(offset, 0));
    };
    if (picture.sides) {
        for (int s = 0; s < 4; ++s) {
            const int n = std::clamp((*picture.sides)[size_t(s)], 0, 2);
            if (n == 1)
                g.dots.push_back({along(s, 0), r, s});
            if (n == 2) {
                g.dots.push_back({along(s, -g.halfGap), r, s});
                g.dots.push_back({along(s, g.halfGap), r, s});
            }
        }
        return g;
    }
    const int n = std::clamp(picture.electrons, 0, 8);
    for (int i = 0; i < n; ++i) {
        double a = std::clamp(picture.progress * n - i, 0.0, 1.0);
        if (a <= 0)
            continue;
        if (a < 1)
            a = platform::time::curves::easeOutBack(a);
        const int side = i % 4;
        g.dots.push_back({along(side, i < 4 ? -g.halfGap : g.halfGap), a * r, side});
    }
    return g;
}

void paintLewisDots(QPainter& p, QSizeF canvas, const LewisDotsPicture& picture)
{
    const QString symbol = tr(picture.symbol);
    const QFont font = symbolFont(lewisSymbolSize(canvas));
    const QFontMetricsF metrics(font);
    const QSizeF symbolSize(metrics.horizontalAdvance(symbol), metrics.height());
    const LewisDotsGeometry g = lewisDotsGeometry(picture, canvas, symbolSize);

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(font);
    p.setPen(picture.ink);
    p.drawText(QRectF(g.centre - QPointF(symbolSize.width() / 2, symbolSize.height() / 2),
                      symbolSize),
               Qt::AlignCenter, symbol);
    if (picture.showZones) {
        QColor fill = picture.color;
        fill.setAlphaF(0.1f);
        QColor outline = picture.ink;
        outline.setAlphaF(0.22f);
        for (const QRectF& zone : g.zones) {
            p.setPen(Qt::NoPen);
            p.setBrush(fill);
            p.drawRoundedRect(zone, 1.6 * g.dotRadius, 1.6 * g.dotRadius);
            p.setPen(QPen(outline, 1.5));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(zone, 1.6 * g.dotRadius, 1.6 * g.dotRadius);
        }
    }
    p.setPen(Qt::NoPen);
    p.setBrush(picture.color);
    for (const LewisDot& d : g.dots)
        p.drawEllipse(d.centre, d.radius, d.radius);
    p.restore();
}

}  // namespace zirvel
