#include "app/features/simulators/sims/nerve_reflex/view/nr_voltage_painter.h"

#include "app/core/theme/app_theme.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/nerve_reflex/view/nr_marks.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>

namespace zirvel::nerve_reflex {

using namespace zirvel::bio;

namespace {

constexpr QRgb kInk = 0xFF2A1F1D;
constexpr QRgb kThreshold = 0xFFE9A23B;
constexpr QRgb kThresholdText = 0xFFB07A1B;
constexpr QRgb kTimeText = 0xFF4F3E38;
constexpr QRgb kTrace = 0xFF3D84C6;

QPainterPath segment(QPointF a, QPointF b)
{
    QPainterPath path;
    path.moveTo(a);
    path.lineTo(b);
    return path;
}

const std::shared_ptr<const std::vector<QPointF>>& keptCurve(NrStrength strength)
{
    static const std::array<std::shared_ptr<const std::vector<QPointF>>, 3> curves{
        std::make_shared<const std::vector<QPointF>>(nrMembraneCurve(NrStrength::weak)),
        std::make_shared<const std::vector<QPointF>>(nrMembraneCurve(NrStrength::threshold)),
        std::make_shared<const std::vector<QPointF>>(nrMembraneCurve(NrStrength::strong))};
    return curves[size_t(strength)];
}

}  // namespace

NrVoltageGeom::NrVoltageGeom(QSizeF size, double textSize)
    : left(textSize > 10 ? 36 : 30)
    , top(textSize > 10 ? 8 : 6)
    , bottom(textSize > 10 ? 17 : 15)
    , y0(size.height() - bottom)
    , plotHeight(y0 - top)
    , right(size.width() - 6)
{
}

NrVoltagePainter::NrVoltagePainter(std::vector<QPointF> points, double progress, double textSize)
    : m_points(std::make_shared<const std::vector<QPointF>>(std::move(points)))
    , m_progress(progress)
    , m_textSize(textSize)
{
}

NrVoltagePainter::NrVoltagePainter(NrStrength strength, double progress, double textSize)
    : m_points(keptCurve(strength))
    , m_progress(progress)
    , m_textSize(textSize)
{
}

std::vector<QPointF> NrVoltagePainter::trace(QSizeF size) const
{
    const NrVoltageGeom g(size, m_textSize);
    const double end = 5 * std::clamp(m_progress, 0.0, 1.0);
    std::vector<QPointF> out;
    const std::vector<QPointF>& points = *m_points;
    for (size_t i = 0; i < points.size(); ++i) {
        QPointF pt = points[i];
        if (pt.x() > end) {
            if (i == 0)
                break;
            const QPointF before = points[i - 1];
            const double span = pt.x() - before.x();
            const double t = span > 0 ? (end - before.x()) / span : 1;
            pt = before + (pt - before) * t;
            pt.setX(end);
        }
        out.push_back({g.x(pt.x()), g.y(pt.y())});
        if (pt.x() >= end)
            break;
    }
    return out;
}

void NrVoltagePainter::paint(QPainter& p, QSizeF size) const
{
    if (size.width() <= 0 || size.height() <= 0)
        return;
    bkCached(p, BioKitLook::standard(),
             QStringLiteral("nr-volt|%1|%2|%3").arg(size.width()).arg(size.height()).arg(m_textSize),
             [this, size](QPainter& q, const BioKitLook&) { paintAxes(q, size); });

    const std::vector<QPointF> shown = trace(size);
    if (shown.size() < 2)
        return;
    QPainterPath path;
    path.moveTo(shown.front());
    for (size_t i = 1; i < shown.size(); ++i)
        path.lineTo(shown[i]);
    bkStrokeExact(p, path, QColor::fromRgba(kTrace), 2.4, bk_style::roundJoin);
}

void NrVoltagePainter::paintAxes(QPainter& p, QSizeF size) const
{
    const NrVoltageGeom g(size, m_textSize);
    const double t = m_textSize;
    const double L = g.left, R = g.right, y0 = g.y0;

    QPainterPath axes;
    axes.moveTo(L, g.top);
    axes.lineTo(L, y0);
    axes.lineTo(R, y0);
    bkStrokeExact(p, axes, QColor::fromRgba(bkA(kInk, 0.6)), 1.2, bk_style::butt);
    bkStrokeExact(p, segment({L, g.y(0)}, {R, g.y(0)}), QColor::fromRgba(bkA(kInk, 0.12)), 1, bk_style::butt);

    QPainterPath dashes;
    for (double x = L; x < R; x += 7) {
        dashes.moveTo(x, g.y(-55));
        dashes.lineTo(std::min(x + 4, R), g.y(-55));
    }
    bkStrokeExact(p, dashes, QColor::fromRgba(kThreshold), 1.4, bk_style::butt);

    // The threshold and resting labels sit just above and below their values and are pushed
    // apart where the plot is too low for both.
    const double labelX = L - 3;
    double yThreshold = g.y(-55) - 4 * t / 9.5;
    double yRest = g.y(-70) + 4 * t / 9.5;
    const double lineHeight = QFontMetricsF(AppText::body(t, {.height = 1.0, .weight = 900}).font()).height();
    const double short_ = lineHeight - (yRest - yThreshold);
    if (short_ > 0) {
        yThreshold -= short_ / 2;
        yRest += short_ / 2;
    }
    nrText(p, QStringLiteral("+35"), {labelX, g.y(35)}, t, kInk, std::nullopt, true);
    nrText(p, QString::fromUtf8("\u221255"), {labelX, yThreshold}, t, kThresholdText, std::nullopt, true);
    nrText(p, QString::fromUtf8("\u221270"), {labelX, yRest}, t, kInk, std::nullopt, true);
    for (int i = 0; i <= 5; ++i)
        nrText(p, QString::number(i), {g.x(i), size.height() - g.bottom / 2 + 1.5}, t, kTimeText);
}

}  // namespace zirvel::nerve_reflex
