#include "app/features/simulators/sims/acid_base_test/model/acid_base_quick.h"

namespace zirvel::abt {

const std::array<TestSubstance, 7>& testSubstances()
{
    static const std::array<TestSubstance, 7> table = {{
        {QStringLiteral("Нимбэг"), QStringLiteral("🍋"), 2},
        {QStringLiteral("Цуу"), QStringLiteral("🧴"), 3},
        {QStringLiteral("Кофе"), QStringLiteral("☕"), 5},
        {QStringLiteral("Ус"), QStringLiteral("💧"), 7},
        {QStringLiteral("Сода"), QStringLiteral("🧂"), 9},
        {QStringLiteral("Саван"), QStringLiteral("🧼"), 10},
        {QStringLiteral("Идэмхий натри"), QStringLiteral("🧪"), 13},
    }};
    return table;
}

QString phClassWord(int ph)
{
    if (ph < 7)
        return QStringLiteral("Хүчил");
    return ph == 7 ? QStringLiteral("Саармаг") : QStringLiteral("Суурь");
}

QColor phBandColour(int ph)
{
    quint32 argb = 0xFF6741D9;
    if (ph <= 2)
        argb = 0xFFE03131;
    else if (ph <= 4)
        argb = 0xFFFF922B;
    else if (ph <= 6)
        argb = 0xFFFAB005;
    else if (ph == 7)
        argb = 0xFF2F9E44;
    else if (ph <= 10)
        argb = 0xFF1971C2;
    return QColor::fromRgba(argb);
}

}  // namespace zirvel::abt
