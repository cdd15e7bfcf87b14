#include "app/features/simulators/sims/gas_collect/model/gas_collect.h"

#include "app/core/format/number_text.h"
#include "app/features/simulators/sims/chemistry/model/chem_appearance.h"
#include "app/features/simulators/sims/common/model/lab_text.h"

#include <algorithm>
#include <cmath>

namespace zirvel::gc {

const std::array<CollectGas, 7>& collectGases()
{
    static const std::array<CollectGas, 7> gases = {{
        {"H₂", "Устөрөгч", 2, GasMethod::downAir, 0xFF9AD0F5},
        {"NH₃", "Аммиак", 17, GasMethod::downAir, 0xFFB6E3B0},
        {"CO₂", "Нүүрсхүчлийн хий", 44, GasMethod::upAir, 0xFFCBB8E8},
        {"Cl₂", "Хлор", 71, GasMethod::upAir, 0xFFE6E38F},
        {"SO₂", "Хүхрийн давхар исэл", 64, GasMethod::upAir, 0xFFF0C69A},
        {"O₂", "Хүчилтөрөгч", 32, GasMethod::overWater, 0xFF8FD3F0},
        {"N₂", "Азот", 28, GasMethod::overWater, 0xFFBFD8E8},
    }};
    return gases;
}

QString methodTitle(GasMethod method)
{
    switch (method) {
    case GasMethod::downAir:
        return QStringLiteral("Амсрыг ДООШ харуулж хураана");
    case GasMethod::upAir:
        return QStringLiteral("Амсрыг ДЭЭШ харуулж хураана");
    case GasMethod::overWater:
        break;
    }
    return QStringLiteral("Ус түрүүлэх аргаар хураана");
}

QString gasReason(const CollectGas& gas)
{
    const QString mass = QString::number(std::lround(gas.molarMass));
    const QString air = numTextMnPoint(kAirMolarMass, 1);
    switch (gas.method) {
    case GasMethod::downAir:
        return labTextArgs(QStringLiteral("Агаараас ХӨНГӨН (M={0} < {1}) тул дээш хөөрч, доош харсан саванд цугларна."),
                           {mass, air});
    case GasMethod::upAir:
        return labTextArgs(QStringLiteral("Агаараас ХҮНД (M={0} > {1}) тул доош живж, дээш харсан саванд цугларна."),
                           {mass, air});
    case GasMethod::overWater:
        break;
    }
    return labTextArgs(QStringLiteral("Усанд бараг уусдаггүй{0} тул усыг түрж, хамгийн цэвэрээр хураана."),
                     {QString()});
}

QColor apparatusGasColour(const CollectGas& gas)
{
    const QColor base = QColor::fromRgba(chemColor(QString::fromUtf8(gas.formula)));
    const QColor ink = QColor::fromRgba(0xFF2A1F1D);
    constexpr double a = 0.12;
    return QColor::fromRgbF(float(base.redF() * (1 - a) + ink.redF() * a),
                            float(base.greenF() * (1 - a) + ink.greenF() * a),
                            float(base.blueF() * (1 - a) + ink.blueF() * a));
}

Apparatus apparatusFor(GasMethod method, double progress, QSizeF size)
{
    const double w = size.width(), h = size.height();
    const double t = std::clamp(progress, 0.0, 1.0);
    Apparatus a;
    a.jarWidth = std::clamp(0.5 * w, 60.0, 150.0);
    a.jarHeight = std::clamp(0.62 * h, 120.0, 320.0);
    const double m = 0.5 * w;
    a.left = m - a.jarWidth / 2;
    a.right = m + a.jarWidth / 2;
    if (method == GasMethod::overWater) {
        a.trough = QRectF(QPointF(0.08 * w, 0.55 * h), QPointF(0.92 * w, 0.94 * h));
        a.top = 0.14 * h;
        a.bottom = 0.55 * h + 0.28 * a.jarHeight;
        a.closedAtTop = true;
        a.gas = QRectF(QPointF(a.left, a.top),
                       QPointF(a.right, a.top + (a.bottom - a.top) * (0.15 + 0.85 * t)));
        return a;
    }
    a.top = 0.16 * h;
    a.bottom = a.top + a.jarHeight;
    const double filled = a.jarHeight * (0.1 + 0.9 * t);
    if (method == GasMethod::downAir) {
        a.closedAtTop = true;
        a.gas = QRectF(QPointF(a.left, a.top), QPointF(a.right, a.top + filled));
    } else {
        a.closedAtTop = false;
        a.gas = QRectF(QPointF(a.left, a.bottom - filled), QPointF(a.right, a.bottom));
    }
    return a;
}

}  // namespace zirvel::gc
