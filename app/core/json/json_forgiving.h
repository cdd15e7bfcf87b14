#pragma once
// Forgiving readers, for replies whose senders write one value in several forms (a number as
// text, a boolean as "true" or 1): a missing value, or one that reads as nothing expected, gives
// none (or the record's default) and never an error.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <boost/json/object.hpp>
#include <boost/json/value.hpp>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

namespace zirvel::jsonf::forgiving {

// A number, or a trimmed text that parses as one ("2,5" does not).
std::optional<double> num(const boost::json::value* v);
// A number cut toward zero, or a trimmed text holding an optionally signed decimal or "0x" hex
// whole number.
std::optional<int> integer(const boost::json::value* v);
// The text form of integer().
std::optional<int> wholeNumber(const QString& text);
// True only for true, "true" and the number 1.
bool boolean(const boost::json::value* v);
// An ISO 8601 date or date-time text, in UTC; without a zone it is the device's local time.
std::optional<QDateTime> date(const boost::json::value* v);
// A non-empty text as it is; a number or boolean as its text; anything else none.
std::optional<QString> str(const boost::json::value* v);
boost::json::object map(const boost::json::value* v);
std::vector<boost::json::object> maps(const boost::json::value* v);
// integer() when it lies in 0..9.
std::optional<int> digit(const boost::json::value* v);

// The member, or null when absent (a present null stays a null value).
const boost::json::value* at(const boost::json::object& o, std::string_view key);

// The first of the named members that reads as a text.
std::optional<QString> firstStr(const boost::json::object& o,
                                std::initializer_list<std::string_view> keys);

// Every element's text form, a null element as an empty text; empty unless v is an array.
QStringList cellTexts(const boost::json::value* v);

}  // namespace zirvel::jsonf::forgiving
