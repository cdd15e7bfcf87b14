#include "app/features/simulators/sims/hydrocarbon_chain/model/hydrocarbon_chain.h"

#include "app/features/simulators/sims/reaction_lab/model/rl_model.h"

#include <algorithm>

namespace zirvel::hc {

QString alkaneName(int carbons)
{
    static const char* const kNames[] = {"Метан", "Этан", "Пропан", "Бутан", "Пентан", "Гексан"};
    const int n = std::clamp(carbons, kMinCarbons, kMaxCarbons);
    return QString::fromUtf8(kNames[n - 1]);
}

QString alkaneFormula(int carbons)
{
    const int n = std::clamp(carbons, kMinCarbons, kMaxCarbons);
    QString out = QStringLiteral("C");
    if (n != 1)
        out += rl::rlSub(QString::number(n));
    return out + u'H' + rl::rlSub(QString::number(2 * n + 2));
}

std::vector<QPointF> hydrogenDirections(int carbons, int index)
{
    const bool high = index % 2 == 0;
    const double away = high ? -1 : 1;
    if (carbons == 1)
        return {{-0.9, 0}, {0, -1}, {0.9, 0}, {0, 1}};
    if (index == 0 || index == carbons - 1)
        return {{-0.9, 0}, {0, away}, {0.9, 0}};
    // A CH₂'s two hydrogens splay 30° either side of the vertical, away from the chain.
    return {{-0.5, 0.866 * away}, {0.5, 0.866 * away}};
}

ChainDrawing chainDrawing(int carbons, QSizeF size)
{
    const int n = std::clamp(carbons, kMinCarbons, kMaxCarbons);
    const double w = size.width(), h = size.height();
    ChainDrawing d;
    d.scale = std::max(1.0, h / 190);
    d.carbonRadius = (n > 4 ? 15 : 18) * d.scale;
    const double bond = 1.5 * d.carbonRadius + 8 * d.scale;
    for (int i = 0; i < n; ++i) {
        const double x = n == 1 ? w / 2 : 0.12 * w + i * 0.76 * w / (n - 1);
        const QPointF c(x, i % 2 == 0 ? 0.38 * h : 0.66 * h);
        d.carbons.push_back(c);
        std::vector<QPointF> hs;
        for (const QPointF& dir : hydrogenDirections(n, i))
            hs.push_back(c + dir * bond);
        d.hydrogens.push_back(std::move(hs));
    }
    return d;
}

}  // namespace zirvel::hc
