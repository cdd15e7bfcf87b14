#pragma once
// The tolerant readers of tournament records: a value of an unexpected type counts as absent,
// and nothing throws.
#include <QDateTime>
#include <QString>
#include <boost/json/object.hpp>
#include <boost/json/value.hpp>
#include <optional>
#include <string_view>
#include <vector>

namespace zirvel::tourjson {

const boost::json::value* member(const boost::json::object& o, std::string_view key);
// A non-empty string.
std::optional<QString> str(const boost::json::value* v);
// A number (numeric strings are not numbers here).
std::optional<qint64> int64(const boost::json::value* v);
std::optional<int> intOf(const boost::json::value* v);
// An ISO-8601 text, or milliseconds since the epoch; in local time.
std::optional<QDateTime> date(const boost::json::value* v);
bool flag(const boost::json::value* v);
// The objects of a list, other items skipped.
std::vector<const boost::json::object*> maps(const boost::json::value* v);

}  // namespace zirvel::tourjson
