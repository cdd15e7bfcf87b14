#pragma once
#include <QDateTime>
#include <QString>
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <boost/json/value.hpp>
#include <string_view>

namespace zirvel::test {

namespace json = boost::json;

inline json::value J(std::string_view text)
{
    return json::parse(json::string_view(text.data(), text.size()));
}

inline json::object O(std::string_view text)
{
    return J(text).as_object();
}

inline QDateTime utc(const char* iso)
{
    return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate).toUTC();
}

}  // namespace zirvel::test
