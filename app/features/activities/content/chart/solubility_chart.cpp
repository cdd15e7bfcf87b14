#include "app/features/activities/content/chart/solubility_chart.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/features/activities/content/chart/solubility_table.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <cmath>

namespace zirvel {

using namespace solubility;

namespace {

QColor alpha(quint32 argb, double a)
{
    QColor c = QColor::fromRgba(argb);
    c.setAlphaF(float(a));
    return c;
}

}  // namespace

QRectF curveNameRect(const ChartFrame& f, const Substance& substance, QSizeF nameSize)
{
    const double w = nameSize.width();
    const double h = nameSize.height();
    double top = f.y(substance.at(100)) - h - 3;
    top = std::clamp(top, 6.0, std::max(6.0, f.bottom - h));
    const QRectF atEnd(f.right - 2 - w, top, w, h);
    QPainterPath line;
    line.addPolygon(curve(substance, f));
    QPainterPathStroker stroker;
    stroker.setWidth(4 + 2 * 2);  // the chosen curve's stroke with 2 clear on each side
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    const QPainterPath stroke = stroker.createStroke(line);
    for (QRectF r = atEnd; r.left() >= f.left; r.translate(-2, 0))
        if (!stroke.intersects(r))
            return r;
    return atEnd;
}

bool SolubilityChartPainter::shouldRepaint(const Painter& old) const
{
    const auto& o = static_cast<const SolubilityChartPainter&>(old);
    return o.m_mode != m_mode || o.m_substance != m_substance || o.m_celsius != m_celsius;
}

void SolubilityChartPainter::paint(QPainter& p, QSizeF size) const
{
    if (size.width() < 40 || size.height() < 30)
        return;
    p.setRenderHint(QPainter::Antialiasing);
    const ChartFrame f = chartFrame(size);

    // Grid and its labels.
    const QFont small = AppText::display(9, {.weight = 700}).font();
    const QFontMetricsF smallMetrics(small);
    p.setFont(small);
    for (int s = 0; s <= 250; s += 50) {
        const double y = f.y(s);
        p.setPen(QPen(alpha(AppColors::ink, 0.12), 1));
        p.drawLine(QPointF(f.left, y), QPointF(f.right, y));
        const QString label = tr(QString::number(s));
        const double w = smallMetrics.horizontalAdvance(label);
        p.setPen(QColor::fromRgba(AppColors::muted));
        p.drawText(QRectF(f.left - 4 - w, y - smallMetrics.height() / 2, w, smallMetrics.height()),
                   Qt::AlignRight | Qt::AlignVCenter, label);
    }
    for (int t = 0; t <= 100; t += 20) {
        const double x = f.x(t);
        p.setPen(QPen(alpha(AppColors::ink, 0.12), 1));
        p.drawLine(QPointF(x, f.top), QPointF(x, f.bottom));
        const QString label = QString::number(t) + QString::fromUtf8("°");
        const double w = smallMetrics.horizontalAdvance(label);
        p.setPen(QColor::fromRgba(AppColors::muted));
        p.drawText(QRectF(x - w / 2, f.bottom + 3, w, smallMetrics.height()), Qt::AlignCenter,
                   label);
    }

    // The axis titles: the degrees along the bottom, the grams up the left side.
    const QFont titleFont = AppText::body(9.5, {.weight = 800}).font();
    const QFontMetricsF titleMetrics(titleFont);
    p.setFont(titleFont);
    p.setPen(QColor::fromRgba(AppColors::inkSoft));
    p.drawText(QRectF(f.left, f.bottom + 3 + smallMetrics.height(), f.right - f.left,
                      titleMetrics.height()),
               Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip,
               tr(QStringLiteral("Температур, °C")));
    p.save();
    p.translate(2, (f.top + f.bottom) / 2);
    p.rotate(-90);
    p.drawText(QRectF(-(f.bottom - f.top) / 2, 0, f.bottom - f.top, titleMetrics.height()),
               Qt::AlignCenter | Qt::TextDontClip, tr(QStringLiteral("г / 100 г ус")));
    p.restore();
    p.setFont(small);

    // Curves, the chosen one last so it lies in front.
    const bool reading = m_mode == Mode::reading;
    auto stroke = [&p, &f](const Substance& s, QColor colour, double width) {
        p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(curve(s, f));
    };
    for (int i = 0; i < int(substances().size()); ++i)
        if (i != m_substance)
            stroke(substances()[size_t(i)], alpha(substances()[size_t(i)].color, reading ? 0.22 : 0.28),
                   reading ? 2.2 : 2.5);
    const Substance& chosen = substances()[size_t(m_substance)];
    stroke(chosen, QColor::fromRgba(chosen.color), 4);

    const double x = f.x(m_celsius);
    if (!reading) {
        p.setPen(QPen(alpha(AppColors::ink, 0.35), 1.6));
        p.drawLine(QPointF(x, f.top), QPointF(x, f.bottom));
        const QPointF dot(x, f.y(chosen.at(m_celsius)));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(chosen.color));
        p.drawEllipse(dot, 7, 7);
        p.setPen(QPen(QColor::fromRgba(AppColors::ink), 2.2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(dot, 7, 7);
        return;
    }

    // The name at the right end of the chosen curve.
    const QFont nameFont = AppText::display(11, {.weight = 900}).font();
    const QFontMetricsF nameMetrics(nameFont);
    const QString name = tr(chosen.name);
    // Measured as drawn: a subscript digit may come from another font, wider than its advance
    // says, and the name must end inside the plot rather than be cut at the card's edge.
    const double nameWidth =
        std::max(nameMetrics.horizontalAdvance(name), nameMetrics.boundingRect(name).width()) + 2;
    p.setFont(nameFont);
    p.setPen(QColor::fromRgba(chosen.color));
    p.drawText(curveNameRect(f, chosen, QSizeF(nameWidth, nameMetrics.height())),
               Qt::AlignRight | Qt::AlignTop | Qt::TextDontClip, name);

    // The dashed marker of the asked temperature, cut at the bottom edge.
    p.setPen(QPen(alpha(AppColors::ink, 0.6), 2, Qt::SolidLine, Qt::RoundCap));
    for (double y = 6; y < f.bottom; y += 10)
        p.drawLine(QPointF(x, y), QPointF(x, std::min(y + 6, f.bottom)));
    const QFont markFont = AppText::display(10, {.weight = 900}).font();
    const QFontMetricsF markMetrics(markFont);
    const QString mark = QString::number(std::lround(m_celsius)) + QString::fromUtf8("°");
    const double markWidth = markMetrics.horizontalAdvance(mark);
    p.setFont(markFont);
    p.setPen(QColor::fromRgba(AppColors::ink));
    p.drawText(QRectF(markerLabelLeft(f, m_celsius, markWidth), 8, markWidth, markMetrics.height()),
               Qt::AlignLeft | Qt::AlignTop, mark);
}

}  // namespace zirvel
