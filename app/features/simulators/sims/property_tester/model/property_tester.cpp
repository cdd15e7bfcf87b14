#include "app/features/simulators/sims/property_tester/model/property_tester.h"

#include "app/features/simulators/sims/common/model/lab_text.h"

#include <algorithm>
#include <cmath>

namespace zirvel::pt {

const std::vector<PtMaterial>& ptMaterials()
{
    // Conductivity relative to copper at 20 °C (copper 59.6, aluminium 37.7, iron 10.0 MS/m);
    // the insulators keep a visible sliver instead of their true ratios of about 10⁻²⁰.
    static const std::vector<PtMaterial> list = {
        {QStringLiteral("Төмөр"), QStringLiteral("🔩"), 0.85, 0.17, 0.2, true},
        {QStringLiteral("Зэс"), QStringLiteral("🟫"), 0.6, 1.0, 0.4, false},
        {QStringLiteral("Мод"), QStringLiteral("🪵"), 0.4, 0.05, 0.3, false},
        {QStringLiteral("Шил"), QStringLiteral("🔷"), 0.75, 0.05, 0.05, false},
        {QStringLiteral("Резин"), QStringLiteral("🎈"), 0.2, 0.02, 0.95, false},
        {QStringLiteral("Хөнгөн цагаан"), QStringLiteral("🥫"), 0.5, 0.63, 0.5, false},
    };
    return list;
}

double ptFill(double value)
{
    return std::clamp(value, kPtMinFill, 1.0);
}

QString ptPercent(double value)
{
    return QString::number(std::lround(ptFill(value) * 100)) + QLatin1Char('%');
}

std::vector<PtBar> ptBars(const PtMaterial& m)
{
    return {
        {QStringLiteral("Хатуулаг"), 0xFF0D9D88, m.hardness},
        {QStringLiteral("Цахилгаан дамжуулалт"), 0xFF3D84C6, m.conductivity},
        {QStringLiteral("Уян хатан"), 0xFF4F9E53, m.flexibility},
    };
}

QString ptMagnetText(bool magnetic)
{
    return magnetic ? labText(QStringLiteral("Соронзонд татагдана"))
                    : labText(QStringLiteral("Татагдахгүй"));
}

}  // namespace zirvel::pt
