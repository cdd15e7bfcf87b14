#include "app/features/simulators/sims/organic/model/org_namer_internal.h"

#include <algorithm>

namespace zirvel::org::namer {

namespace {

bool isEl(const OrgMol& mol, int i, const char* el)
{
    return mol.atoms[size_t(i)].el == QLatin1String(el);
}

bool isHalogen(const OrgMol& mol, int i)
{
    return isEl(mol, i, "F") || isEl(mol, i, "Cl") || isEl(mol, i, "Br") || isEl(mol, i, "I");
}

int degree(const OrgMol& mol, int i)
{
    return int(mol.adjacency()[size_t(i)].size());
}

int otherEnd(const OrgBond& b, int i)
{
    return b.a == i ? b.b : b.a;
}

bool contains(const std::vector<int>& v, int x)
{
    return std::find(v.begin(), v.end(), x) != v.end();
}

// Distinct words in the order first met, each with its substituents' locants.
std::vector<std::pair<QString, std::vector<int>>> groupByWord(const std::vector<Sub>& subs)
{
    std::vector<std::pair<QString, std::vector<int>>> groups;
    for (const Sub& s : subs) {
        auto it = std::find_if(groups.begin(), groups.end(),
                               [&](const auto& g) { return g.first == s.name; });
        if (it == groups.end())
            groups.push_back({s.name, {s.locant}});
        else
            it->second.push_back(s.locant);
    }
    std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) {
        return QString::compare(cur().sortKey(a.first), cur().sortKey(b.first)) < 0;
    });
    return groups;
}

}  // namespace

bool isNitroN(const OrgMol& mol, int i)
{
    const OrgAtom& n = mol.atoms[size_t(i)];
    if (n.el != QLatin1String("N") || n.charge != 1)
        return false;
    const auto& inc = mol.incidence()[size_t(i)];
    if (inc.size() != 3)
        return false;
    int dblO = 0;
    int negO = 0;
    int carbon = 0;
    for (int bi : inc) {
        const OrgBond& b = mol.bonds[size_t(bi)];
        const int o = otherEnd(b, i);
        if (b.order == 2 && isEl(mol, o, "O") && degree(mol, o) == 1)
            ++dblO;
        else if (b.order == 1 && isEl(mol, o, "O") && mol.atoms[size_t(o)].charge == -1
                 && degree(mol, o) == 1)
            ++negO;
        else if (b.order == 1 && isEl(mol, o, "C"))
            ++carbon;
        else
            return false;
    }
    return dblO == 1 && negO == 1 && carbon == 1;
}

