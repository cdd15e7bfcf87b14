#include "platform/ui/text/number_format.h"

#include <QStringList>
#include <charconv>
#include <cmath>
#include <string>

namespace platform::ui {

namespace {

// The decimal digits of |value| and the position of the decimal point: value = 0.d1d2d3… ×
// 10^point.
struct Decimal {
    std::string digits; // no leading zeros, at least one digit
    int point = 0;
};

Decimal shortestDecimal(double magnitude)
{
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
    const std::string text(buffer, result.ptr);
    // d[.ddd]e±xx
    const auto e = text.find('e');
    Decimal decimal;
    for (size_t i = 0; i < e; ++i) {
        if (text[i] != '.')
            decimal.digits.push_back(text[i]);
    }
    decimal.point = std::stoi(text.substr(e + 1)) + 1;
    return decimal;
}

// Rounds to `decimals` digits after the point, half away from zero (on the magnitude: half up).
// Returns the digits of the integer magnitude × 10^decimals.
std::string roundedScaledDigits(double magnitude, int decimals)
{
    if (magnitude == 0)
        return "0";
    Decimal d = shortestDecimal(magnitude);
    const int keep = d.point + decimals; // digits that stay
    if (keep < 0)
        return "0";
    std::string kept;
    bool roundUp = false;
    if (keep >= int(d.digits.size())) {
        kept = d.digits + std::string(size_t(keep - int(d.digits.size())), '0');
    } else {
        kept = d.digits.substr(0, size_t(keep));
        roundUp = d.digits[size_t(keep)] >= '5';
    }
    if (kept.empty())
        kept.push_back('0');
    if (roundUp) {
        int i = int(kept.size()) - 1;
        while (i >= 0 && kept[size_t(i)] == '9') {
            kept[size_t(i)] = '0';
            --i;
        }
        if (i < 0)
            kept.insert(kept.begin(), '1');
        else
            ++kept[size_t(i)];
    }
    const auto first = kept.find_first_not_of('0');
    return first == std::string::npos ? "0" : kept.substr(first);
}

QString withSign(bool negative, bool positive, const QString& body, const NumberStyle& style)
{
    if (negative)
        return minusSignText(style.minus) + body;
    if (positive && style.plusSign)
        return QStringLiteral("+") + body;
    return body;
}

QString nonFinite(double value, const NumberStyle& style)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    return withSign(value<0, value> 0, QStringLiteral("∞"), style);
}

} // namespace

NumberStyle NumberStyle::forLanguage(const QString& languageCode, MinusSign minus)
{
    NumberStyle style;
    style.minus = minus;
    style.decimalSeparator = usesDecimalComma(languageCode) ? u',' : u'.';
    return style;
}

bool usesDecimalComma(const QString& languageCode)
{
    // Each language writes its school books' separator: Mongolian, Russian, Kazakh, Kyrgyz,
    // Uzbek, German, French, Spanish, Polish and Swedish a comma; English (and a code the app does
    // not know) a point.
    static const QStringList comma{"mn", "ru", "kk", "ky", "uz", "de", "fr", "es", "pl", "sv"};
    return comma.contains(languageCode);
}

QString minusSignText(MinusSign minus)
{
    switch (minus) {
    case MinusSign::True:
        return QString(QChar(0x2212));
    case MinusSign::EnDash:
        return QString(QChar(0x2013));
    case MinusSign::Ascii:
        break;
    }
    return QStringLiteral("-");
}

QString formatFixed(double value, int decimals, const NumberStyle& style)
{
    if (!std::isfinite(value))
        return nonFinite(value, style);
    decimals = std::clamp(decimals, 0, 17);
    std::string scaled = roundedScaledDigits(std::fabs(value), decimals);
    const bool zero = scaled == "0";
    if (int(scaled.size()) <= decimals)
        scaled.insert(0, size_t(decimals + 1 - int(scaled.size())), '0');
    QString body = QString::fromLatin1(scaled.data(), qsizetype(scaled.size() - size_t(decimals)));
    if (decimals > 0) {
        body += style.decimalSeparator;
        body += QString::fromLatin1(scaled.data() + scaled.size() - size_t(decimals), decimals);
    }
    return withSign(!zero && value < 0, !zero && value > 0, body, style);
}

double roundFixed(double value, int decimals)
{
    if (!std::isfinite(value))
        return value;
    const double r = formatFixed(value, decimals).toDouble();
    return r == 0 ? 0.0 : r;
}

QString formatRounded(double value, const NumberStyle& style)
{
    return formatFixed(value, 0, style);
}

QString formatInteger(std::int64_t value, const NumberStyle& style)
{
    // The magnitude of INT64_MIN does not fit an int64.
    const auto magnitude = value < 0 ? 0 - std::uint64_t(value) : std::uint64_t(value);
    return withSign(value<0, value> 0, QString::number(magnitude), style);
}

QString formatShortest(double value, const NumberStyle& style)
{
    if (!std::isfinite(value))
        return nonFinite(value, style);
    if (value == 0)
        return QStringLiteral("0") + style.decimalSeparator + QStringLiteral("0");
    const Decimal d = shortestDecimal(std::fabs(value));
    std::string whole;
    std::string fraction;
    if (d.point <= 0) {
        whole.push_back('0');
        fraction = std::string(size_t(-d.point), '0') + d.digits;
    } else if (d.point >= int(d.digits.size())) {
        whole = d.digits + std::string(size_t(d.point - int(d.digits.size())), '0');
        fraction.push_back('0');
    } else {
        whole = d.digits.substr(0, size_t(d.point));
        fraction = d.digits.substr(size_t(d.point));
    }
    const QString body =
        QString::fromStdString(whole) + style.decimalSeparator + QString::fromStdString(fraction);
    return withSign(value<0, value> 0, body, style);
}

std::int64_t divideRounded(std::int64_t numerator, std::int64_t denominator)
{
    if (denominator == 0)
        return 0;
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    const std::int64_t quotient = numerator / denominator;
    const std::int64_t remainder = numerator % denominator;
    const std::int64_t rest = remainder < 0 ? -remainder : remainder;
    // A remainder of half the denominator or more moves away from zero (ties included).
    if (rest >= denominator - rest && remainder != 0)
        return quotient + (numerator < 0 ? -1 : 1);
    return quotient;
}

std::int64_t percentRounded(std::int64_t part, std::int64_t whole)
{
    return divideRounded(part * 100, whole);
}

} // namespace platform::ui
