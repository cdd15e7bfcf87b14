#include "app/features/simulators/sims/formula_builder/model/fb_ions.h"

#include "app/features/simulators/sims/formula_builder/model/fb_text.h"

#include <cstdlib>

namespace zirvel {

namespace {

constexpr char16_t kSubscriptZero = u'₀';

QString partText(const FbIon& ion, int count)
{
    const QString symbol = ion.symbol.toString();
    if (count == 1)
        return symbol;
    if (ion.polyatomic)
        return QLatin1Char('(') + symbol + QLatin1Char(')') + fbSubscript(count);
    return symbol + fbSubscript(count);
}

bool isH(const FbIon& ion)
{
    return ion.symbol == u"H";
}

}  // namespace

QString fbSubscript(int n)
{
    QString out;
    for (QChar c : QString::number(std::abs(n)))
        out += QChar(char16_t(kSubscriptZero + (c.unicode() - u'0')));
    return out;
}

int fbGcd(int a, int b)
{
    a = std::abs(a);
    b = std::abs(b);
    while (b != 0) {
        const int r = a % b;
        a = b;
        b = r;
    }
    return a;
}

const FbIon* fbIonByKey(QStringView key)
{
    const qsizetype colon = key.lastIndexOf(u':');
    if (colon < 0)
        return nullptr;
    QString symbol;
    for (QChar c : key.left(colon))
        symbol += (c >= u'0' && c <= u'9') ? QChar(char16_t(kSubscriptZero + (c.unicode() - u'0')))
                                           : c;
    const QStringView chargeText = key.mid(colon + 1);
    // Only a plain signed decimal: no spaces, no fraction, no other digits.
    qsizetype digitsFrom = (chargeText.startsWith(u'-') || chargeText.startsWith(u'+')) ? 1 : 0;
    if (chargeText.size() <= digitsFrom)
        return nullptr;
    for (QChar c : chargeText.mid(digitsFrom))
        if (c < u'0' || c > u'9')
            return nullptr;
    bool ok = false;
    const int charge = chargeText.toInt(&ok);
    if (!ok)
        return nullptr;
    auto find = [&](const auto& table) -> const FbIon* {
        for (const FbIon& ion : table)
            if (ion.charge == charge && ion.symbol == symbol)
                return &ion;
        return nullptr;
    };
    if (charge <= 0)
        return find(kFbAnions);
    if (const FbIon* ion = find(kFbCations))
        return ion;
    return find(kFbNonMetalCations);
}

QString fbChargeText(int charge)
{
    if (charge == 0)
        return QStringLiteral("0");
    const QString sign = charge > 0 ? QStringLiteral("+") : QStringLiteral("\u2212");
    const int size = std::abs(charge);
    return size == 1 ? sign : QString::number(size) + sign;
}

QString fbChargeSuperscript(int charge)
{
    static const char16_t digits[] = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
    if (charge == 0)
        return QString(QChar(digits[0]));
    QString out;
    if (std::abs(charge) != 1)
        for (QChar c : QString::number(std::abs(charge)))
            out += QChar(digits[c.unicode() - u'0']);
    return out + (charge > 0 ? QChar(u'⁺') : QChar(u'⁻'));
}

QString fbIonLabel(const FbIon& ion)
{
    return ion.symbol.toString() + fbChargeSuperscript(ion.charge);
}

const QHash<QString, QString>& fbNames()
{
    static const QHash<QString, QString> names = [] {
        QHash<QString, QString> out;
        for (const FbIon& cation : kFbCations)
            for (const FbIon& anion : kFbAnions) {
                const FbCompound c(cation, anion);
                out.insert(c.nameKey(), c.assembled());
            }
        const FbIon& oxide = *fbIonByKey(u"O:-2");
        for (const FbIon& cation : kFbNonMetalCations) {
            const FbCompound c(cation, oxide);
            out.insert(c.nameKey(), c.assembled());
        }
        return out;
    }();
    return names;
}

FbCompound::FbCompound(const FbIon& cation, const FbIon& anion)
    : cation(cation)
    , anion(anion)
{
    const int g = fbGcd(cation.charge, std::abs(anion.charge));
    if (g > 0) {
        cationCount = std::abs(anion.charge) / g;
        anionCount = cation.charge / g;
    }
}

bool FbCompound::isWater() const
{
    return isH(cation) && (anion.symbol == u"OH" || anion.symbol == u"O");
}

bool FbCompound::isHydride() const
{
    return isH(cation) && (anion.symbol == u"N" || anion.symbol == u"P");
}

QString FbCompound::nameKey() const
{
    if (isWater())
        return QStringLiteral("H₂O");
    return partText(cation, cationCount) + partText(anion, anionCount);
}

QString FbCompound::formula() const
{
    if (isHydride())
        return anion.symbol.toString() + QStringLiteral("H₃");
    if (isH(cation) && anion.symbol == u"HCO₃")
        return QStringLiteral("H₂CO₃");
    return nameKey();
}

QString FbCompound::assembled() const
{
    if (isWater())
        return QStringLiteral("ус");  // l10n: source only
    if (!isH(cation))
        return cation.genitive.toString() + QLatin1Char(' ') + anion.name.toString();
    const QString symbol = anion.symbol.toString();
    return fbAcidNames().value(symbol,
                               QStringLiteral("устөрөгчийн ")  // l10n: source only
                                   + anion.name.toString());
}

QString FbCompound::name() const
{
    return fbNames().value(nameKey(), assembled());
}

QString FbCompound::kindId() const
{
    if (isWater())
        return QStringLiteral("water");
    if (isHydride())
        return QStringLiteral("hydride");
    if (isH(cation))
        return QStringLiteral("acid");
    if (anion.symbol == u"OH")
        return QStringLiteral("base");
    if (anion.symbol == u"O")
        return QStringLiteral("oxide");
    return QStringLiteral("salt");
}

QString FbCompound::kindMn() const
{
    return fbKindWord(kindId());
}

QString FbCompound::kind() const
{
    const QString word = kindMn();
    return word.isEmpty() ? word : fbText(word);
}

}  // namespace zirvel