Scan scan(const OrgMol& mol)
{
    Scan s;
    const int n = int(mol.atoms.size());
    for (int c = 0; c < n; ++c) {
        if (!isEl(mol, c, "C"))
            continue;
        int carbonyl = -1;
        int hydroxyl = -1;
        int bridge = -1;
        for (int bi : mol.incidence()[size_t(c)]) {
            const OrgBond& b = mol.bonds[size_t(bi)];
            const int o = otherEnd(b, c);
            if (!isEl(mol, o, "O"))
                continue;
            if (b.order == 2 && degree(mol, o) == 1)
                carbonyl = o;
            else if (b.order == 1 && degree(mol, o) == 1 && mol.implicitH(o) == 1)
                hydroxyl = o;
            else if (b.order == 1 && degree(mol, o) == 2)
                bridge = o;
        }
        if (carbonyl < 0)
            continue;
        int others = 0;
        bool nonCarbon = false;
        for (int nb : mol.adjacency()[size_t(c)]) {
            if (nb == carbonyl || nb == hydroxyl || nb == bridge)
                continue;
            ++others;
            if (!isEl(mol, nb, "C"))
                nonCarbon = true;
        }
        if (nonCarbon) {
            s.unnameable = true;
            continue;
        }
        if (hydroxyl >= 0) {
            s.acids.push_back(c);
            s.excluded.insert(carbonyl);
            s.excluded.insert(hydroxyl);
        } else if (bridge >= 0) {
            s.esters.push_back({c, bridge, carbonyl});
            s.excluded.insert(bridge);
            s.excluded.insert(carbonyl);
        } else if (mol.implicitH(c) > 0) {
            s.aldehydes.push_back(c);
            s.excluded.insert(carbonyl);
        } else if (others == 2) {
            s.ketones.push_back(c);
            s.excluded.insert(carbonyl);
        } else {
            s.unnameable = true;
        }
    }
    for (int a = 0; a < n; ++a) {
        const OrgAtom& atom = mol.atoms[size_t(a)];
        const auto& nbs = mol.adjacency()[size_t(a)];
        if (isEl(mol, a, "C") || isEl(mol, a, "H") || isHalogen(mol, a)) {
            if (atom.charge != 0)
                s.unnameable = true;
        } else if (isEl(mol, a, "O")) {
            if (s.excluded.count(a))
                continue;
            if (atom.charge == 0 && nbs.size() == 1 && mol.implicitH(a) == 1
                && isEl(mol, nbs[0], "C")) {
                s.hydroxyls.push_back(a);
                s.alcoholCarbons.push_back(nbs[0]);
            } else if (atom.charge == 0 && nbs.size() == 2 && isEl(mol, nbs[0], "C")
                       && isEl(mol, nbs[1], "C")) {
                s.ethers.push_back(a);
            } else if (nbs.size() == 1 && isNitroN(mol, nbs[0])) {
                s.excluded.insert(a);
            } else {
                s.unnameable = true;
            }
        } else if (isEl(mol, a, "N")) {
            if (atom.charge != 0) {
                if (isNitroN(mol, a)) {
                    for (int nb : nbs) {
                        if (isEl(mol, nb, "O"))
                            s.excluded.insert(nb);
                    }
                } else {
                    s.unnameable = true;
                }
                continue;
            }
            bool ok = !nbs.empty();
            for (int bi : mol.incidence()[size_t(a)]) {
                const OrgBond& b = mol.bonds[size_t(bi)];
                if (!isEl(mol, otherEnd(b, a), "C") || b.order != 1 || b.arom)
                    ok = false;
            }
            if (ok)
                s.amines.push_back(a);
            else
                s.unnameable = true;
        } else {
            s.unnameable = true;
        }
    }
    return s;
}

std::optional<std::vector<Sub>> substituents(const OrgMol& mol, const Scan& scan,
                                             const std::vector<int>& chain)
{
    std::vector<Sub> subs;
    for (size_t k = 0; k < chain.size(); ++k) {
        const int p = chain[k];
        const int locant = int(k) + 1;
        for (int x : mol.adjacency()[size_t(p)]) {
            if (contains(chain, x) || scan.excluded.count(x))
                continue;
            QString word;
            const OrgAtom& atom = mol.atoms[size_t(x)];
            if (isHalogen(mol, x)) {
                word = cur().halogen.value(atom.el);
                if (word.isEmpty())
                    return std::nullopt;
            } else if (atom.el == QLatin1String("O") && contains(scan.hydroxyls, x)) {
                word = cur().hydroxy;
            } else if (atom.el == QLatin1String("O") && contains(scan.ethers, x)) {
                int g = -1;
                for (int nb : mol.adjacency()[size_t(x)]) {
                    if (nb != p) {
                        g = nb;
                        break;
                    }
                }
                if (g < 0)
                    return std::nullopt;
                const QString alkyl = alkylName(mol, g, x);
                if (alkyl.isEmpty())
                    return std::nullopt;
                word = cur().alkoxyOf(alkyl);
            } else if (atom.el == QLatin1String("N") && contains(scan.amines, x)) {
                if (degree(mol, x) != 1)
                    return std::nullopt;
                word = cur().amino;
            } else if (atom.el == QLatin1String("N") && atom.charge == 1) {
                word = cur().nitro;
            } else if (atom.el == QLatin1String("C")) {
                word = alkylName(mol, x, p);
                if (word.isEmpty())
                    return std::nullopt;
            } else {
                return std::nullopt;
            }
            subs.push_back({locant, word});
        }
    }
    return subs;
}

