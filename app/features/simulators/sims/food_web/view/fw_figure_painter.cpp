#include "app/features/simulators/sims/food_web/view/fw_figure_painter.h"

#include "app/core/theme/app_theme.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace zirvel::foodweb {

QString fwFigureEmoji(const QString& id)
{
    static const QHash<QString, QString> emoji{
        {QStringLiteral("grass"), QStringLiteral("🌾")},
        {QStringLiteral("wormwood"), QStringLiteral("🌿")},
        {QStringLiteral("grasshopper"), QStringLiteral("🦗")},
        {QStringLiteral("vole"), QStringLiteral("🐭")},
        {QStringLiteral("marmot"), QStringLiteral("🐿️")},
        {QStringLiteral("gazelle"), QStringLiteral("🦌")},
        {QStringLiteral("lark"), QStringLiteral("🐦")},
        {QStringLiteral("corsac"), QStringLiteral("🦊")},
        {QStringLiteral("kestrel"), QStringLiteral("🦅")},
        {QStringLiteral("wolf"), QStringLiteral("🐺")},
        {QStringLiteral("eagle"), QStringLiteral("🦅")},
        {QStringLiteral("decomposers"), QStringLiteral("🍄")},
    };
    return emoji.value(id);
}

void fwPaintFigure(QPainter& p, const QRectF& rect, const QString& id, bool grey)
{
    // Quarter-pixel sides keep a badge that grows by a hair from redrawing differently.
    const double a = std::round(4 * std::min(rect.width(), rect.height())) / 4;
    if (a <= 2)
        return;
    const double R = a / 2;
    const double u = (R - 1) / 31;  // one badge unit: the clipped disc is 31 units in radius
    p.save();
    p.translate(rect.center());
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath disc;
    disc.addEllipse(QPointF(), R - 1, R - 1);
    p.setClipPath(disc);
    const QRectF square(-R, -R, 2 * R, 2 * R);
    if (id == QLatin1String("kestrel")) {
        // In flight: all sky.
        p.fillRect(square, QColor(0xFFEEF4F8));
    } else {
        const bool soil = id == QLatin1String("decomposers");
        const double horizon = (soil ? 12 : 9) * u;
        p.fillRect(QRectF(-R, -R, 2 * R, R + horizon), QColor(0xFFF4F8FA));
        p.fillRect(QRectF(-R, horizon, 2 * R, R - horizon), QColor(soil ? 0xFF6B5444 : 0xFFEFE5C9));
        p.setPen(QPen(QColor(soil ? 0xFF5A4636 : 0xFFD8C9A2), (soil ? 1.6 : 1.4) * u));
        p.drawLine(QPointF(-R, horizon), QPointF(R, horizon));
    }
    if (const QString glyph = fwFigureEmoji(id); !glyph.isEmpty()) {
        QFont font = AppText::body(1).font();
        font.setPixelSize(std::max(1, int(std::lround(36 * u))));
        p.setFont(font);
        p.setPen(QColor(AppColors::ink));
        p.drawText(square, Qt::AlignCenter, glyph);
    }
    if (grey)
        p.fillRect(square, QColor::fromRgba(0xB8EDE7E1));
    p.restore();
}

void FwFigurePainter::paint(QPainter& painter, QSizeF size) const
{
    fwPaintFigure(painter, QRectF(QPointF(), size), m_id, m_grey);
}

bool FwFigurePainter::shouldRepaint(const Painter& old) const
{
    const auto& before = static_cast<const FwFigurePainter&>(old);
    return before.m_id != m_id || before.m_grey != m_grey;
}

}  // namespace zirvel::foodweb
