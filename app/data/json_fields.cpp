#include "app/data/json_fields.h"

#include "app/data/data_errors.h"

#include <QLocale>
#include <algorithm>
#include <boost/json/array.hpp>
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <cmath>
#include <limits>

namespace zirvel::jsonf {

namespace json = boost::json;

QString text(json::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

json::string jstr(const QString& s)
{
    const QByteArray utf8 = s.toUtf8();
    return json::string(json::string_view(utf8.constData(), std::size_t(utf8.size())));
}

json::array jstrList(const QStringList& list)
{
    json::array out;
    for (const QString& s : list)
        out.emplace_back(jstr(s));
    return out;
}

const json::value* present(const json::object& o, std::string_view key)
{
    const json::value* v = o.if_contains(json::string_view(key.data(), key.size()));
    return v && !v->is_null() ? v : nullptr;
}

std::optional<json::object> parseObject(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    json::error_code ec;
    json::value v = json::parse(json::string_view(utf8.constData(), std::size_t(utf8.size())), ec);
    if (ec || !v.is_object())
        return std::nullopt;
    return std::move(v.as_object());
}

QString serialize(const json::value& v)
{
    return QString::fromStdString(json::serialize(v));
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

}  // namespace lenient

}  // namespace zirvel::jsonf