QString alkylName(const OrgMol& mol, int start, int from)
{
    if (!isEl(mol, start, "C"))
        return {};
    // A side chain held by a double or triple bond (CH₃–CH= is ethylidene) is no alkyl group:
    // vinyl and ethynyl hang on a single bond.
    if (from >= 0) {
        const int joint = mol.bondBetween(start, from);
        if (joint >= 0 && !mol.bonds[size_t(joint)].arom && mol.bonds[size_t(joint)].order > 1)
            return {};
    }
    const size_t n = mol.atoms.size();
    std::vector<char> seen(n, 0);
    seen[size_t(start)] = 1;
    if (from >= 0)
        seen[size_t(from)] = 1;
    std::vector<int> stack{start};
    std::vector<int> branch;
    bool aromatic = false;
    bool dbl = false;
    bool triple = false;
    while (!stack.empty()) {
        const int at = stack.back();
        stack.pop_back();
        if (!isEl(mol, at, "C"))
            return {};
        // A branch that leads back to `from` is part of a ring through it, not a group on it.
        if (at != start && from >= 0 && contains(mol.adjacency()[size_t(at)], from))
            return {};
        branch.push_back(at);
        if (mol.atoms[size_t(at)].arom)
            aromatic = true;
        for (int bi : mol.incidence()[size_t(at)]) {
            const OrgBond& b = mol.bonds[size_t(bi)];
            if (!b.arom && b.order == 2)
                dbl = true;
            if (!b.arom && b.order == 3)
                triple = true;
            const int o = otherEnd(b, at);
            if (!seen[size_t(o)]) {
                seen[size_t(o)] = 1;
                stack.push_back(o);
            }
        }
    }
    const int b = int(branch.size());
    const OrgLang& lang = cur();
    for (const std::vector<int>& ring : mol.rings) {
        if (int(ring.size()) != b)
            continue;
        if (!std::all_of(ring.begin(), ring.end(), [&](int r) { return contains(branch, r); }))
            continue;
        if (aromatic)
            return b == 6 ? lang.alkylSpecial.value(QStringLiteral("phenyl")) : QString();
        if (!dbl && !triple)
            return lang.cycloAlkyl(b);
        return {};
    }
    if (aromatic)
        return {};
    // A ring with more carbons around it is no group the words cover.
    for (const std::vector<int>& ring : mol.rings) {
        if (std::any_of(ring.begin(), ring.end(), [&](int r) { return contains(branch, r); }))
            return {};
    }
    if (b == 2 && dbl)
        return lang.alkylSpecial.value(QStringLiteral("vinyl"));
    if (b == 2 && triple)
        return lang.alkylSpecial.value(QStringLiteral("ethynyl"));
    if (b < 1 || b > 10 || dbl || triple)
        return {};
    std::vector<int> arms;
    for (int nb : mol.adjacency()[size_t(start)]) {
        if (nb != from && isEl(mol, nb, "C"))
            arms.push_back(nb);
    }
    if (b == 3 && arms.size() == 2)
        return lang.alkylSpecial.value(QStringLiteral("isopropyl"));
    if (b == 4) {
        if (arms.size() == 3)
            return lang.alkylSpecial.value(QStringLiteral("tertbutyl"));
        if (arms.size() == 2)
            return lang.alkylSpecial.value(QStringLiteral("secbutyl"));
        if (arms.size() == 1) {
            int carbons = 0;
            for (int nb : mol.adjacency()[size_t(arms[0])]) {
                if (nb != start && isEl(mol, nb, "C"))
                    ++carbons;
            }
            if (carbons == 2)
                return lang.alkylSpecial.value(QStringLiteral("isobutyl"));
        }
        return lang.alkylName(4);
    }
    // The branch must be one unbranched chain; the attachment counts as a neighbour whatever
    // its element, so a chain held at an inner carbon is not taken for a straight one.
    for (int at : branch) {
        int carbons = at == start && from >= 0 && !isEl(mol, from, "C") ? 1 : 0;
        for (int nb : mol.adjacency()[size_t(at)]) {
            if (isEl(mol, nb, "C") && (nb == from || contains(branch, nb)))
                ++carbons;
        }
        if (carbons > 2 && !(at == start && arms.size() == 2 && carbons == 3))
            return {};
    }
    if (arms.size() == 2) {
        // Held at an inner carbon: the chain's name with the locant of that carbon, counted
        // from the nearer end (pentan-2-yl, pentan-3-yl).
        std::vector<char> seen(n, 0);
        seen[size_t(start)] = 1;
        int shorter = b;
        for (int arm : arms) {
            int length = 0;
            for (int at = arm; at >= 0;) {
                seen[size_t(at)] = 1;
                ++length;
                int next = -1;
                for (int nb : mol.adjacency()[size_t(at)]) {
                    if (isEl(mol, nb, "C") && !seen[size_t(nb)] && nb != from)
                        next = nb;
                }
                at = next;
            }
            shorter = std::min(shorter, length);
        }
        return sufWithLocants(lang.stems[size_t(b)] + lang.ane, {shorter + 1}, lang.yl, true);
    }
    return lang.alkylName(b);
}

