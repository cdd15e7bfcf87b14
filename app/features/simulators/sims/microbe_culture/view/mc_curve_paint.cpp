#include "app/features/simulators/sims/microbe_culture/view/mc_curve_paint.h"

#include "app/core/theme/app_theme.h"
#include "app/features/simulators/sims/bio_common/model/bio_format.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"
#include "app/features/simulators/sims/microbe_culture/model/mc_geom.h"
#include "platform/ui/paint/part_images.h"
#include "platform/ui/paint/path_measure.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace zirvel::microbe {

namespace {

constexpr QRgb kLabelColour = 0xFF7A6B63;
constexpr QRgb kGridColour = 0xFFEFE6DA;
constexpr QRgb kInk = 0xFF2A1F1D;
constexpr QRgb kRunColour = 0xFFE9623B;
constexpr QRgb kPrevColour = 0xFF7A6B63;
constexpr double kTop = 16;
constexpr double kRight = 6;
constexpr double kLogLow = 0.1;
constexpr double kLogHigh = 1000;
// The most points one straight stretch of a drawn line stands for (see mcCurvePath).
constexpr size_t kMcCurveLongestRun = 64;
constexpr double kRunWidth = 2.8;
constexpr double kDotRadius = 3.6;
constexpr double kDotPen = 1.4;

bool wideLabels(double fontSize)
{
    return fontSize > 8.5;
}

double leftMargin(double fontSize)
{
    return wideLabels(fontSize) ? 3.4 * fontSize : 34;
}

double bottomMargin(double fontSize)
{
    return wideLabels(fontSize) ? 1.6 * fontSize : 16;
}

QPen pen(QRgb colour, double width, Qt::PenJoinStyle join = Qt::MiterJoin)
{
    QPen p{QColor::fromRgba(colour), width};
    p.setJoinStyle(join);
    p.setCapStyle(join == Qt::RoundJoin ? Qt::RoundCap : Qt::FlatCap);
    return p;
}

double offLine(QPointF p, QPointF a, QPointF b)
{
    const QPointF d = b - a;
    const double length = std::hypot(d.x(), d.y());
    if (length < 1e-12)
        return std::hypot(p.x() - a.x(), p.y() - a.y());
    return std::abs(d.x() * (p.y() - a.y()) - d.y() * (p.x() - a.x())) / length;
}

}  // namespace

QPainterPath mcCurvePath(const std::vector<QPointF>& points, double tolerance)
{
    QPainterPath path;
    if (points.empty())
        return path;
    path.moveTo(points.front());
    // Greedy: a point is left out while every point since the last one kept lies within
    // `tolerance` of the straight line to it; the stroke then has far fewer joins to make.
    constexpr size_t kLongestRun = kMcCurveLongestRun;
    size_t anchor = 0;
    for (size_t i = 2; i < points.size(); ++i) {
        bool straight = i - anchor <= kLongestRun;
        for (size_t k = anchor + 1; straight && k < i; ++k)
            straight = offLine(points[k], points[anchor], points[i]) <= tolerance;
        if (!straight) {
            path.lineTo(points[i - 1]);
            anchor = i - 1;
        }
    }
    if (points.size() > 1)
        path.lineTo(points.back());
    return path;
}

QRgb mcPhaseColour(McPhase phase)
{
    switch (phase) {
    case McPhase::lag: return 0xFF8E5CD4;
    case McPhase::exp: return 0xFFF0662B;
    case McPhase::stationary: return 0xFF1A936F;
    case McPhase::death: return 0xFF7A6B63;
    }
    return 0xFF7A6B63;
}

QRectF McCurveGraph::plot(QSizeF size) const
{
    const double left = leftMargin(fontSize);
    const double w = size.width() - left - kRight;
    const double h = size.height() - kTop - bottomMargin(fontSize);
    if (w <= 10 || h <= 10)
        return {};
    return {left, kTop, w, h};
}

double McCurveGraph::linearTop() const
{
    const auto food = [](const std::optional<McCurveRun>& r) -> std::optional<McFood> {
        if (!r)
            return std::nullopt;
        return r->params.food;
    };
    return linMax(food(run), food(prev));
}

double McCurveGraph::xOf(QSizeF size, double hour) const
{
    const double left = leftMargin(fontSize);
    return left + (size.width() - left - kRight) * hour / kMcCurveHours;
}

double McCurveGraph::yOf(QSizeF size, double count) const
{
    return yOf(size, count, linearTop());
}

double McCurveGraph::yOf(QSizeF size, double count, double top) const
{
    const double h = size.height() - kTop - bottomMargin(fontSize);
    const double f = log ? (std::log(std::max(count, kLogLow)) - std::log(kLogLow))
                               / (std::log(kLogHigh) - std::log(kLogLow))
                         : count / top;
    return h * (1 - std::clamp(f, 0.0, 1.0)) + kTop;
}

