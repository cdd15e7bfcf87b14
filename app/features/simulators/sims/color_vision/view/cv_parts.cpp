#include "app/features/simulators/sims/color_vision/view/cv_parts.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/common/model/lab_look.h"
#include "app/features/simulators/sims/common/view/lab_soft_dot.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace zirvel::colorvision {

namespace {

const LabLook& stageLook()
{
    return kLabLookDark;
}

const LabLook& panelLook()
{
    return kLabLook;
}

QColor fillColor(quint32 argb, double alpha = 1)
{
    QColor c = QColor::fromRgba(argb);
    c.setAlphaF(float(c.alphaF() * std::clamp(alpha, 0.0, 1.0)));
    return c;
}

void fillAndStroke(QPainter& p, const QPainterPath& path, const QBrush& brush, const QPen& pen)
{
    p.fillPath(path, brush);
    p.strokePath(path, pen);
}

QPainterPath roundRect(const QRectF& r, double radius)
{
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

void line(QPainter& p, QPointF a, QPointF b, const QColor& color, double width)
{
    QPen pen(color, width);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.drawLine(a, b);
}

}  // namespace

CvCellColors cvCellColors(CvCell cell)
{
    switch (cell) {
    case CvCell::red: return {0xFFE0453A, 0xFFF08A80};
    case CvCell::green: return {0xFF4FB35A, 0xFF8CCB8F};
    case CvCell::blue: return {0xFF3D6FD9, 0xFF86A6EA};
    case CvCell::rod: return {0xFF8B939C, 0xFF9AA3AD};
    }
    return {0xFF8B939C, 0xFF9AA3AD};
}

void cvPaintTorchBody(QPainter& p, QPointF clamp, bool isWhite, quint32 color, double angle)
{
    const LabLook& look = stageLook();
    p.save();
    p.translate(clamp);
    p.rotate(angle * 180 / M_PI);
    const QRectF body(-21, -6.5, 42, 13);
    QLinearGradient bodyFill(0, -6.5, 0, 6.5);
    bodyFill.setColorAt(0, QColor(0x59, 0x62, 0x6A));
    bodyFill.setColorAt(0.45, QColor(0x3B, 0x41, 0x48));
    bodyFill.setColorAt(1, QColor(0x3B, 0x41, 0x48));
    const QPainterPath bodyPath = roundRect(body, 3);
    p.fillPath(bodyPath, bodyFill);
    line(p, {-18, -3.6}, {17, -3.6}, fillColor(0xFFC9CED3, 0.45), 1.2);
    p.strokePath(bodyPath, look.ink(1.4));
    fillAndStroke(p, roundRect(QRectF(-6, -9, 8, 3.5), 1.2), fillColor(0xFFE05A24), look.ink(1.1));
    fillAndStroke(p, roundRect(QRectF(19, -5, 4, 10), 1.5), fillColor(0xFFAEB6BE), look.ink(1.1));
    QLinearGradient headFill(0, -11, 0, 11);
    headFill.setColorAt(0, QColor(0xC9, 0xCE, 0xD3));
    headFill.setColorAt(0.5, QColor(0xAE, 0xB6, 0xBE));
    headFill.setColorAt(1, QColor(0x59, 0x62, 0x6A));
    fillAndStroke(p, polygon({{-34, -11}, {-21, -7}, {-21, 7}, {-34, 11}}), headFill, look.ink(1.4));
    QPainterPath glass;
    glass.addEllipse(QPointF(-34, 0), 2.6, 11);
    fillAndStroke(p, glass, isWhite ? fillColor(0xFFCFE6F1, 0.55) : fillColor(color), look.ink(1.2));
    p.restore();
}

void cvPaintTorchGlow(QPainter& p, QPointF clamp, bool isWhite, quint32 color, double angle,
                      double level)
{
    if (level > 0)
        paintSoftDot(&p, cvTorchLens(clamp, angle), fillColor(isWhite ? kCvCream : color),
                     9 * level + 6, 9 * level + 6, 0.5 * level + 0.35);
}

void cvPaintFilter(QPainter& p, QPointF c, quint32 color)
{
    const LabLook& look = stageLook();
    const double x = c.x();
    const double y = c.y();
    paintLabShadow(&p, {x, kCvBenchTop}, 26);
    fillAndStroke(p, polygon({{x - 1.6, y + 22}, {x + 1.6, y + 22}, {x + 1.6, 152}, {x - 1.6, 152}}),
                  fillColor(0xFFAEB6BE), look.ink(1.1));
    fillAndStroke(p, roundRect(QRectF(x - 13, 152, 26, 6), 2), fillColor(0xFF9C6B43), look.ink(1.3));
    const QPainterPath frame =
        polygon({{x - 6.4, y - 25}, {x + 6.4, y - 23}, {x + 6.4, y + 23}, {x - 6.4, y + 25}});
    p.fillPath(frame, fillColor(0xFF2B2F36));
    const QRectF glass(x - 4.4, y - 22, 8.8, 44);
    p.fillRect(glass, fillColor(color, 0.9));
    line(p, {glass.left() + 1.2, glass.top() + 3}, {glass.left() + 1.2, glass.bottom() - 6},
         fillColor(0xFFFFFFFF, 0.55), 1);
    p.strokePath(frame, look.ink(1.3));
}

void cvPaintBeam(QPainter& p, QPointF s, QPointF e, quint32 color, double a, double b,
                 double opacity)
{
    const QPointF d = e - s;
    const double len = std::hypot(d.x(), d.y());
    if (!(opacity > 0) || len < 1)
        return;
    const QPointF n(-d.y() / len, d.x() / len);
    const QPainterPath path = polygon({s + a * n, e + b * n, e - b * n, s - a * n});
    const double o = std::clamp(opacity, 0.0, 1.0);
    QLinearGradient fill(s, e);
    fill.setColorAt(0, fillColor(color, o));
    fill.setColorAt(1, fillColor(color, 0.55 * o));
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_Screen);
    p.fillPath(path, fill);
    p.restore();
}

