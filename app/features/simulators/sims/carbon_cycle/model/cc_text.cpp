#include "app/features/simulators/sims/carbon_cycle/model/cc_text.h"

#include "platform/ui/text/number_format.h"
#include "app/features/simulators/sims/carbon_cycle/model/cc_model.h"

#include <algorithm>

namespace zirvel {

QString ccInSentence(const QString& name)
{
    if (L10n::current().languageCode() == QLatin1String("de"))
        return name;
    return name.toLower();
}

QString ccUnit(const QString& number, const QString& unit)
{
    return number + QChar(0x00A0) + unit;
}

QString ccNum(double value, int digits, bool isSigned)
{
    platform::ui::NumberStyle style;
    style.minus = platform::ui::MinusSign::True;
    style.decimalSeparator =
        platform::ui::usesDecimalComma(L10n::current().languageCode()) ? u',' : u'.';
    style.plusSign = isSigned;
    return platform::ui::formatFixed(value, std::clamp(digits, 0, 17), style);
}

QString ccTemp(double celsius, int digits, bool isSigned)
{
    const QString n = ccNum(celsius, digits, isSigned);
    return ccUnit(n, QString::fromUtf8("°C"));
}

QString ccPct(double ratio)
{
    return QString::number(ccRound(100 * ratio)) + QLatin1Char('%');
}

QString ccPpm(double airGtc)
{
    return ccUnit(QString::number(ccRound(airGtc / kCcGtcPerPpm)), QStringLiteral("ppm"));
}

QString ccTitleFor(double width)
{
    return width - 152 >= 660 ? ccText("Нүүрстөрөгчийн эргэлт")
                              : ccText("Нүүрстөрөгчийн\nэргэлт");
}

}  // namespace zirvel
