#pragma once
// UTF-8 JSON strings to and from QString: the one conversion at the JSON edge, for the platform
// layers and for the app's JSON module, which builds on it.
#include <QString>
#include <boost/json/string.hpp>
#include <string_view>

namespace platform::jsontext {

inline QString toQString(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

inline boost::json::string toJson(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return boost::json::string(std::string_view(utf8.constData(), std::size_t(utf8.size())));
}

}  // namespace platform::jsontext
