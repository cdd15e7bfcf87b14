#include "app/features/simulators/sims/energy_forms/view/energy_forms_painter.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/theme/ink.h"
#include "app/features/simulators/sims/common/view/thermometer.h"
#include "app/features/simulators/sims/energy_forms/model/energy_forms_model.h"
#include "platform/ui/motion/tween.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/raster_threads.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

namespace zirvel::ef {

namespace ui = platform::ui;

namespace {

constexpr quint32 kHeat = 0xFFE0553B;
constexpr quint32 kOrange = 0xFFE8912A;

// Centred on x, its top at y.
void drawText(QPainter& painter, const QString& source, QPointF at, const TextStyle& style)
{
    const QString text = zirvel::tr(source);
    const QFont font = style.font();
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    painter.setPen(QColor::fromRgba(style.color));
    painter.drawText(QPointF(at.x() - metrics.horizontalAdvance(text) / 2, at.y() + metrics.ascent()),
                     text);
}

QRectF blockRect(double centreX, double y0, double s)
{
    return {centreX - s / 2, y0 - s, s, s};
}

void paintBench(QPainter& painter, QSizeF size, double y0, double t)
{
    const double left = 0.05 * size.width(), right = 0.95 * size.width();
    QPainterPath bench;
    bench.addRoundedRect(QRectF(left, y0, right - left, t), 8, 8);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(0xFFC98A4B));
    painter.drawPath(bench);
    const QRectF strip(left, y0 + 0.55 * t, right - left, 0.45 * t);
    QPainterPath front;
    front.moveTo(strip.topLeft());
    front.lineTo(strip.topRight());
    front.lineTo(strip.right(), strip.bottom() - 8);
    front.quadTo(strip.bottomRight(), QPointF(strip.right() - 8, strip.bottom()));
    front.lineTo(strip.left() + 8, strip.bottom());
    front.quadTo(strip.bottomLeft(), QPointF(strip.left(), strip.bottom() - 8));
    front.closeSubpath();
    painter.setBrush(QColor::fromRgba(0xFFA9702F));
    painter.drawPath(front);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ink(), 2.5));
    painter.drawPath(bench);
}

void paintChunks(QPainter& painter, const QRectF& rect, double temperature, double s, double phase)
{
    const int n = energyChunks(temperature);
    if (n == 0)
        return;
    const double f = energyFraction(temperature);
    const QRectF inner = rect.adjusted(0.15 * s, 0.16 * s, -0.15 * s, -0.16 * s);
    const double cw = inner.width() / 4, ch = inner.height() / 3;
    const double e = 0.13 * s;
    const QColor fill = ui::interpolate(QColor::fromRgba(kOrange), QColor::fromRgba(kHeat), f);
    for (int i = 0; i < n; ++i) {
        const int row = i / 4, col = i % 4;
        const QPointF c(inner.left() + (col + 0.5) * cw,
                        inner.bottom() - (row + 0.5) * ch +
                            std::sin(i * 1.3 + phase * 2.4) * 0.025 * s);
        painter.setBrush(fill);
        painter.setPen(QPen(ink(0.65), 1.4));
        painter.drawRoundedRect(QRectF(c.x() - e / 2, c.y() - e / 2, e, e), 0.28 * e, 0.28 * e);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ui::withAlpha(Qt::white, 0.6));
        painter.drawEllipse(c - QPointF(0.18 * e, 0.18 * e), 0.13 * e, 0.13 * e);
    }
}

