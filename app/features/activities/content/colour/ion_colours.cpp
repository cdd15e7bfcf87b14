#include "app/features/activities/content/colour/ion_colours.h"

namespace zirvel {

const QList<IonColour>& ionColours()
{
    static const QList<IonColour> table{
        {QStringLiteral("Cu²⁺"), QStringLiteral("цэнхэр"), 0xFF4A90D9},
        {QStringLiteral("Fe²⁺"), QStringLiteral("цайвар ногоон"), 0xFFA8CDA8},
        {QStringLiteral("Fe³⁺"), QStringLiteral("шар хүрэн"), 0xFFC87137},
        {QStringLiteral("Ni²⁺"), QStringLiteral("ногоон"), 0xFF4CAF7D},
        {QStringLiteral("Co²⁺"), QStringLiteral("ягаан"), 0xFFE57FA3},
        {QStringLiteral("Cr³⁺"), QStringLiteral("ногоон"), 0xFF2E7D5B},
        {QStringLiteral("Mn²⁺"), QStringLiteral("цайвар ягаан"), 0xFFEFC9DC},
        {QStringLiteral("MnO₄⁻"), QStringLiteral("гүн ягаан"), 0xFF7B1FA2},
        {QStringLiteral("CrO₄²⁻"), QStringLiteral("шар"), 0xFFF2C41D},
        {QStringLiteral("Cr₂O₇²⁻"), QStringLiteral("улбар шар"), 0xFFE8743B},
        {QStringLiteral("Zn²⁺"), QStringLiteral("өнгөгүй"), 0xFFEDF3F5},
    };
    return table;
}

const IonColour* ionColourOf(const QString& ion)
{
    for (const IonColour& entry : ionColours())
        if (entry.ion == ion)
            return &entry;
    return nullptr;
}

}  // namespace zirvel
