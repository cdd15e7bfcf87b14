#include "app/core/json/json_fields.h"

#include "app/core/json/json_errors.h"

#include <QLocale>
#include <algorithm>
#include <boost/json/array.hpp>
#include <cmath>
#include <limits>

namespace zirvel::jsonf {

namespace json = boost::json;

const json::value* present(const json::object& o, std::string_view key)
{
    const json::value* v = o.if_contains(json::string_view(key.data(), key.size()));
    return v && !v->is_null() ? v : nullptr;
}

bool isNumber(const json::value& v)
{
    return v.is_int64() || v.is_uint64() || v.is_double();
}

int truncated(const json::value& number)
{
    double d = 0;
    if (number.is_int64())
        d = double(number.as_int64());
    else if (number.is_uint64())
        d = double(number.as_uint64());
    else if (number.is_double())
        d = std::trunc(number.as_double());
    if (std::isnan(d))
        return 0;
    return int(std::clamp(d, double(std::numeric_limits<int>::min()),
                          double(std::numeric_limits<int>::max())));
}

qint64 clampedInteger(double d, qint64 lo, qint64 hi, qint64 nan)
{
    if (std::isnan(d))
        return nan;
    d = std::trunc(d);
    // Compared as doubles: qint64's limits are not all representable, but every double at or
    // beyond them is out of range, and every one strictly inside converts exactly.
    if (d <= double(lo))
        return lo;
    if (d >= double(hi))
        return hi;
    return std::clamp(qint64(d), lo, hi);
}

std::optional<qint64> integerIn(const json::value& v, qint64 lo, qint64 hi)
{
    if (v.is_int64())
        return std::clamp(qint64(v.as_int64()), lo, hi);
    // Boost keeps only values above qint64's maximum as unsigned.
    if (v.is_uint64())
        return hi;
    if (v.is_double())
        return clampedInteger(v.as_double(), lo, hi);
    return std::nullopt;
}

std::optional<qint64> int64Value(const json::value& v)
{
    return integerIn(v, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max());
}

std::optional<qint64> epochMs(const json::value& v)
{
    return integerIn(v, -kMaxEpochMs, kMaxEpochMs);
}

std::optional<QDateTime> parseIsoDate(const QString& text)
{
    QDateTime dt = QDateTime::fromString(text.trimmed(), Qt::ISODateWithMs);
    if (!dt.isValid())
        return std::nullopt;
    return dt;
}

namespace {
[[noreturn]] void typeError(std::string_view key, const char* expected)
{
    throw DataTypeError(std::string("'") + std::string(key) + "' is not " + expected);
}

QString numberText(const json::value& v)
{
    if (v.is_int64())
        return QString::number(v.as_int64());
    if (v.is_uint64())
        return QString::number(v.as_uint64());
    return QString::number(v.as_double(), 'g', QLocale::FloatingPointShortest);
}
}  // namespace

namespace strict {

QString requiredString(const json::object& o, std::string_view key)
{
    const json::value* v = o.if_contains(json::string_view(key.data(), key.size()));
    if (!v || !v->is_string())
        typeError(key, "a string");
    return text(v->as_string());
}

std::optional<QString> optString(const json::object& o, std::string_view key)
{
    const json::value* v = present(o, key);
    if (!v)
        return std::nullopt;
    if (!v->is_string())
        typeError(key, "a string");
    return text(v->as_string());
}

std::optional<bool> optBool(const json::object& o, std::string_view key)
{
    const json::value* v = present(o, key);
    if (!v)
        return std::nullopt;
    if (!v->is_bool())
        typeError(key, "a boolean");
    return v->as_bool();
}

std::optional<int> optInt(const json::object& o, std::string_view key)
{
    const json::value* v = present(o, key);
    if (!v)
        return std::nullopt;
    if (!isNumber(*v))
        typeError(key, "a number");
    return truncated(*v);
}

int intOr(const json::object& o, std::string_view key, int fallback)
{
    return optInt(o, key).value_or(fallback);
}

const json::object* optObject(const json::object& o, std::string_view key)
{
    const json::value* v = present(o, key);
    if (!v)
        return nullptr;
    if (!v->is_object())
        typeError(key, "an object");
    return &v->as_object();
}

const json::array* optArray(const json::object& o, std::string_view key)
{
    const json::value* v = present(o, key);
    if (!v)
        return nullptr;
    if (!v->is_array())
        typeError(key, "a list");
    return &v->as_array();
}

std::vector<const json::object*> objectList(const json::object& o, std::string_view key)
{
    std::vector<const json::object*> out;
    const json::array* list = optArray(o, key);
    if (!list)
        return out;
    for (const json::value& item : *list) {
        if (!item.is_object())
            typeError(key, "a list of objects");
        out.push_back(&item.as_object());
    }
    return out;
}

}  // namespace strict

namespace lenient {

std::optional<QString> textValue(const json::value* v)
{
    if (!v)
        return std::nullopt;
    if (v->is_string()) {
        if (v->as_string().empty())
            return std::nullopt;
        return text(v->as_string());
    }
    if (isNumber(*v))
        return numberText(*v);
    if (v->is_bool())
        return v->as_bool() ? QStringLiteral("true") : QStringLiteral("false");
    return std::nullopt;
}

std::optional<int> intValue(const json::value* v)
{
    if (!v)
        return std::nullopt;
    if (isNumber(*v))
        return truncated(*v);
    if (v->is_string()) {
        bool ok = false;
        const int n = text(v->as_string()).trimmed().toInt(&ok, 10);
        if (ok)
            return n;
    }
    return std::nullopt;
}

std::optional<QDateTime> dateValue(const json::value* v)
{
    if (!v || !v->is_string())
        return std::nullopt;
    return parseIsoDate(text(v->as_string()));
}

QStringList stringList(const json::value* v)
{
    QStringList out;
    if (!v || !v->is_array())
        return out;
    for (const json::value& item : v->as_array()) {
        if (item.is_string())
            out.push_back(text(item.as_string()));
        else if (isNumber(item) || item.is_bool())
            out.push_back(*textValue(&item));
    }
    return out;
}

std::optional<QString> string(const json::value* v)
{
    if (!v || !v->is_string())
        return std::nullopt;
    return text(v->as_string());
}

std::optional<QString> str(const json::value* v)
{
    if (!v || !v->is_string() || v->as_string().empty())
        return std::nullopt;
    return text(v->as_string());
}

std::optional<qint64> int64(const json::value* v)
{
    if (!v || !isNumber(*v))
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
    if (!v)
        return std::nullopt;
    const auto n = integerIn(*v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    return n ? std::optional<int>(int(*n)) : std::nullopt;
}

std::optional<QDateTime> date(const json::value* v)
{
    if (const auto s = str(v)) {
        const auto parsed = parseIsoDate(*s);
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

const json::object* object(const json::value* v)
{
    return v && v->is_object() ? &v->as_object() : nullptr;
}

const json::array* array(const json::value* v)
{
    return v && v->is_array() ? &v->as_array() : nullptr;
}

std::vector<const json::object*> maps(const json::value* v)
{
    std::vector<const json::object*> out;
    if (const json::array* list = array(v))
        for (const json::value& item : *list)
            if (item.is_object())
                out.push_back(&item.as_object());
    return out;
}

std::optional<QString> string(const json::object& o, std::string_view key)
{
    return string(present(o, key));
}

std::optional<int> intOf(const json::object& o, std::string_view key)
{
    return intOf(present(o, key));
}

bool flag(const json::object& o, std::string_view key)
{
    return flag(present(o, key));
}

const json::object* object(const json::object& o, std::string_view key)
{
    return object(present(o, key));
}

const json::array* array(const json::object& o, std::string_view key)
{
    return array(present(o, key));
}

std::optional<qint64> epochMs(const json::object& o, std::string_view key)
{
    const json::value* v = present(o, key);
    return v ? jsonf::epochMs(*v) : std::nullopt;
}

}  // namespace lenient

}  // namespace zirvel::jsonf