namespace {

QPainterPath paperSheet()
{
    return polygon({{26, 14}, {88, 22.28}, {88, 143.72}, {26, 152}});
}

}  // namespace

void cvPaintPaperSheet(QPainter& p, double darkening)
{
    const LabLook& look = stageLook();
    const QRectF holder(29.72, 148, 55.8, 10);
    paintLabShadow(&p, {57.62, 158}, 55.8);
    const QPainterPath holderPath = roundRect(holder, 2);
    p.fillPath(holderPath, fillColor(0xFF9C6B43));
    line(p, {31.72, 150.4}, {83.52, 150.4}, fillColor(0xFF6E4A2E), 1);
    p.strokePath(holderPath, look.ink(1.4));
    const QPainterPath sheet = paperSheet();
    p.fillPath(sheet, fillColor(0xFFF4F2EC));
    p.fillPath(sheet, fillColor(0xFF0B0F17, darkening));
}

void cvPaintPaperSpots(QPainter& p, const std::vector<CvSpot>& spots)
{
    const QPainterPath sheet = paperSheet();
    p.save();
    p.setClipPath(sheet, Qt::IntersectClip);
    for (const CvSpot& s : spots) {
        if (!(s.level > 0))
            continue;
        paintSoftDot(&p, s.center, fillColor(s.color), 1.25 * s.rx, 1.25 * s.ry, 0.55 * s.level);
        paintSoftDot(&p, s.center, fillColor(s.color), 0.8 * s.rx, 0.8 * s.ry, s.level);
    }
    p.restore();
    p.strokePath(sheet, stageLook().ink(1.4));
}

