#include "app/features/activities/content/chart/data_plot_model.h"

#include "app/core/json/json_text.h"
#include "app/core/l10n/l10n_string.h"
#include "app/features/activities/content/bio_kit/bio_activity_kit_numbers.h"
#include "platform/ui/text/number_format.h"

#include <algorithm>
#include <cmath>

namespace zirvel::biokit {

namespace json = boost::json;

namespace {

constexpr int kMaxGridSteps = 12;
constexpr int kMaxTitle = 32;
constexpr int kMaxCategories = 7;
constexpr int kMaxCategoryText = 27;
constexpr int kMaxSeries = 2;
constexpr int kMaxPoints = 7;
constexpr int kMaxCells = 12;

const json::value* member(const json::object& o, std::string_view key)
{
    return o.if_contains(key);
}

// Messages are for content authors; the game never shows them.
QString msg(const char* source, const QStringList& args = {})
{
    return trArgs(QString::fromUtf8(source), args);
}

QString str0(const json::value* v)
{
    return v && v->is_string() ? jsonf::text(v->get_string()).trimmed() : QString();
}

std::optional<double> num0(const json::value* v)
{
    if (!v || !v->is_number())
        return std::nullopt;
    const double d = v->to_number<double>();
    return std::isfinite(d) ? std::optional(d) : std::nullopt;
}

bool isInteger(const json::value* v)
{
    return v && (v->is_int64() || v->is_uint64());
}

std::int64_t integerOf(const json::value& v)
{
    return v.is_int64() ? v.get_int64()
                        : std::int64_t(std::min<std::uint64_t>(v.get_uint64(), 1ull << 40));
}

QString real(double v)
{
    return platform::ui::formatShortest(v);
}

struct Grid {
    double min;
    double max;
    double step;

