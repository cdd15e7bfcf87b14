#include "app/features/activities/content/explainer/energy_build.h"

#include "app/core/theme/app_theme.h"
#include "app/features/activities/content/explainer/explainer_kit.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace zirvel::explainer {

namespace {

constexpr quint32 kHot = 0xFFFF6B3D;
constexpr quint32 kCold = 0xFF4C8DFF;
constexpr quint32 kGrey = 0xFFBFC6D4;

QColor blend(quint32 from, quint32 to, double k)
{
    const QColor a = QColor::fromRgba(from), b = QColor::fromRgba(to);
    const auto mix = [k](int x, int y) { return int(std::lround(x + (y - x) * k)); };
    return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()));
}

void beaker(QPainter& painter, QPointF centre, const QColor& liquid, double width, double height)
{
    const QRectF box(centre.x() - width / 2, centre.y() - height / 2, width, height);
    const double top = 5, bottom = std::min(0.32 * width, height / 2);
    QPainterPath outline;
    outline.moveTo(box.left(), box.top() + top);
    outline.arcTo(QRectF(box.left(), box.top(), 2 * top, 2 * top), 180, -90);
    outline.lineTo(box.right() - top, box.top());
    outline.arcTo(QRectF(box.right() - 2 * top, box.top(), 2 * top, 2 * top), 90, -90);
    outline.lineTo(box.right(), box.bottom() - bottom);
    outline.arcTo(QRectF(box.right() - 2 * bottom, box.bottom() - 2 * bottom, 2 * bottom,
                         2 * bottom),
                  0, -90);
    outline.lineTo(box.left() + bottom, box.bottom());
    outline.arcTo(QRectF(box.left(), box.bottom() - 2 * bottom, 2 * bottom, 2 * bottom), 270, -90);
    outline.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(withOpacity(0xFFFFFFFF, 0.5));
    painter.drawPath(outline);
    painter.save();
    painter.setClipPath(outline, Qt::IntersectClip);
    const double surface = box.bottom() - 0.62 * height;
    painter.setBrush(liquid);
    painter.drawRect(QRectF(box.left(), surface, width, 0.62 * height));
    painter.setBrush(withOpacity(0xFFFFFFFF, 0.4));
    painter.drawRect(QRectF(box.left(), surface, width, 4));
    painter.restore();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(withOpacity(AppColors::ink, 0.78), 3.5));
    painter.drawPath(outline);
}

void thermo(QPainter& painter, QPointF centre, quint32 colour, double height, double level)
{
    level = std::clamp(level, 0.05, 1.0);
    const double x = centre.x(), y = centre.y(), hh = height;
    const double corner = std::min(0.16 * hh, 0.08 * hh);
    const QRectF tube(x - 0.08 * hh, y - 0.42 * hh, 0.16 * hh, 0.84 * hh);
    const QPointF bulb(x, y + 0.42 * hh);
    const double bulbR = 0.136 * hh;
    painter.setPen(Qt::NoPen);
    painter.setBrush(withOpacity(0xFFFFFFFF, 0.75));
    painter.drawRoundedRect(tube, corner, corner);
    painter.drawEllipse(bulb, bulbR, bulbR);
    const double rise = level * 0.84 * hh;
    const QRectF column(x - 0.08 * hh + 2, tube.bottom() - rise, 0.16 * hh - 4, rise);
    const double columnCorner = std::min(corner, column.width() / 2);
    painter.setBrush(QColor::fromRgba(colour));
    painter.drawRoundedRect(column, columnCorner, columnCorner);
    painter.drawEllipse(bulb, bulbR - 2, bulbR - 2);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(withOpacity(AppColors::ink, 0.7), 2.2));
    painter.drawRoundedRect(tube, corner, corner);
    painter.drawEllipse(bulb, bulbR, bulbR);
}

