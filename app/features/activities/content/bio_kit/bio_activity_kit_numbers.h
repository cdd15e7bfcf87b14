#pragma once
// Typed numbers of the structured games: the keypad's editing rule, reading and comparing
// entries, and showing numbers with the subject's decimal separator. Entries are kept with a
// point; only what is shown uses a comma.
#include <QString>
#include <boost/json/value.hpp>
#include <optional>

namespace zirvel::biokit {

// At most nine digits, one optional leading "-" and one point.
constexpr int kMaxEntryDigits = 9;

// Keys: "0"-"9", "." (or ","), "±" and "⌫".
QString applyKeypadKey(const QString& current, const QString& key);
// A typed or content number: blanks around it ignored, a comma read as a point. "-", "." and
// "-." are no number.
std::optional<double> parseEntry(const QString& text);
// |a − b| ≤ |tolerance| + 1e-9; false when either is not a number.
bool withinTol(double a, double b, double tolerance);
// The entry as shown: the true minus sign, and the subject's decimal separator.
QString showEntry(const QString& entry, bool decimalComma);
// x rounded to `decimals` (ties away from zero) without trailing zeros, never "−0"; empty for
// NaN and the infinities.
QString fmtNum(bool decimalComma, int decimals, double x);
// "%" and "‰" follow the number directly, any other unit after a blank.
QString withUnit(const QString& number, const QString& unit);

// A content value as a finite number: a number, or a text holding a decimal number.
std::optional<double> bioNum(const boost::json::value* value);
// A content value as text: a text trimmed, an integer plainly, a fraction in its shortest form
// with at least one decimal ("2.0"); anything else empty.
QString bioStr(const boost::json::value* value);

}  // namespace zirvel::biokit