    bool holds(double v) const
    {
        if (v < min - 1e-9 || v > max + 1e-9)
            return false;
        const double k = (v - min) / step;
        return std::fabs(k - std::round(k)) < 1e-6;
    }
};

std::optional<Grid> checkAxis(const json::object& map, const QString& name, QStringList& out)
{
    const auto min = num0(member(map, "min"));
    const auto max = num0(member(map, "max"));
    const auto step = num0(member(map, "step"));
    if (!min || !max || !step) {
        // l10n: source only
        out << msg("{0}.min/max/step заавал", {name});
        return std::nullopt;
    }
    if (!(*min < *max && *step > 0)) {
        // l10n: source only
        out << msg("{0}: max > min, step > 0 байх ёстой", {name});
        return std::nullopt;
    }
    const double k = (*max - *min) / *step;
    if (std::fabs(k - std::round(k)) > 1e-6)
        // l10n: source only
        out << msg("{0}: (max − min) ÷ step бүхэл биш", {name});
    const double n = std::round(k);
    if (n > kMaxGridSteps)
        // l10n: source only
        out << msg("{0}: торын алхам {1} > {2}",
                   {name, QString::number(qint64(n)), QString::number(kMaxGridSteps)});
    else if (n < 2)
        // l10n: source only
        out << msg("{0}: торын алхам < 2", {name});
    return Grid{*min, *max, *step};
}

}  // namespace

QStringList validateDataPlotContent(const json::object& content)
{
    QStringList out;
    if (str0(member(content, "title")).isEmpty())
        // l10n: source only
        out << msg("title хоосон");
    for (const char* key : {"intro", "instruction", "successLabel"})
        if (const json::value* v = member(content, key); v && !v->is_null() && !v->is_string())
            // l10n: source only
            out << msg("{0} текст биш", {QString::fromLatin1(key)});
    if (const json::value* v = member(content, "axes"); v && !v->is_null() && !v->is_bool())
        // l10n: source only
        out << msg("axes true/false биш");
    const json::value* chartValue = member(content, "chart");
    if (!chartValue || !chartValue->is_object()) {
        // l10n: source only
        out << msg("chart байхгүй");
        return out;
    }
    const json::object& chart = chartValue->get_object();
    const QString type = str0(member(chart, "type"));
    if (type != u"line" && type != u"bar") {
        // l10n: source only
        out << msg("chart.type line|bar биш");
        return out;
    }
    const bool bar = type == u"bar";
    const json::value* xv = member(chart, "x");
    const json::value* yv = member(chart, "y");
    if (!xv || !xv->is_object() || !yv || !yv->is_object()) {
        // l10n: source only
        out << msg("chart.x / chart.y байхгүй");
        return out;
    }
    const json::object& xMap = xv->get_object();
    const json::object& yMap = yv->get_object();
    for (const auto& [name, map] : {std::pair{QStringLiteral("x"), &xMap},
                                    std::pair{QStringLiteral("y"), &yMap}}) {
        const QString label = str0(member(*map, "label"));
        if (label.isEmpty())
            // l10n: source only
            out << msg("{0}.label хоосон", {name});
        const QString unit = str0(member(*map, "unit"));
        const QString title = unit.isEmpty() ? label : label + QStringLiteral(", ") + unit;
        if (title.size() > kMaxTitle)
            // l10n: source only
            out << msg("{0}: тэнхлэгийн нэр «{1}» > 32 тэмдэгт", {name, title});
    }
    const auto yGrid = checkAxis(yMap, QStringLiteral("y"), out);
    const auto xGrid = bar ? std::nullopt : checkAxis(xMap, QStringLiteral("x"), out);

    QStringList categories;
    if (bar) {
        const json::value* c = member(xMap, "categories");
        if (!c || !c->is_array() || c->get_array().size() < 2
            || c->get_array().size() > size_t(kMaxCategories)) {
            // l10n: source only
            out << msg("x.categories 2–{0} ангилал", {QString::number(kMaxCategories)});
        } else {
            for (const json::value& item : c->get_array()) {
                const QString text = str0(&item);
                if (text.isEmpty())
                    // l10n: source only
                    out << msg("хоосон ангилал");
                if (text.size() > kMaxCategoryText)
                    // l10n: source only
                    out << msg("ангилал «{0}» > {1} тэмдэгт",
                               {text, QString::number(kMaxCategoryText)});
                if (categories.contains(text))
                    // l10n: source only
                    out << msg("давхардсан ангилал «{0}»", {text});
                categories << text;
            }
        }
    }

    const json::value* seriesValue = member(chart, "series");
    if (!seriesValue || !seriesValue->is_array() || seriesValue->get_array().empty()
        || seriesValue->get_array().size() > size_t(kMaxSeries)) {
        // l10n: source only
        out << msg("series 1–{0} цуврал", {QString::number(kMaxSeries)});
        return out;
    }
    const json::array& series = seriesValue->get_array();
    int total = 0;
    QStringList labels;
    for (size_t i = 0; i < series.size(); ++i) {
        const QString index = QString::number(i);
        const json::object* s = series[i].if_object();
        if (!s) {
            // l10n: source only
            out << msg("series[{0}] map биш", {index});
            continue;
        }
        const QString label = str0(member(*s, "label"));
        if (series.size() == 2 && label.isEmpty())
            // l10n: source only
            out << msg("series[{0}].label хоёр цуврал үед заавал", {index});
        if (label.size() > kMaxCategoryText)
            // l10n: source only
            out << msg("series[{0}].label > {1} тэмдэгт",
                       {index, QString::number(kMaxCategoryText)});
        if (!label.isEmpty() && labels.contains(label))
            // l10n: source only
            out << msg("давхардсан цувралын нэр «{0}»", {label});
        labels << label;
        if (bar) {
            const json::value* values = member(*s, "values");
            if (!values || !values->is_array()
                || values->get_array().size() != size_t(categories.size())) {
                // l10n: source only
                out << msg("series[{0}].values ангиллын тоотой тэнцүү байх ёстой", {index});
                continue;
            }
            for (const json::value& v : values->get_array()) {
                const auto n = num0(&v);
                if (!n)
                    // l10n: source only
                    out << msg("series[{0}]: тоо биш утга", {index});
                else if (yGrid && !yGrid->holds(*n))
                    // l10n: source only
                    out << msg("series[{0}]: {1} нь y-ийн тор дээр биш", {index, real(*n)});
            }
            total += int(values->get_array().size());
        } else {
            const json::value* points = member(*s, "points");
            if (!points || !points->is_array() || points->get_array().size() < 2
                || points->get_array().size() > size_t(kMaxPoints)) {
                // l10n: source only
                out << msg("series[{0}].points 2–{1} цэг", {index, QString::number(kMaxPoints)});
                continue;
            }
            std::vector<double> xs;
            for (const json::value& p : points->get_array()) {
                const json::array* pair = p.if_array();
                const auto px = pair && pair->size() == 2 ? num0(&(*pair)[0]) : std::nullopt;
                const auto py = pair && pair->size() == 2 ? num0(&(*pair)[1]) : std::nullopt;
                if (!px || !py) {
                    // l10n: source only
                    out << msg("series[{0}]: цэг [x, y] биш", {index});
                    continue;
                }
                if (xGrid && !xGrid->holds(*px))
                    // l10n: source only
                    out << msg("series[{0}]: x = {1} нь x-ийн тор дээр биш", {index, real(*px)});
                if (yGrid && !yGrid->holds(*py))
                    // l10n: source only
                    out << msg("series[{0}]: y = {1} нь y-ийн тор дээр биш", {index, real(*py)});
                if (std::any_of(xs.begin(), xs.end(),
                                [&](double x) { return std::fabs(x - *px) < 1e-9; }))
                    // l10n: source only
                    out << msg("series[{0}]: x = {1} давхардсан", {index, real(*px)});
                xs.push_back(*px);
            }
            total += int(points->get_array().size());
        }
    }
    if (total > kMaxCells)
        // l10n: source only
        out << msg("нийт {0} цэг/багана > {1}",
                   {QString::number(total), QString::number(kMaxCells)});

    const json::value* questionValue = member(content, "question");
    if (!questionValue || !questionValue->is_object()) {
        // l10n: source only
        out << msg("question байхгүй");
        return out;
    }
    const json::object& q = questionValue->get_object();
    const json::value* prompt =
        str0(member(q, "prompt")).isEmpty() ? member(q, "q") : member(q, "prompt");
    if (str0(prompt).isEmpty())
        // l10n: source only
        out << msg("question.prompt хоосон");
    if (const json::value* e = member(q, "explain"); e && !e->is_null() && !e->is_string())
        // l10n: source only
        out << msg("question.explain текст биш");
    const QString qType = str0(member(q, "type"));
    const json::value* answer = member(q, "answer");
    if (qType == u"pickX" && bar) {
        bool ok = false;
        if (isInteger(answer)) {
            const auto i = integerOf(*answer);
            ok = i >= 0 && i < categories.size();
        } else if (answer && answer->is_string()) {
            const QString wanted = str0(answer).toLower();
            ok = std::any_of(categories.begin(), categories.end(),
                             [&](const QString& c) { return c.toLower() == wanted; });
        }
        if (!ok)
            // l10n: source only
            out << msg("question.answer ангиллын нэр/индекс биш");
    } else if (qType == u"pickX") {
        const auto x = num0(answer);
        if (!x || (xGrid && !xGrid->holds(*x)))
            // l10n: source only
            out << msg("question.answer x-ийн тор дээрх тоо биш");
        const json::value* tol = member(q, "tol");
        if (tol && !tol->is_null()) {
            const auto t = num0(tol);
            if (!t || *t < 0)
                // l10n: source only
                out << msg("question.tol буруу");
        }
    } else if (qType == u"mcq") {
        const json::value* options = member(q, "options");
        const bool optionsOk = options && options->is_array() && options->get_array().size() >= 2
                               && options->get_array().size() <= 4
                               && std::none_of(options->get_array().begin(),
                                               options->get_array().end(),
                                               [](const json::value& o) {
                                                   return str0(&o).isEmpty();
                                               });
        if (!optionsOk) {
            // l10n: source only
            out << msg("question.options 2–4 хоосон биш сонголт");
            return out;
        }
        const json::value* correct = member(q, "correct");
        if (!isInteger(correct) || integerOf(*correct) < 0
            || integerOf(*correct) >= std::int64_t(options->get_array().size()))
            // l10n: source only
            out << msg("question.correct индекс буруу");
    } else {
        // l10n: source only
        out << msg("question.type pickX|mcq биш");
    }
    return out;
}

std::optional<DataPlotDef> DataPlotDef::tryParse(const json::object& content)
{
    if (!validateDataPlotContent(content).isEmpty())
        return std::nullopt;
    json::object chartCopy = content.at("chart").get_object();
    json::array series;
    const json::array& given = chartCopy.at("series").get_array();
    for (size_t i = 0; i < given.size(); ++i) {
        json::object s = given[i].get_object();
        if (const json::value* c = s.if_contains("color"); !c || c->is_null())
            s["color"] = i == 0 ? "water" : "kitchen";
        s["markers"] = true;
        series.emplace_back(std::move(s));
    }
    chartCopy["series"] = std::move(series);
    auto chart = GraphChart::tryParse(chartCopy);
    if (!chart)
        return std::nullopt;
    for (GraphAxis* axis : {&chart->x, &chart->y})
        axis->snap = axis->categorical() ? 1 : axis->step;

    json::object question = content.at("question").get_object();
    const bool pick = bioStr(question.if_contains("type")) == u"pickX";
    if (const json::value* tol = question.if_contains("tol");
        pick && (!tol || tol->is_null()) && !chart->isBar())
        question["tol"] = 0;
    json::array one;
    one.emplace_back(std::move(question));
    auto questions = GraphQuestion::parseAll(one, *chart);
    if (questions.size() != 1 || questions.front().value())
        return std::nullopt;

    DataPlotDef def;
    def.chart = std::move(*chart);
    const json::value* axes = content.if_contains("axes");
    def.axes = axes && axes->is_bool() && axes->get_bool();
    def.question = std::move(questions.front());
    def.intro = bioStr(content.if_contains("intro"));
    def.instruction = bioStr(content.if_contains("instruction"));
    return def;
}

std::vector<DataPlotRow> DataPlotDef::rows() const
{
    std::vector<DataPlotRow> out;
    const int seriesCount = int(chart.series.size());
    if (isBar()) {
        for (int i = 0; i < chart.x.categories.size(); ++i) {
            DataPlotRow row;
            row.label = chart.x.categories[i];
            for (int s = 0; s < seriesCount; ++s)
                row.cells.push_back(DataPlotCell{s, i});
            out.push_back(std::move(row));
        }
        return out;
    }
    std::vector<double> xs;
    for (const GraphSeries& s : chart.series)
        for (QPointF p : s.points)
            if (std::none_of(xs.begin(), xs.end(), [&](double x) { return sameValue(x, p.x()); }))
                xs.push_back(p.x());
    std::sort(xs.begin(), xs.end());
    for (double x : xs) {
        DataPlotRow row;
        row.x = x;
        for (int s = 0; s < seriesCount; ++s) {
            const auto& points = chart.series[size_t(s)].points;
            std::optional<DataPlotCell> cell;
            for (size_t k = 0; k < points.size(); ++k)
                if (sameValue(points[k].x(), x)) {
                    cell = DataPlotCell{s, int(k)};
                    break;
                }
            row.cells.push_back(cell);
        }
        out.push_back(std::move(row));
    }
    return out;
}

std::vector<DataPlotCell> DataPlotDef::cells() const
{
    std::vector<DataPlotCell> out;
    for (const DataPlotRow& row : rows())
        for (const auto& cell : row.cells)
            if (cell)
                out.push_back(*cell);
    return out;
}

QPointF DataPlotDef::target(const DataPlotCell& cell) const
{
    const GraphSeries& s = chart.series.at(size_t(cell.series));
    if (isBar())
        return {double(cell.index), s.values.at(size_t(cell.index))};
    return s.points.at(size_t(cell.index));
}

double snapToGrid(const GraphAxis& axis, double v)
{
    const double n = std::round((v - axis.min) / axis.step);
    const double w = std::clamp(axis.min + n * axis.step, axis.min, axis.max);
    return platform::ui::roundFixed(w, 6);
}

bool sameValue(double a, double b)
{
    return std::fabs(a - b) < 1e-6;
}

bool DataPlotBoard::isPlaced(const DataPlotCell& cell) const
{
    return placedAt(cell).has_value();
}

std::optional<QPointF> DataPlotBoard::placedAt(const DataPlotCell& cell) const
{
    for (const auto& [c, p] : m_placed)
        if (c == cell)
            return p;
    return std::nullopt;
}

void DataPlotBoard::place(const DataPlotCell& cell, double x, double y)
{
    const QPointF p(m_def->isBar() ? double(cell.index) : snapToGrid(m_def->chart.x, x),
                    snapToGrid(m_def->chart.y, y));
    for (auto& [c, at] : m_placed)
        if (c == cell) {
            at = p;
            return;
        }
    m_placed.emplace_back(cell, p);
}

std::optional<DataPlotCell> DataPlotBoard::nextUnplaced(std::optional<DataPlotCell> after) const
{
    const std::vector<DataPlotCell> cells = m_def->cells();
    const int n = int(cells.size());
    if (n == 0)
        return std::nullopt;
    int start = 0;
    if (after) {
        const auto it = std::find(cells.begin(), cells.end(), *after);
        start = it == cells.end() ? 0 : int(it - cells.begin()) + 1;
    }
    for (int k = 0; k < n; ++k) {
        const DataPlotCell& c = cells[size_t((start + k) % n)];
        if (!isPlaced(c))
            return c;
    }
    return std::nullopt;
}

bool DataPlotBoard::cellCorrect(const DataPlotCell& cell) const
{
    const auto at = placedAt(cell);
    if (!at)
        return false;
    const QPointF t = m_def->target(cell);
    return sameValue(at->x(), t.x()) && sameValue(at->y(), t.y());
}

std::vector<DataPlotCell> DataPlotBoard::wrongCells() const
{
    std::vector<DataPlotCell> out;
    for (const DataPlotCell& c : m_def->cells())
        if (!cellCorrect(c))
            out.push_back(c);
    return out;
}

int DataPlotBoard::correctCount() const
{
    const auto cells = m_def->cells();
    return int(std::count_if(cells.begin(), cells.end(),
                             [this](const DataPlotCell& c) { return cellCorrect(c); }));
}

bool DataPlotBoard::allPlaced() const
{
    const auto cells = m_def->cells();
    return std::all_of(cells.begin(), cells.end(),
                       [this](const DataPlotCell& c) { return isPlaced(c); });
}

double DataPlotBoard::baseline() const
{
    return std::clamp(0.0, m_def->chart.y.min, m_def->chart.y.max);
}

GraphChart DataPlotBoard::chart() const
{
    GraphChart out;
    out.type = m_def->chart.type;
    out.x = m_def->chart.x;
    out.y = m_def->chart.y;
    for (size_t s = 0; s < m_def->chart.series.size(); ++s) {
        const GraphSeries& given = m_def->chart.series[s];
        GraphSeries series;
        series.id = given.id;
        series.label = given.label;
        series.color = given.color;
        if (m_def->isBar()) {
            series.markers = false;
            for (int i = 0; i < out.x.categories.size(); ++i) {
                const auto at = placedAt(DataPlotCell{int(s), i});
                series.values.push_back(at ? at->y() : baseline());
            }
        } else {
            series.markers = true;
            for (const auto& [c, p] : m_placed)
                if (c.series == int(s))
                    series.points.push_back(p);
            std::stable_sort(series.points.begin(), series.points.end(),
                             [](QPointF a, QPointF b) { return a.x() < b.x(); });
        }
        out.series.push_back(std::move(series));
    }
    return out;
}

QString dataPlotValue(const GraphAxis& axis, bool decimalComma, double v)
{
    return fmtNum(decimalComma, axis.decimals(), v);
}

QString dataPlotBubble(const DataPlotDef& def, QPointF position, bool decimalComma)
{
    const GraphChart& c = def.chart;
    const QString y = withUnit(dataPlotValue(c.y, decimalComma, position.y()), c.y.unit);
    QString x;
    if (def.isBar()) {
        const int i = int(std::lround(position.x()));
        x = i >= 0 && i < c.x.categories.size() ? tr(c.x.categories[i]) : QString();
    } else {
        x = withUnit(dataPlotValue(c.x, decimalComma, position.x()), c.x.unit);
    }
    return x + QStringLiteral(" · ") + y;
}

QString dataPlotAnswerText(const DataPlotDef& def, bool decimalComma)
{
    if (const PickXQuestion* p = def.question.pickX()) {
        if (p->category)
            return tr(def.chart.x.categories.value(*p->category));
        return withUnit(dataPlotValue(def.chart.x, decimalComma, p->x), def.chart.x.unit);
    }
    if (const McqQuestion* m = def.question.mcq())
        return m->options.value(m->correct);
    return {};
}

}  // namespace zirvel::biokit
