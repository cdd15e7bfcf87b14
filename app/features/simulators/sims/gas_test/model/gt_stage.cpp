#include "app/features/simulators/sims/gas_test/model/gt_stage.h"

#include "platform/time/curves.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace zirvel::gt {

using platform::time::interval;

namespace {

QColor mix(QColor a, QColor b, double k)
{
    k = std::clamp(k, 0.0, 1.0);
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * k),
                            float(a.greenF() + (b.greenF() - a.greenF()) * k),
                            float(a.blueF() + (b.blueF() - a.blueF()) * k),
                            float(a.alphaF() + (b.alphaF() - a.alphaF()) * k));
}

QColor argb(quint32 v)
{
    return QColor::fromRgba(v);
}

QColor withAlpha(quint32 v, double alpha)
{
    QColor c = argb(v);
    c.setAlphaF(float(alpha));
    return c;
}

}  // namespace

double gtEaseOut(double x)
{
    x = std::clamp(x, 0.0, 1.0);
    const double r = 1 - x;
    return 1 - r * r * r;
}

GtStageLayout gtStageLayout(QSizeF size, GtState state)
{
    const double W = size.width(), H = size.height();
    GtStageLayout l;
    l.size = size;
    l.bench = 0.9 * H;
    if (state == GtState::gas) {
        const double c = std::min(0.26 * W, 0.42 * H);
        const double h = std::min(0.56 * H, 2.1 * c);
        l.vessel = QRectF(0.36 * W - c / 2, l.bench - h, c, h);
        l.sideX = std::min(W - 0.55 * c, l.vessel.right() + 0.95 * c);
    } else {
        const double c = std::min(0.12 * W, 0.17 * H);
        l.vessel = QRectF(0.36 * W - c / 2, 0.32 * H, c, 0.42 * H);
        l.liquidTop = l.vessel.bottom() - 0.42 * l.vessel.height();
        l.sideX = std::min(W - 1.6 * c, l.vessel.right() + 2.6 * c);
    }
    return l;
}

double gtCoverOpen(const GtOutcome* outcome, double t)
{
    if (!outcome || outcome->fx == GtFx::notForState)
        return 0;
    return gtEaseOut(interval(t, 0, 0.16));
}

double gtLampAlpha(double t)
{
    return interval(t, 0, 0.12);
}

double gtGasAlpha(const GtSubstance& sample)
{
    return sample.id == u"cl2" ? 0.8 : 0.2;
}

std::optional<double> gtSparklePhase(const GtOutcome& outcome, double t)
{
    if (!outcome.positive)
        return std::nullopt;
    const double x = interval(t, 0.8, 1);
    if (x <= 0 || x >= 1)
        return std::nullopt;
    return x;
}

QColor gtLimeColor(const GtOutcome& outcome, double t)
{
    const quint32 end = outcome.tint.value_or(kGtClear);
    const QColor from = withAlpha(kGtClear, 0.45);
    const QColor to = withAlpha(end, end == kGtClear ? 0.45 : 0.97);
    return mix(from, to, interval(t, 0.35, 0.82));
}

QColor gtRedStripColor(const GtOutcome& outcome, double t)
{
    return mix(argb(kGtRedStrip), argb(outcome.redStrip.value_or(kGtRedStrip)),
               interval(t, 0.35, 0.8));
}

QColor gtBlueStripColor(const GtOutcome& outcome, double t)
{
    const QColor end = argb(outcome.blueStrip.value_or(kGtBlueStrip));
    if (!outcome.bleaches)
        return mix(argb(kGtBlueStrip), end, interval(t, 0.35, 0.8));
    const QColor reddened = mix(argb(kGtBlueStrip), argb(kGtRedStrip), interval(t, 0.35, 0.55));
    return mix(reddened, end, interval(t, 0.6, 0.85));
}

double gtCopperSpread(const GtOutcome& outcome, double t)
{
    const quint32 end = outcome.tint.value_or(kGtWhitePowder);
    if (end == kGtWhitePowder)
        return 0;
    return 0.62 * gtEaseOut(interval(t, 0.45, 0.82));
}

