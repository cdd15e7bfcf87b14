#pragma once
// Molecules made up by a seeded generator, written as structure strings in several atom orders:
// chains, branches, rings and every group the namer knows, for the outside checks and the
// benchmark. Header only, so the benchmark can use it too.
#include <QString>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <random>
#include <vector>

namespace zirvel::org::testdata {

struct GenAtom {
    QString el;
    int charge = 0;
    bool arom = false;
};

struct GenBond {
    int a = 0;
    int b = 0;
    int order = 1;
    bool arom = false;
};

struct GenMol {
    std::vector<GenAtom> atoms;
    std::vector<GenBond> bonds;
};

class MolBuilder {
public:
    explicit MolBuilder(std::mt19937& rng)
        : m_rng(rng)
    {
    }

    int add(const QString& el, int charge = 0, bool arom = false)
    {
        m_mol.atoms.push_back({el, charge, arom});
        m_free.push_back(valence(el, charge) - (arom ? 3 : 0));
        return int(m_mol.atoms.size()) - 1;
    }
    void bond(int a, int b, int order = 1, bool arom = false)
    {
        m_mol.bonds.push_back({a, b, order, arom});
        if (!arom) {
            m_free[size_t(a)] -= order;
            m_free[size_t(b)] -= order;
        }
    }
    int freeOf(int i) const { return m_free[size_t(i)]; }
    int rand(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_rng); }
    bool chance(double p) { return std::bernoulli_distribution(p)(m_rng); }

    // A saturated carbon tree of n atoms, its first atom bonded to `attach` when given; new
    // atoms mostly continue the chain. Returns the tree's atoms.
    std::vector<int> tree(int n, int attach = -1, double branchy = 0.3)
    {
        std::vector<int> atoms;
        for (int k = 0; k < n; ++k) {
            const int c = add(QStringLiteral("C"));
            if (k == 0) {
                if (attach >= 0)
                    bond(attach, c);
            } else {
                int to = atoms.back();
                if (chance(branchy) || freeOf(to) < 1) {
                    std::vector<int> open;
                    for (int a : atoms) {
                        if (freeOf(a) >= 1 && carbonDegree(a) < 3)
                            open.push_back(a);
                    }
                    if (!open.empty())
                        to = open[size_t(rand(0, int(open.size()) - 1))];
                }
                if (freeOf(to) < 1)
                    break;
                bond(to, c);
            }
            atoms.push_back(c);
        }
        return atoms;
    }
    std::vector<int> ring(int n, bool benzene)
    {
        std::vector<int> atoms;
        for (int k = 0; k < n; ++k)
            atoms.push_back(add(QStringLiteral("C"), 0, benzene));
        for (int k = 0; k < n; ++k)
            bond(atoms[size_t(k)], atoms[size_t((k + 1) % n)], 1, benzene);
        return atoms;
    }
    int carbonDegree(int i) const
    {
        int d = 0;
        for (const GenBond& b : m_mol.bonds) {
            if ((b.a == i || b.b == i) && m_mol.atoms[size_t(b.a == i ? b.b : b.a)].el == "C")
                ++d;
        }
        return d;
    }
    // A random atom of the list with at least `need` free valence, or -1.
    int pick(const std::vector<int>& from, int need)
    {
        std::vector<int> open;
        for (int a : from) {
            if (freeOf(a) >= need)
                open.push_back(a);
        }
        return open.empty() ? -1 : open[size_t(rand(0, int(open.size()) - 1))];
    }
    // Turns a random carbon-carbon single bond between the given atoms into a multiple one.
    void unsaturate(const std::vector<int>& atoms, int order)
    {
        std::vector<size_t> candidates;
        for (size_t k = 0; k < m_mol.bonds.size(); ++k) {
            const GenBond& b = m_mol.bonds[k];
            if (b.order != 1 || b.arom || m_mol.atoms[size_t(b.a)].el != "C"
                || m_mol.atoms[size_t(b.b)].el != "C" || freeOf(b.a) < order - 1
                || freeOf(b.b) < order - 1)
                continue;
            if (std::find(atoms.begin(), atoms.end(), b.a) != atoms.end()
                && std::find(atoms.begin(), atoms.end(), b.b) != atoms.end())
                candidates.push_back(k);
        }
        if (candidates.empty())
            return;
        GenBond& b = m_mol.bonds[candidates[size_t(rand(0, int(candidates.size()) - 1))]];
        m_free[size_t(b.a)] -= order - 1;
        m_free[size_t(b.b)] -= order - 1;
        b.order = order;
    }
    GenMol take() { return std::move(m_mol); }

private:
    static int valence(const QString& el, int charge)
    {
        if (el == "C")
            return 4 - std::abs(charge);
        if (el == "N")
            return 3 + charge;
        if (el == "O")
            return 2 + charge;
        return 1;
    }
    std::mt19937& m_rng;
    GenMol m_mol;
    std::vector<int> m_free;
};

