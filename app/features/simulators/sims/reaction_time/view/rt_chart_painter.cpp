#include "app/features/simulators/sims/reaction_time/view/rt_chart_painter.h"

#include "app/core/theme/app_theme.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"
#include "app/features/simulators/sims/reaction_time/model/rt_controller.h"
#include "app/features/simulators/sims/reaction_time/model/rt_model.h"
#include "app/features/simulators/sims/reaction_time/model/rt_stage_geom.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace zirvel::reaction_time {

namespace {

constexpr QRgb kInk = 0xFF2A1F1D;
constexpr QRgb kLabel = 0xFF4F3E38;
constexpr QRgb kBand = 0x141A936F;
constexpr QRgb kStruckFill = 0xFFE8E2DA;
constexpr QRgb kRed = 0xFFD94B3D;
constexpr QRgb kMeanLine = 0xFFF0662B;

QRgb seriesColour(int i, int n)
{
    if (n == 1)
        return 0xFF3D84C6;
    return i == 0 ? 0xFF1A936F : 0xFF8E5CD4;
}

QFont labelFont(double size)
{
    return AppText::body(size, {.height = 1.0, .weight = 800}).font();
}

// 5 on, 3 off along the line, as separate segments.
void dashedLine(QPainter& p, QPointF a, QPointF b, QRgb colour, double width)
{
    const double length = std::hypot(b.x() - a.x(), b.y() - a.y());
    if (length <= 0)
        return;
    p.setPen(QPen(QColor::fromRgba(colour), width, Qt::SolidLine, Qt::FlatCap));
    const QPointF dir = (b - a) / length;
    for (double s = 0; s < length; s += 8)
        p.drawLine(a + dir * s, a + dir * std::min(s + 5, length));
}

// Top, right and left sides (the bottom lies on the axis).
void dashedRect(QPainter& p, const QRectF& r)
{
    dashedLine(p, r.topLeft(), r.topRight(), kRed, 1.2);
    dashedLine(p, r.topRight(), r.bottomRight(), kRed, 1.2);
    dashedLine(p, r.topLeft(), r.bottomLeft(), kRed, 1.2);
}

void text(QPainter& p, const QFont& font, QRgb colour, const QString& s, QPointF topLeft)
{
    const QFontMetricsF fm(font);
    p.setFont(font);
    p.setPen(QColor::fromRgba(colour));
    p.drawText(QPointF(topLeft.x(), topLeft.y() + fm.ascent()), s);
}

QString conditionLabel(int i)
{
    return bioSayArgs("{0}-р", {QString::number(i == 0 ? 1 : 2)});
}

bool struck(const std::vector<std::vector<int>>& strikes, std::size_t i, int j)
{
    return i < strikes.size() && std::find(strikes[i].begin(), strikes[i].end(), j) != strikes[i].end();
}

}  // namespace

RtChartInput rtChartInputOf(const RtController& lab)
{
    RtChartInput in;
    in.fontSize = lab.compact() ? 12.5 : 9;
    const auto times = [](const std::vector<RtTrial>& trials) {
        std::vector<double> out;
        for (const RtTrial& t : trials)
            out.push_back(rtTimeForCm(t.cm));
        return out;
    };
    const auto meanOf = [&lab](RtMeanOf of) -> std::optional<double> {
        const auto& check = lab.check(of);
        if (check && check->kind == RtCheckKind::ok)
            return rtTimeForCm(check->mean);
        return std::nullopt;
    };
    if (lab.mode() == kRtFairMode) {
        in.series = {times(lab.trials(0)), times(lab.trials(1))};
        in.strikes = {lab.strikes(RtMeanOf::first), lab.strikes(RtMeanOf::second)};
        in.means = {meanOf(RtMeanOf::first), meanOf(RtMeanOf::second)};
        in.showMeans = lab.fairMeansOk();
    } else {
        in.series = {times(lab.quickTrials())};
        in.strikes = {lab.strikes(RtMeanOf::quick)};
        in.means = {meanOf(RtMeanOf::quick)};
    }
    return in;
}

