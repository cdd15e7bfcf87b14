#include "app/features/simulators/sims/grazing/view/gr_chart_painter.h"

#include "app/features/simulators/sims/grazing/model/gr_text.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace zirvel::grazing {

namespace {

const QColor kInk = QColor::fromRgba(0xFF2A1F1D);

enum class Align { left, right, centre };

void text(QPainter& p, const QString& source, QPointF at, Align align, const GrChartStyle& style,
          std::optional<QColor> colour = std::nullopt, std::optional<int> weight = std::nullopt)
{
    QFont font = p.font();
    font.setPixelSize(std::max(1, int(std::lround(style.fontSize.value_or(10)))));
    font.setWeight(QFont::Weight(weight.value_or(style.weight)));
    p.setFont(font);
    p.setPen(colour.value_or(style.colour));
    const QString shown = tr(source);
    const QFontMetricsF m(font);
    const double w = m.horizontalAdvance(shown);
    double x = at.x();
    if (align == Align::right)
        x -= w;
    else if (align == Align::centre)
        x -= w / 2;
    p.drawText(QPointF(x, at.y() - (m.ascent() + m.descent()) / 2 + m.ascent()), shown);
}

void dot(QPainter& p, QPointF c, double r, const QColor& fill, std::optional<double> ring)
{
    p.setBrush(fill);
    if (ring)
        p.setPen(QPen(kInk, *ring));
    else
        p.setPen(Qt::NoPen);
    p.drawEllipse(c, r, r);
}

void line(QPainter& p, const std::vector<QPointF>& points, const QColor& colour, bool dashed)
{
    if (points.empty())
        return;
    if (points.size() == 1) {
        dot(p, points.front(), 3.4, colour, std::nullopt);
        return;
    }
    QPen pen(colour, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    QPainterPath path;
    if (dashed) {
        for (size_t i = 1; i < points.size(); ++i) {
            const QPointF a = points[i - 1];
            const QPointF d = points[i] - a;
            const double len = std::hypot(d.x(), d.y());
            if (len <= 0)
                continue;
            for (double s = 0; s < len; s += 8) {
                path.moveTo(a + d * (s / len));
                path.lineTo(a + d * (std::min(s + 5, len) / len));
            }
        }
    } else {
        path.moveTo(points.front());
        for (size_t i = 1; i < points.size(); ++i)
            path.lineTo(points[i]);
    }
    p.drawPath(path);
    dot(p, points.back(), 3.4, colour, 0.9);
}

}  // namespace

std::optional<QRectF> grChartPlot(QSizeF size, double fs)
{
    const double L = 3.4 * fs;
    const double R = size.width() - 2.8 * fs;
    const double T = 0.8 * fs;
    const double B = size.height() - 2.6 * fs;
    if (R <= L || B <= T)
        return std::nullopt;
    return QRectF(QPointF(L, T), QPointF(R, B));
}

QRectF grChartLossBar(const QRectF& plot, int year, int lost, int yMax)
{
    const double step = plot.width() / 20;
    const double cx = plot.left() + (year - 0.5) * step;
    const double share = yMax > 0 ? std::clamp(double(lost) / yMax, 0.0, 1.0) : 0.0;
    const double height = std::max(2.0, plot.height() * share);
    return QRectF(cx - 0.304 * step, plot.bottom() - height, 0.608 * step, height);
}

GrChartPainter::GrChartPainter(std::vector<double> cover, std::vector<int> herd,
                               std::map<int, int> losses, std::set<int> dryYears, int yMax,
                               GrChartStyle style)
    : m_cover(std::move(cover)),
      m_herd(std::move(herd)),
      m_losses(std::move(losses)),
      m_dry(std::move(dryYears)),
      m_yMax(yMax),
      m_style(style)
{
}

void GrChartPainter::paint(QPainter& p, QSizeF size) const
{
    const double fs = m_style.fontSize.value_or(10);
    const std::optional<QRectF> plot = grChartPlot(size, fs);
    if (!plot)
        return;
    const double L = plot->left();
    const double R = plot->right();
    const double T = plot->top();
    const double B = plot->bottom();
    const double step = (R - L) / 20;
    auto x = [&](double year) { return L + year * step; };
    auto yOf = [&](double f) { return B - std::clamp(f, 0.0, 1.0) * (B - T); };
    p.save();
    p.setRenderHint(QPainter::Antialiasing);

    QColor grid = kInk;
    grid.setAlphaF(0.12f);
    p.setPen(QPen(grid, 1));
    for (double f : {0.25, 0.5, 0.75, 1.0})
        p.drawLine(QPointF(L, yOf(f)), QPointF(R, yOf(f)));

    const QColor blue = QColor::fromRgba(0xFF3D84C6);
    QColor band = blue;
    band.setAlphaF(0.14f);
    for (const auto& [year, lost] : m_losses) {
        const double cx = x(year - 0.5);
        p.fillRect(QRectF(cx - 0.4 * step, T, 0.8 * step, B - T), band);
        const QRectF bar = grChartLossBar(*plot, year, lost, m_yMax);
        p.setBrush(blue);
        p.setPen(QPen(kInk, 1.1));
        p.drawRect(bar);
        text(p, QString(QChar(0x2212)) + QString::number(lost), QPointF(cx, bar.top() - 0.75 * fs),
             Align::centre, m_style, QColor::fromRgba(0xFF2A5E91), 900);
    }

    QPainterPath frame(QPointF(L, T - 2));
    frame.lineTo(L, B);
    frame.lineTo(R, B);
    frame.lineTo(R, T - 2);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, 1.6));
    p.drawPath(frame);

    text(p, QStringLiteral("0"), QPointF(L - 4, B), Align::right, m_style);
    text(p, QStringLiteral("50"), QPointF(L - 4, yOf(0.5)), Align::right, m_style);
    text(p, QStringLiteral("100%"), QPointF(L - 4, yOf(1)), Align::right, m_style);
    text(p, QStringLiteral("0"), QPointF(R + 4, B), Align::left, m_style);
    text(p, QString::number(m_yMax / 2), QPointF(R + 4, yOf(0.5)), Align::left, m_style);
    text(p, QString::number(m_yMax), QPointF(R + 4, yOf(1)), Align::left, m_style);
    for (int year : {0, 5, 10, 15, 20})
        text(p, QString::number(year), QPointF(x(year), B + 0.85 * fs), Align::centre, m_style);
    text(p, grText("жил"), QPointF((L + R) / 2, B + 1.95 * fs), Align::centre, m_style);

    for (int year : m_dry)
        dot(p, QPointF(x(year - 0.5), B), 3.2, QColor::fromRgba(0xFFE9A23B), 0.9);

    std::vector<QPointF> herd;
    for (size_t i = 0; i < m_herd.size(); ++i)
        herd.emplace_back(x(double(i)), yOf(m_yMax > 0 ? double(m_herd[i]) / m_yMax : 0.0));
    line(p, herd, QColor::fromRgba(0xFF8D5A3B), true);
    std::vector<QPointF> cover;
    for (size_t i = 0; i < m_cover.size(); ++i)
        cover.emplace_back(x(double(i)), yOf(m_cover[i]));
    line(p, cover, QColor::fromRgba(0xFF3F9142), false);
    p.restore();
}

bool GrChartPainter::shouldRepaint(const Painter& old) const
{
    const auto* o = dynamic_cast<const GrChartPainter*>(&old);
    if (!o)
        return true;
    if (o->m_cover.size() != m_cover.size() || o->m_herd.size() != m_herd.size()
        || o->m_yMax != m_yMax)
        return true;
    if (o->m_losses.size() != m_losses.size())
        return true;
    if (m_cover.empty())
        return false;
    const bool sameTail = o->m_cover.back() == m_cover.back()
                          && (m_herd.empty() || o->m_herd.back() == m_herd.back());
    return !sameTail;
}

}  // namespace zirvel::grazing
