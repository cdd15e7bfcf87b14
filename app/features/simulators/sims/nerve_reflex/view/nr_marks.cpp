#include "app/features/simulators/sims/nerve_reflex/view/nr_marks.h"

#include "app/core/theme/app_theme.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_eye_ear.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/bio_common/model/bk_shape.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace zirvel::nerve_reflex {

using namespace zirvel::bio;

namespace {

constexpr QRgb kPulse = 0xFFFFD166;
constexpr QRgb kCrossRed = 0xFFD94B3D;
int g_keptPulses = 0;

QPainterPath circle(QPointF centre, double r)
{
    QPainterPath path;
    path.addEllipse(centre, r, r);
    return path;
}

}  // namespace

QPainterPath nrPoly(const NrLine& points)
{
    QPainterPath path;
    if (points.empty())
        return path;
    path.moveTo(points.front());
    for (size_t i = 1; i < points.size(); ++i)
        path.lineTo(points[i]);
    return path;
}

void nrDot(QPainter& p, QPointF centre, QRgb colour, double r, double edge, QRgb edgeColour)
{
    const QPainterPath path = circle(centre, r);
    bkFillExact(p, path, QColor::fromRgba(colour));
    if (edge > 0)
        bkStrokeExact(p, path, QColor::fromRgba(edgeColour), edge, bk_style::butt);
}

void nrCross(QPainter& p, QPointF centre, double half, double width)
{
    QPainterPath arms;
    arms.moveTo(centre - QPointF(half, half));
    arms.lineTo(centre + QPointF(half, half));
    arms.moveTo(centre + QPointF(-half, half));
    arms.lineTo(centre + QPointF(half, -half));
    bkStrokeExact(p, arms, Qt::white, 1.77 * width, bk_style::roundCap);
    bkStrokeExact(p, arms, QColor::fromRgba(kCrossRed), width, bk_style::roundCap);
}

void nrPulse(QPainter& p, QPointF centre, double r, double alpha)
{
    const BioKitLook look = alpha == 1 ? BioKitLook::standard() : BioKitLook::standard().faded(alpha);
    const double side = 4.4 * r;
    bkSoftOval(p, look, QRectF(centre.x() - side / 2, centre.y() - side / 2, side, side), bkA(kPulse, 0.35),
               0.7 * r);
    const QPainterPath dot = circle(centre, r);
    bkFill(p, look, dot, kPulse);
    bkStrokeExact(p, dot, QColor::fromRgba(bkA(look.ink(), look.alpha())), 0.3 * r, bk_style::butt);
    bkFillExact(p, circle(centre - QPointF(0.3 * r, 0.3 * r), 0.4 * r), QColor::fromRgba(bkA(0xCCFFFFFF, alpha)));
}

void nrShelved(QPainter& p, BkImageShelf& shelf, QPointF at, const QString& key, double reach,
               const BioKitFigure& figure)
{
    p.save();
    p.translate(nrOnWholePixel(p, at));
    bkShelved(p, BioKitLook::standard(), shelf, key, QRectF(-reach, -reach, 2 * reach, 2 * reach), figure);
    p.restore();
}

void nrKeptPulse(QPainter& p, QPointF centre, double r, double alpha)
{
    static BkImageShelf shelf(24);
    // The glow reaches 2.2 r from the centre and fades over two blur widths (0.7 r each) beyond.
    nrShelved(p, shelf, centre, QStringLiteral("%1|%2").arg(r, 0, 'f', 3).arg(alpha, 0, 'f', 3), 3.8 * r,
              [r, alpha](QPainter& q, const BioKitLook&) { nrPulse(q, QPointF(0, 0), r, alpha); });
    g_keptPulses = shelf.drawn();
}

int nrKeptPulsesDrawn()
{
    return g_keptPulses;
}

QPointF nrOnWholePixel(const QPainter& p, QPointF at)
{
    const QTransform device = p.deviceTransform();
    if (!device.isInvertible())
        return at;
    const QPointF d = device.map(at);
    return device.inverted().map(QPointF(std::round(d.x()), std::round(d.y())));
}

const BkGradient& nrGloss()
{
    static const BkGradient g{false, 0, 0, 0, 1, {0x8CFFFFFF, 0x0DFFFFFF, 0x382A1F1D}, {0, 0.35, 1.0}};
    return g;
}

void nrNerveLeg(QPainter& p, const NrLine& points, const NrLegStyle& style, double progress)
{
    if (points.size() < 2)
        return;
    const auto shaped = [&](const NrLine& line) {
        const QPainterPath path = nrPoly(line);
        return style.dashed ? bkDashed(path, style.dash) : path;
    };
    const QPainterPath idle = shaped(points);
    bkStrokeExact(p, idle, QColor::fromRgba(0xBFFFFFFF), 2.1 * style.width, bk_style::round);
    bkStrokeExact(p, idle, QColor::fromRgba(bkA(style.colour, 0.32)), style.width, bk_style::round);
    if (progress <= 0)
        return;
    const QPainterPath lit = progress >= 1 ? idle : shaped(nrPartial(points, progress));
    bkStrokeExact(p, lit, QColor::fromRgba(style.colour), style.width, bk_style::round);
    if (progress < 1)
        nrPulse(p, nrPointAt(points, progress), style.pulseR);
}

void nrText(QPainter& p, const QString& source, QPointF at, double size, QRgb colour,
            std::optional<double> fitWidth, bool right)
{
    const QString shown = bioText(source);
    const QFont font = AppText::body(size, {.height = 1.0, .weight = 900}).font();
    const QFontMetricsF fm(font);
    const double width = fm.horizontalAdvance(shown);
    double left = at.x() - (right ? width : width / 2);
    if (fitWidth)
        left = std::clamp(left, 3.0, std::max(3.0, *fitWidth - width - 3));
    const double top = at.y() - fm.height() / 2;
    p.setFont(font);
    p.setPen(QColor::fromRgba(colour));
    p.drawText(QPointF(left, top + fm.ascent()), shown);
}

void nrIrisInset(QPainter& p, QPointF centre, const QString& key, double r, double scale, double constrict,
                 double ink)
{
    const QPainterPath disc = circle(centre, r);
    p.save();
    p.setClipPath(disc, Qt::IntersectClip);
    bkFillExact(p, disc, QColor::fromRgba(0xFFF6C6B8));
    const double pupil = 1 - nrEase(constrict) * 0.45;
    bioKitPlace(p, BioKitLook::standard(), centre + QPointF(0, 0.08 * r),
                [&](QPainter& q, const BioKitLook& look) {
                    bkCached(q, look, QStringLiteral("nr-eye-back|") + key, paintBoEyeFrontBack);
                    q.save();
                    q.setClipPath(boEyeOpenClip(), Qt::IntersectClip);
                    q.translate(2, -6);
                    bkCached(q, look, QStringLiteral("nr-eye-iris|") + key,
                             [](QPainter& f, const BioKitLook& l) { paintBoEyeIris(f, l, 0xFF8A5A3B); });
                    q.save();
                    q.scale(pupil, pupil);
                    paintBoEyePupil(q, look);
                    q.restore();
                    paintBoEyeGlint(q, look);
                    q.restore();
                    bkCached(q, look, QStringLiteral("nr-eye-lids|") + key, paintBoEyeFrontLids);
                },
                scale);
    p.restore();
    bkInk(p, BioKitLook::standard(), disc, ink, 1.0, bk_style::round);
}

}  // namespace zirvel::nerve_reflex