void paintBlock(QPainter& painter, const QRectF& rect, const QColor& colour, const QString& name,
                double temperature, double s, double phase)
{
    QPainterPath body;
    body.addRoundedRect(rect, 10, 10);
    QPainterPath shadow;
    shadow.addRoundedRect(rect.translated(0, 3), 10, 10);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink(0.18));
    painter.drawPath(shadow);
    painter.setBrush(colour);
    painter.drawPath(body);
    const double f = energyFraction(temperature);
    painter.save();
    painter.setClipPath(body);
    if (f > 0) {
        painter.setBrush(ui::withAlpha(QColor::fromRgba(kHeat), 0.35 * f + 0.15));
        painter.drawRect(QRectF(rect.left(), rect.bottom() - f * rect.height(), rect.width(),
                                f * rect.height()));
    }
    painter.setBrush(ui::withAlpha(Qt::white, 0.22));
    painter.drawRect(QRectF(rect.left(), rect.top(), rect.width(), 0.22 * rect.height()));
    painter.restore();
    paintChunks(painter, rect, temperature, s, phase);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ink(), 2.5));
    painter.drawPath(body);
    // Every block weighs 1 kg, so what it takes to warm it is its material's specific heat.
    drawText(painter, trArgs(QStringLiteral("{0} · 1 кг"), {zirvel::tr(name)}),
             QPointF(rect.center().x(), rect.bottom() + 4),
             AppText::body(12, {.color = AppColors::ink, .weight = 900}));
}

void paintArrow(QPainter& painter, QPointF from, QPointF to)
{
    const double d = to.x() - from.x();
    const double sigma = d > 0 ? 1 : -1;
    const double len = std::abs(d);
    const double mx = (from.x() + to.x()) / 2, y = from.y();
    const QColor colour = QColor::fromRgba(kOrange);
    painter.setPen(QPen(colour, 5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(mx - sigma * 0.32 * len, y), QPointF(mx + sigma * 0.18 * len, y));
    const double tip = mx + sigma * 0.34 * len;
    const double c = 0.16 * len + 6;
    QPainterPath head;
    head.moveTo(tip, y);
    head.lineTo(tip - sigma * c, y - 0.7 * c);
    head.lineTo(tip - sigma * c, y + 0.7 * c);
    head.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(head);
}

QPainterPath flame(QPointF base, double halfWidth, double height)
{
    QPainterPath path(base);
    path.quadTo(QPointF(base.x() - halfWidth, base.y() - 0.55 * height),
                QPointF(base.x(), base.y() - height));
    path.quadTo(QPointF(base.x() + halfWidth, base.y() - 0.55 * height), base);
    return path;
}

void paintBurner(QPainter& painter, QSizeF size, QPointF centre, double w, double level)
{
    const double h = size.height();
    const QRectF body(centre.x() - w / 2, centre.y() + 0.03 * h - 0.0225 * h, w, 0.045 * h);
    painter.setBrush(QColor::fromRgba(0xFF5A4A42));
    painter.setPen(QPen(ink(), 2.2));
    painter.drawRoundedRect(body, 6, 6);
    const double a = std::abs(level);
    if (!EnergyFormsPainter::showsFlame(level))
        return;
    const double fh = 0.16 * h * a;
    painter.setPen(Qt::NoPen);
    for (int k = -1; k <= 1; ++k) {
        const QPointF base(centre.x() + k * 0.24 * w, body.top());
        if (level > 0) {
            const double outer = k == 0 ? fh : 0.72 * fh;
            painter.setBrush(QColor::fromRgba(kHeat));
            painter.drawPath(flame(base, 0.3 * w, outer));
            painter.setBrush(QColor::fromRgba(0xFFF6B93B));
            painter.drawPath(flame(base, 0.16 * w, 0.6 * outer));
        } else {
            painter.setBrush(ui::withAlpha(QColor::fromRgba(0xFF3D9BE0), 0.85));
            painter.drawPath(flame(base, 0.26 * w, k == 0 ? fh : 0.7 * fh));
        }
    }
    if (level < 0) {
        const QPointF c(centre.x(), body.top() - 0.6 * fh);
        const double r = 0.14 * w;
        painter.setPen(QPen(Qt::white, 2.4, Qt::SolidLine, Qt::RoundCap));
        for (const double deg : {0.0, 60.0, 120.0}) {
            const double rad = deg * std::numbers::pi / 180;
            const QPointF d(r * std::cos(rad), r * std::sin(rad));
            painter.drawLine(c - d, c + d);
        }
    }
}

}  // namespace

