#pragma once
// The field readers every record reader uses, in two disciplines. Strict readers throw
// DataTypeError for a present value of the wrong type (absent or null takes the default); lenient
// readers treat such a value as absent and never throw. Numbers from outside are cut and clamped
// into the range the caller names before they become C++ integers.
#include "app/core/json/json_text.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <boost/json/object.hpp>
#include <boost/json/value.hpp>
#include <optional>
#include <string_view>
#include <vector>

namespace zirvel::jsonf {

// Null for a missing or null member.
const boost::json::value* present(const boost::json::object& o, std::string_view key);

// A JSON number cut towards zero (clamped to the int range).
int truncated(const boost::json::value& number);
// A double cut towards zero and clamped into [lo, hi]; NaN gives `nan`. Converting a double
// outside the target's range is undefined behaviour, so numbers from outside pass here first.
qint64 clampedInteger(double d, qint64 lo, qint64 hi, qint64 nan = 0);
// Any JSON number cut towards zero and clamped into [lo, hi]; nothing for a non-number.
std::optional<qint64> integerIn(const boost::json::value& v, qint64 lo, qint64 hi);
// The same over the whole qint64 range.
std::optional<qint64> int64Value(const boost::json::value& v);
// A time in milliseconds since the epoch, clamped to the range of a JavaScript date, so sums and
// differences of two such times cannot overflow.
inline constexpr qint64 kMaxEpochMs = 8'640'000'000'000'000;
std::optional<qint64> epochMs(const boost::json::value& v);
bool isNumber(const boost::json::value& v);
std::optional<QDateTime> parseIsoDate(const QString& text);

namespace strict {
QString requiredString(const boost::json::object& o, std::string_view key);
std::optional<QString> optString(const boost::json::object& o, std::string_view key);
std::optional<bool> optBool(const boost::json::object& o, std::string_view key);
int intOr(const boost::json::object& o, std::string_view key, int fallback);
std::optional<int> optInt(const boost::json::object& o, std::string_view key);
// Null when absent or null; throws when present and not an object.
const boost::json::object* optObject(const boost::json::object& o, std::string_view key);
// Null when absent or null; throws when present and not a list.
const boost::json::array* optArray(const boost::json::object& o, std::string_view key);
// The objects of a list member: empty when absent; throws for a non-list or a non-object item.
std::vector<const boost::json::object*> objectList(const boost::json::object& o,
                                                   std::string_view key);
}  // namespace strict

namespace lenient {
// A non-empty string as it is; a number or boolean as its text; anything else missing.
std::optional<QString> textValue(const boost::json::value* v);
// A number cut to an integer, or a string holding a decimal integer.
std::optional<int> intValue(const boost::json::value* v);
std::optional<QDateTime> dateValue(const boost::json::value* v);
// String items as they are, numbers and booleans as text, other items skipped.
QStringList stringList(const boost::json::value* v);

// The readers below convert nothing: a value of another type is absent.
// A string, empty or not.
std::optional<QString> string(const boost::json::value* v);
// A non-empty string.
std::optional<QString> str(const boost::json::value* v);
// A number cut towards zero (numeric strings are not numbers here); a fraction beyond ±9e18 is
// absent.
std::optional<qint64> int64(const boost::json::value* v);
// A number cut towards zero and clamped to the int range.
std::optional<int> intOf(const boost::json::value* v);
// An ISO-8601 text, or milliseconds since the epoch; in local time.
std::optional<QDateTime> date(const boost::json::value* v);
// True only for the boolean true.
bool flag(const boost::json::value* v);
const boost::json::object* object(const boost::json::value* v);
const boost::json::array* array(const boost::json::value* v);
// The objects of a list, other items skipped.
std::vector<const boost::json::object*> maps(const boost::json::value* v);

// The same readers over a member, for realtime messages read member by member.
std::optional<QString> string(const boost::json::object& o, std::string_view key);
std::optional<int> intOf(const boost::json::object& o, std::string_view key);
bool flag(const boost::json::object& o, std::string_view key);
const boost::json::object* object(const boost::json::object& o, std::string_view key);
const boost::json::array* array(const boost::json::object& o, std::string_view key);
// Any number as milliseconds since the epoch (jsonf::epochMs): the largest quantity realtime
// messages carry, held where sums with the clock cannot overflow.
std::optional<qint64> epochMs(const boost::json::object& o, std::string_view key);
}  // namespace lenient

}  // namespace zirvel::jsonf
