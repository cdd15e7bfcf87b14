#include "app/features/simulators/sims/rutherford/view/ras_painter.h"

#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/part_images.h"
#include "platform/ui/paint/raster_threads.h"
#include "platform/ui/paint/round_strokes.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace zirvel {
namespace {

namespace ui = platform::ui;
using platform::ui::lerpColor;
using platform::ui::radialGradientIn;
using platform::ui::withAlpha;

QRadialGradient glow(QPointF centre, double radius, const QColor& colour, double opacity)
{
    const QRectF square(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
    return radialGradientIn(square, {0, 0}, 0.5,
                            {{0.0, withAlpha(colour, opacity)}, {1.0, withAlpha(colour, 0)}});
}

}  // namespace

double rasNucleusScale(int nucleons)
{
    return std::clamp(std::cbrt(std::max(nucleons, 0) / 197.0), 0.55, 1.35);
}

double rasNucleusDrawnRadius(int nucleons)
{
    return 0.009 * rasNucleusScale(nucleons);
}

double rasNucleusTrueRadius(int nucleons)
{
    return 1.2 * std::cbrt(std::max(nucleons, 1)) / RasSim::femtometresPerUnit();
}

int rasNucleusEnlargement(int nucleons)
{
    return int(std::lround(rasNucleusDrawnRadius(nucleons) / rasNucleusTrueRadius(nucleons)));
}

std::vector<RasBall> rasNucleusBalls(int protons, int neutrons, QPointF centre, double shortSide)
{
    const int a = protons + neutrons;
    std::vector<RasBall> balls;
    if (a <= 0)
        return balls;
    const double q = shortSide * rasNucleusDrawnRadius(a);
    const int n = std::min(a, 7);
    const double b = q / (1.35 * std::sqrt(n - 0.6) + 1);
    for (int i = 0; i < n; ++i) {
        const double angle = i * 2.399963;
        const double distance = 1.35 * b * std::sqrt(i + 0.4);
        balls.push_back({centre + distance * QPointF(std::cos(angle), std::sin(angle)), b,
                         (qint64(protons) * i) % a < protons});
    }
    return balls;
}

std::vector<double> rasRingDashStarts()
{
    std::vector<double> starts;
    for (double a = 0; a < 2 * std::numbers::pi; a += 0.34)
        starts.push_back(a);
    return starts;
}

namespace {

constexpr double kStageCorner = 24;

QRectF stageBox(double w, double h)
{
    return QRectF(0, 0, w, h).adjusted(1, 1, -1, -1);
}

QPainterPath stageOutline(double w, double h)
{
    QPainterPath outline;
    outline.addRoundedRect(stageBox(w, h), kStageCorner, kStageCorner);
    return outline;
}

// A trail is a polyline of up to seventy short steps that changes every frame. Where the painter
// paints an image's pixels at full opacity, it is laid straight onto them by each pixel's
// distance to the line (Qt's stroker would outline and fill it joint by joint); elsewhere (a
// recording for tests, a turned view, a stroke too thin for that) it is Qt's polyline.
void paintTrail(QPainter& p, const QPolygonF& line, const QPen& pen)
{
    const QTransform device = p.deviceTransform();
    const double reach = pen.widthF() / 2 + 1;
    QImage* image =
        p.opacity() == 1
            ? ui::paintedImage(p, line.boundingRect().adjusted(-reach, -reach, reach, reach))
            : nullptr;
    if (image && std::abs(device.m11()) * pen.widthF() > 1) {
        std::vector<QPointF> points;
        points.reserve(size_t(line.size()));
        for (QPointF at : line)
            points.push_back(device.map(at));
        // Most trails run nearly straight: a hundredth of a pixel moves no pixel by a level.
        const std::vector<QPointF> kept = ui::simplifiedPolyline(points, 0.01);
        const ui::RoundStroke stroke{pen.color(), pen.widthF() * std::abs(device.m11())};
        ui::strokeRoundPolyline(*image, kept, {&stroke, 1});
        return;
    }
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(line);
}

// The nucleus looks the same for a proton count and a stage size: a kept image from its second
// frame on.
void paintNucleus(QPainter& p, QPointF c, double s, int protons, int neutrons)
{
    const double q = s * rasNucleusDrawnRadius(protons + neutrons);
    const double key[] = {double(kRasGold), s, double(protons), double(neutrons)};
    const double reach = 4 * q + 2;
    ui::paintPart(p, key, c, QRectF(c - QPointF(reach, reach), QSizeF(2 * reach, 2 * reach)),
                  [&](QPainter& g) {
                      g.setPen(Qt::NoPen);
                      g.setBrush(glow(c, 4 * q, QColor::fromRgba(kRasGold), 0.55));
                      g.drawEllipse(c, 4 * q, 4 * q);
                      for (const RasBall& b : rasNucleusBalls(protons, neutrons, c, s)) {
                          const QColor colour =
                              QColor::fromRgba(b.proton ? 0xFFE86A45 : 0xFF9AA0A6);
                          const QRectF square(b.centre - QPointF(b.radius, b.radius),
                                              QSizeF(2 * b.radius, 2 * b.radius));
                          g.setBrush(radialGradientIn(square, {-0.3, -0.4}, 0.5,
                                                      {{0.0, lerpColor(colour, Qt::white, 0.55)},
                                                       {0.55, colour},
                                                       {1.0, lerpColor(colour, Qt::black, 0.25)}}));
                          g.drawEllipse(b.centre, b.radius, b.radius);
                      }
                  });
}

// Every alpha looks alike: its glow and core are one kept image for each eighth of a device
// pixel its centre falls on.
void paintAlpha(QPainter& p, QPointF exact)
{
    const QPointF at = ui::nearestEighth(p, exact);
    const double key[] = {double(kRasAlpha), 7, 3.6};
    ui::paintPart(p, key, at, QRectF(at - QPointF(8, 8), QSizeF(16, 16)), [&](QPainter& g) {
        const QColor pink = QColor::fromRgba(kRasAlpha);
        g.setPen(Qt::NoPen);
        g.setBrush(glow(at, 7, pink, 0.5));
        g.drawEllipse(at, 7.0, 7.0);
        g.setBrush(pink);
        g.drawEllipse(at, 3.6, 3.6);
    });
}

// What moves, drawn on `p`. On a layer of its own (`layered`) nothing is clipped while it is
// drawn, so kept images and pixels written straight apply; what lies outside the rounded stage
// is cleared from the layer afterwards, as the clip would have cut it. Elsewhere the stage's
// outline clips it.
void paintFlight(QPainter& p, double w, double h, const RasSim& sim, int protons, int neutrons,
                 bool layered)
{
    const double s = std::min(w, h);
    const QPainterPath outline = stageOutline(w, h);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (!layered)
        p.setClipPath(outline, Qt::IntersectClip);
    const QPointF c(0.5 * w, 0.4 * h);

    const QPen trailPen(withAlpha(QColor::fromRgba(kRasAlpha), 0.5), 2, Qt::SolidLine, Qt::RoundCap,
                        Qt::RoundJoin);
    QPolygonF line;
    for (const RasAlpha& a : sim.alphas()) {
        if (a.trail.size() < 2)
            continue;
        line.clear();
        line.reserve(qsizetype(a.trail.size()));
        for (QPointF t : a.trail)
            line << QPointF(t.x() * w, t.y() * h);
        paintTrail(p, line, trailPen);
    }

    paintNucleus(p, c, s, protons, neutrons);
    const QRectF field(0, 0, w, h);
    for (const RasAlpha& a : sim.alphas()) {
        const QPointF at(a.pos.x() * w, a.pos.y() * h);
        // An alpha still below the stage (each starts there) is cut away whole.
        if (field.intersects(QRectF(at - QPointF(8, 8), QSizeF(16, 16))))
            paintAlpha(p, at);
    }

    p.fillRect(QRectF(0.36 * w, h - 12, 0.28 * w, 12), QColor::fromRgba(kRasSource));
    if (layered) {
        QPainterPath outside;
        outside.addRect(QRectF(-4, -4, w + 8, h + 8));
        outside.addPath(outline);
        outside.setFillRule(Qt::OddEvenFill);
        p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        p.fillPath(outside, Qt::black);
    }
    p.restore();

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor::fromRgba(0xFF2A1F1D), 3));
    p.drawPath(outline);
    p.restore();
}

}  // namespace

