#include "app/features/simulators/sims/reaction_lab/rl_model.h"

#include <QSet>
#include <algorithm>

namespace zirvel::rl {

namespace {

__extension__ typedef __int128 Wide;

struct Overflow {};

// An exact fraction kept reduced with a positive denominator. Products are formed in 128 bits
// and must fit back into 64; school equations stay far below that, and anything larger is
// handed to the bounded search instead of overflowing.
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
    return b * (a / rlGcd(a, b));
}

std::optional<std::vector<qint64>> bruteBalance(const std::vector<AtomCounts>& parsed,
                                                size_t reactantCount,
                                                const std::vector<QString>& elements)
{
    const size_t s = parsed.size();
    if (s > 6)
        return std::nullopt;
    std::vector<qint64> coef(s, 1);
    const auto balanced = [&] {
        for (const QString& e : elements) {
            qint64 left = 0, right = 0;
            for (size_t j = 0; j < s; ++j)
                (j < reactantCount ? left : right) += parsed[j].count(e) * coef[j];
            if (left != right)
                return false;
        }
        return true;
    };
    // Odometer over 1..12 per species, species 0 changing slowest.
    for (;;) {
        if (balanced())
            return coef;
        size_t k = s;
        while (k > 0) {
            --k;
            if (coef[k] < 12) {
                ++coef[k];
                break;
            }
            coef[k] = 1;
            if (k == 0)
                return std::nullopt;
        }
    }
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
        if (free.size() == 1) {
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
            bool positive = true;
            for (const Frac& v : x) {
                const Wide c = Wide(v.num) * (l / v.den);
                if (c < 1 || c > std::numeric_limits<qint64>::max())
                    positive = false;
                coef.push_back(qint64(c));
            }
            if (positive) {
                qint64 g = coef.front();
                for (qint64 c : coef)
                    g = rlGcd(g, c);
                for (auto& c : coef)
                    c /= g;
                return coef;
            }
        }
    } catch (const Overflow&) {
        // Too large for exact 64-bit fractions: the bounded search decides.
    }
    return bruteBalance(parsed, reactants.size(), elements);
}

}  // namespace zirvel::rl