std::optional<std::vector<QRectF>> McCurvePainter::changedAreas(const Painter& old,
                                                               QSizeF size) const
{
    const McCurveGraph& was = static_cast<const McCurvePainter&>(old).graph;
    const auto sameRun = [](const std::optional<McCurveRun>& a, const std::optional<McCurveRun>& b) {
        return a.has_value() == b.has_value()
               && (!a || (a->params == b->params && a->points.size() == b->points.size()));
    };
    if (!graph.run || !was.run || !sameRun(graph.run, was.run) || !sameRun(graph.prev, was.prev)
        || (graph.prev && graph.prev->t != was.prev->t) || graph.log != was.log
        || graph.fontSize != was.fontSize || graph.run->t < was.run->t)
        return std::nullopt;
    const double from = was.run->t;
    const double to = graph.run->t;
    if (to == from)
        return std::vector<QRectF>{};
    // The line: the old one ended in a straight stretch of at most kMcCurveLongestRun points,
    // which the new one may draw through other points. That reach also holds the phase bands'
    // changes: a phase is shaded in the colour of the one before it until it has lasted 0.4 h,
    // and then in its own from its start.
    const double start = from - double(kMcCurveLongestRun + 1) * kMcCurveStep;
    // The round joins, the dot with its outline, a band's least width and a pixel of smoothing.
    const double reach = std::max(kRunWidth / 2, kDotRadius + kDotPen / 2) + 2;
    const double left = graph.xOf(size, std::max(0.0, start)) - reach;
    const double right = graph.xOf(size, to + 0.05) + reach;
    return std::vector<QRectF>{QRectF(QPointF(left, 0), QPointF(right, size.height()))};
}

void McCurvePainter::paint(QPainter& p, QSizeF size) const
{
    const QRectF box = graph.plot(size);
    if (box.isEmpty())
        return;
    const double fontSize = graph.fontSize;
    const double left = box.left();
    const double bottom = box.bottom();
    const auto x = [&](double t) { return graph.xOf(size, t); };
    const double top = graph.linearTop();
    const auto y = [&](double n) { return graph.yOf(size, n, top); };

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath frame;
    frame.addRoundedRect(box, 4, 4);
    p.fillPath(frame, Qt::white);

    if (graph.run) {
        for (const McPhaseSpan& span : graph.run->spans()) {
            QColor c = QColor::fromRgba(mcPhaseColour(span.phase));
            c.setAlphaF(0.12f);
            const double a = x(span.start);
            const double b = x(std::max(span.end, span.start + 0.05));
            p.fillRect(QRectF(QPointF(a, box.top()), QPointF(b, bottom)), c);
        }
    }

    const QFont font = AppText::display(fontSize, {.height = 1.0, .weight = 800}).font();
    const QFontMetricsF fm(font);
    p.setFont(font);
    enum class Align { left, centre, right };
    const auto text = [&](const QString& label, QPointF at, Align align) {
        const double advance = fm.horizontalAdvance(label);
        const double dx = align == Align::left ? 0 : align == Align::centre ? advance / 2 : advance;
        p.setPen(QColor::fromRgba(kLabelColour));
        p.drawText(QPointF(at.x() - dx, at.y() - fm.height() / 2 + fm.ascent()), label);
    };

    const QColor grid = QColor::fromRgba(kGridColour);
    // A grid line is a band one pixel high across the plot (a filled band costs far less than
    // an anti-aliased line and looks the same).
    const auto gridLine = [&](double at) {
        p.fillRect(QRectF(left, at - 0.5, box.width(), 1), grid);
    };
    const double labelX = left - 3;
    if (graph.log) {
        for (int v : {1, 10, 100, 1000}) {
            gridLine(y(v));
            text(QString::number(v), {labelX, y(v)}, Align::right);
        }
        text(bioNum(kLogLow, 1), {labelX, bottom}, Align::right);
    } else {
        for (int i = 1; i <= 4; ++i) {
            const double v = i * top / 4;
            gridLine(y(v));
            text(QString::number(std::lround(v)), {labelX, y(v)}, Align::right);
        }
        text(QStringLiteral("0"), {labelX, bottom}, Align::right);
    }

    const double hourY = bottom + (wideLabels(fontSize) ? bottomMargin(fontSize) / 2 + 1 : 8);
    for (int hour : {0, 6, 12, 18, 24}) {
        const QString label =
            hour == 24 ? bioSayArgs("{0} цаг", {QString::number(hour)}) : QString::number(hour);
        const Align align = hour == 0 ? Align::left : hour == 24 ? Align::right : Align::centre;
        text(label, {x(hour), hourY}, align);
    }
    // The count axis's unit, in the margin above the plot at its left edge.
    text(bioSay("сая/мл"), {left + 2, box.top() / 2}, Align::left);

    p.setBrush(Qt::NoBrush);
    p.setPen(pen(kInk, 1.5));
    p.drawPath(frame);

    p.setClipRect(box, Qt::IntersectClip);
    const auto series = [&](const McCurveRun& run) {
        std::vector<QPointF> points;
        points.reserve(run.points.size());
        for (const McCurvePoint& pt : run.points) {
            if (pt.t > run.t + 1e-9)
                break;
            points.emplace_back(x(pt.t), y(pt.n));
        }
        return mcCurvePath(points);
    };
    if (graph.prev) {
        // The previous run stays as it is for a whole run: its dashes are kept as an image.
        const McCurveParams& was = graph.prev->params;
        const double key[] = {box.width(), box.height(), double(graph.log), top,
                              double(was.gen), was.temp, double(was.food), graph.prev->t};
        platform::ui::paintKeptPart(p, key, box.topLeft(), box, [&](QPainter& q) {
            q.strokePath(platform::ui::dashPath(series(*graph.prev), {5, 4}),
                         pen(kPrevColour, 1.8));
        });
    }
    if (graph.run) {
        p.strokePath(series(*graph.run), pen(kRunColour, kRunWidth, Qt::RoundJoin));
        const McCurvePoint& now = graph.run->now();
        const QPointF at(x(now.t), y(now.n));
        p.setPen(pen(kInk, kDotPen));
        p.setBrush(QColor::fromRgba(kRunColour));
        p.drawEllipse(at, kDotRadius, kDotRadius);
    }
    p.restore();
}

}  // namespace zirvel::microbe
