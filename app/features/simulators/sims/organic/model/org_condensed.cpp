#include "app/features/simulators/sims/organic/model/org_condensed.h"

#include <algorithm>
#include <optional>

namespace zirvel::org {

namespace {

const QString kDash = QStringLiteral("–");
const QString kDouble = QStringLiteral("=");
const QString kTriple = QStringLiteral("≡");

QString chargeMark(int charge)
{
    return charge > 0 ? QStringLiteral("⁺") : charge < 0 ? QStringLiteral("⁻") : QString();
}

bool startsWithMultiple(const QString& t)
{
    return t.startsWith(kDouble) || t.startsWith(kTriple);
}

bool isAtomic(const QString& t)
{
    if (t.isEmpty() || t.size() > 2 || !(t[0] >= QLatin1Char('A') && t[0] <= QLatin1Char('Z')))
        return false;
    return t.size() == 1 || (t[1] >= QLatin1Char('a') && t[1] <= QLatin1Char('z'));
}

// Atom indices in insertion order, with a fast membership test.
class Used {
public:
    explicit Used(size_t n)
        : m_in(n, 0)
    {
    }
    bool has(int i) const { return m_in[size_t(i)] != 0; }
    void add(int i)
    {
        if (!m_in[size_t(i)]) {
            m_in[size_t(i)] = 1;
            m_order.push_back(i);
        }
    }
    size_t size() const { return m_order.size(); }
    int at(size_t k) const { return m_order[k]; }

private:
    std::vector<char> m_in;
    std::vector<int> m_order;
};

class Condenser {
public:
    explicit Condenser(const OrgMol& mol)
        : m(mol)
        , adj(mol.adjacency())
    {
    }

    QString run();

private:
    const OrgAtom& atom(int i) const { return m.atoms[size_t(i)]; }
    bool is(int i, const char* el) const { return atom(i).el == QLatin1String(el); }
    int degree(int i) const { return int(adj[size_t(i)].size()); }
    int orderOf(int a, int b) const
    {
        const int bi = m.bondBetween(a, b);
        return bi < 0 ? 0 : m.bonds[size_t(bi)].order;
    }

    QString sep(int a, int b) const;
    QString group(int i, Used& used, std::vector<int>* consumed) const;
    std::vector<std::pair<int, int>> pairsOf(int first, const std::vector<int>& consumed, int from,
                                             const Used& used,
                                             const std::vector<char>* onPath) const;
    QString branchText(int i, int from, Used& used) const;
    static QString bracketGroups(const std::vector<QString>& texts);
    std::vector<int> backbonePath() const;
    int endScore(int i) const;
    QString walkChain(const std::vector<int>& path, Used& used) const;
    struct Ester {
        int c;
        int o;
        int oc;
    };
    std::optional<Ester> findEster() const;
    QString linearText(int start, int from, Used& used, bool reversed) const;
    int subSize(int start, int from, const Used& used) const;
    QString ringCore(const std::vector<int>& ring, int hydrogens) const;
    QString benzene(const std::vector<int>& ring) const;
    QString otherRing(const std::vector<int>& ring) const;

