#pragma once
// Conversions between Boost.JSON and Qt strings at the edge.
#include <QString>
#include <boost/json/string_view.hpp>
#include <boost/json/value.hpp>
#include <optional>

namespace zirvel::json {

inline QString toQString(boost::json::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

inline boost::json::string fromQString(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return boost::json::string(
        boost::json::string_view(utf8.constData(), std::size_t(utf8.size())));
}

// The string when the value is one.
inline std::optional<QString> stringOf(const boost::json::value* value)
{
    if (value && value->is_string())
        return toQString(value->get_string());
    return std::nullopt;
}

// Nothing for text that is not JSON.
std::optional<boost::json::value> parse(const QString& text);
QString serialize(const boost::json::value& value);

} // namespace zirvel::json
