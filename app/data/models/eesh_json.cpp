#include "app/data/models/eesh_json.h"

#include "app/core/json/json_fields.h"

#include <boost/json/array.hpp>
#include <set>

namespace zirvel {

namespace json = boost::json;

std::vector<int> eeshYearsFrom(const json::value* v)
{
    std::set<int> years;
    if (v && v->is_array())
        for (const json::value& item : v->as_array())
            if (jsonf::isNumber(item) || item.is_string())
                if (auto n = jsonf::forgiving::integer(&item))
                    years.insert(*n);
    return {years.begin(), years.end()};
}

std::optional<int> eeshScaledFrom(const json::value* v)
{
    if (v && v->is_object())
        return jsonf::forgiving::integer(jsonf::forgiving::at(v->as_object(), "scaled"));
    return jsonf::forgiving::integer(v);
}

std::optional<QString> eeshIdPrefix(const QString& id)
{
    const qsizetype i = id.indexOf(u'-');
    if (i <= 0)
        return std::nullopt;
    const QString head = id.left(i);
    if (jsonf::forgiving::wholeNumber(head))
        return std::nullopt;
    return head;
}

QStringList eeshIdParts(const QString& id)
{
    QString rest = id;
    if (const auto prefix = eeshIdPrefix(id))
        rest = id.mid(prefix->size() + 1);
    return rest.split(u'-');
}

QDateTime eeshUb(const QDateTime& time)
{
    return time.toUTC().addSecs(8 * 3600);
}

}  // namespace zirvel