    const OrgMol& m;
    const std::vector<std::vector<int>>& adj;
};

QString Condenser::sep(int a, int b) const
{
    const int order = orderOf(a, b);
    return order == 3 ? kTriple : order == 2 ? kDouble : kDash;
}

QString Condenser::group(int i, Used& used, std::vector<int>* consumed) const
{
    const size_t before = used.size();
    used.add(i);
    const int h = m.implicitH(i);
    QString text;
    auto finish = [&]() {
        if (consumed) {
            consumed->clear();
            for (size_t k = before; k < used.size(); ++k) {
                if (used.at(k) != i)
                    consumed->push_back(used.at(k));
            }
        }
        return text;
    };
    const auto& inc = m.incidence()[size_t(i)];
    if (is(i, "C")) {
        int carbonyl = -1;
        for (int bi : inc) {
            const OrgBond& b = m.bonds[size_t(bi)];
            const int o = b.a == i ? b.b : b.a;
            if (is(o, "O") && !used.has(o) && b.order == 2 && degree(o) == 1)
                carbonyl = o;
        }
        if (carbonyl >= 0) {
            int hydroxyl = -1;
            int esterO = -1;
            for (int bi : inc) {
                const OrgBond& b = m.bonds[size_t(bi)];
                const int o = b.a == i ? b.b : b.a;
                if (o == carbonyl || used.has(o))
                    continue;
                if (is(o, "O") && b.order == 1) {
                    (degree(o) == 1 ? hydroxyl : esterO) = o;
                    break;
                }
            }
            used.add(carbonyl);
            if (hydroxyl >= 0 && m.implicitH(hydroxyl) == 0) {
                // A carboxylate: the oxygen carries its charge, not a hydrogen.
                used.add(hydroxyl);
                text = (h == 0 ? QStringLiteral("COO") : QStringLiteral("HCOO"))
                       + chargeMark(atom(hydroxyl).charge);
            } else if (hydroxyl >= 0) {
                used.add(hydroxyl);
                text = h == 0 ? QStringLiteral("COOH") : QStringLiteral("HCOOH");
            } else if (esterO >= 0) {
                used.add(esterO);
                text = QStringLiteral("COO");
            } else {
                text = h == 0   ? QStringLiteral("CO")
                       : h == 1 ? QStringLiteral("CHO")
                                : QStringLiteral("H–CHO");
            }
            return finish();
        }
    }
    if (is(i, "N") && atom(i).charge == 1) {
        int dbl = -1;
        int neg = -1;
        for (int bi : inc) {
            const OrgBond& b = m.bonds[size_t(bi)];
            const int o = b.a == i ? b.b : b.a;
            if (!is(o, "O") || used.has(o))
                continue;
            if (b.order == 2 && dbl < 0)
                dbl = o;
            else if (b.order == 1 && atom(o).charge == -1 && neg < 0)
                neg = o;
        }
        if (dbl >= 0 && neg >= 0) {
            used.add(dbl);
            used.add(neg);
            text = QStringLiteral("NO₂");
            return finish();
        }
    }
    text = atom(i).el;
    if (h == 1)
        text += QLatin1Char('H');
    else if (h > 1)
        text += QLatin1Char('H') + orgSub(h);
    text += chargeMark(atom(i).charge);
    return finish();
}

std::vector<std::pair<int, int>> Condenser::pairsOf(int first, const std::vector<int>& consumed,
                                                    int from, const Used& used,
                                                    const std::vector<char>* onPath) const
{
    std::vector<std::pair<int, int>> pairs;
    std::vector<int> owners{first};
    owners.insert(owners.end(), consumed.begin(), consumed.end());
    for (int owner : owners) {
        for (int n : adj[size_t(owner)]) {
            if (n == from || used.has(n) || (onPath && (*onPath)[size_t(n)]))
                continue;
            if (std::any_of(pairs.begin(), pairs.end(),
                            [n](const auto& p) { return p.second == n; }))
                continue;
            pairs.emplace_back(owner, n);
        }
    }
    return pairs;
}

QString Condenser::branchText(int i, int from, Used& used) const
{
    std::vector<int> consumed;
    const QString g = group(i, used, &consumed);
    const auto pairs = pairsOf(i, consumed, from, used, nullptr);
    if (pairs.empty())
        return g;
    if (pairs.size() == 1) {
        const auto [owner, n] = pairs.front();
        return g + sep(owner, n) + branchText(n, owner, used);
    }
    std::vector<QString> texts;
    for (const auto& [owner, n] : pairs) {
        if (used.has(n))
            continue;  // reached through an earlier pair's branch
        const QString mark = sep(owner, n);
        QString t = branchText(n, owner, used);
        texts.push_back(mark == kDash ? t : mark + t);
    }
    std::sort(texts.begin(), texts.end());
    return g + bracketGroups(texts);
}

QString Condenser::bracketGroups(const std::vector<QString>& texts)
{
    QString out;
    for (size_t i = 0; i < texts.size();) {
        size_t j = i;
        while (j < texts.size() && texts[j] == texts[i])
            ++j;
        const QString& t = texts[i];
        const int k = int(j - i);
        if (startsWithMultiple(t)) {
            for (int r = 0; r < k; ++r)
                out += t;
        } else if (k == 1) {
            out += QLatin1Char('(') + t + QLatin1Char(')');
        } else if (isAtomic(t)) {
            out += t + orgSub(k);
        } else {
            out += QLatin1Char('(') + t + QLatin1Char(')') + orgSub(k);
        }
        i = j;
    }
    return out;
}

std::vector<int> Condenser::backbonePath() const
{
    const int n = int(m.atoms.size());
    std::vector<char> allowed(size_t(n), 0);
    int first = -1;
    for (int i = 0; i < n; ++i) {
        allowed[size_t(i)] = is(i, "C") || (!is(i, "H") && degree(i) >= 2);
        if (allowed[size_t(i)] && first < 0)
            first = i;
    }
    if (first < 0) {
        std::vector<int> all(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
            all[size_t(i)] = i;
        return all;
    }
    auto search = [&](int start, std::vector<int>& parent) {
        std::vector<int> dist(size_t(n), -1);
        parent.assign(size_t(n), -1);
        std::vector<int> queue{start};
        dist[size_t(start)] = 0;
        for (size_t head = 0; head < queue.size(); ++head) {
            const int at = queue[head];
            for (int nb : adj[size_t(at)]) {
                if (allowed[size_t(nb)] && dist[size_t(nb)] < 0) {
                    dist[size_t(nb)] = dist[size_t(at)] + 1;
                    parent[size_t(nb)] = at;
                    queue.push_back(nb);
                }
            }
        }
        int best = start;
        for (int i = 0; i < n; ++i) {
            if (dist[size_t(i)] > dist[size_t(best)])
                best = i;
        }
        return best;
    };
    std::vector<int> parent;
    const int a = search(first, parent);
    const int b = search(a, parent);
    std::vector<int> path;
    for (int at = b; at != -1; at = parent[size_t(at)])
        path.push_back(at);
    std::reverse(path.begin(), path.end());
    // An end joined by a single bond gives way to a terminal neighbour that is joined to the same
    // atom by a multiple bond, so the multiple bond is written in the chain ("CH₂=C(CH₃)–CH₃")
    // and never as a bare "=CH₂" between two chain atoms.
    if (path.size() >= 3) {
        for (int end : {0, int(path.size()) - 1}) {
            const int inner = path[size_t(end == 0 ? 1 : end - 1)];
            if (orderOf(path[size_t(end)], inner) != 1)
                continue;
            for (int nb : adj[size_t(inner)]) {
                if (!allowed[size_t(nb)] || std::find(path.begin(), path.end(), nb) != path.end())
                    continue;
                const int allowedNeighbours =
                    int(std::count_if(adj[size_t(nb)].begin(), adj[size_t(nb)].end(),
                                      [&](int x) { return allowed[size_t(x)] != 0; }));
                if (orderOf(inner, nb) >= 2 && allowedNeighbours == 1) {
                    path[size_t(end)] = nb;
                    break;
                }
            }
        }
    }
    return path;
}

int Condenser::endScore(int i) const
{
    if (!is(i, "C"))
        return 1;
    bool dblO = false;
    bool hydroxyl = false;
    bool amine = false;
    bool halogen = false;
    for (int bi : m.incidence()[size_t(i)]) {
        const OrgBond& b = m.bonds[size_t(bi)];
        const int o = b.a == i ? b.b : b.a;
        if (is(o, "O") && b.order == 2)
            dblO = true;
        if (is(o, "O") && b.order == 1 && degree(o) == 1)
            hydroxyl = true;
        if (is(o, "N") && degree(o) == 1)
            amine = true;
        if (is(o, "F") || is(o, "Cl") || is(o, "Br") || is(o, "I"))
            halogen = true;
    }
    if (dblO && hydroxyl)
        return 8;
    if (dblO && m.implicitH(i) > 0)
        return 7;
    if (dblO)
        return 6;
    if (hydroxyl)
        return 5;
    if (amine)
        return 4;
    if (halogen)
        return 3;
    return 0;
}

QString Condenser::walkChain(const std::vector<int>& path, Used& used) const
{
    std::vector<char> onPath(m.atoms.size(), 0);
    for (int p : path)
        onPath[size_t(p)] = 1;
    QString out;
    int previous = -1;
    for (size_t k = 0; k < path.size(); ++k) {
        const int p = path[k];
        if (used.has(p))
            continue;
        if (previous >= 0)
            out += sep(previous, p);
        std::vector<int> consumed;
        QString g = group(p, used, &consumed);
        if (previous < 0 && path.size() > 1) {
            if (g == QLatin1String("COOH"))
                g = QStringLiteral("HOOC");
            else if (g == QLatin1String("CHO"))
                g = QStringLiteral("OHC");
        }
        out += g;
        previous = p;
        const auto pairs = pairsOf(p, consumed, -1, used, &onPath);
        if (pairs.empty())
            continue;
        std::vector<QString> texts;
        for (const auto& [owner, n] : pairs) {
            if (used.has(n))
                continue;
            const QString mark = sep(owner, n);
            const QString t = branchText(n, owner, used);
            texts.push_back(mark == kDash ? t : mark + t);
        }
        std::sort(texts.begin(), texts.end());
        if (k + 1 == path.size() && texts.size() == 1)
            out += startsWithMultiple(texts.front()) ? texts.front() : kDash + texts.front();
        else
            out += bracketGroups(texts);
    }
    return out;
}

std::optional<Condenser::Ester> Condenser::findEster() const
{
    for (int c = 0; c < int(m.atoms.size()); ++c) {
        if (!is(c, "C"))
            continue;
        int oc = -1;
        int o = -1;
        for (int bi : m.incidence()[size_t(c)]) {
            const OrgBond& b = m.bonds[size_t(bi)];
            const int x = b.a == c ? b.b : b.a;
            if (!is(x, "O"))
                continue;
            if (b.order == 2 && degree(x) == 1)
                oc = x;
            else if (b.order == 1 && degree(x) == 2)
                o = x;
        }
        if (oc >= 0 && o >= 0)
            return Ester{c, o, oc};
    }
    return std::nullopt;
}

int Condenser::subSize(int start, int from, const Used& used) const
{
    std::vector<char> seen(m.atoms.size(), 0);
    seen[size_t(start)] = 1;
    if (from >= 0)
        seen[size_t(from)] = 1;
    std::vector<int> stack{start};
    int count = 0;
    while (!stack.empty()) {
        const int at = stack.back();
        stack.pop_back();
        ++count;
        for (int nb : adj[size_t(at)]) {
            if (!seen[size_t(nb)] && !used.has(nb)) {
                seen[size_t(nb)] = 1;
                stack.push_back(nb);
            }
        }
    }
    return count;
}

QString Condenser::linearText(int start, int from, Used& used, bool reversed) const
{
    std::vector<QString> groups;
    std::vector<QString> marks;
    int current = start;
    int previous = from;
    while (true) {
        QString g = group(current, used, nullptr);
        std::vector<int> next;
        for (int nb : adj[size_t(current)]) {
            if (nb != previous && !used.has(nb))
                next.push_back(nb);
        }
        if (next.empty()) {
            groups.push_back(g);
            break;
        }
        std::vector<std::pair<int, int>> sized;
        for (int nb : next)
            sized.emplace_back(subSize(nb, current, used), nb);
        std::sort(sized.begin(), sized.end(), [](const auto& a, const auto& b) {
            return a.first != b.first ? a.first > b.first : a.second < b.second;
        });
        const int continuation = sized.front().second;
        for (size_t k = 1; k < sized.size(); ++k) {
            if (used.has(sized[k].second))
                continue;
            g += QLatin1Char('(') + branchText(sized[k].second, current, used) + QLatin1Char(')');
        }
        groups.push_back(g);
        marks.push_back(sep(current, continuation));
        previous = current;
        current = continuation;
        if (used.has(current)) {
            // The continuation was written inside a side branch of a ring-free tree: impossible,
            // but never loop on it.
            break;
        }
    }
    if (reversed) {
        std::reverse(groups.begin(), groups.end());
        std::reverse(marks.begin(), marks.end());
        if (groups.size() > 1) {
            if (groups.front() == QLatin1String("COOH"))
                groups.front() = QStringLiteral("HOOC");
            else if (groups.front() == QLatin1String("CHO"))
                groups.front() = QStringLiteral("OHC");
        }
    }
    QString out = groups.front();
    for (size_t k = 1; k < groups.size(); ++k)
        out += (k - 1 < marks.size() ? marks[k - 1] : kDash) + groups[k];
    return out;
}

QString Condenser::ringCore(const std::vector<int>& ring, int hydrogens) const
{
    OrgCounts counts;
    for (int i : ring) {
        auto it = std::find_if(counts.begin(), counts.end(),
                               [&](const auto& p) { return p.first == atom(i).el; });
        if (it == counts.end())
            counts.emplace_back(atom(i).el, 1);
        else
            ++it->second;
    }
    if (hydrogens > 0) {
        auto it = std::find_if(counts.begin(), counts.end(),
                               [](const auto& p) { return p.first == QLatin1String("H"); });
        if (it == counts.end())
            counts.emplace_back(QStringLiteral("H"), hydrogens);
        else
            it->second += hydrogens;
    }
    return orgFormulaOf(counts);
}

QString Condenser::benzene(const std::vector<int>& ring) const
{
    std::vector<char> inRing(m.atoms.size(), 0);
    for (int i : ring)
        inRing[size_t(i)] = 1;
    std::vector<std::pair<int, int>> pairs;
    for (int r : ring) {
        for (int nb : adj[size_t(r)]) {
            if (!inRing[size_t(nb)])
                pairs.emplace_back(r, nb);
        }
    }
    // The ring's own hydrogens and charge, as the structure has them.
    int hydrogens = 0;
    int charge = 0;
    for (int r : ring) {
        hydrogens += m.implicitH(r);
        charge += atom(r).charge;
    }
    QString core = QStringLiteral("C₆");
    if (hydrogens == 1)
        core += QLatin1Char('H');
    else if (hydrogens > 1)
        core += QLatin1Char('H') + orgSub(hydrogens);
    core += chargeMark(charge);
    if (pairs.empty())
        return core;
    Used used(m.atoms.size());
    for (int r : ring)
        used.add(r);
    std::vector<QString> texts;
    for (const auto& [r, out] : pairs) {
        if (!used.has(out))
            texts.push_back(branchText(out, r, used));
    }
    if (pairs.size() == 1)
        return core + sep(pairs[0].first, pairs[0].second) + texts.front();
    QString result = core;
    for (const QString& t : texts)
        result += QLatin1Char('(') + t + QLatin1Char(')');
    return result;
}

QString Condenser::otherRing(const std::vector<int>& ring) const
{
    std::vector<char> inRing(m.atoms.size(), 0);
    int hydrogens = 0;
    for (int i : ring) {
        inRing[size_t(i)] = 1;
        hydrogens += m.implicitH(i);
    }
    std::vector<std::pair<int, int>> pairs;
    for (int r : ring) {
        for (int nb : adj[size_t(r)]) {
            if (!inRing[size_t(nb)])
                pairs.emplace_back(r, nb);
        }
    }
    const bool carbonyl = std::any_of(pairs.begin(), pairs.end(), [&](const auto& p) {
        return is(p.second, "O") && orderOf(p.first, p.second) == 2;
    });
    if (carbonyl) {
        if (pairs.size() == 1) {
            bool plain = true;
            for (int r : ring) {
                if (!is(r, "C") || (r != pairs[0].first && m.implicitH(r) != 2))
                    plain = false;
            }
            if (plain)
                return QStringLiteral("(CH₂)") + orgSub(int(ring.size()) - 1)
                       + QStringLiteral("CO");
        }
        return m.molecularFormula();
    }
    const QString core = ringCore(ring, hydrogens);
    if (pairs.empty())
        return core;
    Used used(m.atoms.size());
    for (int r : ring)
        used.add(r);
    std::vector<QString> texts;
    for (const auto& [r, out] : pairs) {
        if (!used.has(out))
            texts.push_back(branchText(out, r, used));
    }
    if (pairs.size() == 1)
        return core + sep(pairs[0].first, pairs[0].second) + texts.front();
    QString result = core;
    for (const QString& t : texts)
        result += QLatin1Char('(') + t + QLatin1Char(')');
    return result;
}

QString Condenser::run()
{
    if (m.atoms.size() == 1 || m.rings.size() >= 2)
        return m.molecularFormula();
    if (m.rings.size() == 1) {
        const std::vector<int>& ring = m.rings.front();
        const bool benzeneRing = ring.size() == 6
                                 && std::all_of(ring.begin(), ring.end(),
                                                [&](int i) { return is(i, "C") && atom(i).arom; });
        return benzeneRing ? benzene(ring) : otherRing(ring);
    }
    Used used(m.atoms.size());
    if (const auto ester = findEster()) {
        used.add(ester->c);
        used.add(ester->o);
        used.add(ester->oc);
        int acyl = -1;
        for (int nb : adj[size_t(ester->c)]) {
            if (nb != ester->o && nb != ester->oc) {
                acyl = nb;
                break;
            }
        }
        int alkyl = -1;
        for (int nb : adj[size_t(ester->o)]) {
            if (nb != ester->c) {
                alkyl = nb;
                break;
            }
        }
        const QString left =
            acyl < 0 ? QStringLiteral("H") : linearText(acyl, ester->c, used, true) + kDash;
        const QString right =
            alkyl < 0 ? QStringLiteral("H") : kDash + linearText(alkyl, ester->o, used, false);
        return left + QStringLiteral("COO") + right;
    }
    std::vector<int> path = backbonePath();
    if (path.size() > 1 && endScore(path.back()) < endScore(path.front()))
        std::reverse(path.begin(), path.end());
    return walkChain(path, used);
}

}  // namespace

QString orgCondensed(const OrgMol& mol)
{
    if (mol.atoms.empty())
        return {};
    return Condenser(mol).run();
}

}  // namespace zirvel::org
