#include "app/features/simulators/sims/lungs/view/ln_spiro_painter.h"

#include "app/core/theme/app_theme.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"
#include "app/features/simulators/sims/lungs/model/ln_geom.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "platform/ui/paint/paint_steps.h"
#include "platform/ui/paint/part_images.h"
#include "platform/ui/paint/raster_target.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <functional>
#include <vector>
#include <cmath>

namespace zirvel::lungs {

namespace {

constexpr QRgb kGrid = 0x142A1F1D;  // ink at 8 %
constexpr QRgb kDotEdge = 0xFF2A1F1D;

QPen roundPen(QRgb colour, double width)
{
    QPen pen{QColor::fromRgba(colour), width};
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// The litre labels of the axis, one a line.
QString gridLabels(double maxLitres)
{
    QStringList texts;
    for (int i = 0; i <= int(std::floor(maxLitres)); ++i)
        texts.append(bioSayArgs("{0} л", {QString::number(i)}));
    return texts.join(QLatin1Char('\n'));
}

// The grid and the finished stretches of the trace are blitted from kept images (tests compare
// them with the chart drawn in full).
bool g_keepParts = true;

bio::BkImageShelf& spiroShelf()
{
    static bio::BkImageShelf shelf(24);
    return shelf;
}

// The trace is kept in stretches of this many seconds, each stroked with the samples this far
// beyond its ends.
constexpr double kStretch = 4;
constexpr double kStretchMargin = 0.3;

}  // namespace

LnSpiroPainter::LnSpiroPainter(const LnRing<LnSample>& samples, double now, double window, double maxLitres,
                               double residual, std::optional<double> markTop, std::optional<double> markBottom,
                               int revision, double labelSize)
    : samples(&samples)
    , now(now)
    , window(window)
    , maxLitres(maxLitres)
    , residual(residual)
    , markTop(markTop)
    , markBottom(markBottom)
    , revision(revision)
    , labelSize(labelSize)
{
}

LnSpiroPainter LnSpiroPainter::of(const LnSpiro& spiro, int revision, double labelSize)
{
    return LnSpiroPainter(spiro.samples(), spiro.time, kLnScreenWindow, lnMaxLitres(spiro.person),
                          spiro.vol().residual, spiro.markTop, spiro.markBottom, revision, labelSize);
}

bool LnSpiroPainter::shouldRepaint(const Painter& old) const
{
    const auto& o = static_cast<const LnSpiroPainter&>(old);
    return revision != o.revision || now != o.now || markTop != o.markTop || markBottom != o.markBottom
           || maxLitres != o.maxLitres || labelSize != o.labelSize;
}

void lnKeepSpiroParts(bool keep)
{
    g_keepParts = keep;
}

void LnSpiroPainter::paint(QPainter& p, QSizeF size) const
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    paintChart(p, size);
    p.restore();
}

void LnSpiroPainter::paintChart(QPainter& p, QSizeF size) const
{
    const double w = size.width();
    const double right = w - 8;
    const double span = w - 42;
    const auto y = [&](double v) { return LnChartAxes::yAt(size, v, maxLitres); };

    // The window scrolls by whole device pixels: the time axis's zero is placed on a whole pixel,
    // so a finished stretch of the trace is the same picture frame after frame and comes back from
    // a kept image.
    const double t0 = std::max(now - window, 0.0);
    const double zero = platform::ui::nearestPixel(p, QPointF(34 - t0 / window * span, 0)).x();
    const auto x = [&](double t) { return zero + t / window * span; };

    // Grid, litre labels right-aligned 4 px left of the plot, and the residual volume dashed
    // 5 on, 4 off: the same for the whole recording, kept as one image.
    const QString labels = gridLabels(maxLitres);
    const auto still = [&](QPainter& q, const bio::BioKitLook& = {}) {
        const QFont font = AppText::body(labelSize, {.height = 1.0, .weight = 800}).font();
        const QFontMetricsF fm(font);
        q.setFont(font);
        const QStringList texts = labels.split(QLatin1Char('\n'));
        for (int i = 0; i < texts.size(); ++i) {
            q.setPen(QPen(QColor::fromRgba(kGrid), 1));
            q.drawLine(QPointF(34, y(i)), QPointF(right, y(i)));
            q.setPen(QColor::fromRgba(kLnChartLabel));
            q.drawText(QPointF(30 - fm.horizontalAdvance(texts[i]), y(i) - fm.height() / 2 + fm.ascent()), texts[i]);
        }
        q.setPen(roundPen(kLnChartLabel, 1.4));
        const double ry = y(residual);
        for (double at = 34; at < right; at += 9)
            q.drawLine(QPointF(at, ry), QPointF(std::min(at + 5, right), ry));
    };
    if (g_keepParts)
        bio::bkShelved(p, {}, spiroShelf(),
                       QStringLiteral("ln-grid/%1/%2/%3/%4/%5/").arg(w).arg(size.height()).arg(maxLitres).arg(residual).arg(labelSize)
                           + labels,
                       QRectF(QPointF(-2, -2), size + QSizeF(4, 4)), still);
    else
        still(p);

    // The trace of the window, from the last sample before it, under a clip at the plot's sides.
    if (samples && !samples->empty()) {
        p.save();
        p.setClipRect(QRectF(QPointF(34, 0), QPointF(right, size.height())), Qt::IntersectClip);
        p.setBrush(Qt::NoBrush);
        const auto polyline = [&](std::size_t from, std::size_t to) {
            QPainterPath line;
            line.reserve(int(to - from));
            for (std::size_t i = from; i < to; ++i) {
                const QPointF point(x((*samples)[i].time), y((*samples)[i].volume));
                if (i == from)
                    line.moveTo(point);
                else
                    line.lineTo(point);
            }
            return line;
        };
        // The samples of [from, to] s with the last one before and the first one after.
        const auto around = [&](double from, double to) {
            const std::size_t a = lnFirstSampleFrom(*samples, from);
            const std::size_t b = lnFirstSampleFrom(*samples, to);
            return std::pair{a > 0 ? a - 1 : a, std::min(b + 1, samples->size())};
        };
        const std::size_t first = lnFirstSampleFrom(*samples, t0 - 0.1);
        const double newest = samples->back().time;
        // Kept images suit only a painter whose pixels are an image (or steps recorded for one);
        // anywhere else the trace is one line, as recordings expect.
        const bool keep = g_keepParts
                          && (platform::ui::rasterImage(p) || platform::ui::PaintSteps::recordsDevicePixels(p));
        if (!keep) {
            p.setPen(roundPen(kLnTrace, 2.6));
            p.drawPath(polyline(first, samples->size()));
        } else {
            // Finished stretches come from kept images, each cut to whole pixel columns between
            // its ends and stroked with its neighbours' nearest samples so that it meets them as
            // one line would; only the growing end is stroked anew.
            const QTransform toDevice = p.deviceTransform();
            const QTransform fromDevice = toDevice.inverted();
            const auto column = [&](double t) {
                return fromDevice.map(QPointF(std::round(toDevice.map(QPointF(x(t), 0)).x()), 0)).x();
            };
            const double top = -4, bottom = size.height() + 4;
            const auto stroke = [&](QPainter& q, const QPainterPath& line, double from, double to) {
                q.save();
                q.setClipRect(QRectF(QPointF(from, top), QPointF(to, bottom)), Qt::IntersectClip);
                q.setBrush(Qt::NoBrush);
                q.setPen(roundPen(kLnTrace, 2.6));
                q.drawPath(line);
                q.restore();
            };
            int k = int(std::floor(std::max((*samples)[first].time, 0.0) / kStretch));
            for (;; ++k) {
                const double end = (k + 1) * kStretch;
                if (newest < end + kStretchMargin)
                    break;
                const auto [from, to] = around(k * kStretch - kStretchMargin, end + kStretchMargin);
                const double left = column(k * kStretch), rightEdge = column(end);
                if (to - from < 2 || !(rightEdge > left))
                    continue;
                const QPainterPath line = polyline(from, to);
                std::size_t h = to - from;
                for (std::size_t i = from; i < to; ++i)
                    h = h * 1000003u ^ std::hash<double>{}((*samples)[i].time)
                        ^ (std::hash<double>{}((*samples)[i].volume) << 1);
                // Relative to the stretch's start, its picture depends on the chart's size and
                // scales, its samples and where its start falls within a pixel (kept by the shelf).
                p.save();
                const double at = x(k * kStretch);
                p.translate(at, 0);
                bio::bkShelved(p, {}, spiroShelf(),
                               QStringLiteral("ln-trace/%1/%2/%3/%4/%5")
                                   .arg(w)
                                   .arg(size.height())
                                   .arg(maxLitres)
                                   .arg(window)
                                   .arg(QString::number(qulonglong(h), 36)),
                               QRectF(QPointF(left - at, top), QPointF(rightEdge - at, bottom)).adjusted(-1, 0, 1, 0),
                               [&](QPainter& q, const bio::BioKitLook&) {
                                   q.translate(-at, 0);
                                   stroke(q, line, left, rightEdge);
                               });
                p.restore();
            }
            const QPainterPath rest = polyline(around(k * kStretch - kStretchMargin, newest).first, samples->size());
            stroke(p, rest, column(k * kStretch), right + 4);
        }
        const LnSample& last = samples->back();
        p.setPen(roundPen(kDotEdge, 1.5));
        p.setBrush(QColor::fromRgba(kLnTrace));
        p.drawEllipse(QPointF(x(last.time), y(last.volume)), 4, 4);
        p.restore();
    }

    // The learner's marks and, with both, the measure between them.
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(kLnMark, 2));
    for (const std::optional<double>& mark : {markTop, markBottom}) {
        if (mark)
            p.drawLine(QPointF(34, y(*mark)), QPointF(right, y(*mark)));
    }
    if (markTop && markBottom) {
        const double ax = w - 22;
        const double yt = y(*markTop);
        const double yb = y(*markBottom);
        QPainterPath arrow(QPointF(ax, yt + 2));
        arrow.lineTo(ax, yb - 2);
        arrow.moveTo(ax - 4, yt + 8);
        arrow.lineTo(ax, yt + 2);
        arrow.lineTo(ax + 4, yt + 8);
        arrow.moveTo(ax - 4, yb - 8);
        arrow.lineTo(ax, yb - 2);
        arrow.lineTo(ax + 4, yb - 8);
        p.drawPath(arrow);
    }
}

}  // namespace zirvel::lungs
