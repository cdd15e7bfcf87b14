// Formulas through the parser and the balancer: no crash, no overflow trap, and a balance that
// is found conserves every element.
#include "app/features/simulators/sims/reaction_lab/model/rl_model.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    (void)zirvel::rl::rlParse(text);
    (void)zirvel::rl::rlSub(text);
    // "a+b=c+d" splits into up to six species for the balancer.
    const QStringList sides = text.split(QLatin1Char('='));
    if (sides.size() != 2)
        return 0;
    std::vector<QString> left, right;
    for (const QString& f : sides[0].split(QLatin1Char('+')))
        left.push_back(f);
    for (const QString& f : sides[1].split(QLatin1Char('+')))
        right.push_back(f);
    // Up to four species: the bounded search of five or six takes long enough to starve the fuzzer.
    if (left.size() + right.size() > 4)
        return 0;
    const auto coef = zirvel::rl::rlBalance(left, right);
    if (!coef)
        return 0;
    // Counts from outside may be huge (parsing saturates them), so the check sums in 128 bits.
    QHash<QString, __int128> balance;
    for (size_t i = 0; i < left.size() + right.size(); ++i) {
        const QString& f = i < left.size() ? left[i] : right[i - left.size()];
        const auto counts = zirvel::rl::rlParse(f);
        for (const auto& [e, n] : counts.items())
            balance[e] += __int128(i < left.size() ? 1 : -1) * n * (*coef)[i];
    }
    for (auto v : balance)
        if (v != 0)
            __builtin_trap();
    return 0;
}