namespace {

// The multiplied word; a compound word stands in parentheses and is never multiplied here
// (that would need bis, tris, ...), so the try fails instead.
QString multipliedWord(const QString& word, int count)
{
    if (!isCompoundWord(word))
        return mult(count) + word;
    if (count > 1)
        markFailed();
    return enclosed(word);
}

}  // namespace

QString prefixTextNoLocant(const std::vector<Sub>& subs)
{
    QString out;
    for (const auto& [word, locants] : groupByWord(subs))
        out += multipliedWord(word, int(locants.size()));
    return out;
}

QString prefixText(const std::vector<Sub>& subs, const QString& mark)
{
    QStringList parts;
    for (auto [word, locants] : groupByWord(subs)) {
        std::sort(locants.begin(), locants.end());
        parts << joinLocants(locants, mark) + QLatin1Char('-')
                     + multipliedWord(word, int(locants.size()));
    }
    return parts.join(QLatin1Char('-'));
}

std::vector<char> cyclicAtoms(const OrgMol& mol)
{
    const size_t n = mol.atoms.size();
    const auto& adj = mol.adjacency();
    std::vector<int> order(n, -1);
    std::vector<int> low(n, 0);
    std::vector<int> parent(n, -1);
    std::vector<size_t> next(n, 0);
    std::vector<char> cyclic(n, 0);
    int counter = 0;
    for (size_t root = 0; root < n; ++root) {
        if (order[root] >= 0)
            continue;
        std::vector<int> stack{int(root)};
        order[root] = low[root] = counter++;
        while (!stack.empty()) {
            const int at = stack.back();
            if (next[size_t(at)] < adj[size_t(at)].size()) {
                const int nb = adj[size_t(at)][next[size_t(at)]++];
                if (order[size_t(nb)] < 0) {
                    parent[size_t(nb)] = at;
                    order[size_t(nb)] = low[size_t(nb)] = counter++;
                    stack.push_back(nb);
                } else if (nb != parent[size_t(at)]) {
                    low[size_t(at)] = std::min(low[size_t(at)], order[size_t(nb)]);
                    // A back edge closes a cycle through both of its ends.
                    cyclic[size_t(at)] = cyclic[size_t(nb)] = 1;
                }
                continue;
            }
            stack.pop_back();
            const int p = parent[size_t(at)];
            if (p >= 0) {
                low[size_t(p)] = std::min(low[size_t(p)], low[size_t(at)]);
                if (low[size_t(at)] <= order[size_t(p)])
                    cyclic[size_t(at)] = cyclic[size_t(p)] = 1;
            }
        }
    }
    return cyclic;
}

