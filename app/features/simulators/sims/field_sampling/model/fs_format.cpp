#include "app/features/simulators/sims/field_sampling/model/fs_format.h"

#include "app/features/simulators/sims/common/model/lab_hash.h"
#include "app/features/simulators/sims/field_sampling/model/fs_text.h"
#include "platform/ui/text/number_format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace zirvel::fieldsampling {

namespace {

const QChar kMinus(0x2212);

// The magnitude's digits in groups of three, separated by plain spaces.
QString grouped(unsigned long long magnitude)
{
    const QString digits = QString::number(magnitude);
    QString out;
    out.reserve(digits.size() + digits.size() / 3);
    for (qsizetype i = 0; i < digits.size(); ++i) {
        const qsizetype left = digits.size() - i;
        if (i > 0 && left % 3 == 0)
            out += u' ';
        out += digits[i];
    }
    return out;
}

// The exact decimal value of |value| rounded to `digits` decimals, halves away from zero, as
// text with exactly `digits` decimals ("12.50"). Every double has a finite decimal expansion,
// which printf writes exactly when asked for enough places (1 100 covers the smallest).
QString roundedExact(double magnitude, int digits)
{
    constexpr int kPlaces = 1100;
    std::vector<char> buffer(kPlaces + 400);
    std::snprintf(buffer.data(), buffer.size(), "%.*f", kPlaces, magnitude);
    std::string text(buffer.data());
    const auto point = text.find('.');
    std::string whole = text.substr(0, point);
    std::string frac = text.substr(point + 1);
    const bool up = frac[size_t(digits)] >= '5';
    std::string kept = whole + frac.substr(0, size_t(digits));
    if (up) {
        int i = int(kept.size()) - 1;
        for (; i >= 0; --i) {
            if (kept[size_t(i)] == '9') {
                kept[size_t(i)] = '0';
            } else {
                ++kept[size_t(i)];
                break;
            }
        }
        if (i < 0)
            kept.insert(kept.begin(), '1');
    }
    const size_t wholeLength = kept.size() - size_t(digits);
    QString out = QString::fromLatin1(kept.substr(0, wholeLength));
    if (digits > 0)
        out += u'.' + QString::fromLatin1(kept.substr(wholeLength));
    return out;
}

}  // namespace

long long fsRound(double x)
{
    if (!std::isfinite(x))
        return 0;
    constexpr double kLimit = 9.0e18;
    return std::llround(std::clamp(x, -kLimit, kLimit));
}

QString fsInt(double value)
{
    const long long rounded = fsRound(value);
    if (rounded == 0)
        return QStringLiteral("0");
    const unsigned long long magnitude =
        rounded < 0 ? 0ULL - static_cast<unsigned long long>(rounded)
                    : static_cast<unsigned long long>(rounded);
    const QString text = grouped(magnitude);
    return rounded < 0 ? kMinus + text : text;
}

QString fsDec(double value, int digits)
{
    if (!std::isfinite(value))
        return fsInt(value);
    digits = std::clamp(digits, 0, 17);
    const QString magnitude = roundedExact(std::fabs(value), digits);
    const double c = std::copysign(magnitude.toDouble(), value);
    if (std::fabs(c - std::round(c)) < 1e-9)
        return fsInt(c);
    QString text = magnitude;
    while (text.endsWith(u'0'))
        text.chop(1);
    if (platform::ui::usesDecimalComma(fsLanguage()))
        text.replace(u'.', u',');
    return c < 0 ? kMinus + text : text;
}

QString fsPct(double value)
{
    return fsInt(value) + u'%';
}

QString fsSignedPct(double value)
{
    const long long rounded = fsRound(value);
    if (rounded > 0)
        return u'+' + QString::number(rounded) + u'%';
    if (rounded < 0)
        return kMinus + QString::number(-rounded) + u'%';
    return QStringLiteral("0%");
}

double fsHash(double n, int k)
{
    return fractSinHash(n, 78.233 * k);
}

}  // namespace zirvel::fieldsampling
