#include "app/features/simulators/sims/states_of_matter_full/view/phase_diagram_painter.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/theme/ink.h"
#include "app/features/simulators/sims/common/view/sim_paint_text.h"
#include "app/features/simulators/sims/states_of_matter_full/model/som_full_model.h"
#include "platform/ui/paint/colour.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace zirvel::somf {

namespace ui = platform::ui;

namespace {

QColor phaseColour(int phase, double alpha = 1)
{
    return ui::withAlpha(QColor::fromRgba(som::somPhaseColour(phase)), alpha);
}

using Curve = double (*)(double);

// `points` + 1 points of a boundary t = curve(p) for p from a to b.
void appendCurve(QPainterPath& path, const QRectF& plot, Curve curve, double a, double b,
                 int points)
{
    for (int i = 0; i <= points; ++i) {
        const double p = a + double(i) / points * (b - a);
        path.lineTo(phasePlotPoint(plot, curve(p), p));
    }
}

QPainterPath boundary(const QRectF& plot, Curve curve, double a, double b)
{
    QPainterPath path(phasePlotPoint(plot, curve(a), a));
    appendCurve(path, plot, curve, a, b, 40);
    return path;
}

void axisText(QPainter& painter, const QString& source, QPointF topLeft)
{
    const TextStyle style = AppText::display(10, {.color = AppColors::muted, .weight = 800});
    painter.setFont(style.font());
    painter.setPen(QColor::fromRgba(style.color));
    painter.drawText(topLeft + QPointF(0, QFontMetricsF(style.font()).ascent()), tr(source));
}

}  // namespace

QRectF phasePlotRect(QSizeF size)
{
    const QRectF plot(QPointF(22, 8), QPointF(size.width() - 10, size.height() - 18));
    if (plot.width() <= 4 || plot.height() <= 4)
        return {};
    return plot;
}

QPointF phasePlotPoint(const QRectF& plot, double t, double p)
{
    return {plot.left() + std::clamp(t, 0.0, 1.0) * plot.width(),
            plot.bottom() - std::clamp(p, 0.0, 1.0) * plot.height()};
}

bool PhaseDiagramPainter::shouldRepaint(const platform::ui::Painter& old) const
{
    const auto& o = static_cast<const PhaseDiagramPainter&>(old);
    return o.t != t || o.p != p;
}

void PhaseDiagramPainter::paint(QPainter& painter, QSizeF size) const
{
    const QRectF plot = phasePlotRect(size);
    if (plot.isEmpty())
        return;
    const auto at = [&plot](double t, double p) { return phasePlotPoint(plot, t, p); };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    painter.save();
    painter.setClipRect(plot);
    painter.setPen(Qt::NoPen);
    QPainterPath solid(at(0, 0));
    solid.lineTo(at(0, 1));
    solid.lineTo(at(kMeltT, 1));
    appendCurve(solid, plot, meltTAt, 1, kTripleP, 24);
    appendCurve(solid, plot, subTAt, kTripleP, 0, 24);
    solid.closeSubpath();
    painter.setBrush(phaseColour(som::kSolid, 0.3));
    painter.drawPath(solid);

    QPainterPath liquid(at(kMeltT, kTripleP));
    appendCurve(liquid, plot, meltTAt, kTripleP, 1, 24);
    liquid.lineTo(at(vapTAt(1), 1));
    appendCurve(liquid, plot, vapTAt, 1, kTripleP, 24);
    liquid.closeSubpath();
    painter.setBrush(phaseColour(som::kLiquid, 0.3));
    painter.drawPath(liquid);

    QPainterPath gas(at(kMeltT, kTripleP));
    appendCurve(gas, plot, subTAt, kTripleP, 0, 24);
    gas.lineTo(at(1, 0));
    gas.lineTo(at(1, 1));
    gas.lineTo(at(vapTAt(1), 1));
    appendCurve(gas, plot, vapTAt, 1, kTripleP, 24);
    gas.closeSubpath();
    painter.setBrush(phaseColour(som::kGas, 0.3));
    painter.drawPath(gas);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ink(0.65), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(boundary(plot, meltTAt, kTripleP, 1));
    painter.drawPath(boundary(plot, vapTAt, kTripleP, 1));
    painter.drawPath(boundary(plot, subTAt, 0, kTripleP));
    painter.restore();

    painter.setPen(QPen(ink(), 2.4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(22, 8), QPointF(22, plot.bottom()));
    painter.drawLine(QPointF(22, plot.bottom()), QPointF(plot.right(), plot.bottom()));

    if (plot.height() >= 40) {
        const struct {
            int phase;
            double t, p;
        } names[] = {{som::kSolid, 0.12, 0.62}, {som::kLiquid, 0.46, 0.82}, {som::kGas, 0.78, 0.22}};
        for (const auto& n : names)
            simCentredText(painter, som::somPhaseName(n.phase), at(n.t, n.p),
                           AppText::display(11, {.color = som::somPhaseColour(n.phase),
                                                 .weight = 900}));
    }

    painter.setPen(Qt::NoPen);
    painter.setBrush(ink());
    painter.drawEllipse(at(kMeltT, kTripleP), 2.6, 2.6);

    const QFont axisFont = AppText::display(10, {.weight = 800}).font();
    const double tWidth = QFontMetricsF(axisFont).horizontalAdvance(tr(QStringLiteral("T →")));
    axisText(painter, QStringLiteral("T →"), QPointF(plot.right() - 4 - tWidth, plot.bottom() + 4));
    axisText(painter, QStringLiteral("P"), QPointF(4, 6));

    const int phase = phaseAt(t, p);
    const QPointF dot = at(t, p);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ink(0.28), 1.2));
    painter.drawLine(QPointF(dot.x(), plot.bottom()), dot);
    painter.drawLine(QPointF(22, dot.y()), dot);
    painter.setPen(Qt::NoPen);
    painter.setBrush(phaseColour(phase, 0.28));
    painter.drawEllipse(dot, 8, 8);
    painter.setBrush(phaseColour(phase));
    painter.drawEllipse(dot, 5.5, 5.5);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ink(), 2));
    painter.drawEllipse(dot, 5.5, 5.5);
    painter.restore();
}

}  // namespace zirvel::somf