QString branchedAlkylName(const OrgMol& mol, int start, int from)
{
    if (!isEl(mol, start, "C") || from < 0)
        return {};
    // The group's carbons: a tree of single bonds hanging from `start`, no ring, no other element.
    const size_t n = mol.atoms.size();
    std::vector<int> parent(n, -2);
    parent[size_t(start)] = -1;
    std::vector<int> order{start};
    for (size_t k = 0; k < order.size(); ++k) {
        const int at = order[k];
        if (!isEl(mol, at, "C") || mol.atoms[size_t(at)].arom)
            return {};
        for (int bi : mol.incidence()[size_t(at)]) {
            const OrgBond& b = mol.bonds[size_t(bi)];
            const int o = otherEnd(b, at);
            if (o == from && at == start)
                continue;
            if (o == from || b.arom || b.order != 1)
                return {};
            if (o == parent[size_t(at)])
                continue;
            if (parent[size_t(o)] != -2)
                return {};  // a ring
            parent[size_t(o)] = at;
            order.push_back(o);
        }
    }
    if (order.size() > 20)
        return {};
    // Every path down from `start` to a leaf.
    std::vector<std::vector<int>> down;
    for (int at : order) {
        const bool leaf = std::none_of(order.begin(), order.end(),
                                       [&](int o) { return parent[size_t(o)] == at; });
        if (!leaf)
            continue;
        std::vector<int> path;
        for (int x = at; x >= 0; x = parent[size_t(x)])
            path.push_back(x);
        std::reverse(path.begin(), path.end());
        down.push_back(std::move(path));
    }
    // Candidate chains: one path down (the attachment at locant 1), or two down different first
    // arms joined through `start`, numbered from either end.
    std::vector<std::vector<int>> chains;
    for (const auto& p : down) {
        chains.push_back(p);
        for (const auto& q : down) {
            if (p.size() < 2 || q.size() < 2 || p[1] == q[1])
                continue;
            std::vector<int> c(q.rbegin(), q.rend() - 1);
            c.insert(c.end(), p.begin(), p.end());
            chains.push_back(std::move(c));
        }
    }
    struct Choice {
        int length = 0, attach = 0, subs = 0;
        std::vector<int> locants;
        QString name;
    };
    std::optional<Choice> best;
    const OrgLang& lang = cur();
    for (const auto& chain : chains) {
        const int length = int(chain.size());
        if (length >= int(lang.stems.size()))
            continue;
        const int attach = int(std::find(chain.begin(), chain.end(), start) - chain.begin()) + 1;
        std::vector<Sub> subs;
        bool named = true;
        // Every chain is made of paths down from `start`, so what hangs off it are children.
        for (int k = 0; k < length && named; ++k) {
            const int at = chain[size_t(k)];
            for (int o : order) {
                if (parent[size_t(o)] != at || contains(chain, o))
                    continue;
                QString word = alkylName(mol, o, at);
                if (word.isEmpty())
                    word = branchedAlkylName(mol, o, at);
                if (word.isEmpty()) {
                    named = false;
                    break;
                }
                subs.push_back({k + 1, word});
            }
        }
        if (!named)
            continue;
        std::vector<int> locants;
        for (const Sub& sub : subs)
            locants.push_back(sub.locant);
        std::sort(locants.begin(), locants.end());
        const QString base = attach == 1 ? lang.alkylName(length)
                                         : sufWithLocants(lang.stems[size_t(length)] + lang.ane,
                                                          {attach}, lang.yl, true);
        Choice c{length, attach, int(subs.size()), locants, prefixText(subs) + base};
        // The longest chain, the attachment's lowest locant, the most branches, their lowest
        // locants, then the first name: the choice never depends on how the atoms were written.
        const auto better = [](const Choice& a, const Choice& b) {
            if (a.length != b.length)
                return a.length > b.length;
            if (a.attach != b.attach)
                return a.attach < b.attach;
            if (a.subs != b.subs)
                return a.subs > b.subs;
            if (a.locants != b.locants)
                return cmpLists(a.locants, b.locants) < 0;
            return a.name < b.name;
        };
        if (!best || better(c, *best))
            best = std::move(c);
    }
    return best ? best->name : QString();
}

