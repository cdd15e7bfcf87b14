#include "app/features/simulators/sims/organic/model/org_namer.h"

#include "app/features/simulators/sims/organic/model/org_namer_internal.h"

#include <algorithm>

namespace zirvel::org {

namespace namer {

namespace {

// The principal suffix; the order is used.
enum class Suf { acid, diacid, aldehyde, ketone, ol, yne, ene, ane };

bool isCarbon(const OrgMol& mol, int i)
{
    return mol.atoms[size_t(i)].el == QLatin1String("C");
}

int positionIn(const std::vector<int>& path, int atom)
{
    const auto it = std::find(path.begin(), path.end(), atom);
    return it == path.end() ? -1 : int(it - path.begin());
}

std::vector<std::pair<int, int>> multipleBonds(const OrgMol& mol, int order)
{
    std::vector<std::pair<int, int>> out;
    for (const OrgBond& b : mol.bonds) {
        if (!b.arom && b.order == order && isCarbon(mol, b.a) && isCarbon(mol, b.b))
            out.emplace_back(b.a, b.b);
    }
    return out;
}

std::vector<std::vector<int>> carbonPaths(const OrgMol& mol)
{
    const size_t n = mol.atoms.size();
    // Atoms on any cycle, not only on the listed rings: off cycles two atoms are joined by one
    // path, so at most n * n paths exist.
    const std::vector<char> inRing = cyclicAtoms(mol);
    std::vector<char> candidate(n, 0);
    int count = 0;
    for (size_t i = 0; i < n; ++i) {
        if (isCarbon(mol, int(i)) && !inRing[i]) {
            candidate[i] = 1;
            ++count;
        }
    }
    std::vector<std::vector<int>> paths;
    if (count == 0 || count > 24)
        return paths;
    std::vector<int> current;
    std::vector<char> onPath(n, 0);
    auto walk = [&](auto&& self, int at) -> void {
        current.push_back(at);
        onPath[size_t(at)] = 1;
        paths.push_back(current);
        for (int nb : mol.adjacency()[size_t(at)]) {
            if (candidate[size_t(nb)] && !onPath[size_t(nb)])
                self(self, nb);
        }
        onPath[size_t(at)] = 0;
        current.pop_back();
    };
    for (size_t i = 0; i < n; ++i) {
        if (candidate[i])
            walk(walk, int(i));
    }
    return paths;
}

bool pathOk(const OrgMol& mol, const Scan& scan, Suf suf, const std::vector<int>& path)
{
    auto onPath = [&](int a) { return positionIn(path, a) >= 0; };
    auto isEnd = [&](int a) { return path.front() == a || path.back() == a; };
    switch (suf) {
    case Suf::acid:
        return isEnd(scan.acids.front());
    case Suf::diacid:
        return (path.front() == scan.acids[0] && path.back() == scan.acids[1])
               || (path.front() == scan.acids[1] && path.back() == scan.acids[0]);
    case Suf::aldehyde:
        return std::all_of(scan.aldehydes.begin(), scan.aldehydes.end(), isEnd);
    case Suf::ketone:
        return std::all_of(scan.ketones.begin(), scan.ketones.end(), onPath);
    case Suf::ol:
        return std::all_of(scan.alcoholCarbons.begin(), scan.alcoholCarbons.end(), onPath);
    case Suf::yne:
    case Suf::ene: {
        const auto bonds = multipleBonds(mol, suf == Suf::yne ? 3 : 2);
        return std::all_of(bonds.begin(), bonds.end(),
                           [&](const auto& b) { return adjacentInPath(path, b.first, b.second); });
    }
    case Suf::ane:
        return true;
    }
    return false;
}

int substCount(const OrgMol& mol, const std::vector<int>& path)
{
    int count = 0;
    for (int p : path) {
        for (int nb : mol.adjacency()[size_t(p)]) {
            if (isCarbon(mol, nb) && positionIn(path, nb) < 0)
                ++count;
        }
    }
    return count;
}

std::vector<int> principalLocants(const Scan& scan, Suf suf, const std::vector<int>& chain)
{
    const std::vector<int>* atoms = nullptr;
    switch (suf) {
    case Suf::acid:
    case Suf::diacid:
        atoms = &scan.acids;
        break;
    case Suf::aldehyde:
        atoms = &scan.aldehydes;
        break;
    case Suf::ketone:
        atoms = &scan.ketones;
        break;
    case Suf::ol:
        atoms = &scan.alcoholCarbons;
        break;
    default:
        return {};
    }
    std::vector<int> out;
    for (int a : *atoms) {
        const int pos = positionIn(chain, a);
        if (pos >= 0)
            out.push_back(pos + 1);
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<int> unsatLocants(const OrgMol& mol, const std::vector<int>& chain)
{
    auto bonds = multipleBonds(mol, 3);
    if (bonds.empty())
        bonds = multipleBonds(mol, 2);
    std::vector<int> out;
    for (const auto& [a, b] : bonds) {
        if (adjacentInPath(chain, a, b))
            out.push_back(std::min(positionIn(chain, a), positionIn(chain, b)) + 1);
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<int> locantKey(const OrgMol& mol, const Scan& scan, Suf suf,
                           const std::vector<int>& chain)
{
    std::vector<int> key = principalLocants(scan, suf, chain);
    key.push_back(-1);
    const std::vector<int> unsat = unsatLocants(mol, chain);
    key.insert(key.end(), unsat.begin(), unsat.end());
    key.push_back(-1);
    const auto subs = substituents(mol, scan, chain);
    if (subs) {
        std::vector<int> locs;
        for (const Sub& s : *subs)
            locs.push_back(s.locant);
        std::sort(locs.begin(), locs.end());
        key.insert(key.end(), locs.begin(), locs.end());
    }
    key.push_back(-1);
    if (subs) {
        const std::vector<int> tie = alphaTie(*subs);
        key.insert(key.end(), tie.begin(), tie.end());
    }
    return key;
}

std::vector<int> orderChain(const OrgMol& mol, const Scan& scan, Suf suf, std::vector<int> chain)
{
    std::vector<int> reversed(chain.rbegin(), chain.rend());
    if (cmpLists(locantKey(mol, scan, suf, chain), locantKey(mol, scan, suf, reversed)) > 0)
        return reversed;
    return chain;
}

QString build(const OrgMol& mol, const Scan& scan, Suf suf, const std::vector<int>& chain)
{
    const OrgLang& lang = cur();
    const int n = int(chain.size());
    if (n >= int(lang.stems.size()))
        return {};
    const QString& stem = lang.stems[size_t(n)];
    const auto subs = substituents(mol, scan, chain);
    if (!subs)
        return {};
    const std::vector<int> principal = principalLocants(scan, suf, chain);
    bool showPrincipal = false;
    // Propanone carries no locant; a ketone at a chain end (next to a ring) keeps its "1".
    if (suf == Suf::ketone)
        showPrincipal = !(n == 3 && principal.size() == 1 && principal.front() == 2);
    else if (suf == Suf::ol)
        showPrincipal = !(n <= 2 && principal.size() == 1);
    const bool hasTriple = !multipleBonds(mol, 3).empty();
    const std::vector<int> unsat = unsatLocants(mol, chain);
    const bool showUnsat = n >= 4 || unsat.size() >= 2 || showPrincipal;
    QString base = chainBase(stem, unsat, hasTriple, showUnsat);
    const bool hydrocarbon = suf == Suf::ane || suf == Suf::ene || suf == Suf::yne;
    const QString prefixes = n == 1 || (n == 2 && subs->size() == 1 && hydrocarbon)
                                 ? prefixTextNoLocant(*subs)
                                 : prefixText(*subs);
    switch (suf) {
    case Suf::acid:
        base = lang.acid(base);
        break;
    case Suf::diacid:
        base = lang.diacid(base);
        break;
    case Suf::aldehyde: {
        const int k = int(scan.aldehydes.size());
        base = attach(base, (k >= 2 ? mult(k) : QString()) + lang.al);
        break;
    }
    case Suf::ketone:
        base = sufWithLocants(base, principal, lang.one, showPrincipal);
        break;
    case Suf::ol:
        base = sufWithLocants(base, principal, lang.ol, showPrincipal);
        break;
    default:
        break;
    }
    const QString name = prefixes + base;
    return suf == Suf::acid || suf == Suf::diacid ? lang.acidWrap(name) : name;
}

// The main chain: the longest candidate, then the one with more carbon branches; among those
// that tie, the one with more substituents, then the lowest locants, then the name that comes
// first, so the choice never depends on the order in which the atoms were written. When none of
// them can be named, the other chains of the greatest length are tried; a shorter chain would
// give a name the rules do not allow.
QString nameByChain(const OrgMol& mol, const Scan& scan, Suf suf)
{
    std::vector<std::pair<int, std::vector<int>>> kept;
    for (auto& path : carbonPaths(mol)) {
        // Each path is found from both ends; one direction is enough, the numbering turns it.
        if (path.front() > path.back() || !pathOk(mol, scan, suf, path))
            continue;
        kept.emplace_back(substCount(mol, path), std::move(path));
    }
    std::stable_sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) {
        if (a.second.size() != b.second.size())
            return a.second.size() > b.second.size();
        return a.first > b.first;
    });
    for (size_t from = 0;
         from < kept.size() && kept[from].second.size() == kept[0].second.size();) {
        size_t to = from;
        while (to < kept.size() && kept[to].second.size() == kept[from].second.size()
               && kept[to].first == kept[from].first)
            ++to;
        struct Choice {
            int subs = 0;
            std::vector<int> key;
            QString name;
        };
        std::optional<Choice> best;
        for (size_t k = from; k < to; ++k) {
            const std::vector<int> chain = orderChain(mol, scan, suf, kept[k].second);
            Attempt attempt;
            QString name = build(mol, scan, suf, chain);
            if (attempt.failed() || name.isEmpty())
                continue;
            const auto subs = substituents(mol, scan, chain);
            Choice c{subs ? int(subs->size()) : 0, locantKey(mol, scan, suf, chain),
                     std::move(name)};
            if (!best || c.subs > best->subs
                || (c.subs == best->subs
                    && (cmpLists(c.key, best->key) < 0
                        || (c.key == best->key && c.name < best->name)))) {
                best = std::move(c);
            }
        }
        if (best)
            return best->name;
        from = to;
    }
    return {};
}

QString chainName(const OrgMol& mol)
{
    Scan s = scan(mol);
    if (s.unnameable)
        return {};
    if (!s.esters.empty()) {
        if (s.esters.size() > 1 || !s.acids.empty() || !s.aldehydes.empty() || !s.ketones.empty()
            || !s.alcoholCarbons.empty() || !s.ethers.empty() || !s.amines.empty()) {
            return {};
        }
        return esterName(mol, s.esters.front());
    }
    const int kinds = int(!s.acids.empty()) + int(!s.aldehydes.empty()) + int(!s.ketones.empty());
    if (kinds >= 2 || s.acids.size() >= 3 || s.aldehydes.size() >= 3)
        return {};
    const bool triple = !multipleBonds(mol, 3).empty();
    const bool dbl = !multipleBonds(mol, 2).empty();
    if (triple && dbl)
        return {};
    Suf suf = Suf::ane;
    if (s.acids.size() == 2)
        suf = Suf::diacid;
    else if (s.acids.size() == 1)
        suf = Suf::acid;
    else if (!s.aldehydes.empty())
        suf = Suf::aldehyde;
    else if (!s.ketones.empty())
        suf = Suf::ketone;
    else if (!s.alcoholCarbons.empty())
        suf = Suf::ol;
    else if (!s.amines.empty())
        return amineName(mol, s.amines);
    else if (triple)
        suf = Suf::yne;
    else if (dbl)
        suf = Suf::ene;
    if (suf == Suf::ol)
        s.excluded.insert(s.hydroxyls.begin(), s.hydroxyls.end());
    return nameByChain(mol, s, suf);
}

}  // namespace

}  // namespace namer

QString orgName(const OrgMol& mol)
{
    namer::WithLang lang;
    const OrgLang& cur = namer::cur();
    if (mol.atoms.empty())
        return {};
    // Ions are not named: a name of the neutral compound would be wrong. The charges of a nitro
    // group cancel.
    for (size_t i = 0; i < mol.atoms.size(); ++i) {
        const OrgAtom& a = mol.atoms[i];
        if (a.charge == 0)
            continue;
        const bool nitro = a.el == QLatin1String("N")
                               ? namer::isNitroN(mol, int(i))
                               : a.el == QLatin1String("O") && a.charge == -1
                                     && mol.adjacency()[i].size() == 1
                                     && namer::isNitroN(mol, mol.adjacency()[i].front());
        if (!nitro)
            return {};
    }
    {
        namer::Attempt attempt;
        const auto benzene = namer::benzeneName(mol);
        if (benzene && !attempt.failed())
            return cur.finish(*benzene);
    }
    if (!mol.rings.empty()) {
        namer::Attempt attempt;
        const QString ring = namer::cycloName(mol);
        if (!ring.isEmpty() && !attempt.failed())
            return cur.finish(ring);
    }
    namer::Attempt attempt;
    const QString chain = namer::chainName(mol);
    return attempt.failed() ? QString() : cur.finish(chain);
}

}  // namespace zirvel::org
