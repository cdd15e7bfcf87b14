#pragma once
// Lenient readers of realtime message members: a missing member, or one of another kind, reads
// as none.
#include "app/data/json_fields.h"

#include <QString>
#include <boost/json/array.hpp>
#include <boost/json/object.hpp>
#include <boost/json/value.hpp>
#include <limits>
#include <optional>
#include <string_view>

namespace zirvel::duel_json {

inline const boost::json::value* member(const boost::json::object& o, std::string_view key)
{
    const auto it = o.find(key);
    return it == o.end() || it->value().is_null() ? nullptr : &it->value();
}

inline std::optional<QString> text(const boost::json::object& o, std::string_view key)
{
    const auto* v = member(o, key);
    if (!v || !v->is_string())
        return std::nullopt;
    const auto& s = v->get_string();
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// Any number, cut to a whole number and held within the range of a JavaScript date in
// milliseconds (the largest quantity these messages carry), so sums with the clock cannot overflow.
inline std::optional<qint64> number(const boost::json::object& o, std::string_view key)
{
    const auto* v = member(o, key);
    return v ? jsonf::epochMs(*v) : std::nullopt;
}

// Any number, cut to a whole number and clamped to the int range.
inline std::optional<int> integer(const boost::json::value& v)
{
    const auto n =
        jsonf::integerIn(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    return n ? std::optional<int>(int(*n)) : std::nullopt;
}

inline std::optional<int> integer(const boost::json::object& o, std::string_view key)
{
    const auto* v = member(o, key);
    return v ? integer(*v) : std::nullopt;
}

inline const boost::json::object* object(const boost::json::object& o, std::string_view key)
{
    const auto* v = member(o, key);
    return v && v->is_object() ? &v->get_object() : nullptr;
}

inline const boost::json::array* array(const boost::json::object& o, std::string_view key)
{
    const auto* v = member(o, key);
    return v && v->is_array() ? &v->get_array() : nullptr;
}

inline bool isTrue(const boost::json::object& o, std::string_view key)
{
    const auto* v = member(o, key);
    return v && v->is_bool() && v->get_bool();
}

inline boost::json::string jsonText(const QString& s)
{
    const QByteArray utf8 = s.toUtf8();
    return boost::json::string(std::string_view(utf8.constData(), size_t(utf8.size())));
}

}  // namespace zirvel::duel_json
