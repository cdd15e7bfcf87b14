#include "app/data/models/tour_json.h"

#include "app/data/json_fields.h"

#include <boost/json/array.hpp>
#include <cmath>

namespace zirvel::tourjson {

namespace json = boost::json;

const json::value* member(const json::object& o, std::string_view key)
{
    return jsonf::present(o, key);
}

std::optional<QString> str(const json::value* v)
{
    if (!v || !v->is_string() || v->as_string().empty())
        return std::nullopt;
    return jsonf::text(v->as_string());
}

std::optional<qint64> int64(const json::value* v)
{
    if (!v || !jsonf::isNumber(*v))
        return std::nullopt;
    if (v->is_int64())
        return v->as_int64();
    if (v->is_uint64())
        return qint64(std::min<std::uint64_t>(v->as_uint64(), INT64_MAX));
    const double d = std::trunc(v->as_double());
    if (!std::isfinite(d) || std::abs(d) > 9e18)
        return std::nullopt;
    return qint64(d);
}

std::optional<int> intOf(const json::value* v)
{
    if (!v || !jsonf::isNumber(*v))
        return std::nullopt;
    return jsonf::truncated(*v);
}

std::optional<QDateTime> date(const json::value* v)
{
    if (const auto s = str(v)) {
        const auto parsed = jsonf::parseIsoDate(*s);
        if (!parsed)
            return std::nullopt;
        return parsed->toLocalTime();
    }
    if (const auto ms = int64(v))
        return QDateTime::fromMSecsSinceEpoch(*ms).toLocalTime();
    return std::nullopt;
}

bool flag(const json::value* v)
{
    return v && v->is_bool() && v->as_bool();
}

std::vector<const json::object*> maps(const json::value* v)
{
    std::vector<const json::object*> out;
    if (v && v->is_array())
        for (const json::value& item : v->as_array())
            if (item.is_object())
                out.push_back(&item.as_object());
    return out;
}

}  // namespace zirvel::tourjson
