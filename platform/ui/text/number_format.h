#pragma once
// One number formatter for every screen. Rounding decides on the decimal value as it is written
// (the shortest text that reads back as the same double), so 1.005 rounds to 1.01 although its
// binary value lies just below; ties go away from zero and a value that rounds to zero never
// shows a minus sign.
#include <QChar>
#include <QString>
#include <cstdint>

namespace platform::ui {

enum class MinusSign {
    Ascii,  // "-"
    True,   // U+2212, the typographic minus
    EnDash, // U+2013, as written in general formulas
};

struct NumberStyle {
    MinusSign minus = MinusSign::Ascii;
    QChar decimalSeparator = u'.';
    // "+" before values that round above zero.
    bool plusSign = false;

    // The decimal comma in Mongolian, a point in every other language.
    static NumberStyle forLanguage(const QString& languageCode, MinusSign minus = MinusSign::Ascii);
};

// Whether the language writes decimals with a comma (Mongolian only).
bool usesDecimalComma(const QString& languageCode);

QString minusSignText(MinusSign minus);

// value with exactly `decimals` (0..17) decimals, ties away from zero. NaN gives "NaN" and the
// infinities "∞" with the style's sign.
QString formatFixed(double value, int decimals, const NumberStyle& style = {});

// value rounded to `decimals` decimals as formatFixed rounds it, read back as a number
// (never -0.0).
double roundFixed(double value, int decimals);

// Whole number, ties away from zero.
QString formatRounded(double value, const NumberStyle& style = {});
QString formatInteger(std::int64_t value, const NumberStyle& style = {});

// Shortest text that reads back as the same double, in positional notation, with at least one
// decimal: 2.0 gives "2.0", 0.1 gives "0.1".
QString formatShortest(double value, const NumberStyle& style = {});

// numerator / denominator rounded to the nearest integer, ties away from zero, in integer
// arithmetic; 0 when the denominator is 0.
std::int64_t divideRounded(std::int64_t numerator, std::int64_t denominator);
// part × 100 ÷ whole, rounded as divideRounded; 0 when whole is 0.
std::int64_t percentRounded(std::int64_t part, std::int64_t whole);

} // namespace platform::ui