void cvPaintEyeBody(QPainter& p)
{
    const LabLook& look = stageLook();
    const QPointF c = kCvEye.center;
    const QPointF u = QPointF(std::cos(0.27), std::sin(0.27)) * 21;
    const QPointF pp = c + QPointF(std::cos(0.1), std::sin(0.1)) * 45;
    const QPointF q = c + QPointF(std::cos(0.46), std::sin(0.46)) * 45;
    fillAndStroke(p, polygon({pp, pp + u, q + 0.82 * u, q}), fillColor(0xFFF4D23C), look.ink(1.3));
    p.setPen(Qt::NoPen);
    const std::pair<double, quint32> layers[] = {
        {50, 0xFFF2F0EC}, {47.5, 0xFF5E3A57}, {45.25, 0xFFE98AB1}, {43, 0xFFF2FAF4}};
    for (const auto& [radius, color] : layers) {
        p.setBrush(fillColor(color));
        p.drawEllipse(c, radius, radius);
    }
    QPainterPath ball;
    ball.addEllipse(c, 50, 50);
    p.strokePath(ball, look.ink(1.5));
    QPainterPath fovea;
    fovea.addEllipse(kCvEye.fovea(), 3.25, 3.25);
    fillAndStroke(p, fovea, fillColor(0xFFF2C230), look.ink(0.9));
    const QPointF a(333, 50);
    const QPointF b(333, 110);
    QPainterPath chamber(a);
    chamber.quadTo({300, 80}, b);
    chamber.closeSubpath();
    p.fillPath(chamber, fillColor(0xFFE8F4FA));
    QPainterPath cornea(a);
    cornea.quadTo({296, 80}, b);
    cornea.quadTo({302, 80}, a);
    cornea.closeSubpath();
    fillAndStroke(p, cornea, fillColor(0xFFCFE6F3), look.ink(1.2));
    for (int s : {-1, 1}) {
        const double yy = 50.0 * s;
        fillAndStroke(p,
                      polygon({{339, 80 + 0.7 * yy}, {351, 80 + 0.74 * yy}, {355, 80 + 0.42 * yy},
                               {347, 80 + 0.36 * yy}}),
                      fillColor(0xFFE8735F), look.ink(1.1));
        const double edge = 80 + 0.16 * yy;
        const QRectF iris = s < 0 ? QRectF(343, edge - 17, 4, 17) : QRectF(343, edge, 4, 17);
        fillAndStroke(p, roundRect(iris, 0), fillColor(0xFF8A5A2E), look.ink(0.9));
    }
}

void cvPaintEyeRays(QPainter& p, const std::vector<CvEyeRay>& rays)
{
    for (const CvEyeRay& ray : rays) {
        if (!(ray.level > 0))
            continue;
        const QPointF r = kCvEye.retinaAt(ray.dy);
        QLinearGradient fill(kCvEye.lens(), r);
        fill.setColorAt(0, fillColor(ray.color, 0.3 * ray.level + 0.18));
        fill.setColorAt(1, fillColor(ray.color, 0.5 * ray.level + 0.4));
        p.fillPath(polygon({{352, 70.1}, r, {352, 89.9}}), fill);
        paintSoftDot(&p, r, fillColor(ray.color), 6, 6, 0.5 * ray.level + 0.5);
    }
}

void cvPaintEyeLens(QPainter& p)
{
    QPainterPath lens;
    lens.addEllipse(kCvEye.lens(), 6.5, 11);
    fillAndStroke(p, lens, fillColor(0xFFEEF0B8), stageLook().ink(1.2));
}

namespace {

void hatch(QPainter& p, const QRectF& r, bool vertical)
{
    QPen pen(fillColor(0xFFD94B3D, 0.55), 1.2);
    p.setPen(pen);
    if (vertical) {
        const double w = r.width();
        for (double y = r.top() - w; y < r.bottom() + w; y += 5)
            p.drawLine(QPointF(r.left(), y + w), QPointF(r.right(), y));
    } else {
        const double h = r.height();
        for (double x = r.left() - h; x < r.right() + h; x += 5)
            p.drawLine(QPointF(x, r.bottom()), QPointF(x + h, r.top()));
    }
}

}  // namespace

void cvPaintBar(QPainter& p, const QRectF& r, quint32 color, bool off, double level)
{
    const QPainterPath shape = roundRect(r, std::min(r.width() / 3, 3.0));
    p.fillPath(shape, fillColor(0xFFF3ECE3));
    p.save();
    p.setClipPath(shape, Qt::IntersectClip);
    if (off) {
        hatch(p, r, true);
    } else if (level > 0) {
        const double h = r.height() * std::clamp(level, 0.0, 1.0);
        p.fillRect(QRectF(r.left(), r.bottom() - h, r.width(), h), fillColor(color));
    }
    p.restore();
    p.strokePath(shape, panelLook().ink(1.3));
}

