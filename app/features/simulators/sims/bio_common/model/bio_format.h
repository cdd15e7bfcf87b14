#pragma once
// Numbers on the biology panels: fixed decimals rounded on the decimal text (ties away from
// zero), a decimal comma in the Mongolian interface only (a point in every other language) and
// the true minus sign; a value that rounds to zero shows no sign. NaN and the infinities come
// out as text, never as a crash.
#include <QString>

namespace zirvel {

QString bioNum(double value, int digits);
// "+" before values that round above zero; the digits come first, as the panels call it.
QString bioSigned(int digits, double value);
// bioNum with the digits first, as the lab panels call it.
inline QString elNum(int digits, double value)
{
    return bioNum(value, digits);
}
QString bioInt(double value);

}  // namespace zirvel
