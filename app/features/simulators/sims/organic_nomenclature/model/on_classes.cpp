#include "app/features/simulators/sims/organic_nomenclature/model/on_classes.h"

#include "app/core/format/number_text.h"
#include "app/features/simulators/sims/organic_nomenclature/model/on_catalogue.h"
#include "app/features/simulators/sims/organic_nomenclature/model/on_text.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

namespace zirvel::on {

namespace {

const QString kAlkane = QStringLiteral("алкан");
const QString kAlkene = QStringLiteral("алкен");
const QString kAlkyne = QStringLiteral("алкин");
const QString kCyclo = QStringLiteral("циклоалкан");
const QString kHalogen = QStringLiteral("галоген нэгдэл");
const QString kAlcohol = QStringLiteral("спирт");
const QString kEther = QStringLiteral("энгийн эфир");
const QString kAldehyde = QStringLiteral("альдегид");
const QString kKetone = QStringLiteral("кетон");
const QString kAcid = QStringLiteral("карбон хүчил");
const QString kEster = QStringLiteral("нийлмэл эфир");
const QString kAmine = QStringLiteral("амин");
const QString kArene = QStringLiteral("арен");

// Class key -> general formula of a hydrocarbon class.
const QHash<QString, QString>& hydrocarbonFormulas()
{
    static const QHash<QString, QString> table = {
        {kAlkane, QStringLiteral("CₙH₂ₙ₊₂")}, {kAlkene, QStringLiteral("CₙH₂ₙ")},
        {kAlkyne, QStringLiteral("CₙH₂ₙ₋₂")}, {kCyclo, QStringLiteral("CₙH₂ₙ")},
        {kArene, QStringLiteral("CₙH₂ₙ₋₆")},
    };
    return table;
}

const QHash<QString, QString>& functionalFormulas()
{
    static const QHash<QString, QString> table = {
        {kHalogen, QStringLiteral("R–X")},    {kAlcohol, QStringLiteral("R–OH")},
        {kEther, QStringLiteral("R–O–R′")},   {kAldehyde, QStringLiteral("R–CHO")},
        {kKetone, QStringLiteral("R–CO–R′")}, {kAcid, QStringLiteral("R–COOH")},
        {kEster, QStringLiteral("R–COO–R′")}, {kAmine, QStringLiteral("R–NH₂")},
    };
    return table;
}

bool isHalogen(const QString& el)
{
    return el == u"F" || el == u"Cl" || el == u"Br" || el == u"I";
}

int carbonNeighbours(const OrgMol& mol, int i)
{
    int n = 0;
    for (int j : mol.adjacency()[size_t(i)])
        if (mol.atoms[size_t(j)].el == u"C")
            ++n;
    return n;
}

bool isCarbonyl(const OrgMol& mol, int i)
{
    if (mol.atoms[size_t(i)].el != u"C")
        return false;
    for (int b : mol.incidence()[size_t(i)]) {
        const auto& bond = mol.bonds[size_t(b)];
        const int other = bond.a == i ? bond.b : bond.a;
        if (bond.order == 2 && mol.atoms[size_t(other)].el == u"O")
            return true;
    }
    return false;
}

bool isChainEnd(const OrgMol& mol, int i)
{
    return mol.atoms[size_t(i)].el == u"C" && carbonNeighbours(mol, i) <= 1;
}

// The first ring of six aromatic carbons, or nullptr.
const std::vector<int>* benzeneRing(const OrgMol& mol)
{
    for (const auto& ring : mol.rings) {
        if (ring.size() != 6)
            continue;
        const bool all = std::all_of(ring.begin(), ring.end(), [&](int i) {
            return mol.atoms[size_t(i)].el == u"C" && mol.atoms[size_t(i)].arom;
        });
        if (all)
            return &ring;
    }
    return nullptr;
}

// (outside neighbour, ring atom) pairs of a ring.
std::vector<std::pair<int, int>> outsidePairs(const OrgMol& mol, const std::vector<int>& ring)
{
    std::vector<std::pair<int, int>> out;
    const std::set<int> inRing(ring.begin(), ring.end());
    for (int i : ring)
        for (int j : mol.adjacency()[size_t(i)])
            if (!inRing.count(j))
                out.emplace_back(j, i);
    return out;
}

QString heteroSymbols(const OrgMol& mol)
{
    QStringList els;
    for (const auto& a : mol.atoms)
        if (a.el != u"C" && a.el != u"H")
            els << a.el;
    els.sort();
    return els.join(QString());
}

bool benzeneSideChainIsAlkyl(const OrgMol& mol, const std::vector<int>& ring, int start)
{
    std::set<int> visited(ring.begin(), ring.end());
    int current = start;
    while (true) {
        const auto& atom = mol.atoms[size_t(current)];
        if (atom.el != u"C" || atom.arom)
            return false;
        for (int b : mol.incidence()[size_t(current)])
            if (mol.bonds[size_t(b)].order != 1 || mol.bonds[size_t(b)].arom)
                return false;
        visited.insert(current);
        std::vector<int> next;
        for (int j : mol.adjacency()[size_t(current)])
            if (!visited.count(j))
                next.push_back(j);
        if (next.empty())
            return true;
        if (next.size() > 1)
            return false;
        current = next.front();
    }
}

struct Tables {
    std::vector<std::optional<OrgMol>> mols;   // by catalogue row
    std::vector<std::optional<QString>> keys;  // by catalogue row
    std::map<QString, std::vector<const OrgCompound*>> byKey;
    QHash<QString, QString> defaults;  // class key -> series key
};

int rowOf(const OrgCompound& compound)
{
    const OrgCompound* row = onCompoundById(compound.id);
    return row ? int(row - onCompounds().data()) : -1;
}

const Tables& tables()
{
    static const Tables t = [] {
        Tables t;
        const auto& rows = onCompounds();
        for (const OrgCompound& c : rows) {
            try {
                t.mols.emplace_back(org::orgParse(c.smiles));
            } catch (const std::exception&) {
                t.mols.emplace_back(std::nullopt);
            }
            const auto& mol = t.mols.back();
            t.keys.push_back(mol ? onSeriesKeyOfMol(*mol, c.series) : std::nullopt);
        }
        std::map<QString, std::map<int, const OrgCompound*>> slots;
        std::map<QString, std::map<QString, int>> perClass;
        for (size_t i = 0; i < rows.size(); ++i) {
            const auto& key = t.keys[i];
            if (!key || !rows[i].bp)
                continue;
            slots[*key].emplace(onCarbonCount(rows[i].formula), &rows[i]);  // first row wins
            ++perClass[rows[i].series][*key];
        }
        for (const auto& [key, byCount] : slots)
            for (const auto& [count, row] : byCount)
                t.byKey[key].push_back(row);
        for (const auto& [cls, counts] : perClass) {
            // std::map walks the keys in ascending order, so the first of equal counts wins.
            QString best;
            int most = 0;
            for (const auto& [key, n] : counts)
                if (n > most) {
                    best = key;
                    most = n;
                }
            t.defaults.insert(cls, best);
        }
        return t;
    }();
    return t;
}

}  // namespace

const QStringList& kOnClassOrder()
{
    static const QStringList order = {kAlkane,  kAlkene, kAlkyne,   kCyclo,  kHalogen,
                                      kAlcohol, kEther,  kAldehyde, kKetone, kAcid,
                                      kEster,   kAmine,  kArene};
    return order;
}

const QStringList& kOnAllGeneralFormulas()
{
    static const QStringList all = {
        QStringLiteral("CₙH₂ₙ₊₂"), QStringLiteral("CₙH₂ₙ"),       QStringLiteral("CₙH₂ₙ₋₂"),
        QStringLiteral("CₙH₂ₙ₋₆"), QStringLiteral("R–X"),         QStringLiteral("R–OH"),
        QStringLiteral("R–O–R′"),  QStringLiteral("R–CHO"),       QStringLiteral("R–CO–R′"),
        QStringLiteral("R–COOH"),  QStringLiteral("R–COO–R′"),    QStringLiteral("R–NH₂"),
        QStringLiteral("C₆H₅–R"),  QStringLiteral("C₆H₄(R)(R′)"), QStringLiteral("R₂NH"),
        QStringLiteral("R₃N"),
    };
    return all;
}

QStringList onFunctionalClassesOfMol(const OrgMol& mol)
{
    std::set<int> claimed;
    bool acid = false, ester = false, aldehyde = false, ketone = false;
    bool alcohol = false, amine = false, ether = false, halogen = false;
    for (int i = 0; i < int(mol.atoms.size()); ++i) {
        if (mol.atoms[size_t(i)].el != u"C")
            continue;
        int carbonylO = -1, hydroxylO = -1, etherO = -1;
        for (int b : mol.incidence()[size_t(i)]) {
            const auto& bond = mol.bonds[size_t(b)];
            const int o = bond.a == i ? bond.b : bond.a;
            if (mol.atoms[size_t(o)].el != u"O")
                continue;
            const size_t degree = mol.adjacency()[size_t(o)].size();
            if (bond.order == 2 && degree == 1)
                carbonylO = o;
            else if (bond.order == 1 && degree == 1)
                hydroxylO = o;
            else if (bond.order == 1 && degree == 2)
                etherO = o;
        }
        if (carbonylO < 0)
            continue;
        claimed.insert(carbonylO);
        if (hydroxylO >= 0) {
            claimed.insert(hydroxylO);
            acid = true;
        } else if (etherO >= 0) {
            claimed.insert(etherO);
            ester = true;
        } else if (mol.implicitH(i) == 0) {
            ketone = true;
        } else {
            aldehyde = true;
        }
    }
    for (int i = 0; i < int(mol.atoms.size()); ++i) {
        if (claimed.count(i))
            continue;
        const auto& atom = mol.atoms[size_t(i)];
        const size_t degree = mol.adjacency()[size_t(i)].size();
        if (isHalogen(atom.el))
            halogen = true;
        else if (atom.el == u"O" && degree == 1)
            alcohol = true;
        else if (atom.el == u"O" && degree == 2)
            ether = true;
        else if (atom.el == u"N" && atom.charge == 0)
            amine = true;
    }
    QStringList out;
    const std::pair<bool, const QString*> flags[] = {
        {acid, &kAcid},       {ester, &kEster}, {aldehyde, &kAldehyde}, {ketone, &kKetone},
        {alcohol, &kAlcohol}, {amine, &kAmine}, {ether, &kEther},       {halogen, &kHalogen},
    };
    for (const auto& [set, key] : flags)
        if (set)
            out << *key;
    return out;
}

QString onClassOfMol(const OrgMol& mol)
{
    if (mol.atoms.empty())
        return kAlkane;
    const auto& bonds = mol.bonds;
    if (std::any_of(bonds.begin(), bonds.end(), [](const auto& b) { return b.arom; }))
        return kArene;
    const QStringList found = onFunctionalClassesOfMol(mol);
    if (!found.isEmpty())
        return found.front();  // already in priority order
    if (!mol.rings.empty())
        return kCyclo;
    if (std::any_of(bonds.begin(), bonds.end(), [](const auto& b) { return b.order == 3; }))
        return kAlkyne;
    if (std::any_of(bonds.begin(), bonds.end(), [](const auto& b) { return b.order == 2; }))
        return kAlkene;
    return kAlkane;
}

std::optional<QString> onSeriesKeyOfMol(const OrgMol& mol, const QString& classKey)
{
    for (const auto& a : mol.atoms)
        if (a.el != u"C" && a.el != u"H" && a.charge != 0)
            return std::nullopt;
    const QString hetero = heteroSymbols(mol);
    const QString key = classKey + QLatin1Char('|') + hetero;
    const int heteroCount =
        int(std::count_if(mol.atoms.begin(), mol.atoms.end(),
                          [](const auto& a) { return a.el != u"C" && a.el != u"H"; }));

    if (classKey == kArene) {
        if (!hetero.isEmpty() || mol.rings.size() != 1)
            return std::nullopt;
        const std::vector<int>* ring = benzeneRing(mol);
        if (!ring)
            return std::nullopt;
        const auto pairs = outsidePairs(mol, *ring);
        if (pairs.empty())
            return key;
        if (pairs.size() > 1)
            return std::nullopt;
        return benzeneSideChainIsAlkyl(mol, *ring, pairs.front().first) ? std::optional(key)
                                                                        : std::nullopt;
    }
    if (classKey == kCyclo) {
        if (!hetero.isEmpty() || mol.rings.size() != 1
            || mol.rings.front().size() != mol.atoms.size())
            return std::nullopt;
        for (const auto& b : mol.bonds)
            if (b.order != 1 || b.arom)
                return std::nullopt;
        return key;
    }

    if (!mol.rings.empty() || mol.hasAromatic())
        return std::nullopt;
    for (int i = 0; i < int(mol.atoms.size()); ++i)
        if (mol.atoms[size_t(i)].el == u"C" && carbonNeighbours(mol, i) > 2)
            return std::nullopt;
    std::vector<const org::OrgBond*> doubles, triples;
    for (const auto& b : mol.bonds) {
        if (mol.atoms[size_t(b.a)].el != u"C" || mol.atoms[size_t(b.b)].el != u"C")
            continue;
        if (b.order == 2)
            doubles.push_back(&b);
        else if (b.order == 3)
            triples.push_back(&b);
    }
    const auto terminal = [&](const org::OrgBond* b) {
        return carbonNeighbours(mol, b->a) == 1 || carbonNeighbours(mol, b->b) == 1;
    };
    const auto carbonyls = [&](auto&& test) {
        for (int i = 0; i < int(mol.atoms.size()); ++i)
            if (isCarbonyl(mol, i) && !test(i))
                return false;
        return true;
    };
    const auto heteroNeighboursOk = [&] {
        for (int i = 0; i < int(mol.atoms.size()); ++i) {
            const auto& el = mol.atoms[size_t(i)].el;
            if (el == u"C" || el == u"H")
                continue;
            for (int j : mol.adjacency()[size_t(i)]) {
                if (mol.atoms[size_t(j)].el != u"C")
                    return false;
                if (!isCarbonyl(mol, j) && !isChainEnd(mol, j))
                    return false;
            }
        }
        return true;
    };

    bool ok = false;
    if (classKey == kAlkane) {
        ok = hetero.isEmpty() && doubles.empty() && triples.empty();
    } else if (classKey == kAlkene) {
        ok = hetero.isEmpty() && triples.empty() && doubles.size() == 1 && terminal(doubles[0]);
    } else if (classKey == kAlkyne) {
        ok = hetero.isEmpty() && doubles.empty() && triples.size() == 1 && terminal(triples[0]);
    } else if (classKey == kHalogen || classKey == kAlcohol || classKey == kAmine) {
        ok = heteroCount == 1 && doubles.empty() && triples.empty();
        for (int i = 0; ok && i < int(mol.atoms.size()); ++i) {
            if (mol.atoms[size_t(i)].el != hetero)
                continue;
            const auto& adj = mol.adjacency()[size_t(i)];
            ok = adj.size() == 1 && isChainEnd(mol, adj.front());
        }
    } else if (classKey == kAldehyde) {
        ok = heteroCount == 1 && triples.empty()
             && carbonyls([&](int i) { return isChainEnd(mol, i) && mol.implicitH(i) >= 1; });
    } else if (classKey == kAcid) {
        ok = heteroCount == 2 && triples.empty()
             && carbonyls([&](int i) { return isChainEnd(mol, i); });
    } else if (classKey == kKetone) {
        ok = heteroCount == 1 && triples.empty() && carbonyls([&](int i) {
                 if (carbonNeighbours(mol, i) != 2)
                     return false;
                 for (int j : mol.adjacency()[size_t(i)])
                     if (mol.atoms[size_t(j)].el == u"C" && isChainEnd(mol, j))
                         return true;
                 return false;
             });
    } else if (classKey == kEther) {
        ok = heteroCount == 1 && doubles.empty() && triples.empty() && heteroNeighboursOk();
    } else if (classKey == kEster) {
        ok = heteroCount == 2 && doubles.empty() && triples.empty() && heteroNeighboursOk();
    }
    return ok ? std::optional(key) : std::nullopt;
}

const OrgMol* onCatalogMol(const OrgCompound& compound)
{
    const int row = rowOf(compound);
    if (row < 0)
        return nullptr;
    const auto& mol = tables().mols[size_t(row)];
    return mol ? &*mol : nullptr;
}

std::optional<QString> onSeriesKey(const OrgCompound& compound)
{
    const int row = rowOf(compound);
    return row < 0 ? std::nullopt : tables().keys[size_t(row)];
}

const std::vector<const OrgCompound*>& onSeriesFor(const QString& key)
{
    static const std::vector<const OrgCompound*> none;
    const auto& byKey = tables().byKey;
    const auto it = byKey.find(key);
    return it == byKey.end() ? none : it->second;
}

std::optional<QString> onDefaultSeriesKey(const QString& classKey)
{
    const auto& defaults = tables().defaults;
    const auto it = defaults.constFind(classKey);
    return it == defaults.constEnd() ? std::nullopt : std::optional(*it);
}

OnBpSeries onBpSeries(const OrgCompound& compound)
{
    const std::optional<QString> own = onSeriesKey(compound);
    const std::optional<QString> key = own ? own : onDefaultSeriesKey(compound.series);
    if (!key)
        return {};
    const auto& list = onSeriesFor(*key);
    if (list.size() < 2)
        return {};
    OnBpSeries out;
    int index = -1;
    for (int i = 0; i < int(list.size()); ++i)
        if (list[size_t(i)]->id == compound.id)
            index = i;
    out.inSeries = own && compound.bp && index >= 0;
    if (list.size() <= 8) {
        out.compounds = list;
        return out;
    }
    const int i = out.inSeries ? index : 0;
    const int start = i >= 8 ? i - 7 : 0;
    out.compounds.assign(list.begin() + start, list.begin() + start + 8);
    return out;
}

OnBpEstimate onEstimateBp(const QString& classKey, int n, const OrgMol& mol)
{
    std::optional<QString> key = onSeriesKeyOfMol(mol, classKey);
    if (!key)
        key = onDefaultSeriesKey(classKey);
    std::vector<const OrgCompound*> candidates;
    if (key)
        candidates = onSeriesFor(*key);
    if (candidates.empty())
        for (const OrgCompound* c : onCompoundsOfClass(classKey))
            if (c->bp)
                candidates.push_back(c);
    if (candidates.empty())
        return {};
    const OrgCompound* ref = nullptr;
    int refC = 0;
    for (const OrgCompound* c : candidates) {
        const int count = onCarbonCount(c->formula);
        if (!ref || std::abs(count - n) < std::abs(refC - n)) {
            ref = c;
            refC = count;
        }
    }
    const double estimate = std::round((n - refC) * 25.0 + *ref->bp);
    const QStringList args = {ref->localName(), onDeg(*ref->bp)};
    const QString basis = n == refC
                              ? onTextArgs(QStringLiteral("{0} ({1})-ын жинхэнэ утга"), args)
                              : onTextArgs(QStringLiteral("{0} ({1})-аас CH₂ тутамд ±25 °C"), args);
    return {basis, estimate};
}

QString onNum(double x)
{
    return numText(x, std::floor(x) == x ? 0 : 1);
}

QString onDeg(double x)
{
    return onNum(x) + QStringLiteral(" °C");
}

std::map<QString, int> onParseFormula(const QString& formula)
{
    std::map<QString, int> out;
    int i = 0;
    const int size = int(formula.size());
    while (i < size) {
        const QChar ch = formula[i];
        if (ch < u'A' || ch > u'Z') {
            ++i;
            continue;
        }
        QString symbol(ch);
        ++i;
        while (i < size && formula[i] >= u'a' && formula[i] <= u'z')
            symbol += formula[i++];
        int count = 0;
        bool digits = false;
        while (i < size && formula[i].unicode() >= 0x2080 && formula[i].unicode() <= 0x2089) {
            count = count * 10 + (formula[i].unicode() - 0x2080);
            digits = true;
            ++i;
        }
        out[symbol] += digits ? count : 1;
    }
    return out;
}

int onCarbonCount(const QString& formula)
{
    const auto counts = onParseFormula(formula);
    const auto it = counts.find(QStringLiteral("C"));
    return it == counts.end() ? 0 : it->second;
}

std::optional<int> onExpectedH(const QString& classKey, int n)
{
    if (classKey == kAlkane)
        return 2 * n + 2;
    if (classKey == kAlkene || classKey == kCyclo)
        return 2 * n;
    if (classKey == kAlkyne)
        return 2 * n - 2;
    if (classKey == kArene)
        return 2 * n - 6;
    return std::nullopt;
}

int onAmineDegree(const OrgMol& mol)
{
    int degree = 0;
    for (int i = 0; i < int(mol.atoms.size()); ++i)
        if (mol.atoms[size_t(i)].el == u"N" && mol.atoms[size_t(i)].charge == 0)
            degree = std::max(degree, carbonNeighbours(mol, i));
    return degree;
}

int onBenzeneSubstituents(const OrgMol& mol)
{
    const std::vector<int>* ring = benzeneRing(mol);
    return ring ? int(outsidePairs(mol, *ring).size()) : -1;
}

QString onGeneralFormulaOf(const QString& classKey, const QString& formula, const OrgMol* mol)
{
    const auto& hydrocarbons = hydrocarbonFormulas();
    if (hydrocarbons.contains(classKey)) {
        std::map<QString, int> counts;
        if (mol) {
            for (const auto& [el, n] : mol->atomCounts())
                counts[el] += n;
        } else {
            counts = onParseFormula(formula);
        }
        bool onlyCH = true;
        for (const auto& [el, n] : counts)
            if (n > 0 && el != u"C" && el != u"H")
                onlyCH = false;
        const int c = counts[QStringLiteral("C")];
        if (onlyCH && c > 0 && counts[QStringLiteral("H")] == onExpectedH(classKey, c))
            return hydrocarbons.value(classKey);
        if (classKey == kArene && mol) {
            const int subs = onBenzeneSubstituents(*mol);
            if (subs == 1)
                return QStringLiteral("C₆H₅–R");
            if (subs == 2)
                return QStringLiteral("C₆H₄(R)(R′)");
        }
        return {};
    }
    if (classKey == kAmine) {
        const int degree = mol ? onAmineDegree(*mol) : 1;
        if (degree >= 3)
            return QStringLiteral("R₃N");
        if (degree == 2)
            return QStringLiteral("R₂NH");
        return QStringLiteral("R–NH₂");
    }
    return functionalFormulas().value(classKey);
}

QString onGeneralFormulaOfCompound(const OrgCompound& compound)
{
    return onGeneralFormulaOf(compound.series, compound.formula, onCatalogMol(compound));
}

}  // namespace zirvel::on
