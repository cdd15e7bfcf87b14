#include "app/features/simulators/sims/hormones/view/hm_charts.h"

#include "app/core/theme/app_theme.h"
#include "app/features/simulators/sims/bio_common/model/bio_format.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"
#include "app/features/simulators/sims/hormones/view/hm_shapes.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace zirvel::hormones {

namespace {

QString say(const char* text)
{
    return bioText(QString::fromUtf8(text));
}

QColor colour(QRgb rgb, double alpha = 1)
{
    QColor c = QColor::fromRgba(rgb);
    c.setAlphaF(c.alphaF() * alpha);
    return c;
}

QPen stroke(QColor c, double width, Qt::PenCapStyle cap = Qt::RoundCap)
{
    QPen pen(c, width);
    pen.setCapStyle(cap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

QFont font(double size, int weight)
{
    return AppText::body(size, {.weight = weight}).font();
}

void drawArrow(QPainter& p, QPointF from, QPointF to, QColor c, double width, bool dashed)
{
    const HmArrowShape shape = hmArrow(from, to, width, dashed);
    p.setPen(stroke(c, width));
    p.setBrush(Qt::NoBrush);
    for (const QLineF& line : shape.strokes)
        p.drawLine(line);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(shape.head, 3);
}

}  // namespace

// ---- Loop ----

void HmLoopPainter::paint(QPainter& p, QSizeF size) const
{
    const double w = size.width();
    const double h = size.height();
    const auto at = [&](QPointF f) { return QPointF(f.x() * w, f.y() * h); };
    const QPointF H = at(m_geom.hypothalamus);
    const QPointF P = at(m_geom.pituitary);
    const QPointF T = at(m_geom.thyroid);
    const QPointF B = at(m_geom.blood);
    const double b = 0.085 * h;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    drawArrow(p, H + QPointF(0, b), P - QPointF(0, 1.15 * b), colour(kHmPink),
              hmArrowWidth(m_loop.releasing), false);
    drawArrow(p, P + QPointF(0, 1.15 * b), T - QPointF(0, 1.1 * b), colour(kHmTeal),
              hmArrowWidth(m_loop.tsh), false);
    drawArrow(p, T + QPointF(w * (m_geom.thyroidHalf + 0.02), 0), B - QPointF(w * 0.22, 0),
              colour(kHmPurple), hmArrowWidth(m_loop.t4), false);

    const QColor back = colour(kHmOrange, m_loop.feedback ? 1 : 0.3);
    const double backWidth = hmFeedbackWidth(m_loop.t4, m_loop.feedback);
    p.setPen(stroke(back, backWidth));
    for (const QLineF& dash : hmDashes(QPointF(B.x(), B.y() - 1.1 * b), QPointF(B.x(), H.y())))
        p.drawLine(dash);
    const double t = w * (m_geom.boxHalf + 0.015);
    drawArrow(p, QPointF(B.x(), H.y()), QPointF(H.x() + t, H.y()), back, backWidth, true);
    drawArrow(p, QPointF(B.x(), P.y()), QPointF(P.x() + t, P.y()), back, backWidth, true);
    if (!m_loop.feedback) {
        const QPointF c(B.x(), (H.y() + B.y() - 1.1 * b) / 2);
        p.setPen(stroke(colour(kHmInk), 2.6));
        p.drawLine(c - QPointF(7, 7), c + QPointF(7, 7));
        p.drawLine(c + QPointF(7, -7), c + QPointF(-7, 7));
    }
    p.restore();
}

// ---- Graph ----

HmGraphPainter HmGraphPainter::of(const HmLoop& loop, const HmLoopRun* run, double fontSize)
{
    if (run)
        return HmGraphPainter(run->tshSeries, run->t4Series, kHmLoopSteps + 1, fontSize);
    return HmGraphPainter({loop.tsh, loop.tsh}, {loop.t4, loop.t4}, 2, fontSize);
}

void HmGraphPainter::paint(QPainter& p, QSizeF size) const
{
    const HmGraphFrame f = hmGraphFrame(size, m_fontSize);
    const QRectF plot = f.plot;
    if (plot.width() <= 0 || plot.height() <= 0)
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour(0xFFBFD8EE, 0.55));
    p.drawRect(QRectF(QPointF(plot.left(), f.y(0.75)), QPointF(plot.right(), plot.bottom())));
    p.setBrush(colour(0xFFDDEFE4));
    p.drawRect(QRectF(QPointF(plot.left(), f.y(1.3)), QPointF(plot.right(), f.y(0.75))));
    p.setBrush(colour(0xFFFAD7C8, 0.55));
    p.drawRect(QRectF(QPointF(plot.left(), plot.top()), QPointF(plot.right(), f.y(1.3))));
    p.setBrush(Qt::NoBrush);
    p.setPen(stroke(colour(kHmInk, 0.5), 1));
    p.drawRect(plot);

    // In a short plot the three band names would run into each other: they shrink to the room
    // between their centres (the nearest two stand 0.65 level apart), to 7 at the least.
    const double room = f.y(0.75) - f.y(1.4);
    QFont labels = font(m_fontSize, 800);
    double labelSize = m_fontSize;
    while (labelSize > 7 && QFontMetricsF(labels).height() > room) {
        labelSize = std::max(7.0, labelSize - 0.5);
        labels = font(labelSize, 800);
    }
    const QFontMetricsF fm(labels);
    p.setFont(labels);
    p.setPen(colour(kHmLabel));
    const auto label = [&](const QString& text, double y) {
        const double width = fm.horizontalAdvance(text);
        p.drawText(QPointF(plot.left() - 4 - width, y - fm.height() / 2 + fm.ascent()), text);
    };
    label(say("их"), (plot.top() + f.y(1.3)) / 2);
    // Still too tall at the least size, the normal band keeps its colour without its name.
    if (fm.height() <= room)
        label(say("хэвийн"), (f.y(1.3) + f.y(0.75)) / 2);
    label(say("бага"), (f.y(0.75) + plot.bottom()) / 2);

    const auto series = [&](const std::vector<double>& values, QRgb rgb) {
        if (values.empty())
            return;
        const double step = m_slots > 1 ? plot.width() / (m_slots - 1) : 0;
        QPolygonF line;
        for (size_t i = 0; i < values.size(); ++i)
            line << QPointF(plot.left() + double(i) * step, f.y(values[i]));
        p.setPen(stroke(colour(rgb), 2.6));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(line);
        p.setPen(Qt::NoPen);
        p.setBrush(colour(rgb));
        p.drawEllipse(line.back(), 3.4, 3.4);
    };
    series(m_tsh, kHmTeal);
    series(m_t4, kHmPurple);
    p.restore();
}

// ---- Timeline ----

void HmTimelinePainter::paint(QPainter& p, QSizeF size) const
{
    const HmTimelineFrame f = hmTimelineFrame(size, m_fontSize);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(stroke(colour(kHmInk), 1.2));
    p.drawLine(QPointF(f.left, f.axisY), QPointF(f.right, f.axisY));

    const QFont tickFont = font(m_fontSize, 800);
    const QFontMetricsF fm(tickFont);
    std::optional<double> previous;
    for (double tick : hmTimelineTicks(f.large)) {
        const double x = f.x(tick);
        p.setPen(stroke(colour(kHmInk), 1.2));
        p.drawLine(QPointF(x, f.axisY), QPointF(x, f.axisY + 4));
        p.setPen(stroke(colour(kHmInk, 0.12), 1));
        p.drawLine(QPointF(x, 6), QPointF(x, f.axisY));
        const QString text = tick < 0.01  ? say("1 мс")
                             : tick < 1   ? bioSayArgs("{0} с", {bioNum(tick, 1)})
                             : tick < 100 ? say("10 с")
                                          : say("10 мин");
        const double width = fm.horizontalAdvance(text);
        const double left = hmTickLabelLeft(x, width, f, size.width(), previous);
        previous = left;
        p.setFont(tickFont);
        p.setPen(colour(kHmLabel));
        p.drawText(QPointF(left, f.axisY + 5 + fm.ascent()), text);
    }

    const QFont rowFont = font(m_fontSize, 900);
    const QFontMetricsF rm(rowFont);
    p.setFont(rowFont);
    p.setPen(colour(kHmInk));
    const auto rowLabel = [&](const QString& text, double y) {
        p.drawText(QPointF(4, y - rm.height() / 2 + rm.ascent()), text);
    };
    rowLabel(say("Мэдрэл"), 6 + 0.5 * f.row);
    rowLabel(say("Даавар"), 6 + 1.5 * f.row);

    if (m_run) {
        const double t = m_run->t;
        const auto bar = [&](int row, double start, double end, QRgb rgb) {
            if (t < start)
                return;
            const double x0 = f.x(start);
            const double x1 = std::max(f.x(std::min(t, end)), x0 + 3);
            const double top = 6 + row * f.row;
            p.setPen(stroke(colour(kHmInk), 1));
            p.setBrush(colour(rgb));
            p.drawRoundedRect(QRectF(QPointF(x0, top + 0.22 * f.row), QPointF(x1, top + 0.78 * f.row)),
                              4, 4);
        };
        double earliest = hmEffectArrive(HmEffect::heart);
        for (int e = 0; e < kHmEffects; ++e)
            earliest = std::min(earliest, hmEffectArrive(HmEffect(e)));
        bar(0, kHmNerveArrive, kHmNerveEnd, kHmNerveYellow);
        bar(1, earliest, kHmEffectEnd, kHmEffectLilac);
        p.setPen(stroke(colour(kHmCursor), 2));
        p.drawLine(QPointF(f.x(t), 4), QPointF(f.x(t), f.axisY));
    }
    p.restore();
}

// ---- Icon ----

void HmShapeIconPainter::paint(QPainter& p, QSizeF size) const
{
    const double r = 0.42 * std::min(size.width(), size.height());
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(stroke(colour(kHmInk), 1));
    p.setBrush(colour(hmHormoneColor(m_hormone)));
    p.drawPath(hmShapePath(hmInfo(m_hormone).shape, QPointF(size.width() / 2, size.height() / 2), r));
    p.restore();
}

bool HmShapeIconPainter::shouldRepaint(const Painter& old) const
{
    return static_cast<const HmShapeIconPainter&>(old).m_hormone != m_hormone;
}

}  // namespace zirvel::hormones
