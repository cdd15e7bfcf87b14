#include "app/features/activities/content/chart/graph_chart.h"

#include "app/core/format/unit_text.h"
#include "app/core/l10n/l10n_string.h"
#include "app/features/activities/content/bio_kit/bio_activity_kit_numbers.h"
#include "app/features/activities/content/content_readers.h"
#include "platform/ui/text/number_format.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace zirvel::biokit {
namespace {

constexpr double kLn10 = 2.302585092994046;

const boost::json::value* member(const boost::json::object& o, std::string_view key)
{
    return o.if_contains(key);
}

std::optional<double> positive(const boost::json::object& o, std::string_view key)
{
    const auto v = bioNum(member(o, key));
    return v && *v > 0 ? v : std::nullopt;
}

// The axis from its map and the data values; none when it cannot be drawn.
std::optional<GraphAxis> buildAxis(const boost::json::object& map, const std::vector<double>& data,
                                   bool countZero)
{
    if (data.empty())
        return std::nullopt;
    auto [loIt, hiIt] = std::minmax_element(data.begin(), data.end());
    double lo = *loIt;
    double hi = *hiIt;
    if (countZero)
        lo = std::min(lo, 0.0);
    if (!(hi > lo))
        hi = lo + 1;
    const auto givenMin = bioNum(member(map, "min"));
    const auto givenMax = bioNum(member(map, "max"));
    GraphAxis axis;
    double step = positive(map, "step").value_or(0);
    if (step <= 0)
        step = niceStep((givenMax.value_or(hi) - givenMin.value_or(lo)) / 5);
    axis.min = givenMin ? *givenMin : std::floor(lo / step) * step;
    axis.max = givenMax ? *givenMax : std::ceil(hi / step) * step;
    if (!(axis.min < axis.max))
        return std::nullopt;
    if ((axis.max - axis.min) / step > 40)
        step = niceStep((axis.max - axis.min) / 5);
    axis.step = step;
    const auto givenSnap = positive(map, "snap");
    axis.snap = givenSnap ? *givenSnap : std::pow(10.0, std::floor(std::log(step / 5) / kLn10));
    axis.label = bioStr(member(map, "label"));
    axis.unit = bioStr(member(map, "unit"));
    return axis;
}

const std::array<quint32, 5> kSeriesColours = {0xFF3D84C6, 0xFFD94B3D, 0xFF4F9E53, 0xFF8E5CD4,
                                               0xFFE97A2B};

}  // namespace

double niceStep(double x)
{
    if (!(x > 0) || !std::isfinite(x))
        return 1;
    const double p = std::pow(10.0, std::floor(std::log(x) / kLn10));
    const double n = x / p;
    if (n < 1.5)
        return p;
    if (n < 3)
        return 2 * p;
    if (n < 7)
        return 5 * p;
    return 10 * p;
}

int decimalsOf(double step)
{
    int d = 0;
    double s = step;
    while (d < 4 && std::fabs(s - std::round(s)) > 1e-9) {
        ++d;
        s *= 10;
    }
    return d;
}

QString GraphAxis::title() const
{
    const QString text = label.isEmpty() ? QString() : tr(label);
    if (unit.isEmpty())
        return text;
    const QString shown = unitText(unit);
    return text.isEmpty() ? shown : text + QStringLiteral(", ") + shown;
}

std::vector<double> GraphAxis::ticks() const
{
    std::vector<double> out;
    if (!(step > 0) || !std::isfinite(min) || !std::isfinite(max))
        return out;
    double v = std::ceil(min / step) * step;
    const double end = max + 0.000001 * step;
    while (v <= end && out.size() < 60) {
        out.push_back(platform::ui::roundFixed(v, 10));
        v += step;
    }
    return out;
}

double GraphAxis::snapValue(double v) const
{
    const double snapped = std::clamp(std::round(v / snap) * snap, min, max);
    return platform::ui::roundFixed(snapped, 6);
}

std::optional<double> GraphSeries::yAt(double x) const
{
    if (points.size() < 2 || x < points.front().x() || x > points.back().x())
        return std::nullopt;
    for (size_t i = 1; i < points.size(); ++i) {
        if (x <= points[i].x()) {
            const QPointF a = points[i - 1];
            const QPointF b = points[i];
            if (b.x() == a.x())
                return b.y();
            return a.y() + (x - a.x()) / (b.x() - a.x()) * (b.y() - a.y());
        }
    }
    return std::nullopt;
}

