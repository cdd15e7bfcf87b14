#include "app/features/activities/content/chart/graph_question.h"

#include "app/features/activities/content/bio_kit/bio_activity_kit_numbers.h"

#include <QRegularExpression>
#include <cmath>

namespace zirvel::biokit {

namespace json = boost::json;

QString normalizeAnswer(const QString& text)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return text.trimmed().replace(blanks, QStringLiteral(" ")).toLower();
}

bool PickXQuestion::check(std::optional<int> pickedCategory, std::optional<double> pickedX) const
{
    if (category)
        return pickedCategory == category;
    return pickedX && withinTol(*pickedX, x, tol);
}

bool ValueQuestion::check(const QString& entry) const
{
    const auto v = parseEntry(entry);
    return v && withinTol(*v, answer, tol);
}

namespace {

const json::value* member(const json::object& o, std::string_view key)
{
    return o.if_contains(key);
}

// A bar answer: a whole number (2.0 counts) or a category name; none for anything else.
std::optional<int> barIndex(const json::value* answer, const QStringList& categories)
{
    if (!answer)
        return std::nullopt;
    if (answer->is_number()) {
        const double v = answer->to_number<double>();
        if (!std::isfinite(v) || v != std::round(v) || std::fabs(v) > 1e6)
            return std::nullopt;
        return int(v);
    }
    if (answer->is_string()) {
        const QString wanted = normalizeAnswer(bioStr(answer));
        for (int i = 0; i < categories.size(); ++i)
            if (normalizeAnswer(categories[i]) == wanted)
                return i;
        return -1;
    }
    return std::nullopt;
}

std::optional<double> absTol(const json::object& o)
{
    const auto t = bioNum(member(o, "tol"));
    return t ? std::optional(std::fabs(*t)) : std::nullopt;
}

}  // namespace

std::vector<GraphQuestion> GraphQuestion::parseAll(const json::value& value,
                                                   const GraphChart& chart)
{
    std::vector<GraphQuestion> out;
    const json::array* list = value.if_array();
    if (!list)
        return out;
    for (const json::value& entry : *list) {
        const json::object* o = entry.if_object();
        if (!o)
            continue;
        GraphQuestion q;
        q.prompt = bioStr(member(*o, "prompt"));
        if (q.prompt.isEmpty())
            q.prompt = bioStr(member(*o, "q"));
        if (q.prompt.isEmpty())
            continue;
        q.explain = bioStr(member(*o, "explain"));
        const QString type = bioStr(member(*o, "type"));
        if (type == u"pickX" && chart.isBar()) {
            const auto index = barIndex(member(*o, "answer"), chart.x.categories);
            if (!index || *index < 0 || *index >= chart.x.categories.size())
                continue;
            q.kind = PickXQuestion{double(*index), 0, *index};
        } else if (type == u"pickX") {
            const auto x = bioNum(member(*o, "answer"));
            if (!x || *x < chart.x.min || *x > chart.x.max)
                continue;
            q.kind = PickXQuestion{*x, absTol(*o).value_or((chart.x.max - chart.x.min) / 25),
                                   std::nullopt};
        } else if (type == u"value") {
            const auto answer = bioNum(member(*o, "answer"));
            if (!answer)
                continue;
            const json::value* unit = member(*o, "unit");
            ValueQuestion v;
            v.answer = *answer;
            v.unit = unit && unit->is_string() ? bioStr(unit) : chart.y.unit;
            v.tol = absTol(*o).value_or((chart.y.max - chart.y.min) / 40);
            q.kind = v;
        } else if (type == u"mcq") {
            McqQuestion m;
            if (const json::value* options = member(*o, "options"); options && options->is_array())
                for (const json::value& option : options->get_array())
                    if (const QString text = bioStr(&option); !text.isEmpty())
                        m.options << text;
            const json::value* correct = member(*o, "correct");
            if (m.options.size() < 2 || !correct || !(correct->is_int64() || correct->is_uint64()))
                continue;
            const auto c = correct->is_int64() ? correct->get_int64()
                                               : std::int64_t(std::min<std::uint64_t>(
                                                     correct->get_uint64(), 1u << 30));
            if (c < 0 || c >= m.options.size())
                continue;
            m.correct = int(c);
            q.kind = m;
        } else {
            continue;
        }
        out.push_back(std::move(q));
    }
    return out;
}

}  // namespace zirvel::biokit
