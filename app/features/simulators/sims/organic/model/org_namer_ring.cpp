#include "app/features/simulators/sims/organic/model/org_namer_internal.h"

#include <algorithm>
#include <map>

namespace zirvel::org::namer {

namespace {

bool isEl(const OrgMol& mol, int i, const char* el)
{
    return mol.atoms[size_t(i)].el == QLatin1String(el);
}

int degree(const OrgMol& mol, int i)
{
    return int(mol.adjacency()[size_t(i)].size());
}

bool contains(const std::vector<int>& v, int x)
{
    return std::find(v.begin(), v.end(), x) != v.end();
}

// The carbonyl and hydroxyl oxygens of a carbon: oxygens with no other neighbour, joined by a
// double or a single bond.
std::pair<int, int> carbonOxygens(const OrgMol& mol, int c)
{
    int carbonyl = -1;
    int hydroxyl = -1;
    for (int bi : mol.incidence()[size_t(c)]) {
        const OrgBond& b = mol.bonds[size_t(bi)];
        const int o = b.a == c ? b.b : b.a;
        if (!isEl(mol, o, "O") || degree(mol, o) != 1)
            continue;
        if (b.order == 2)
            carbonyl = o;
        else if (b.order == 1)
            hydroxyl = o;
    }
    return {carbonyl, hydroxyl};
}

// The acyl part of an acyloxy group is named only when it is an acetyl group.
bool isAcetylCarbon(const OrgMol& mol, int carbon, int oxygen)
{
    const auto [carbonyl, hydroxyl] = carbonOxygens(mol, carbon);
    if (carbonyl < 0 || hydroxyl >= 0)
        return false;
    std::vector<int> rest;
    for (int nb : mol.adjacency()[size_t(carbon)]) {
        if (nb != carbonyl && nb != oxygen)
            rest.push_back(nb);
    }
    return rest.size() == 1 && alkylName(mol, rest[0], carbon) == cur().alkylName(1);
}

std::optional<QString> ringSubCode(const OrgMol& mol, int atom, int ringAtom)
{
    const OrgLang& lang = cur();
    const OrgAtom& a = mol.atoms[size_t(atom)];
    if (a.el == QLatin1String("F") || a.el == QLatin1String("Cl") || a.el == QLatin1String("Br")
        || a.el == QLatin1String("I")) {
        return lang.halogen.value(a.el);
    }
    if (a.el == QLatin1String("N")) {
        if (isNitroN(mol, atom))
            return lang.nitro;
        if (a.charge == 0 && degree(mol, atom) == 1)
            return lang.amino;
        return std::nullopt;
    }
    if (a.el == QLatin1String("O")) {
        if (degree(mol, atom) == 1 && mol.implicitH(atom) == 1)
            return lang.hydroxy;
        int carbon = -1;
        for (int nb : mol.adjacency()[size_t(atom)]) {
            if (nb != ringAtom) {
                carbon = nb;
                break;
            }
        }
        if (carbon < 0 || !isEl(mol, carbon, "C"))
            return std::nullopt;
        bool carbonylC = false;
        for (int bi : mol.incidence()[size_t(carbon)]) {
            const OrgBond& b = mol.bonds[size_t(bi)];
            const int o = b.a == carbon ? b.b : b.a;
            if (b.order == 2 && isEl(mol, o, "O"))
                carbonylC = true;
        }
        if (carbonylC) {
            if (isAcetylCarbon(mol, carbon, atom))
                return lang.acetoxy;
            return std::nullopt;
        }
        const QString word = alkylName(mol, carbon, atom);
        if (word.isEmpty())
            return std::nullopt;
        return lang.alkoxyOf(word);
    }
    if (a.el == QLatin1String("C")) {
        const auto [carbonyl, hydroxyl] = carbonOxygens(mol, atom);
        if (carbonyl >= 0 && hydroxyl >= 0)
            return lang.carboxy;
        if (carbonyl >= 0 && mol.implicitH(atom) > 0)
            return lang.formyl;
        if (carbonyl < 0) {
            const QString word = alkylName(mol, atom, ringAtom);
            if (word.isEmpty())
                return std::nullopt;
            return word;
        }
        if (hydroxyl < 0) {
            std::vector<int> rest;
            for (int nb : mol.adjacency()[size_t(atom)]) {
                if (nb != carbonyl && nb != ringAtom)
                    rest.push_back(nb);
            }
            if (rest.size() == 1 && alkylName(mol, rest[0], atom) == lang.alkylName(1))
                return lang.acetyl;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

struct Numbered {
    std::vector<int> key;
    std::vector<Sub> subs;
};

}  // namespace

int ringRelation(int i, int j)
{
    const int d = ((j - i) % 6 + 6) % 6;
    const int distance = d < 4 ? d : 6 - d;
    return distance - 1;
}

std::optional<QString> benzeneName(const OrgMol& mol)
{
    const OrgLang& lang = cur();
    const std::vector<int>* benzene = nullptr;
    int count = 0;
    for (const auto& ring : mol.rings) {
        if (ring.size() == 6 && std::all_of(ring.begin(), ring.end(), [&](int i) {
                return isEl(mol, i, "C") && mol.atoms[size_t(i)].arom;
            })) {
            benzene = &ring;
            ++count;
        }
    }
    if (count != 1)
        return std::nullopt;
    const std::vector<int>& ring = *benzene;
    std::map<int, QString> codes;
    for (int pos = 0; pos < 6; ++pos) {
        for (int nb : mol.adjacency()[size_t(ring[size_t(pos)])]) {
            if (contains(ring, nb))
                continue;
            const auto code = ringSubCode(mol, nb, ring[size_t(pos)]);
            if (!code || code->isEmpty() || codes.count(pos))
                return std::nullopt;
            codes[pos] = *code;
        }
    }
    if (codes.empty())
        return lang.benzeneNames.value(QStringLiteral("benzene"));
    const QString methyl = lang.alkylName(1);
    if (codes.size() == 1) {
        const QString& code = codes.begin()->second;
        const std::vector<std::pair<QString, const char*>> mono = {
            {methyl, "methyl"},      {lang.hydroxy, "hydroxy"},
            {lang.amino, "amino"},   {lang.carboxy, "carboxy"},
            {lang.nitro, "nitro"},   {lang.alkylSpecial.value(QStringLiteral("vinyl")), "vinyl"},
            {lang.formyl, "formyl"}, {lang.acetyl, "acetyl"},
            {lang.sulfo, "sulfo"}};
        for (const auto& [word, key] : mono) {
            if (code == word)
                return lang.benzeneMono.value(QString::fromLatin1(key));
        }
        return (isCompoundWord(code) ? enclosed(code) : code)
               + lang.benzeneNames.value(QStringLiteral("benzene"));
    }
    if (codes.size() == 2) {
        const auto first = codes.begin();
        const auto second = std::next(first);
        const QString letter = lang.omp[size_t(ringRelation(first->first, second->first))];
        auto pairIs = [&](const QString& x, const QString& y) {
            return (first->second == x && second->second == y)
                   || (first->second == y && second->second == x);
        };
        if (pairIs(methyl, methyl))
            return letter + QLatin1Char('-') + lang.benzeneNames.value(QStringLiteral("xylene"));
        if (pairIs(methyl, lang.hydroxy))
            return letter + QLatin1Char('-') + lang.benzeneNames.value(QStringLiteral("cresol"));
        if (pairIs(lang.carboxy, lang.hydroxy) && letter == lang.omp[0])
            return lang.benzeneNames.value(QStringLiteral("salicylicAcid"));
        if (pairIs(lang.carboxy, lang.acetoxy) && letter == lang.omp[0])
            return lang.benzeneNames.value(QStringLiteral("aspirin"));
    }
    const std::vector<std::pair<QString, const char*>> parents = {
        {lang.carboxy, "carboxy"}, {lang.sulfo, "sulfo"},     {lang.formyl, "formyl"},
        {lang.acetyl, "acetyl"},   {lang.hydroxy, "hydroxy"}, {lang.amino, "amino"}};
    const std::pair<QString, const char*>* parent = nullptr;
    for (const auto& p : parents) {
        if (std::any_of(codes.begin(), codes.end(),
                        [&](const auto& c) { return c.second == p.first; })) {
            parent = &p;
            break;
        }
    }
    std::optional<Numbered> best;
    for (const auto& [anchor, anchorCode] : codes) {
        if (parent && anchorCode != parent->first)
            continue;
        for (int dir : {1, -1}) {
            Numbered numbered;
            for (const auto& [pos, code] : codes) {
                if (parent && pos == anchor)
                    continue;
                const int locant = ((dir * (pos - anchor)) % 6 + 6) % 6 + 1;
                numbered.subs.push_back({locant, code});
            }
            std::vector<int> locs;
            for (const Sub& s : numbered.subs)
                locs.push_back(s.locant);
            std::sort(locs.begin(), locs.end());
            numbered.key = locs;
            if (parent)
                numbered.key.push_back(-1);
            const std::vector<int> tie = alphaTie(numbered.subs);
            numbered.key.insert(numbered.key.end(), tie.begin(), tie.end());
            if (!best || cmpLists(numbered.key, best->key) < 0)
                best = std::move(numbered);
        }
    }
    if (!best)
        return std::nullopt;
    if (parent) {
        QString tmpl = lang.benzeneParents.value(QString::fromLatin1(parent->second));
        const qsizetype at = tmpl.indexOf(QStringLiteral("{}"));
        // On acetophenone the ring's locants are primed: unprimed ones would be those of the
        // ethanone chain.
        const QString mark = QLatin1String(parent->second) == QLatin1String("acetyl")
                                 ? QStringLiteral("'")
                                 : QString();
        if (at >= 0)
            tmpl.replace(at, 2, prefixText(best->subs, mark));
        return tmpl;
    }
    return prefixText(best->subs) + lang.benzeneNames.value(QStringLiteral("benzene"));
}

QString cycloName(const OrgMol& mol)
{
    const OrgLang& lang = cur();
    if (mol.rings.size() != 1)
        return {};
    const std::vector<int>& ring = mol.rings.front();
    const int n = int(ring.size());
    if (n < 3 || n > 20 || n >= int(lang.stems.size()))
        return {};
    for (int i : ring) {
        if (!isEl(mol, i, "C") || mol.atoms[size_t(i)].arom)
            return {};
    }
    int doubles = 0;
    int f = -1;
    for (int i = 0; i < n; ++i) {
        const int bi = mol.bondBetween(ring[size_t(i)], ring[size_t((i + 1) % n)]);
        if (bi < 0)
            return {};
        const OrgBond& b = mol.bonds[size_t(bi)];
        if (b.arom || b.order == 3)
            return {};
        if (b.order == 2) {
            ++doubles;
            f = i;
        }
    }
    if (doubles >= 2)
        return {};
    Scan s = scan(mol);
    if (s.unnameable || !s.acids.empty() || !s.aldehydes.empty() || !s.esters.empty()
        || !s.ethers.empty() || !s.amines.empty() || s.ketones.size() > 1
        || (!s.ketones.empty() && !s.alcoholCarbons.empty())) {
        return {};
    }
    for (int c : s.ketones) {
        if (!contains(ring, c))
            return {};
    }
    for (int c : s.alcoholCarbons) {
        if (!contains(ring, c))
            return {};
    }
    for (const OrgBond& b : mol.bonds) {
        if (!b.arom && b.order >= 2 && isEl(mol, b.a, "C") && isEl(mol, b.b, "C")
            && (!contains(ring, b.a) || !contains(ring, b.b))) {
            return {};
        }
    }
    std::vector<int> principalPos;
    QString suffixWord;
    if (!s.ketones.empty()) {
        suffixWord = lang.one;
        principalPos.push_back(
            int(std::find(ring.begin(), ring.end(), s.ketones[0]) - ring.begin()));
    } else if (!s.alcoholCarbons.empty()) {
        suffixWord = lang.ol;
        s.excluded.insert(s.hydroxyls.begin(), s.hydroxyls.end());
        for (int c : s.alcoholCarbons)
            principalPos.push_back(int(std::find(ring.begin(), ring.end(), c) - ring.begin()));
    }
    std::vector<Sub> positioned;
    for (int k = 0; k < n; ++k) {
        for (int nb : mol.adjacency()[size_t(ring[size_t(k)])]) {
            if (contains(ring, nb) || s.excluded.count(nb))
                continue;
            const OrgAtom& a = mol.atoms[size_t(nb)];
            QString word;
            if (a.el == QLatin1String("F") || a.el == QLatin1String("Cl")
                || a.el == QLatin1String("Br") || a.el == QLatin1String("I")) {
                word = lang.halogen.value(a.el);
            } else if (a.el == QLatin1String("N") && a.charge == 1) {
                word = lang.nitro;
            } else if (a.el == QLatin1String("C")) {
                word = alkylName(mol, nb, ring[size_t(k)]);
            }
            if (word.isEmpty())
                return {};
            positioned.push_back({k, word});
        }
    }
    struct Choice {
        std::vector<int> key;
        std::vector<int> principal;
        int dblLocant = 0;
        std::vector<Sub> subs;
    };
    std::optional<Choice> best;
    for (int start = 0; start < n; ++start) {
        for (int dir : {1, -1}) {
            auto locantOf = [&](int pos) { return ((dir * (pos - start)) % n + n) % n + 1; };
            Choice c;
            for (int p : principalPos)
                c.principal.push_back(locantOf(p));
            std::sort(c.principal.begin(), c.principal.end());
            if (f >= 0) {
                const int a = locantOf(f);
                const int b = locantOf((f + 1) % n);
                c.dblLocant = std::abs(a - b) == 1 ? std::min(a, b) : std::max(a, b);
            }
            for (const Sub& sub : positioned)
                c.subs.push_back({locantOf(sub.locant), sub.name});
            c.key = c.principal;
            c.key.push_back(-1);
            if (f >= 0)
                c.key.push_back(c.dblLocant);
            c.key.push_back(-1);
            std::vector<int> locs;
            for (const Sub& sub : c.subs)
                locs.push_back(sub.locant);
            std::sort(locs.begin(), locs.end());
            c.key.insert(c.key.end(), locs.begin(), locs.end());
            c.key.push_back(-1);
            const std::vector<int> tie = alphaTie(c.subs);
            c.key.insert(c.key.end(), tie.begin(), tie.end());
            if (!best || cmpLists(c.key, best->key) < 0)
                best = std::move(c);
        }
    }
    const std::vector<int> dbl = f >= 0 ? std::vector<int>{best->dblLocant} : std::vector<int>{};
    QString base =
        chainBase(lang.cyclo + lang.stems[size_t(n)], dbl, false, f >= 0 && best->dblLocant != 1);
    if (!suffixWord.isEmpty())
        base = sufWithLocants(base, best->principal, suffixWord, best->principal.size() >= 2);
    if (best->subs.empty())
        return base;
    if (best->subs.size() == 1 && suffixWord.isEmpty() && f < 0)
        return prefixTextNoLocant(best->subs) + base;
    return prefixText(best->subs) + base;
}

}  // namespace zirvel::org::namer
