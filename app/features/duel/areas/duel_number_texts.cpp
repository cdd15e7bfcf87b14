#include "app/features/duel/areas/duel_number_texts.h"

#include "app/core/l10n/l10n_string.h"
#include "platform/ui/text/number_format.h"

#include <cmath>

namespace zirvel {

namespace ui = platform::ui;

namespace {

// Trailing zeros after the point cut, and the point when nothing follows it.
QString cutZeros(QString text)
{
    if (!text.contains(u'.'))
        return text;
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

}  // namespace

QString measureFmt(double value, int decimals)
{
    if (!std::isfinite(value))
        return ui::formatFixed(value, 0);
    decimals = std::clamp(decimals, 0, 17);
    // formatFixed never writes "-0" for a value that rounds to zero.
    return cutZeros(ui::formatFixed(value, decimals));
}

QString measureReading(double value, double division)
{
    return measureFmt(value, division >= 1 ? 1 : 2);
}

QString cardStatValue(const QString& key, std::optional<double> value)
{
    if (!value || !std::isfinite(*value))
        return QStringLiteral("—");
    const ui::NumberStyle style{.minus = ui::MinusSign::True};
    if (key == u"mass")
        return ui::formatFixed(*value, 1, style);
    if (key == u"density" && std::abs(*value) < 100)
        return cutZeros(ui::formatFixed(*value, 2, style));
    return ui::formatFixed(*value, 0, style);
}

QString cardStatLabel(const QString& key)
{
    if (key == u"mass")
        return tr(QStringLiteral("Атомын масс"));
    if (key == u"density")
        return tr(QStringLiteral("Нягт"));
    if (key == u"melting")
        return tr(QStringLiteral("Хайлах цэг"));
    if (key == u"boiling")
        return tr(QStringLiteral("Буцлах цэг"));
    return key;
}

QString cardStatPicture(const QString& key)
{
    if (key == u"density")
        return QStringLiteral("pic:float-sink");
    if (key == u"melting")
        return QStringLiteral("pic:melt");
    if (key == u"boiling")
        return QStringLiteral("pic:boil");
    return QStringLiteral("pic:balance-scale");
}

QString cardStatUnit(const QString& key)
{
    if (key == u"density")
        return tr(QStringLiteral("г/см³"));
    if (key == u"melting" || key == u"boiling")
        return QStringLiteral("°C");
    return {};
}

QString cardStatText(const QString& key, std::optional<double> value)
{
    const QString number = cardStatValue(key, value);
    const QString unit = cardStatUnit(key);
    if (!value || !std::isfinite(*value) || unit.isEmpty())
        return number;
    return number + u' ' + unit;
}

}  // namespace zirvel