// Kinds of made-up molecules; the generator cycles through them.
enum class GenKind {
    alkane,
    unsaturated,
    substitutedChain,
    cyclo,
    benzene,
    ester,
    amine,
    ether,
    charged,
    polyhalo,
    twoRings,
};
inline constexpr int kGenKinds = 11;

// Adds one group the namer knows to carbon c (which must have free valence).
inline void addGroup(MolBuilder& b, int c, int which)
{
    static const char* halogens[] = {"F", "Cl", "Br", "I"};
    switch (which) {
    case 0:
    case 1:
        b.bond(c, b.add(QString::fromLatin1(halogens[b.rand(0, 3)])));
        break;
    case 2:
        b.bond(c, b.add(QStringLiteral("O")));
        break;
    case 3:
        if (b.freeOf(c) >= 2)
            b.bond(c, b.add(QStringLiteral("O")), 2);
        break;
    case 4: {
        const int acid = b.add(QStringLiteral("C"));
        b.bond(c, acid);
        b.bond(acid, b.add(QStringLiteral("O")), 2);
        b.bond(acid, b.add(QStringLiteral("O")));
        break;
    }
    case 5:
        b.bond(c, b.add(QStringLiteral("N")));
        break;
    case 6: {
        const int n = b.add(QStringLiteral("N"), 1);
        b.bond(c, n);
        b.bond(n, b.add(QStringLiteral("O")), 2);
        b.bond(n, b.add(QStringLiteral("O"), -1));
        break;
    }
    case 7: {
        const int o = b.add(QStringLiteral("O"));
        b.bond(c, o);
        b.tree(b.rand(1, 4), o);
        break;
    }
    default: {
        const int ald = b.add(QStringLiteral("C"));
        b.bond(c, ald);
        b.bond(ald, b.add(QStringLiteral("O")), 2);
        break;
    }
    }
}