GtThermometer gtThermometer(const GtOutcome& outcome, double t)
{
    GtThermometer th;
    const double boilAt = outcome.boilAt.value_or(100);
    th.celsius = 20 + (boilAt - 20) * gtEaseOut(interval(t, 0.12, 0.68));
    th.fraction = std::clamp(th.celsius / 120, 0.0, 1.0);
    th.settled = t >= 0.68;
    th.label = QString::number(std::lround(th.celsius)) + QStringLiteral("°C");
    return th;
}

std::optional<double> gtPopPhase(double t)
{
    const double a = interval(t, 0.32, 0.62);
    if (a <= 0 || a >= 1)
        return std::nullopt;
    return a;
}

double gtPopRadius(double w, double a)
{
    return w * (0.35 + 0.75 * gtEaseOut(a));
}

QPointF gtPopWordAt(QPointF centre, double radius, QSizeF text, double canvasWidth)
{
    return {std::min(centre.x() + 0.55 * radius, canvasWidth - text.width() - 6),
            std::max(centre.y() - 1.05 * radius - 0.2 * text.height(), 34.0)};
}

QPointF gtApproach(QPointF target, QSizeF size, double t)
{
    const double k = gtEaseOut(interval(t, 0, 0.3));
    const QPointF start = target + QPointF(0.28 * size.width(), -0.3 * size.height());
    return start + (target - start) * k;
}

QPointF gtInsideJar(const GtStageLayout& layout)
{
    return {layout.vessel.center().x(), layout.vessel.top() + 0.2 * layout.vessel.height()};
}

QPointF gtBurningTarget(const GtStageLayout& layout, GtFx fx, GtState state)
{
    const QRectF& v = layout.vessel;
    if (fx == GtFx::pop)
        return {v.center().x() + 0.1 * v.width(), v.top() - 2};
    if (fx == GtFx::liquidBurns)
        return {v.center().x(), v.top() - 4};
    if (fx == GtFx::flameOut && state == GtState::liquid)
        return {v.center().x(), layout.liquidTop + 3};
    return gtInsideJar(layout);
}

GtSplintFlame gtBurningFlame(GtFx fx, double t)
{
    GtSplintFlame f;
    double fade = 1;
    switch (fx) {
    case GtFx::pop:
        fade = 1 - 0.5 * interval(t, 0.32, 0.4);
        break;
    case GtFx::flameBright: {
        const double d = gtEaseOut(interval(t, 0.3, 0.55));
        f.halfWidth = 7 + 5 * d;
        f.height = 28 + 34 * d;
        if (d > 0.4)
            f.paint = GtFlamePaint::bright;
        break;
    }
    case GtFx::flameOut:
        fade = 1 - interval(t, 0.3, 0.42);
        break;
    case GtFx::flameSmoky: {
        const double s = interval(t, 0.3, 0.55);
        f.height = 28 - 8 * s;
        if (s > 0.5)
            f.paint = GtFlamePaint::smoky;
        break;
    }
    default:
        break;
    }
    f.drawn = fade > 0.02;
    f.halfWidth *= fade;
    f.height *= fade;
    return f;
}

GtEmber gtGlowingEmber(GtFx fx, double t)
{
    GtEmber e;
    switch (fx) {
    case GtFx::relight: {
        const double a = gtEaseOut(interval(t, 0.3, 0.55));
        e.strength = 1 - 0.6 * a;
        if (a > 0)
            e.flame = GtSplintFlame{5 + 9 * a, 12 + 58 * a, GtFlamePaint::bright, true};
        break;
    }
    case GtFx::emberOut: {
        const double s = interval(t, 0.3, 0.6);
        e.strength = 1 - s;
        e.smoke = s;
        break;
    }
    default:
        e.strength = 0.75;
        break;
    }
    return e;
}

double gtNotForStateAlpha(double t)
{
    return interval(t, 0.05, 0.3);
}

double gtWordSafeSize(const QString& label, double size, double available,
                      const std::function<double(const QString& word, double size)>& width)
{
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    for (const QString& word : label.split(spaces, Qt::SkipEmptyParts)) {
        const double w = width(word, size);
        if (w > available && available > 0)
            size *= available / w;
    }
    return std::max(size, 6.0);
}

}  // namespace zirvel::gt
