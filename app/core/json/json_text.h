#pragma once
// JSON at the edge: Boost.JSON strings are UTF-8, the app's texts are QString; every conversion
// between the two, and every parse and serialise of whole documents, goes through here.
#include <QString>
#include <QStringList>
#include <boost/json/array.hpp>
#include <boost/json/object.hpp>
#include <boost/json/string.hpp>
#include <boost/json/value.hpp>
#include <optional>

namespace zirvel::jsonf {

QString text(boost::json::string_view s);
boost::json::string jstr(const QString& s);
boost::json::array jstrList(const QStringList& list);

// Nothing for text that is not JSON.
std::optional<boost::json::value> parse(const QString& text);
// Nothing when the text is no JSON object.
std::optional<boost::json::object> parseObject(const QString& text);
QString serialize(const boost::json::value& v);
// A string as it is, anything else as its JSON text.
QString textForm(const boost::json::value& v);
// A scalar as a reader's messages and ids show it: a string as it is, an integer in digits
// ("42"), a whole double with one decimal ("42.0"), other doubles in their shortest exact form,
// null as "null", booleans as "true" and "false"; lists and objects as their JSON text.
QString scalarText(const boost::json::value& v);

}  // namespace zirvel::jsonf