inline GenMol generateOne(std::mt19937& rng, GenKind kind)
{
    MolBuilder b(rng);
    switch (kind) {
    case GenKind::alkane:
        b.tree(b.rand(1, 14), -1, 0.35);
        break;
    case GenKind::unsaturated: {
        const auto atoms = b.tree(b.rand(2, 10), -1, 0.25);
        b.unsaturate(atoms, b.chance(0.3) ? 3 : 2);
        if (b.chance(0.3))
            b.unsaturate(atoms, 2);
        if (b.chance(0.4)) {
            if (const int c = b.pick(atoms, 1); c >= 0)
                addGroup(b, c, b.rand(0, 3));
        }
        break;
    }
    case GenKind::substitutedChain: {
        const auto atoms = b.tree(b.rand(1, 9), -1, 0.25);
        const int groups = b.rand(1, 3);
        for (int g = 0; g < groups; ++g) {
            if (const int c = b.pick(atoms, 1); c >= 0)
                addGroup(b, c, b.rand(0, 8));
        }
        break;
    }
    case GenKind::cyclo: {
        const auto ring = b.ring(b.rand(3, 8), false);
        if (b.chance(0.25))
            b.unsaturate(ring, 2);
        const int subs = b.rand(0, 3);
        for (int s = 0; s < subs; ++s) {
            const int c = b.pick(ring, 1);
            if (c < 0)
                break;
            const int what = b.rand(0, 5);
            if (what <= 1)
                b.tree(b.rand(1, 4), c);
            else
                addGroup(b, c, std::vector<int>{0, 2, 3, 6}[size_t(what - 2)]);
        }
        if (b.chance(0.2)) {
            if (const int c = b.pick(ring, 1); c >= 0)
                addGroup(b, b.tree(b.rand(1, 3), c).back(), b.rand(0, 8));
        }
        break;
    }
    case GenKind::benzene: {
        const auto ring = b.ring(6, true);
        const int subs = b.rand(0, 3);
        for (int s = 0; s < subs; ++s) {
            const int c = b.pick(ring, 1);
            if (c < 0)
                break;
            const int what = b.rand(0, 11);
            if (what <= 1) {
                b.tree(b.rand(1, 4), c, 0.5);
            } else if (what == 2) {
                const auto vinyl = b.tree(2, c);
                b.unsaturate(vinyl, 2);
            } else if (what == 3) {
                const int o = b.add(QStringLiteral("O"));
                b.bond(c, o);
                const int acyl = b.add(QStringLiteral("C"));
                b.bond(o, acyl);
                b.bond(acyl, b.add(QStringLiteral("O")), 2);
                b.tree(1, acyl);
            } else if (what == 4) {
                const int acyl = b.add(QStringLiteral("C"));
                b.bond(c, acyl);
                b.bond(acyl, b.add(QStringLiteral("O")), 2);
                b.tree(1, acyl);
            } else {
                addGroup(b, c, std::vector<int>{0, 1, 2, 4, 5, 6, 7, 8}[size_t(what - 5) % 8]);
            }
        }
        break;
    }
    case GenKind::ester: {
        // Acid part: a chain, a branched chain, a ring or a benzene ring on the carbonyl carbon.
        const int carbonyl = b.add(QStringLiteral("C"));
        b.bond(carbonyl, b.add(QStringLiteral("O")), 2);
        const int style = b.rand(0, 5);
        if (style <= 2) {
            if (style > 0 || b.chance(0.7)) {
                const auto acyl = b.tree(b.rand(1, 6), carbonyl, 0.3);
                if (b.chance(0.2))
                    b.unsaturate(acyl, 2);
                if (b.chance(0.25)) {
                    if (const int c = b.pick(acyl, 1); c >= 0)
                        addGroup(b, c, std::vector<int>{0, 1, 6}[size_t(b.rand(0, 2))]);
                }
            }
        } else if (style == 3) {
            const auto ring = b.ring(b.rand(3, 7), false);
            b.bond(carbonyl, ring[0]);
        } else if (style == 4) {
            const auto ring = b.ring(6, true);
            b.bond(carbonyl, ring[0]);
        } else {
            const auto chain = b.tree(b.rand(1, 3), carbonyl);
            const auto ring = b.ring(b.rand(3, 6), false);
            b.bond(chain.back(), ring[0]);
        }
        const int o = b.add(QStringLiteral("O"));
        b.bond(carbonyl, o);
        if (b.chance(0.15)) {
            const auto ring = b.ring(b.rand(3, 6), false);
            b.bond(o, ring[0]);
        } else {
            b.tree(b.rand(1, 6), o, 0.35);
        }
        break;
    }
    case GenKind::amine: {
        const int n = b.add(QStringLiteral("N"));
        const int groups = b.rand(1, 3);
        for (int g = 0; g < groups; ++g) {
            if (b.chance(0.2)) {
                const auto ring = b.ring(b.chance(0.3) ? 6 : b.rand(3, 6), b.chance(0.3));
                b.bond(n, ring[0]);
            } else {
                b.tree(b.rand(1, 6), n, 0.3);
            }
        }
        break;
    }
    case GenKind::ether: {
        const int o = b.add(QStringLiteral("O"));
        b.tree(b.rand(1, 5), o, 0.3);
        if (b.chance(0.2)) {
            const auto ring = b.ring(b.rand(3, 6), b.chance(0.3));
            b.bond(o, ring[0]);
        } else {
            const auto other = b.tree(b.rand(1, 5), o, 0.3);
            if (b.chance(0.3)) {
                if (const int c = b.pick(other, 1); c >= 0)
                    addGroup(b, c, b.rand(0, 2));
            }
        }
        break;
    }
    case GenKind::charged: {
        const auto atoms = b.tree(b.rand(1, 5), -1, 0.3);
        const int c = b.pick(atoms, 1);
        const int what = b.rand(0, 3);
        if (what == 0) {
            const int acid = b.add(QStringLiteral("C"));
            b.bond(c, acid);
            b.bond(acid, b.add(QStringLiteral("O")), 2);
            b.bond(acid, b.add(QStringLiteral("O"), -1));
        } else if (what == 1) {
            b.bond(c, b.add(QStringLiteral("N"), 1));
        } else if (what == 2) {
            b.bond(c, b.add(QStringLiteral("O"), -1));
        } else {
            const auto ring = b.ring(6, true);
            b.bond(c, ring[3]);
            const int acid = b.add(QStringLiteral("C"));
            b.bond(ring[0], acid);
            b.bond(acid, b.add(QStringLiteral("O")), 2);
            b.bond(acid, b.add(QStringLiteral("O"), -1));
        }
        break;
    }
    case GenKind::polyhalo: {
        const auto atoms = b.tree(b.rand(1, 5), -1, 0.2);
        static const char* halogens[] = {"F", "Cl", "Br"};
        const QString x = QString::fromLatin1(halogens[b.rand(0, 2)]);
        const bool all = b.chance(0.5);
        for (int a : atoms) {
            while (b.freeOf(a) > (all ? 0 : 1))
                b.bond(a, b.add(x));
        }
        break;
    }
    case GenKind::twoRings: {
        const auto first = b.ring(b.rand(3, 6), b.chance(0.3));
        const auto link = b.tree(b.rand(1, 3), first[0]);
        const auto second = b.ring(b.rand(3, 6), false);
        b.bond(link.back(), second[0]);
        break;
    }
    }
    return b.take();
}

