#include "app/features/activities/content/bio_kit/bio_activity_kit_numbers.h"

#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"

#include "app/core/format/unit_text.h"
#include "app/core/json/json_text.h"
#include "platform/ui/text/number_format.h"

#include <algorithm>
#include <cmath>

namespace zirvel::biokit {
namespace {

const QChar kTrueMinus(0x2212);

// An optional sign, digits with an optional point (or a point and digits), an optional exponent.
// Written out rather than left to toDouble, which also takes "nan", "inf" and hex forms.
bool isDecimal(const QString& s)
{
    int i = 0;
    const int n = int(s.size());
    if (i < n && (s[i] == u'+' || s[i] == u'-'))
        ++i;
    int digits = 0;
    while (i < n && s[i].isDigit() && s[i].unicode() < 128) {
        ++i;
        ++digits;
    }
    if (i < n && s[i] == u'.') {
        ++i;
        while (i < n && s[i].isDigit() && s[i].unicode() < 128) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return false;
    if (i < n && (s[i] == u'e' || s[i] == u'E')) {
        ++i;
        if (i < n && (s[i] == u'+' || s[i] == u'-'))
            ++i;
        int expDigits = 0;
        while (i < n && s[i].isDigit() && s[i].unicode() < 128) {
            ++i;
            ++expDigits;
        }
        if (expDigits == 0)
            return false;
    }
    return i == n;
}

std::optional<double> finiteDecimal(const QString& s)
{
    if (!isDecimal(s))
        return std::nullopt;
    bool ok = false;
    const double v = s.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

int digitCount(const QString& entry)
{
    return int(std::count_if(entry.begin(), entry.end(),
                             [](QChar c) { return c != u'-' && c != u'.' && c != u','; }));
}

}  // namespace

QString applyKeypadKey(const QString& current, const QString& key)
{
    if (key == QStringLiteral("⌫"))
        return current.left(std::max<qsizetype>(0, current.size() - 1));
    if (key == QStringLiteral("±"))
        return current.startsWith(u'-') ? current.mid(1) : QStringLiteral("-") + current;
    if (key == QStringLiteral(".") || key == QStringLiteral(",")) {
        if (current.contains(u'.') || current.contains(u','))
            return current;
        if (current.isEmpty() || current == QStringLiteral("-"))
            return current + QStringLiteral("0.");
        return current + u'.';
    }
    if (digitCount(current) < kMaxEntryDigits)
        return current + key;
    return current;
}

std::optional<double> parseEntry(const QString& text)
{
    QString s = text.trimmed();
    s.replace(u',', u'.');
    if (s.isEmpty() || s == QStringLiteral("-") || s == QStringLiteral(".")
        || s == QStringLiteral("-."))
        return std::nullopt;
    return finiteDecimal(s);
}

bool withinTol(double a, double b, double tolerance)
{
    if (std::isnan(a) || std::isnan(b))
        return false;
    return std::fabs(a - b) <= std::fabs(tolerance) + 1e-9;
}

QString showEntry(const QString& entry, bool decimalComma)
{
    QString s = entry;
    if (const auto minus = s.indexOf(u'-'); minus >= 0)
        s[minus] = kTrueMinus;
    const QChar from = decimalComma ? u'.' : u',';
    const QChar to = decimalComma ? u',' : u'.';
    if (const auto at = s.indexOf(from); at >= 0)
        s[at] = to;
    return s;
}

QString fmtNum(bool decimalComma, int decimals, double x)
{
    if (!std::isfinite(x))
        return {};
    platform::ui::NumberStyle style;
    style.minus = platform::ui::MinusSign::True;
    QString s = platform::ui::formatFixed(x, std::clamp(decimals, 0, 17), style);
    if (s.contains(u'.')) {
        while (s.endsWith(u'0'))
            s.chop(1);
        if (s.endsWith(u'.'))
            s.chop(1);
    }
    // A value such as −0.001 shown with two decimals is "0" once its zeros are gone.
    if (s == QString(kTrueMinus) + u'0')
        s = QStringLiteral("0");
    if (decimalComma) {
        if (const auto at = s.indexOf(u'.'); at >= 0)
            s[at] = u',';
    }
    return s;
}

QString withUnit(const QString& number, const QString& unit)
{
    const QString u = unit.trimmed();
    if (u.isEmpty())
        return number;
    if (u == QStringLiteral("%") || u == QStringLiteral("‰"))
        return number + u;
    // A whole count of a unit the table counts ("{0} хоног": 1 day, 2 days) takes the form of
    // its number; the unit alone is the axis title's plural ("0 дни", "1 days" otherwise).
    bool whole = false;
    const qint64 count = number.toLongLong(&whole);
    const QString counted = QStringLiteral("{0} ") + unitSource(u);
    if (whole && zirvel::tr(counted) != counted)
        return trCount(counted, count, {number});
    return number + u' ' + unitText(u);
}

std::optional<double> bioNum(const boost::json::value* value)
{
    if (!value)
        return std::nullopt;
    if (value->is_number()) {
        const double v = value->to_number<double>();
        return std::isfinite(v) ? std::optional(v) : std::nullopt;
    }
    if (value->is_string())
        return finiteDecimal(jsonf::text(value->get_string()).trimmed());
    return std::nullopt;
}

QString bioStr(const boost::json::value* value)
{
    if (!value)
        return {};
    if (value->is_string())
        return jsonf::text(value->get_string()).trimmed();
    if (value->is_int64())
        return QString::number(value->get_int64());
    if (value->is_uint64())
        return QString::number(value->get_uint64());
    if (value->is_double()) {
        const double v = value->get_double();
        if (!std::isfinite(v))
            return {};
        return platform::ui::formatShortest(v);
    }
    return {};
}

}  // namespace zirvel::biokit
