#include "app/features/labs/kit/lab_stage_paint.h"

#include "app/features/labs/kit/lab_kit.h"
#include "app/features/simulators/sims/common/model/lab_hash.h"
#include "platform/ui/paint/part_images.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace zirvel {

using namespace lab_kit;

namespace {
constexpr double kPi = std::numbers::pi;
}

double labStrokeWidth(double width, double u)
{
    return std::max(0.75 * width, width * u) / u;
}

void paintLabThermometer(QPainter& p, double x, double top, double bulbY, double u, double level)
{
    const double tw = std::clamp(12 * u, 9.0, 16.0);
    const QRectF tube(x - tw / 2, top, tw, bulbY - top);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(tube, tw / 2, tw / 2);
    const double colTop = bulbY - (bulbY - top - 0.4 * tw) * level;
    p.setBrush(QColor::fromRgba(kRed));
    p.drawRect(QRectF(x - 0.22 * tw, colTop, 0.44 * tw, bulbY - colTop));
    p.setBrush(Qt::NoBrush);
    p.setPen(labStroke(3));
    p.drawRoundedRect(tube, tw / 2, tw / 2);
    p.setBrush(QColor::fromRgba(kRed));
    p.drawEllipse(QPointF(x, bulbY), 0.95 * tw, 0.95 * tw);
}

void paintLabSteam(QPainter& p, double u, quint32 colour, double dx, double baseY, double loop)
{
    QPen pen = labStroke(std::max(2.6 * u, 1.95) / u, colour);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        const double m = labFract(i / 3.0 + loop);
        const double x = dx * (i - 1);
        const double y0 = baseY - 26 * m;
        QPainterPath wisp(QPointF(x, y0));
        wisp.quadTo(x - 5, y0 - 7, x, y0 - 14);
        wisp.quadTo(x + 5, y0 - 21, x, y0 - 28);
        QColor c = pen.color();
        c.setAlphaF(std::clamp(std::sin(kPi * m), 0.0, 1.0));
        pen.setColor(c);
        p.setPen(pen);
        p.drawPath(wisp);
    }
}

void LabClockFacePainter::paint(QPainter& p, QSizeF size) const
{
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(size.width() / 2, size.height() / 2);
    const double r = std::min(size.width(), size.height()) / 2 - 1.5;
    p.setBrush(Qt::white);
    p.setPen(labStroke(2.5));
    p.drawEllipse(c, r, r);
    p.setPen(labStroke(1.4));
    for (int i = 0; i < 12; ++i) {
        const double a = i * kPi / 6;
        const QPointF d(std::sin(a), -std::cos(a));
        p.drawLine(c + d * 0.72 * r, c + d * 0.86 * r);
    }
    if (m_turn > 0) {
        const double s = 0.7 * r;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(kYellow));
        p.drawPie(QRectF(c.x() - s, c.y() - s, 2 * s, 2 * s), 90 * 16, int(std::lround(-m_turn * 360 * 16)));
    }
    const double a = m_turn * 2 * kPi;
    p.setPen(labStroke(2.4, kOrange));
    p.drawLine(c, c + QPointF(std::sin(a), -std::cos(a)) * 0.74 * r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(kInk));
    p.drawEllipse(c, 2.0, 2.0);
}

bool LabClockFacePainter::shouldRepaint(const Painter& old) const
{
    const auto* o = dynamic_cast<const LabClockFacePainter*>(&old);
    return !o || o->m_turn != m_turn;
}

void paintLabMark(QPainter& p, QPointF centre, double rx, double ry, const QBrush& fill, const QPen& pen, bool moving)
{
    const QPointF at = moving ? platform::ui::nearestEighth(p, centre) : centre;
    const bool stroked = pen.style() != Qt::NoPen;
    const double half = stroked ? pen.widthF() / 2 : 0;
    const QColor paint = fill.style() == Qt::NoBrush ? QColor(Qt::transparent) : fill.color();
    const QColor ink = stroked ? pen.color() : QColor(Qt::transparent);
    const double key[] = {rx, ry, double(paint.rgba()), double(paint.rgba64().alpha()), double(ink.rgba()),
                          double(ink.rgba64().alpha()), half, double(pen.joinStyle())};
    const QRectF reach(at.x() - rx - half - 1, at.y() - ry - half - 1, 2 * (rx + half + 1), 2 * (ry + half + 1));
    platform::ui::paintPart(p, key, at, reach, [&](QPainter& q) {
        q.setBrush(fill);
        q.setPen(pen);
        q.drawEllipse(at, rx, ry);
    });
}

}  // namespace zirvel