void paintRasField(QPainter& p, QSizeF size)
{
    const double w = size.width();
    const double h = size.height();
    const double s = std::min(w, h);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(stageOutline(w, h), QColor::fromRgba(kRasStage));
    const QPointF c(0.5 * w, 0.4 * h);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(Qt::white, 0.18), 1.2));
    const std::vector<double> dashes = rasRingDashStarts();
    for (double radius : {0.22 * s, 0.36 * s, 0.5 * s}) {
        const QRectF ring(c - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
        for (double start : dashes) {
            QPainterPath arc;
            arc.arcMoveTo(ring, -start * 180 / std::numbers::pi);
            arc.arcTo(ring, -start * 180 / std::numbers::pi, -0.18 * 180 / std::numbers::pi);
            p.drawPath(arc);
        }
    }
    p.restore();
}

void paintRasFlight(QPainter& p, QSizeF size, const RasSim& sim, int protons, int neutrons)
{
    const double w = size.width();
    const double h = size.height();
    // One layer over the stage and its outline, blitted as one image.
    const bool layered =
        ui::paintOnLayer(p, QRectF(-3, -3, w + 6, h + 6), [&](QPainter& q, const QRectF&) {
            paintFlight(q, w, h, sim, protons, neutrons, true);
        });
    if (!layered)
        paintFlight(p, w, h, sim, protons, neutrons, false);
}

void paintRasStage(QPainter& p, QSizeF size, const RasSim& sim, int protons, int neutrons)
{
    paintRasField(p, size);
    paintRasFlight(p, size, sim, protons, neutrons);
}

}  // namespace zirvel