void cvPaintHBar(QPainter& p, const QRectF& r, quint32 color, bool off, double level)
{
    const QPainterPath shape = roundRect(r, std::min(r.height() / 3, 3.0));
    p.fillPath(shape, fillColor(0xFFF3ECE3));
    p.save();
    p.setClipPath(shape, Qt::IntersectClip);
    if (off) {
        hatch(p, r, false);
    } else if (level > 0) {
        p.fillRect(QRectF(r.left(), r.top(), r.width() * std::clamp(level, 0.0, 1.0), r.height()),
                   fillColor(color));
    }
    p.restore();
    p.strokePath(shape, panelLook().ink(1.2));
}

void cvPaintCell(QPainter& p, const QRectF& rect, bool cone, quint32 accent, quint32 body,
                 double glow, bool off)
{
    if (glow > 0 && !off)
        cvPaintCellGlow(p, rect, accent, glow);
    cvPaintCellBody(p, rect, cone, body, off);
}

void cvPaintCellGlow(QPainter& p, const QRectF& rect, quint32 accent, double glow)
{
    const double w = rect.width();
    const double h = rect.height();
    const double f = rect.top() + 0.03 * h;
    const double g = 0.42 * h;
    paintSoftDot(&p, {rect.center().x(), f + 0.55 * g}, fillColor(accent), 0.75 * w, 0.85 * g,
                 0.65 * glow + 0.25);
}

void cvPaintCellBody(QPainter& p, const QRectF& rect, bool cone, quint32 body, bool off)
{
    const LabLook& look = panelLook();
    const double cx = rect.center().x();
    const double w = rect.width();
    const double h = rect.height();
    const double k = std::clamp(w / 22, 0.6, 2.5);
    const double d = (cone ? 0.62 : 0.44) * w;
    const double f = rect.top() + 0.03 * h;
    const double g = 0.42 * h;
    const double l = f + g;
    QPainterPath outer;
    if (cone) {
        outer.moveTo(cx, f);
        outer.quadTo({cx + 0.2 * d, f + 0.3 * g}, {cx + d / 2, l});
        outer.lineTo(cx - d / 2, l);
        outer.quadTo({cx - 0.2 * d, f + 0.3 * g}, {cx, f});
        outer.closeSubpath();
    } else {
        outer.addRoundedRect(QRectF(cx - d / 2, f, d, g), d / 2, d / 2);
    }
    p.fillPath(outer, fillColor(off ? 0xFFD9D4CF : body));
    const int discs = cone ? 4 : 6;
    const QColor discColor =
        fillColor(cone ? 0xFF2A1F1D : 0xFF6B737C, off ? 0.15 : cone ? 0.28 : 0.6);
    for (int i = 1; i <= discs; ++i) {
        const double y = cone ? f + g * (0.25 + 0.7 * i / 5) : f + g * (0.08 + 0.84 * i / 7);
        const double v = cone ? (d / 2) * std::clamp((y - f) / g, 0.2, 1.0) * 0.8 : d / 2 - 1.2 * k;
        QPen pen(discColor, 0.9 * k);
        p.setPen(pen);
        p.drawLine(QPointF(cx - v, y), QPointF(cx + v, y));
    }
    p.strokePath(outer, look.ink(1.2 * k));
    fillAndStroke(p, roundRect(QRectF(cx - 0.2 * w, l, 0.4 * w, 0.14 * h), 0), fillColor(0xFFEAD3C1),
                  look.ink(1.1 * k));
    const QPointF oc(cx, l + 0.26 * h);
    QPainterPath oval;
    oval.addEllipse(oc, 0.31 * w, 0.12 * h);
    p.fillPath(oval, fillColor(0xFFF6E7DA));
    QPainterPath nucleus;
    nucleus.addEllipse(oc, 0.13 * w, 0.13 * w);
    p.fillPath(nucleus, fillColor(0xFF8E6FA8));
    p.strokePath(oval, look.ink(1.1 * k));
    const double ob = oc.y() + 0.12 * h;
    const double bottom = rect.bottom();
    QPainterPath foot;
    foot.moveTo(cx - 0.06 * w, ob - 0.5);
    foot.lineTo(cx - 0.06 * w, bottom - 0.06 * h);
    foot.lineTo(cx - 0.22 * w, bottom);
    foot.lineTo(cx + 0.22 * w, bottom);
    foot.lineTo(cx + 0.06 * w, bottom - 0.06 * h);
    foot.lineTo(cx + 0.06 * w, ob - 0.5);
    p.fillPath(foot, fillColor(0xFFEAD3C1));
    p.strokePath(foot, look.ink(k));
    if (off) {
        const QColor red = fillColor(0xFFD94B3D);
        line(p, {rect.left() + 0.08 * w, rect.top() + 0.1 * h},
             {rect.right() - 0.08 * w, bottom - 0.1 * h}, red, 2 * k);
        line(p, {rect.right() - 0.08 * w, rect.top() + 0.1 * h},
             {rect.left() + 0.08 * w, bottom - 0.1 * h}, red, 2 * k);
    }
}

