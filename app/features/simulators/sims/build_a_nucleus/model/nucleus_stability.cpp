#include "app/features/simulators/sims/build_a_nucleus/model/nucleus_stability.h"

#include "app/features/simulators/sims/common/model/lab_text.h"

#include <algorithm>
#include <array>

namespace zirvel::ban {

namespace {

// Row Z, character N: S stable, - β⁻, + β⁺, p proton emission, n neutron emission, a α, . none.
constexpr std::array<const char*, 10> kRows{
    "SS-nnn.......", ".SSn-n-nn....", ".ppSS--n-nn..", "..p+aS---n-nn", "..p+pSS----n-",
    "..p+++SS-----", "...pp++SS----", "...pp+++SSS--", ".....ppp++S--", ".....pp+++SSS",
};

}  // namespace

NucState stabilityFor(int z, int n)
{
    if (z <= 0 || z > 10 || n < 0 || n >= 13)
        return NucState::none;
    switch (kRows[size_t(z - 1)][n]) {
    case 'S':
        return NucState::stable;
    case '-':
        return NucState::betaMinus;
    case '+':
        return NucState::betaPlus;
    case 'p':
        return NucState::protonEmission;
    case 'n':
        return NucState::neutronEmission;
    case 'a':
        return NucState::alpha;
    default:
        return NucState::none;
    }
}

QString banLabel(NucState state)
{
    switch (state) {
    case NucState::none:
        return QStringLiteral("—");
    case NucState::stable:
        return labText(QStringLiteral("Тогтвортой"));
    case NucState::betaMinus:
        return labText(QStringLiteral("β⁻ задрал"));
    case NucState::betaPlus:
        return labText(QStringLiteral("β⁺ задрал"));
    case NucState::protonEmission:
        return labText(QStringLiteral("Протон ялгаралт"));
    case NucState::neutronEmission:
        return labText(QStringLiteral("Нейтрон ялгаралт"));
    case NucState::alpha:
        return labText(QStringLiteral("α задрал"));
    }
    return {};
}

std::optional<quint32> nucStateColor(NucState state)
{
    switch (state) {
    case NucState::none:
        return std::nullopt;
    case NucState::stable:
        return 0xFF23306E;
    case NucState::betaMinus:
        return 0xFF63D0DE;
    case NucState::betaPlus:
        return 0xFF5AA0E8;
    case NucState::protonEmission:
        return 0xFFE0455F;
    case NucState::neutronEmission:
        return 0xFFDA55C0;
    case NucState::alpha:
        return 0xFFF2B33D;
    }
    return std::nullopt;
}

QRectF BanChartLayout::cellRect(int z, int n) const
{
    return {left + n * cell, baseline - z * cell, cell, cell};
}

std::optional<BanChartLayout> banChartLayout(QSizeF size)
{
    BanChartLayout out;
    out.left = 0.08 * size.width();
    out.plotWidth = size.width() - out.left - 6;
    out.plotHeight = 0.9 * size.height() - out.top;
    if (out.plotHeight < 0)
        return std::nullopt;
    out.cell = std::max(0.0, std::min(out.plotWidth / 13, out.plotHeight / 11));
    out.baseline = out.top + out.plotHeight - out.cell;
    return out;
}

}  // namespace zirvel::ban