QRectF EnergyFormsPainter::sceneRect(QSizeF size)
{
    const double band = 0.155 * size.width() / 0.4;
    if (size.height() > band)
        return {0, (size.height() - band) / 2, size.width(), band};
    return {QPointF(), size};
}

double EnergyFormsPainter::blockSide(QSizeF scene)
{
    return std::min(0.155 * scene.width(), 0.4 * scene.height());
}

bool EnergyFormsPainter::showsArrow(bool inContact, double tempA, double tempB)
{
    return inContact && std::abs(tempA - tempB) > 1;
}

void EnergyFormsPainter::paint(QPainter& painter, QSizeF size) const
{
    const QRectF scene = sceneRect(size);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Some forty middling smooth shapes: on a layer they fill on Qt's fill thread in one
    // hand-off instead of one per shape.
    const auto draw = [&](QPainter& p) {
        p.translate(scene.topLeft());
        paintScene(p, scene.size());
    };
    if (!ui::paintOnLayer(painter, scene, [&](QPainter& p, const QRectF&) { draw(p); }))
        draw(painter);
    painter.restore();
}

void EnergyFormsPainter::paintScene(QPainter& painter, QSizeF size) const
{
    const double W = size.width(), H = size.height();
    const double s = blockSide(size);
    const double y0 = 0.68 * H, t = 0.11 * H;
    paintBench(painter, size, y0, t);
    const double g = m_v.inContact ? 0.02 * s : 0.7 * s;
    const QRectF a = blockRect(W / 2 - g / 2 - s / 2, y0, s);
    const QRectF b = blockRect(W / 2 + g / 2 + s / 2, y0, s);
    paintBlock(painter, a, m_v.colorA, m_v.nameA, m_v.tempA, s, m_v.phase);
    paintBlock(painter, b, m_v.colorB, m_v.nameB, m_v.tempB, s, m_v.phase);
    // Touching blocks leave a gap of 0.02 s, so an arrow between their facing edges would be a
    // couple of pixels long and hidden under them: it runs from centre to centre, over both.
    if (showsArrow(m_v.inContact, m_v.tempA, m_v.tempB)) {
        const double y = y0 - s / 2;
        if (m_v.tempA > m_v.tempB)
            paintArrow(painter, QPointF(a.center().x(), y), QPointF(b.center().x(), y));
        else
            paintArrow(painter, QPointF(b.center().x(), y), QPointF(a.center().x(), y));
    }

    const double tw = std::max(0.16 * s, 18.0), m = 0.012 * W;
    const double bottom = y0 - 0.05 * s, top = bottom - 0.95 * s;
    const TextStyle label = AppText::display(14, {.color = AppColors::ink, .weight = 900});
    for (const auto& [x, temp] : {std::pair{a.left() - m - tw, m_v.tempA},
                                  std::pair{b.right() + m, m_v.tempB}}) {
        paintThermometer(&painter, QRectF(x, top, tw, bottom - top), QColor::fromRgba(kHeat),
                         energyFraction(temp));
        drawText(painter, degreeLabel(temp), QPointF(x + tw / 2, top - 16), label);
    }
    const double cx = m_v.burnerUnder != 0 ? b.center().x() : a.center().x();
    paintBurner(painter, size, QPointF(cx, y0 + t), 0.72 * s, m_v.burnerLevel);
}

bool EnergyFormsPainter::shouldRepaint(const platform::ui::Painter& old) const
{
    const Values& o = static_cast<const EnergyFormsPainter&>(old).m_v;
    return o.tempA != m_v.tempA || o.tempB != m_v.tempB || o.inContact != m_v.inContact ||
           o.burnerUnder != m_v.burnerUnder || o.burnerLevel != m_v.burnerLevel ||
           o.colorA != m_v.colorA || o.colorB != m_v.colorB || o.phase != m_v.phase;
}

}  // namespace zirvel::ef
