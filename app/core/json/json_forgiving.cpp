#include "app/core/json/json_forgiving.h"

#include "app/core/json/json_fields.h"

#include <algorithm>
#include <boost/json/array.hpp>
#include <limits>

namespace zirvel::jsonf::forgiving {


namespace json = boost::json;

namespace {
bool isHexDigits(QStringView s)
{
    if (s.isEmpty())
        return false;
    return std::all_of(s.begin(), s.end(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    });
}

int clampInt(qint64 n)
{
    return int(
        std::clamp<qint64>(n, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

std::optional<int> wholeNumber(const QString& raw)
{
    const QString t = raw.trimmed();
    QStringView body(t);
    bool negative = false;
    if (body.startsWith(u'+') || body.startsWith(u'-')) {
        negative = body.front() == u'-';
        body = body.mid(1);
    }
    bool ok = false;
    qint64 n = 0;
    if (body.startsWith(u"0x") || body.startsWith(u"0X")) {
        const QStringView hex = body.mid(2);
        if (!isHexDigits(hex))
            return std::nullopt;
        const quint64 u = hex.toULongLong(&ok, 16);
        if (!ok)
            return std::nullopt;
        n = u > quint64(std::numeric_limits<qint64>::max()) ? std::numeric_limits<qint64>::max()
                                                            : qint64(u);
    } else {
        if (body.isEmpty() || !std::all_of(body.begin(), body.end(), [](QChar c) {
                return c >= u'0' && c <= u'9';
            }))
            return std::nullopt;
        const quint64 u = body.toULongLong(&ok, 10);
        if (!ok)
            return std::nullopt;
        n = u > quint64(std::numeric_limits<qint64>::max()) ? std::numeric_limits<qint64>::max()
                                                            : qint64(u);
    }
    return clampInt(negative ? -n : n);
}

std::optional<double> num(const json::value* v)
{
    if (!v)
        return std::nullopt;
    if (v->is_int64())
        return double(v->as_int64());
    if (v->is_uint64())
        return double(v->as_uint64());
    if (v->is_double())
        return v->as_double();
    if (v->is_string()) {
        bool ok = false;
        const double d = jsonf::text(v->as_string()).trimmed().toDouble(&ok);
        if (ok)
            return d;
    }
    return std::nullopt;
}

std::optional<int> integer(const json::value* v)
{
    if (!v)
        return std::nullopt;
    if (jsonf::isNumber(*v))
        return jsonf::truncated(*v);
    if (v->is_string())
        return wholeNumber(jsonf::text(v->as_string()));
    return std::nullopt;
}

bool boolean(const json::value* v)
{
    if (!v)
        return false;
    if (v->is_bool())
        return v->as_bool();
    if (v->is_string())
        return v->as_string() == "true";
    if (v->is_int64())
        return v->as_int64() == 1;
    if (v->is_uint64())
        return v->as_uint64() == 1;
    if (v->is_double())
        return v->as_double() == 1.0;
    return false;
}

std::optional<QDateTime> date(const json::value* v)
{
    if (!v || !v->is_string())
        return std::nullopt;
    const auto parsed = jsonf::parseIsoDate(jsonf::text(v->as_string()));
    if (!parsed)
        return std::nullopt;
    return parsed->toUTC();
}

std::optional<QString> str(const json::value* v)
{
    if (!v || v->is_null() || v->is_array() || v->is_object())
        return std::nullopt;
    return jsonf::lenient::textValue(v);
}

json::object map(const json::value* v)
{
    if (v && v->is_object())
        return v->as_object();
    return {};
}

std::vector<json::object> maps(const json::value* v)
{
    std::vector<json::object> out;
    if (v && v->is_array())
        for (const json::value& item : v->as_array())
            if (item.is_object())
                out.push_back(item.as_object());
    return out;
}

std::optional<int> digit(const json::value* v)
{
    const auto n = integer(v);
    if (n && *n >= 0 && *n <= 9)
        return n;
    return std::nullopt;
}

const json::value* at(const json::object& o, std::string_view key)
{
    return o.if_contains(json::string_view(key.data(), key.size()));
}

std::optional<QString> firstStr(const json::object& o, std::initializer_list<std::string_view> keys)
{
    for (std::string_view key : keys)
        if (auto s = str(at(o, key)))
            return s;
    return std::nullopt;
}

QStringList cellTexts(const json::value* v)
{
    QStringList out;
    if (!v || !v->is_array())
        return out;
    for (const json::value& item : v->as_array()) {
        if (item.is_null())
            out.push_back(QString());
        else if (item.is_string())
            out.push_back(jsonf::text(item.as_string()));
        else
            out.push_back(str(&item).value_or(jsonf::serialize(item)));
    }
    return out;
}

}  // namespace zirvel::jsonf::forgiving