void arrow(QPainter& painter, QPointF start, bool up, quint32 colour, double opacity)
{
    const double dir = up ? -1 : 1;
    const QPointF tip = start + QPointF(0, dir * kEnergyArrow);
    QPen pen(withOpacity(colour, opacity), 5);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    painter.drawLine(start, tip);
    painter.drawLine(tip, tip + QPointF(-7, -dir * 8));
    painter.drawLine(tip, tip + QPointF(7, -dir * 8));
}

void flake(QPainter& painter, QPointF centre, const QColor& colour, double size)
{
    QPen pen(colour, 2.2);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    for (int k = 0; k < 3; ++k) {
        const double a = k * M_PI / 3;
        const QPointF d(size * std::cos(a), size * std::sin(a));
        painter.drawLine(centre - d, centre + d);
    }
}

void paintEnergy(QPainter& painter, QSizeF size, double t, double e, int step)
{
    const double w = size.width(), h = size.height();
    const double m = std::min(w, h);
    const double theta = 2 * M_PI * t;
    const QPointF a(0.3 * w, 0.52 * h), b(0.7 * w, 0.52 * h);
    const double bw = 0.24 * w, bh = 0.42 * h;
    const EnergyLevels lv = energyLevels(step, e);
    if (lv.hot > 0.05) {
        painter.setBrush(Qt::NoBrush);
        for (int i = 0; i < 3; ++i) {
            double q = i / 3.0 + 0.16 * theta;
            q -= std::floor(q);
            const double r = (0.55 + 0.85 * q) * bw;
            painter.setPen(QPen(withOpacity(kHot, 0.55 * (1 - q) * lv.hot), 3.5 * (1 - q)));
            painter.drawEllipse(a - QPointF(0, 0.1 * bh), r, r);
        }
    }
    if (lv.cold > 0.05)
        for (int i = 0; i < 6; ++i) {
            double q = i / 6.0 + 0.22 * theta;
            q -= std::floor(q);
            const double angle = 2 * M_PI * i / 6 + 0.3 * theta;
            const double d = (0.6 + 0.7 * q) * bw;
            flake(painter, b - QPointF(0, 0.1 * bh) + d * QPointF(std::cos(angle), std::sin(angle)),
                  withOpacity(kCold, 0.85 * (1 - q) * lv.cold), 0.09 * bw);
        }
    beaker(painter, a, blend(kGrey, kHot, lv.hot), bw, bh);
    beaker(painter, b, blend(kGrey, kCold, lv.cold), bw, bh);
    thermo(painter, {0.3 * w - 0.78 * bw, 0.52 * h}, kHot, bh, energyHotThermometer(lv.hot));
    thermo(painter, {0.7 * w + 0.78 * bw, 0.52 * h}, kCold, bh, energyColdThermometer(lv.cold));
    if (lv.hot > 0.1)
        arrow(painter, a - QPointF(0, 0.72 * bh), true, kHot, lv.hot);
    if (lv.cold > 0.1)
        arrow(painter, b - QPointF(0, 0.72 * bh), false, kCold, lv.cold);
    if (step > 3)
        starRing(painter, {.centre = {0.5 * w, 0.5 * h}, .theta = theta, .count = 6,
                           .distance = m, .base = 0.42, .swing = 0.05, .squash = 0.6,
                           .colours = {0xFFFFD166, kHot, kCold}, .size = 0.024 * w});
}

}  // namespace

EnergyLevels energyLevels(int step, double e)
{
    return {step < 1 ? 0.0 : step == 1 ? ease(e) : 1.0, step < 2 ? 0.0 : step == 2 ? ease(e) : 1.0};
}

double energyHotThermometer(double hot)
{
    return 0.28 + 0.62 * hot;
}

double energyColdThermometer(double cold)
{
    return 0.55 - 0.4 * cold;
}

platform::ui::PainterPtr energyPainter(double t, double e, int step)
{
    return pictureOf(paintEnergy, t, e, step);
}

}  // namespace zirvel::explainer
