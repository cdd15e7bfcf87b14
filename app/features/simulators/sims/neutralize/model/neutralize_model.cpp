#include "app/features/simulators/sims/neutralize/model/neutralize_model.h"

#include <cmath>

namespace zirvel::neutralize {

bool neutralizeIsNeutral(double ph)
{
    return ph >= 6.4 && ph <= 7.6;
}

QString neutralizeMessage(double ph)
{
    if (neutralizeIsNeutral(ph))
        return QStringLiteral("Саармагжив! Давс + ус үүсэв 🎉");
    return ph >= 7 ? QStringLiteral("Шүлтлэг — хэт их шүлт нэмэв")
                   : QStringLiteral("Хүчиллэг хэвээр — илүү шүлт нэм");
}

quint32 neutralizeMessageColor(double ph)
{
    return neutralizeIsNeutral(ph) ? 0xFF1A936F : 0xFF2A1F1D;
}

quint32 neutralizeVesselColor(double ph)
{
    const double r = std::round(ph);  // halves away from zero
    if (r <= 2)
        return 0xFFE03131;
    if (r <= 4)
        return 0xFFFF922B;
    if (r <= 6)
        return 0xFFFAB005;
    if (r == 7)
        return 0xFF2F9E44;
    if (r <= 10)
        return 0xFF1971C2;
    return 0xFF6741D9;
}

}  // namespace zirvel::neutralize
