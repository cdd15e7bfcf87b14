#include "app/features/simulators/sims/reaction_lab/model/rl_model.h"

#include <QSet>
#include <algorithm>
#include <limits>

namespace zirvel::rl {

namespace {

__extension__ typedef __int128 Wide;

struct Overflow {};

// An exact fraction kept reduced with a positive denominator. Products are formed in 128 bits
// and must fit back into 64; school equations stay far below that, and anything larger is
// given up rather than overflowed.
struct Frac {
    qint64 num = 0;
    qint64 den = 1;

    static Frac make(Wide n, Wide d)
    {
        if (d == 0)
            return {0, 1};
        if (d < 0) {
            n = -n;
            d = -d;
        }
        Wide a = n < 0 ? -n : n, b = d;
        while (b != 0) {
            const Wide t = a % b;
            a = b;
            b = t;
        }
        if (a == 0)
            a = 1;
        n /= a;
        d /= a;
        constexpr Wide lim = std::numeric_limits<qint64>::max();
        if (n > lim || n < -lim || d > lim)
            throw Overflow{};
        return {qint64(n), qint64(d)};
    }
    bool isZero() const { return num == 0; }
    Frac operator-(const Frac& o) const
    {
        return make(Wide(num) * o.den - Wide(o.num) * den, Wide(den) * o.den);
    }
    Frac operator*(const Frac& o) const
    {
        return make(Wide(num) * o.num, Wide(den) * o.den);
    }
    Frac operator/(const Frac& o) const
    {
        return make(Wide(num) * o.den, Wide(den) * o.num);
    }
};

qint64 lcm(qint64 a, qint64 b)
{
    const Wide l = Wide(b) * (a / rlGcd(a, b));
    if (l > std::numeric_limits<qint64>::max())
        throw Overflow{};
    return qint64(l);
}

// Search used when the balancings form a family of two or more dimensions: every choice of the
// free coefficients from 1 to kMaxCoef fixes the others through the reduced rows, and the
// smallest whole positive vector in species order wins (the same vector an odometer over every
// species would meet first). Equations with no balancing or a single one never get here, so an
// impossible equation costs no search at all.
constexpr qint64 kMaxCoef = 12;
constexpr size_t kMaxFree = 5;  // 12^5 trials stay within a millisecond or two

std::optional<std::vector<qint64>> searchFamily(const std::vector<std::vector<Frac>>& m,
                                                const std::vector<int>& pivotRow,
                                                const std::vector<size_t>& free)
{
    const size_t s = pivotRow.size();
    if (free.size() > kMaxFree)
        return std::nullopt;
    // Each pivot coefficient is (sum of weight * free coefficient) / den in whole numbers.
    struct Pivot {
        size_t column;
        qint64 den = 1;
        std::vector<qint64> weight;  // one per free column
    };
    std::vector<Pivot> pivots;
    for (size_t j = 0; j < s; ++j) {
        if (pivotRow[j] < 0)
            continue;
        const auto& row = m[size_t(pivotRow[j])];
        Pivot p{j, 1, {}};
        for (size_t f : free)
            p.den = lcm(p.den, row[f].den);
        for (size_t f : free) {
            const Wide w = -Wide(row[f].num) * (p.den / row[f].den);
            if (w > Wide(1) << 40 || w < -(Wide(1) << 40))
                return std::nullopt;
            p.weight.push_back(qint64(w));
        }
        pivots.push_back(std::move(p));
    }
    std::vector<qint64> t(free.size(), 1), coef(s, 0), best;
    for (;;) {
        bool ok = true;
        for (size_t i = 0; i < free.size(); ++i)
            coef[free[i]] = t[i];
        for (const Pivot& p : pivots) {
            qint64 sum = 0;
            for (size_t i = 0; i < t.size(); ++i)
                sum += p.weight[i] * t[i];
            if (sum <= 0 || sum % p.den != 0 || sum / p.den > kMaxCoef) {
                ok = false;
                break;
            }
            coef[p.column] = sum / p.den;
        }
        if (ok && (best.empty() || coef < best))
            best = coef;
        size_t k = t.size();
        while (k > 0 && t[k - 1] == kMaxCoef)
            t[--k] = 1;
        if (k == 0)
            break;
        ++t[k - 1];
    }
    if (best.empty())
        return std::nullopt;
    return best;
}

}  // namespace

std::optional<std::vector<qint64>> rlBalance(const std::vector<QString>& reactants,
                                             const std::vector<QString>& products)
{
    std::vector<QString> species = reactants;
    species.insert(species.end(), products.begin(), products.end());
    const size_t s = species.size();
    if (s < 2)
        return std::nullopt;

    std::vector<AtomCounts> parsed;
    QSet<QString> seen;
    std::vector<QString> elements;
    for (const QString& f : species) {
        parsed.push_back(rlParse(f));
        for (const auto& [e, c] : parsed.back().items())
            if (!seen.contains(e)) {
                seen.insert(e);
                elements.push_back(e);
            }
    }
    std::sort(elements.begin(), elements.end(),
              [](const QString& a, const QString& b) { return a < b; });  // code-unit order

    try {
        const size_t e = elements.size();
        std::vector<std::vector<Frac>> m(e, std::vector<Frac>(s));
        for (size_t i = 0; i < e; ++i)
            for (size_t j = 0; j < s; ++j) {
                const qint64 n = parsed[j].count(elements[i]);
                m[i][j] = Frac{j < reactants.size() ? n : -n, 1};
            }

        std::vector<int> pivotRow(s, -1);
        size_t k = 0;
        for (size_t j = 0; j < s && k < e; ++j) {
            size_t r = k;
            while (r < e && m[r][j].isZero())
                ++r;
            if (r == e)
                continue;
            std::swap(m[r], m[k]);
            const Frac p = m[k][j];
            for (auto& x : m[k])
                x = x / p;
            for (size_t i = 0; i < e; ++i) {
                if (i == k || m[i][j].isZero())
                    continue;
                const Frac factor = m[i][j];
                for (size_t c = 0; c < s; ++c)
                    m[i][c] = m[i][c] - factor * m[k][c];
            }
            pivotRow[j] = int(k);
            ++k;
        }

        std::vector<size_t> free;
        for (size_t j = 0; j < s; ++j)
            if (pivotRow[j] < 0)
                free.push_back(j);
        // No free column: only the zero vector balances.
        if (free.empty())
            return std::nullopt;
        if (free.size() > 1)
            return searchFamily(m, pivotRow, free);
        // One free column: every balancing is a multiple of this one, so it must be positive.
        const size_t f = free.front();
        std::vector<Frac> x(s, Frac{0, 1});
        x[f] = Frac{1, 1};
        for (size_t j = 0; j < s; ++j)
            if (pivotRow[j] >= 0)
                x[j] = Frac{0, 1} - m[size_t(pivotRow[j])][f];
        qint64 l = 1;
        for (const Frac& v : x)
            l = lcm(l, v.den);
        std::vector<qint64> coef;
        for (const Frac& v : x) {
            const Wide c = Wide(v.num) * (l / v.den);
            if (c < 1 || c > std::numeric_limits<qint64>::max())
                return std::nullopt;
            coef.push_back(qint64(c));
        }
        qint64 g = coef.front();
        for (qint64 c : coef)
            g = rlGcd(g, c);
        for (auto& c : coef)
            c /= g;
        return coef;
    } catch (const Overflow&) {
        // Counts this large come only from text that is no school formula.
        return std::nullopt;
    }
}

}  // namespace zirvel::rl
