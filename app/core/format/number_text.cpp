#include "app/core/format/number_text.h"

#include "app/core/l10n/l10n_string.h"

#include <QRegularExpression>
#include <algorithm>

namespace zirvel {

platform::ui::NumberStyle numberStyle(platform::ui::MinusSign minus)
{
    return platform::ui::NumberStyle::forLanguage(L10n::current().languageCode(), minus);
}

QString numText(double value, int decimals)
{
    return platform::ui::formatFixed(value, std::clamp(decimals, 0, 17), numberStyle());
}

QString numTextSigned(double value, int decimals)
{
    platform::ui::NumberStyle style = numberStyle();
    style.plusSign = true;
    return platform::ui::formatFixed(value, std::clamp(decimals, 0, 17), style);
}

QString numTextMnPoint(double value, int decimals)
{
    platform::ui::NumberStyle style = numberStyle();
    if (L10n::current().languageCode() == QLatin1String("mn"))
        style.decimalSeparator = u'.';
    return platform::ui::formatFixed(value, std::clamp(decimals, 0, 17), style);
}

QString numInText(const QString& text)
{
    if (L10n::current().languageCode() == QLatin1String("mn"))
        return text;
    static const QRegularExpression decimal(QStringLiteral("(?<![\\d.,])(\\d+)[.,](\\d+)(?![\\d.,]|-)"));
    const QString separator(numberStyle().decimalSeparator);
    QString out = text;
    out.replace(decimal, QStringLiteral("\\1") + separator + QStringLiteral("\\2"));
    return out;
}

QString fillNumberMarks(const QString& text, QChar decimalSeparator)
{
    static const QString opening = QStringLiteral("{=");
    if (!text.contains(opening))
        return text;
    static const QRegularExpression mark(QStringLiteral("\\{=(\\d+)(?:\\.(\\d+))?\\}"));
    platform::ui::NumberStyle style;
    style.decimalSeparator = decimalSeparator;
    QString out;
    out.reserve(text.size());
    qsizetype from = 0;
    for (QRegularExpressionMatchIterator it = mark.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += QStringView(text).mid(from, m.capturedStart() - from);
        const QString whole = m.captured(1);
        const QString decimals = m.captured(2);
        const double value = (decimals.isEmpty() ? whole : whole + u'.' + decimals).toDouble();
        out += platform::ui::formatFixed(value, int(decimals.size()), style);
        from = m.capturedEnd();
    }
    out += QStringView(text).mid(from);
    return out;
}

}  // namespace zirvel