QString amineName(const OrgMol& mol, const std::vector<int>& amines)
{
    if (amines.size() != 1)
        return {};
    const int nitrogen = amines.front();
    std::vector<Sub> words;
    std::vector<QString> ringWords;
    for (int nb : mol.adjacency()[size_t(nitrogen)]) {
        QString w = alkylName(mol, nb, nitrogen);
        // A branched chain is named as the substituted chain it is ((3-methylbutyl)amine).
        if (w.isEmpty())
            w = branchedAlkylName(mol, nb, nitrogen);
        if (w.isEmpty())
            return {};
        words.push_back({0, w});
        for (const auto& ring : mol.rings) {
            if (contains(ring, nb))
                ringWords.push_back(w);
        }
    }
    if (words.empty())
        return {};
    // A word after a ring group stands in parentheses, or the two would read as one group
    // (cyclohexylmethylamine is the cyclohexylmethyl group's amine); so does a compound word.
    QString out;
    bool afterRing = false;
    for (const auto& [word, locants] : groupByWord(words)) {
        const int count = std::min(int(locants.size()), 5);
        if (isCompoundWord(word)) {
            if (count > 1)
                markFailed();
            out += enclosed(word);
        } else if (afterRing) {
            out += enclosed(mult(count) + word);
        } else {
            out += mult(count) + word;
        }
        afterRing = std::find(ringWords.begin(), ringWords.end(), word) != ringWords.end();
    }
    return out + cur().amine;
}

QString esterName(const OrgMol& mol, const std::array<int, 3>& ester)
{
    const auto [c, o, oc] = ester;
    int g = -1;
    for (int nb : mol.adjacency()[size_t(o)]) {
        if (nb != c) {
            g = nb;
            break;
        }
    }
    if (g < 0 || !isEl(mol, g, "C"))
        return {};
    const QString alkyl = alkylName(mol, g, o);
    if (alkyl.isEmpty())
        return {};
    const std::optional<QString> acidPart = acylName(mol, c, o, oc);
    if (!acidPart || acidPart->isEmpty())
        return {};
    return cur().ester(alkyl, *acidPart);
}