void CvCellBarPainter::paint(QPainter& p, QSizeF size) const
{
    const double w = size.width();
    const double h = size.height();
    const double a = std::min(h / 2, 0.62 * w);
    const double c = std::min(a / 2, w - a - 4);
    const double x0 = (w - (a + 4 + c)) / 2;
    const CvCellColors colors = cvCellColors(m_cell);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF cell(x0, 0, a, h);
    // The glow reaches above the cell's tip: kept inside the box, so a repaint of the box
    // leaves nothing of the last glow around it.
    p.setClipRect(QRectF(QPointF(0, 0), size), Qt::IntersectClip);
    if (m_level > 0 && !m_off)
        cvPaintCellGlow(p, cell, colors.accent, m_level);
    // The cell itself never changes with its answer: kept as a picture by its kind and place,
    // over the glow that does.
    const bool cone = m_cell != CvCell::rod;
    bio::bkCachedDrawn(p, bio::BioKitLook::standard(),
                       QStringLiteral("cv-cell:%1:%2:%3:%4:%5")
                           .arg(int(m_cell))
                           .arg(int(m_off))
                           .arg(x0, 0, 'g', 12)
                           .arg(a, 0, 'g', 12)
                           .arg(h, 0, 'g', 12),
                       [&](QPainter& q, const bio::BioKitLook&) { cvPaintCellBody(q, cell, cone, colors.body, m_off); });
    if (c > 0)
        cvPaintBar(p, QRectF(x0 + a + 4, 1, c, h - 2), colors.accent, m_off, m_level);
}

bool CvCellBarPainter::shouldRepaint(const Painter& old) const
{
    const auto& o = static_cast<const CvCellBarPainter&>(old);
    return o.m_cell != m_cell || o.m_level != m_level || o.m_off != m_off;
}

void CvCellIconPainter::paint(QPainter& p, QSizeF size) const
{
    const CvCellColors colors = cvCellColors(m_cell);
    p.setRenderHint(QPainter::Antialiasing);
    cvPaintCell(p, QRectF(QPointF(0, 0), size), m_cell != CvCell::rod, colors.accent, colors.body);
}

bool CvCellIconPainter::shouldRepaint(const Painter& old) const
{
    return static_cast<const CvCellIconPainter&>(old).m_cell != m_cell;
}

void CvHBarPainter::paint(QPainter& p, QSizeF size) const
{
    p.setRenderHint(QPainter::Antialiasing);
    cvPaintHBar(p, QRectF(QPointF(0, 0), size), m_color, m_off, m_level);
}

bool CvHBarPainter::shouldRepaint(const Painter& old) const
{
    const auto& o = static_cast<const CvHBarPainter&>(old);
    return o.m_level != m_level || o.m_color != m_color || o.m_off != m_off;
}

}  // namespace zirvel::colorvision