// `count` molecules from a fixed seed, the kinds taken in turn.
inline std::vector<GenMol> generateMolecules(int count, unsigned seed)
{
    std::mt19937 rng(seed);
    std::vector<GenMol> out;
    for (int k = 0; k < count; ++k)
        out.push_back(generateOne(rng, GenKind(k % kGenKinds)));
    return out;
}

// Hydrogens an atom of a made-up molecule carries (none are written as atoms).
inline int genHydrogens(const GenMol& m, int i)
{
    const GenAtom& a = m.atoms[size_t(i)];
    int v = a.el == "C"   ? 4 - std::abs(a.charge)
            : a.el == "N" ? 3 + a.charge
            : a.el == "O" ? 2 + a.charge
                          : 1;
    for (const GenBond& b : m.bonds) {
        if (b.a == i || b.b == i)
            v -= b.arom ? 1 : b.order;
    }
    if (a.arom)
        v -= 1;
    return std::max(v, 0);
}

// The molecule as a structure string read from `start`, taking neighbours in the order that
// `shuffle` leaves them; ring bonds become ring digits.
inline QString writeStructure(const GenMol& m, int start,
                              const std::function<void(std::vector<int>&)>& shuffle)
{
    const int n = int(m.atoms.size());
    std::vector<std::vector<std::pair<int, int>>> nbs(
        static_cast<size_t>(n));  // (neighbour, bond index)
    for (int k = 0; k < int(m.bonds.size()); ++k) {
        nbs[size_t(m.bonds[size_t(k)].a)].push_back({m.bonds[size_t(k)].b, k});
        nbs[size_t(m.bonds[size_t(k)].b)].push_back({m.bonds[size_t(k)].a, k});
    }
    for (auto& list : nbs) {
        std::vector<int> order(list.size());
        for (size_t k = 0; k < order.size(); ++k)
            order[k] = int(k);
        shuffle(order);
        std::vector<std::pair<int, int>> shuffled;
        for (int k : order)
            shuffled.push_back(list[size_t(k)]);
        list = shuffled;
    }
    // First pass: the search tree, and the ring bonds with the atom where each is opened.
    std::vector<int> seenAt(static_cast<size_t>(n), -1);
    std::vector<char> treeBond(m.bonds.size(), 0);
    std::vector<std::vector<int>> opens(static_cast<size_t>(n));   // bonds opened at an atom
    std::vector<std::vector<int>> closes(static_cast<size_t>(n));  // bonds closed at an atom
    std::vector<std::vector<int>> children(static_cast<size_t>(n));
    int counter = 0;
    std::function<void(int)> visit = [&](int at) {
        seenAt[size_t(at)] = counter++;
        for (const auto& [nb, bi] : nbs[size_t(at)]) {
            if (treeBond[size_t(bi)])
                continue;
            if (seenAt[size_t(nb)] < 0) {
                treeBond[size_t(bi)] = 1;
                children[size_t(at)].push_back(nb);
                visit(nb);
            } else if (std::find(opens[size_t(nb)].begin(), opens[size_t(nb)].end(), bi)
                           == opens[size_t(nb)].end()
                       && std::find(opens[size_t(at)].begin(), opens[size_t(at)].end(), bi)
                              == opens[size_t(at)].end()) {
                opens[size_t(nb)].push_back(bi);
                closes[size_t(at)].push_back(bi);
            }
        }
    };
    visit(start);
    auto atomText = [&](int i) -> QString {
        const GenAtom& a = m.atoms[size_t(i)];
        if (a.charge == 0)
            return a.arom ? a.el.toLower() : a.el;
        const int h = genHydrogens(m, i);
        QString t = QStringLiteral("[") + (a.arom ? a.el.toLower() : a.el);
        if (h > 0)
            t += QStringLiteral("H") + (h > 1 ? QString::number(h) : QString());
        t += a.charge > 0 ? QStringLiteral("+") : QStringLiteral("-");
        if (std::abs(a.charge) > 1)
            t += QString::number(std::abs(a.charge));
        t += QStringLiteral("]");
        return t;
    };
    auto bondText = [&](int bi) -> QString {
        const GenBond& b = m.bonds[size_t(bi)];
        if (b.arom)
            return QString();
        if (b.order == 2)
            return QStringLiteral("=");
        if (b.order == 3)
            return QStringLiteral("#");
        return m.atoms[size_t(b.a)].arom && m.atoms[size_t(b.b)].arom ? QStringLiteral("-")
                                                                      : QString();
    };
    auto bondOf = [&](int a, int b) {
        for (const auto& [nb, bi] : nbs[size_t(a)]) {
            if (nb == b)
                return bi;
        }
        return -1;
    };
    std::vector<int> digitOf(m.bonds.size(), 0);
    std::vector<char> digitUsed(10, 0);
    QString out;
    std::function<void(int)> write = [&](int at) {
        out += atomText(at);
        for (int bi : opens[size_t(at)]) {
            int d = 1;
            while (digitUsed[size_t(d)])
                ++d;
            digitUsed[size_t(d)] = 1;
            digitOf[size_t(bi)] = d;
            out += QString::number(d);
        }
        for (int bi : closes[size_t(at)]) {
            out += bondText(bi) + QString::number(digitOf[size_t(bi)]);
            digitUsed[size_t(digitOf[size_t(bi)])] = 0;
        }
        const auto& kids = children[size_t(at)];
        for (size_t k = 0; k < kids.size(); ++k) {
            const QString link = bondText(bondOf(at, kids[k]));
            if (k + 1 < kids.size()) {
                out += QStringLiteral("(") + link;
                write(kids[k]);
                out += QStringLiteral(")");
            } else {
                out += link;
                write(kids[k]);
            }
        }
    };
    write(start);
    return out;
}

// `ways` writings of the molecule: the first in atom order, the others from random atoms in
// random neighbour orders.
inline QStringList writeWays(const GenMol& m, int ways, std::mt19937& rng)
{
    QStringList out;
    out << writeStructure(m, 0, [](std::vector<int>&) {});
    for (int w = 1; w < ways; ++w) {
        const int start = std::uniform_int_distribution<int>(0, int(m.atoms.size()) - 1)(rng);
        out << writeStructure(m, start, [&](std::vector<int>& order) {
            std::shuffle(order.begin(), order.end(), rng);
        });
    }
    return out;
}

}  // namespace zirvel::org::testdata
