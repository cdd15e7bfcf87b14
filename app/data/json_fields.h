#pragma once
// Small helpers shared by the record readers: QString at the JSON edge, and the two reading
// disciplines. Strict readers throw DataTypeError for a present value of the wrong type (absent
// or null takes the default); lenient readers treat such a value as absent.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <boost/json/object.hpp>
#include <boost/json/string.hpp>
#include <boost/json/value.hpp>
#include <optional>
#include <string_view>

namespace zirvel::jsonf {

QString text(boost::json::string_view s);
boost::json::string jstr(const QString& s);
boost::json::array jstrList(const QStringList& list);

// Null for a missing or null member.
const boost::json::value* present(const boost::json::object& o, std::string_view key);

// Parses an object from text; nothing when the text is no JSON object.
std::optional<boost::json::object> parseObject(const QString& text);
QString serialize(const boost::json::value& v);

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
}  // namespace strict

namespace lenient {
// A non-empty string as it is; a number or boolean as its text; anything else missing.
std::optional<QString> textValue(const boost::json::value* v);
// A number cut to an integer, or a string holding a decimal integer.
std::optional<int> intValue(const boost::json::value* v);
std::optional<QDateTime> dateValue(const boost::json::value* v);
// String items as they are, numbers and booleans as text, other items skipped.
QStringList stringList(const boost::json::value* v);
}  // namespace lenient

}  // namespace zirvel::jsonf
