#include "app/features/activities/content/round/lewis_dots.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace zirvel {

std::array<int, 4> lewisSideCounts(int n)
{
    n = std::clamp(n, 0, 8);
    std::array<int, 4> sides{};
    for (int i = 0; i < 4; ++i)
        sides[size_t(i)] = (i < n ? 1 : 0) + (i + 4 < n ? 1 : 0);
    return sides;
}

void paintLewisDots(QPainter& p, const QRectF& box, const QString& symbol, int n,
                    const LewisDotLook& look)
{
    p.setRenderHint(QPainter::Antialiasing);
    const QFontMetricsF metrics(look.font);
    const QRectF text = metrics.tightBoundingRect(symbol);
    const QPointF c = box.center();
    p.setFont(look.font);
    p.setPen(look.symbolColor);
    p.drawText(QRectF(c.x() - 200, c.y() - 100, 400, 200), Qt::AlignCenter, symbol);
    const double r = look.distance >= 0
                         ? look.distance
                         : std::max(text.width(), text.height()) / 2 + 13;
    const std::array<int, 4> sides = lewisSideCounts(n);
    // Each side's axis point and the direction along the side.
    const std::array<std::pair<QPointF, QPointF>, 4> axes{{
        {c + QPointF(0, -r), QPointF(1, 0)},
        {c + QPointF(r, 0), QPointF(0, 1)},
        {c + QPointF(0, r), QPointF(1, 0)},
        {c + QPointF(-r, 0), QPointF(0, 1)},
    }};
    p.setPen(Qt::NoPen);
    p.setBrush(look.dotColor);
    for (size_t i = 0; i < 4; ++i) {
        const auto [at, along] = axes[i];
        if (sides[i] == 1)
            p.drawEllipse(at, look.dotRadius, look.dotRadius);
        else if (sides[i] == 2)
            for (double s : {-1.0, 1.0})
                p.drawEllipse(at + along * s * look.pairHalfGap, look.dotRadius, look.dotRadius);
    }
}

}  // namespace zirvel