std::optional<QString> acylName(const OrgMol& mol, int carbonylC, int bridgeO, int carbonylO)
{
    const size_t n = mol.atoms.size();
    std::vector<char> inSet(n, 0);
    std::vector<char> seen(n, 0);
    seen[size_t(bridgeO)] = 1;
    seen[size_t(carbonylC)] = 1;
    std::vector<int> stack{carbonylC};
    while (!stack.empty()) {
        const int at = stack.back();
        stack.pop_back();
        inSet[size_t(at)] = 1;
        for (int nb : mol.adjacency()[size_t(at)]) {
            if (!seen[size_t(nb)]) {
                seen[size_t(nb)] = 1;
                stack.push_back(nb);
            }
        }
    }
    inSet[size_t(carbonylO)] = 0;
    std::vector<int> others;
    for (size_t i = 0; i < n; ++i) {
        if (inSet[i] && int(i) != carbonylC)
            others.push_back(int(i));
    }
    if (!others.empty() && std::all_of(others.begin(), others.end(), [&](int i) {
            return mol.atoms[size_t(i)].arom;
        })) {
        if (others.size() == 6
            && std::all_of(others.begin(), others.end(), [&](int i) { return isEl(mol, i, "C"); }))
            return cur().benzoate;
        return std::nullopt;
    }
    for (size_t i = 0; i < n; ++i) {
        if (inSet[i] && (!isEl(mol, int(i), "C") || mol.atoms[i].arom))
            return std::nullopt;
    }
    const OrgLang& lang = cur();
    auto suffixed = [&](const QString& base, const QString& ending) {
        return lang.locantStyle == OrgLocantStyle::infix ? lang.elide(base, ending) + ending
                                                         : orgGlue(base, ending);
    };
    // The chain search keeps to atoms on no cycle: there two atoms are joined by one path only,
    // so the paths are few. Rings hang from the chain as substituents.
    const std::vector<char> cyclic = cyclicAtoms(mol);
    if (cyclic[size_t(carbonylC)])
        return std::nullopt;
    // A bare saturated carbocycle on the carbonyl carbon: cyclohexanecarboxylate.
    if (!others.empty()
        && std::all_of(others.begin(), others.end(), [&](int i) { return cyclic[size_t(i)]; })) {
        for (const auto& ring : mol.rings) {
            if (ring.size() != others.size()
                || !std::all_of(ring.begin(), ring.end(), [&](int r) { return inSet[size_t(r)]; }))
                continue;
            for (const OrgBond& b : mol.bonds) {
                if (inSet[size_t(b.a)] && inSet[size_t(b.b)] && b.order != 1)
                    return std::nullopt;
            }
            if (ring.size() >= lang.stems.size())
                return std::nullopt;
            return suffixed(lang.cyclo + lang.stems[ring.size()] + lang.ane, lang.carboxylate);
        }
        return std::nullopt;
    }
    std::vector<char> onChain(n, 0);
    int chainAtoms = 0;
    for (size_t i = 0; i < n; ++i) {
        if (inSet[i] && !cyclic[i]) {
            onChain[i] = 1;
            ++chainAtoms;
        }
    }
    if (chainAtoms > 24)
        return std::nullopt;
    // Every path from the carbonyl carbon through the acid part, recorded as it is extended.
    std::vector<std::vector<int>> paths;
    std::vector<int> current;
    std::vector<char> onPath(n, 0);
    auto walk = [&](auto&& self, int at) -> void {
        current.push_back(at);
        onPath[size_t(at)] = 1;
        paths.push_back(current);
        for (int nb : mol.adjacency()[size_t(at)]) {
            if (onChain[size_t(nb)] && !onPath[size_t(nb)])
                self(self, nb);
        }
        onPath[size_t(at)] = 0;
        current.pop_back();
    };
    walk(walk, carbonylC);
    size_t d = 0;
    for (const auto& p : paths)
        d = std::max(d, p.size());
    if (d >= lang.stems.size())
        return std::nullopt;
    Scan fresh;
    fresh.excluded = {bridgeO, carbonylO};
    std::optional<QString> best;
    std::vector<int> bestKey;
    for (const auto& path : paths) {
        if (path.size() != d)
            continue;
        std::vector<int> dbl;
        bool rejected = false;
        for (const OrgBond& b : mol.bonds) {
            if (b.arom || b.order == 1 || !inSet[size_t(b.a)] || !inSet[size_t(b.b)])
                continue;
            if (b.order == 3 || !adjacentInPath(path, b.a, b.b)) {
                rejected = true;
                break;
            }
            const int la = int(std::find(path.begin(), path.end(), b.a) - path.begin()) + 1;
            const int lb = int(std::find(path.begin(), path.end(), b.b) - path.begin()) + 1;
            dbl.push_back(std::min(la, lb));
        }
        if (rejected)
            continue;
        const auto subs = substituents(mol, fresh, path);
        if (!subs)
            continue;
        std::sort(dbl.begin(), dbl.end());
        std::vector<int> key = dbl;
        key.push_back(-1);
        std::vector<int> locs;
        for (const Sub& s : *subs)
            locs.push_back(s.locant);
        std::sort(locs.begin(), locs.end());
        key.insert(key.end(), locs.begin(), locs.end());
        // Equal keys fall to the alphabetical order of the prefixes, as on a main chain.
        key.push_back(-1);
        const std::vector<int> tie = alphaTie(*subs);
        key.insert(key.end(), tie.begin(), tie.end());
        if (!best || cmpLists(key, bestKey) < 0) {
            const bool show = d >= 4 || dbl.size() >= 2;
            const QString base = chainBase(lang.stems[d], dbl, false, show);
            const QString prefixes = d == 1 ? prefixTextNoLocant(*subs) : prefixText(*subs);
            best = prefixes + suffixed(base, lang.oate);
            bestKey = key;
        }
    }
    return best;
}

}  // namespace zirvel::org::namer