std::optional<GraphChart> GraphChart::tryParse(const boost::json::value& value)
{
    const auto* map = value.if_object();
    if (!map)
        return std::nullopt;
    GraphChart chart;
    chart.type = bioStr(member(*map, "type"));
    if (chart.type.isEmpty())
        chart.type = QStringLiteral("line");
    if (chart.type != QStringLiteral("line") && chart.type != QStringLiteral("bar"))
        return std::nullopt;
    static const boost::json::object kEmpty;
    const auto* xv = member(*map, "x");
    const auto* yv = member(*map, "y");
    const boost::json::object& xMap = xv && xv->is_object() ? xv->get_object() : kEmpty;
    const boost::json::object& yMap = yv && yv->is_object() ? yv->get_object() : kEmpty;
    const auto* seriesValue = member(*map, "series");
    if (!seriesValue || !seriesValue->is_array())
        return std::nullopt;

    const bool bar = chart.isBar();
    QStringList categories;
    if (const auto* c = member(xMap, "categories"); c && c->is_array()) {
        for (const auto& item : c->get_array())
            categories.push_back(bioStr(&item));
    }
    if (bar && (categories.isEmpty() || categories.contains(QString())))
        return std::nullopt;
    const auto* chartMarkers = member(*map, "markers");
    const bool markersDefault = chartMarkers && chartMarkers->is_bool() && chartMarkers->get_bool();

    const auto& list = seriesValue->get_array();
    for (size_t i = 0; i < list.size(); ++i) {
        const auto* s = list[i].if_object();
        if (!s)
            continue;
        GraphSeries series;
        series.id = bioStr(member(*s, "id"));
        if (series.id.isEmpty())
            series.id = QStringLiteral("s%1").arg(i);
        series.label = bioStr(member(*s, "label"));
        series.color = QColor::fromRgba(
            content::colorFromText(member(*s, "color"), kSeriesColours[i % kSeriesColours.size()]));
        if (bar) {
            const auto* values = member(*s, "values");
            if (!values || !values->is_array()
                || values->get_array().size() != size_t(categories.size()))
                continue;
            bool ok = true;
            for (const auto& v : values->get_array()) {
                const auto n = bioNum(&v);
                if (!n) {
                    ok = false;
                    break;
                }
                series.values.push_back(*n);
            }
            if (!ok)
                continue;
        } else {
            const auto* points = member(*s, "points");
            if (!points || !points->is_array())
                continue;
            bool ok = true;
            for (const auto& p : points->get_array()) {
                const auto* pair = p.if_array();
                const auto px = pair && pair->size() == 2 ? bioNum(&(*pair)[0]) : std::nullopt;
                const auto py = pair && pair->size() == 2 ? bioNum(&(*pair)[1]) : std::nullopt;
                if (!px || !py) {
                    ok = false;
                    break;
                }
                series.points.emplace_back(*px, *py);
            }
            if (!ok || series.points.size() < 2)
                continue;
            std::stable_sort(series.points.begin(), series.points.end(),
                             [](QPointF a, QPointF b) { return a.x() < b.x(); });
            const auto* m = member(*s, "markers");
            series.markers = m && m->is_bool() ? m->get_bool() : markersDefault;
        }
        chart.series.push_back(std::move(series));
    }
    if (chart.series.empty())
        return std::nullopt;

    std::vector<double> ys;
    std::vector<double> xs;
    for (const auto& s : chart.series) {
        for (QPointF p : s.points) {
            xs.push_back(p.x());
            ys.push_back(p.y());
        }
        ys.insert(ys.end(), s.values.begin(), s.values.end());
    }
    auto y = buildAxis(yMap, ys, true);
    if (!y)
        return std::nullopt;
    chart.y = std::move(*y);
    if (bar) {
        chart.x.label = bioStr(member(xMap, "label"));
        chart.x.unit = bioStr(member(xMap, "unit"));
        chart.x.min = 0;
        chart.x.max = categories.size();
        chart.x.step = 1;
        chart.x.snap = 1;
        chart.x.categories = categories;
    } else {
        auto x = buildAxis(xMap, xs, false);
        if (!x)
            return std::nullopt;
        chart.x = std::move(*x);
    }
    return chart;
}

}  // namespace zirvel::biokit