void RtChartPainter::paint(QPainter& p, QSizeF size) const
{
    const RtChartGeom g(size, m_in.fontSize);
    const double width = g.right - g.left;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRectF(QPointF(g.left, g.yOf(0.45)), QPointF(g.right, g.yOf(0.15))), QColor::fromRgba(kBand));

    const QFont font = labelFont(m_in.fontSize);
    const QFontMetricsF fm(font);
    const auto labels = rtChartLabels(g, m_in.fontSize);
    QPainterPath axes(QPointF(g.left, g.top));
    axes.lineTo(g.left, g.bottom);
    axes.lineTo(g.right, g.bottom);
    for (const auto& [v, label] : labels) {
        if (v > 0) {
            axes.moveTo(g.left, g.yOf(v));
            axes.lineTo(g.left + 3, g.yOf(v));
        }
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor::fromRgba(kInk), 1.3));
    p.drawPath(axes);
    for (const auto& [v, label] : labels)
        text(p, font, kLabel, label, QPointF(g.left - 3 - fm.horizontalAdvance(label), g.yOf(v) - fm.height() / 2));

    const int n = std::max<int>(1, int(m_in.series.size()));
    const auto meanOf = [&](std::size_t i) {
        return i < m_in.means.size() ? m_in.means[i] : std::optional<double>();
    };
    if (m_in.showMeans) {
        const double a = width / n;
        const double barW = std::min(0.45 * a, 48.0);
        const QFont valueFont = labelFont(std::max(m_in.fontSize, 10.0));
        const QFontMetricsF vfm(valueFont);
        for (int i = 0; i < n; ++i) {
            const double c = g.left + (i + 0.5) * a;
            if (const std::optional<double> m = meanOf(std::size_t(i))) {
                std::vector<double> counted;
                const auto& s = std::size_t(i) < m_in.series.size() ? m_in.series[std::size_t(i)] : std::vector<double>{};
                for (int j = 0; j < int(s.size()); ++j) {
                    if (!struck(m_in.strikes, std::size_t(i), j))
                        counted.push_back(s[std::size_t(j)]);
                }
                const double lo = counted.empty() ? *m : *std::min_element(counted.begin(), counted.end());
                const double hi = counted.empty() ? *m : *std::max_element(counted.begin(), counted.end());
                p.setBrush(QColor::fromRgba(seriesColour(i, n)));
                p.setPen(QPen(QColor::fromRgba(kInk), 1.2));
                p.drawRect(QRectF(QPointF(c - barW / 2, g.yOf(*m)), QPointF(c + barW / 2, g.bottom)));
                p.setPen(QPen(QColor::fromRgba(kInk), 1.6));
                p.drawLine(QPointF(c, g.yOf(lo)), QPointF(c, g.yOf(hi)));
                p.drawLine(QPointF(c - 6, g.yOf(lo)), QPointF(c + 6, g.yOf(lo)));
                p.drawLine(QPointF(c - 6, g.yOf(hi)), QPointF(c + 6, g.yOf(hi)));
                const QString value = rtSecText(*m);
                const double bottom = std::min(g.yOf(*m), g.yOf(hi)) - 3;
                text(p, valueFont, kInk, value, QPointF(c - vfm.horizontalAdvance(value) / 2, bottom - vfm.height()));
            }
            const QString label = conditionLabel(i);
            text(p, font, kLabel, label, QPointF(c - fm.horizontalAdvance(label) / 2, g.bottom + 3));
        }
        p.restore();
        return;
    }

    const int slots = std::max(1, m_in.count);
    const double d = width / (n * slots);
    const double barW = std::min(0.62 * d, 26.0);
    for (int i = 0; i < n; ++i) {
        const auto& s = std::size_t(i) < m_in.series.size() ? m_in.series[std::size_t(i)] : std::vector<double>{};
        for (int j = 0; j < slots; ++j) {
            const double centre = g.left + (slots * i + j + 0.5) * d;
            if (n == 1) {
                const QString label = QString::number(j + 1);
                text(p, font, kLabel, label, QPointF(centre - fm.horizontalAdvance(label) / 2, g.bottom + 3));
            } else if (j == 0) {
                text(p, font, kLabel, conditionLabel(i), QPointF(g.left + slots * i * d + 2, g.bottom + 3));
            }
            if (j >= int(s.size()))
                continue;
            const QRectF bar(QPointF(centre - barW / 2, g.yOf(s[std::size_t(j)])), QPointF(centre + barW / 2, g.bottom));
            if (struck(m_in.strikes, std::size_t(i), j)) {
                p.fillRect(bar, QColor::fromRgba(kStruckFill));
                dashedRect(p, bar);
            } else {
                p.setBrush(QColor::fromRgba(seriesColour(i, n)));
                p.setPen(QPen(QColor::fromRgba(kInk), 1.2));
                p.drawRect(bar);
            }
        }
        if (const std::optional<double> m = meanOf(std::size_t(i))) {
            const double from = n == 1 ? g.left : g.left + slots * i * d;
            const double to = n == 1 ? g.right : from + slots * d;
            dashedLine(p, QPointF(from, g.yOf(*m)), QPointF(to, g.yOf(*m)), kMeanLine, 2);
        }
    }
    p.restore();
}

}  // namespace zirvel::reaction_time
