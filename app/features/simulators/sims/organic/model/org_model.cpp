#include "app/features/simulators/sims/organic/model/org_model.h"

#include "app/features/simulators/sims/organic/model/org_layout.h"
#include "app/features/simulators/sims/organic/model/org_text.h"

#include <QHash>
#include <array>
#include <cmath>

namespace zirvel::org {

namespace {

const QString kMsgBadChar = QStringLiteral("Танихгүй тэмдэгт «%1»");

struct Pending {
    int atom = 0;
    int order = 0;
};

struct Bracket {
    QString el;
    int charge = 0;
    int hCount = 0;
    bool arom = false;
};

// Shared element names, so atoms carry no text allocation of their own.
const QString& elementName(QStringView symbol)
{
    static const QString names[] = {QStringLiteral("C"), QStringLiteral("N"), QStringLiteral("O"),
                                    QStringLiteral("S"), QStringLiteral("P"), QStringLiteral("F"),
                                    QStringLiteral("I"), QStringLiteral("H"), QStringLiteral("Cl"),
                                    QStringLiteral("Br")};
    for (const QString& n : names) {
        if (n == symbol)
            return n;
    }
    return names[0];
}

bool isPlainElement(QChar c)
{
    return QStringLiteral("CNOSPFIH").contains(c);
}

bool isAromaticLetter(QChar c)
{
    return QStringLiteral("cnosp").contains(c);
}

class Parser {
public:
    Parser(const QString& source)
        : m_source(source)
        , m_text(source.trimmed())
    {
    }

    OrgMol run();

private:
    [[noreturn]] void fail(const QString& message, qsizetype offset) const
    {
        throw OrgParseException(message, m_source, int(offset));
    }
    void addAtom(const QString& el, int charge, int hCount, bool arom, qsizetype pos,
                 qsizetype len);
    void link(int a, int b, int order, bool arom, qsizetype pos);
    void checkValences() const;
    Bracket parseBracket(const QString& content, qsizetype pos) const;
    std::vector<std::vector<int>> findRings(const OrgMol& graph) const;

    QString m_source;
    QString m_text;
    std::vector<OrgAtom> m_atoms;
    std::vector<int> m_hCounts;
    // Where each written atom stands in the text, for the valence error.
    std::vector<std::pair<qsizetype, qsizetype>> m_spans;
    std::vector<OrgBond> m_bonds;
    std::vector<int> m_closing;
    int m_prev = -1;
    int m_pending = 0;
};

void Parser::addAtom(const QString& el, int charge, int hCount, bool arom, qsizetype pos,
                     qsizetype len)
{
    const int index = int(m_atoms.size());
    m_atoms.push_back({el, 0, 0, charge, arom});
    m_hCounts.push_back(hCount);
    m_spans.emplace_back(pos, len);
    if (m_prev >= 0) {
        const bool aromBond = m_pending == 0 && m_atoms[m_prev].arom && arom;
        link(m_prev, index, m_pending == 0 ? 1 : m_pending, aromBond, -1);
    }
    m_prev = index;
    m_pending = 0;
}

void Parser::link(int a, int b, int order, bool arom, qsizetype pos)
{
    if (a == b)
        fail(QStringLiteral("Атом өөртэйгөө холбогдож болохгүй"), pos);
    // Quadratic in the bond count, which the length limit keeps small.
    for (const OrgBond& bond : m_bonds) {
        if ((bond.a == a && bond.b == b) || (bond.a == b && bond.b == a))
            fail(QStringLiteral("Давхардсан холбоо"), pos);
    }
    m_bonds.push_back({a, b, arom ? 1 : order, arom});
}

Bracket Parser::parseBracket(const QString& content, qsizetype pos) const
{
    if (content.isEmpty())
        fail(QStringLiteral("Хоосон «[]»"), pos);
    Bracket out;
    qsizetype i = 0;
    if (content.size() >= 2
        && (content.startsWith(QLatin1String("Cl")) || content.startsWith(QLatin1String("Br")))) {
        out.el = elementName(QStringView(content).left(2));
        i = 2;
    } else if (isPlainElement(content[0])) {
        out.el = elementName(QStringView(content).left(1));
        i = 1;
    } else if (isAromaticLetter(content[0])) {
        const QChar upper = content[0].toUpper();
        out.el = elementName(QStringView(&upper, 1));
        out.arom = true;
        i = 1;
    } else {
        fail(QStringLiteral("Танихгүй элемент «%1»").arg(content), pos);
    }
    if (i < content.size() && content[i] == QLatin1Char('H')) {
        ++i;
        out.hCount = 1;
        if (i < content.size() && content[i].isDigit() && content[i].unicode() < 128) {
            out.hCount = content[i].unicode() - '0';
            ++i;
        }
    }
    while (i < content.size()
           && (content[i] == QLatin1Char('+') || content[i] == QLatin1Char('-'))) {
        const int sign = content[i] == QLatin1Char('+') ? 1 : -1;
        ++i;
        int amount = 1;
        if (i < content.size() && content[i] >= QLatin1Char('0')
            && content[i] <= QLatin1Char('9')) {
            amount = content[i].unicode() - '0';
            ++i;
        }
        out.charge += sign * amount;
    }
    if (i < content.size())
        fail(QStringLiteral("«[%1]» доторх танихгүй тэмдэгт «%2»").arg(content, content[i]), pos);
    return out;
}

// One bit per bond; used to keep the ring list free of cycles that the earlier rings already span.
using BondSet = std::vector<quint64>;

BondSet ringBonds(const std::vector<int>& ring, const OrgMol& mol)
{
    BondSet set((mol.bonds.size() + 63) / 64, 0);
    for (size_t k = 0; k < ring.size(); ++k) {
        const int bond = mol.bondBetween(ring[k], ring[(k + 1) % ring.size()]);
        if (bond >= 0)
            set[size_t(bond) / 64] ^= quint64(1) << (bond % 64);
    }
    return set;
}

bool independent(const std::vector<BondSet>& basis, BondSet v)
{
    // `basis` is kept reduced: each row's lowest set bit is its pivot.
    for (const BondSet& row : basis) {
        size_t pivot = 0;
        while (pivot < row.size() * 64 && !(row[pivot / 64] >> (pivot % 64) & 1))
            ++pivot;
        if (v[pivot / 64] >> (pivot % 64) & 1) {
            for (size_t w = 0; w < v.size(); ++w)
                v[w] ^= row[w];
        }
    }
    for (quint64 w : v) {
        if (w)
            return true;
    }
    return false;
}

void addToBasis(std::vector<BondSet>& basis, BondSet v)
{
    for (const BondSet& row : basis) {
        size_t pivot = 0;
        while (!(row[pivot / 64] >> (pivot % 64) & 1))
            ++pivot;
        if (v[pivot / 64] >> (pivot % 64) & 1) {
            for (size_t w = 0; w < v.size(); ++w)
                v[w] ^= row[w];
        }
    }
    size_t pivot = 0;
    while (pivot < v.size() * 64 && !(v[pivot / 64] >> (pivot % 64) & 1))
        ++pivot;
    if (pivot == v.size() * 64)
        return;
    // Keep the basis reduced at the new pivot.
    for (BondSet& row : basis) {
        if (row[pivot / 64] >> (pivot % 64) & 1) {
            for (size_t w = 0; w < v.size(); ++w)
                row[w] ^= v[w];
        }
    }
    basis.push_back(std::move(v));
}

// Shortest cycle through bond `skip` (from its b back to its a), ties to the route found first in
// bond-list order; empty when the bond closes no cycle.
std::vector<int> shortestCycle(const OrgMol& mol, int skip)
{
    const OrgBond& closing = mol.bonds[size_t(skip)];
    const auto& inc = mol.incidence();
    std::vector<int> parent(mol.atoms.size(), -2);
    std::vector<int> queue{closing.a};
    parent[size_t(closing.a)] = -1;
    for (size_t head = 0; head < queue.size(); ++head) {
        const int at = queue[head];
        for (int bi : inc[size_t(at)]) {
            if (bi == skip)
                continue;
            const OrgBond& bond = mol.bonds[size_t(bi)];
            const int other = bond.a == at ? bond.b : bond.a;
            if (parent[size_t(other)] != -2)
                continue;
            parent[size_t(other)] = at;
            queue.push_back(other);
        }
    }
    if (parent[size_t(closing.b)] == -2)
        return {};
    std::vector<int> ring;
    for (int at = closing.b; at != -1; at = parent[size_t(at)])
        ring.push_back(at);
    return ring;
}

// The most bonds an atom may carry: the valence used for implicit hydrogens, shifted by the
// charge, with the higher valences of neutral sulphur and phosphorus; at most four on the atoms of
// the first two periods. Negative when no atom can have that charge.
int bondLimit(const QString& el, int charge)
{
    const std::optional<int> base = orgValence(el);
    if (!base)
        return -1;
    const int v = *base < 4 ? *base + charge : *base - std::abs(charge);
    if (v < 0)
        return -1;
    if (el == QLatin1String("H"))
        return std::min(v, 1);
    if (el == QLatin1String("S") || el == QLatin1String("P"))
        return charge == 0 ? (el == QLatin1String("S") ? 6 : 5) : std::min(v, 6);
    if (el == QLatin1String("Cl") || el == QLatin1String("Br") || el == QLatin1String("I"))
        return std::min(v, 2);
    return std::min(v, 4);
}

}  // namespace

// An aromatic bond counts as one here: the least it can be in any alternating form, so only
// structures no molecule can have are refused.
void Parser::checkValences() const
{
    std::vector<int> used(m_hCounts);
    for (const OrgBond& b : m_bonds) {
        used[size_t(b.a)] += b.arom ? 1 : b.order;
        used[size_t(b.b)] += b.arom ? 1 : b.order;
    }
    for (size_t a = 0; a < m_atoms.size(); ++a) {
        if (used[a] > bondLimit(m_atoms[a].el, m_atoms[a].charge)) {
            const auto [pos, len] = m_spans[a];
            fail(orgTextArgs(QStringLiteral("Валент хэтэрсэн атом «{0}»"), {m_text.mid(pos, len)}),
                 pos);
        }
    }
}

std::vector<std::vector<int>> Parser::findRings(const OrgMol& graph) const
{
    std::vector<std::vector<int>> rings;
    if (m_closing.empty())
        return rings;
    std::vector<BondSet> basis;
    for (int closing : m_closing) {
        std::vector<int> ring = shortestCycle(graph, closing);
        if (ring.empty())
            fail(QStringLiteral("Цагираг олдсонгүй"), 0);
        // In a fused system two labels can close the same shortest cycle; each ring is listed
        // once, so the duplicate gives way to the smallest cycle the rings so far do not span.
        const bool duplicate = !independent(basis, ringBonds(ring, graph));
        if (duplicate) {
            std::vector<int> best;
            for (int bi = 0; bi < int(graph.bonds.size()); ++bi) {
                std::vector<int> candidate = shortestCycle(graph, bi);
                if (candidate.empty() || (!best.empty() && candidate.size() >= best.size()))
                    continue;
                if (independent(basis, ringBonds(candidate, graph)))
                    best = std::move(candidate);
            }
            if (!best.empty())
                ring = std::move(best);
        }
        if (ring.size() < 3 || ring.size() > 8) {
            fail(QStringLiteral("Цагирагийн хэмжээ %1 — 3..8 байх ёстой").arg(ring.size()), 0);
        }
        addToBasis(basis, ringBonds(ring, graph));
        rings.push_back(std::move(ring));
    }
    return rings;
}

OrgMol Parser::run()
{
    if (m_text.isEmpty())
        fail(QStringLiteral("Хоосон томьёо"), 0);
    // Longer text is no structure a learner writes; refusing it keeps every later step small.
    if (m_text.size() > kOrgMaxStructureLength) {
        fail(orgTextCount(QStringLiteral("Томьёо хэт урт — {0} тэмдэгтээс ихгүй байх ёстой"),
                          kOrgMaxStructureLength, {QString::number(kOrgMaxStructureLength)}),
             kOrgMaxStructureLength);
    }
    std::vector<int> branches;
    // Open ring labels by digit; atom -1 when the label is free.
    std::array<Pending, 10> open;
    open.fill({-1, 0});
    int openCount = 0;
    m_atoms.reserve(size_t(m_text.size()));
    m_hCounts.reserve(size_t(m_text.size()));
    m_spans.reserve(size_t(m_text.size()));
    m_bonds.reserve(size_t(m_text.size()));
    const qsizetype n = m_text.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = m_text[i];
        if (c == QLatin1Char(' ')) {
            ++i;
        } else if (c == QLatin1Char('-') || c == QLatin1Char('/') || c == QLatin1Char(':')
                   || c == QLatin1Char('\\')) {
            m_pending = 1;
            ++i;
        } else if (c == QLatin1Char('=')) {
            m_pending = 2;
            ++i;
        } else if (c == QLatin1Char('#')) {
            m_pending = 3;
            ++i;
        } else if (c == QLatin1Char('(')) {
            if (m_prev < 0)
                fail(QStringLiteral("Салаа атомгүй эхэлж болохгүй"), i);
            branches.push_back(m_prev);
            ++i;
        } else if (c == QLatin1Char(')')) {
            if (branches.empty())
                fail(QStringLiteral("Илүү хаалт «)»"), i);
            m_prev = branches.back();
            branches.pop_back();
            ++i;
        } else if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            if (m_prev < 0)
                fail(QStringLiteral("Цагирагийн цифр атомгүй байна"), i);
            const int label = c.unicode() - '0';
            if (open[size_t(label)].atom < 0) {
                open[size_t(label)] = {m_prev, m_pending};
                ++openCount;
            } else {
                const Pending p = open[size_t(label)];
                open[size_t(label)] = {-1, 0};
                --openCount;
                const int order = m_pending ? m_pending : (p.order ? p.order : 1);
                const bool arom = m_atoms[size_t(p.atom)].arom && m_atoms[size_t(m_prev)].arom;
                link(p.atom, m_prev, order, arom, i);
                m_closing.push_back(int(m_bonds.size()) - 1);
            }
            m_pending = 0;
            ++i;
        } else if (c == QLatin1Char('[')) {
            const qsizetype close = m_text.indexOf(QLatin1Char(']'), i + 1);
            if (close < 0)
                fail(QStringLiteral("Хаагдаагүй «[»"), i);
            const Bracket b = parseBracket(m_text.mid(i + 1, close - i - 1), i);
            addAtom(b.el, b.charge, b.hCount, b.arom, i, close + 1 - i);
            i = close + 1;
        } else if (n - i >= 2
                   && ((c == QLatin1Char('C') && m_text[i + 1] == QLatin1Char('l'))
                       || (c == QLatin1Char('B') && m_text[i + 1] == QLatin1Char('r')))) {
            addAtom(elementName(QStringView(m_text).mid(i, 2)), 0, 0, false, i, 2);
            i += 2;
        } else if (isPlainElement(c)) {
            addAtom(elementName(QStringView(&c, 1)), 0, 0, false, i, 1);
            ++i;
        } else if (isAromaticLetter(c)) {
            const QChar upper = c.toUpper();
            addAtom(elementName(QStringView(&upper, 1)), 0, 0, true, i, 1);
            ++i;
        } else {
            const qsizetype len = c.isHighSurrogate() && i + 1 < n ? 2 : 1;
            fail(kMsgBadChar.arg(m_text.mid(i, len)), i);
        }
    }
    if (!branches.empty())
        fail(QStringLiteral("Хаагдаагүй «(»"), n);
    if (openCount > 0)
        fail(QStringLiteral("Хаагдаагүй цагирагийн цифр"), n);
    if (m_atoms.empty())
        fail(QStringLiteral("Атом олдсонгүй"), 0);
    checkValences();
    const size_t written = m_atoms.size();
    for (size_t a = 0; a < written; ++a) {
        for (int h = 0; h < m_hCounts[a]; ++h) {
            m_atoms.push_back({elementName(u"H"), 0, 0, 0, false});
            m_bonds.push_back({int(a), int(m_atoms.size()) - 1, 1, false});
        }
    }
    // The graph's neighbour lists serve ring finding and layout; positions and rings are filled
    // in before the molecule leaves the parser.
    OrgMol mol(std::move(m_atoms), std::move(m_bonds), {});
    mol.rings = findRings(mol);
    mol.atoms = orgLayout(mol.atoms, mol.bonds, mol.rings, mol.adjacency(), mol.incidence());
    // Every atom after the first joins an earlier one, so this holds for any accepted text; it
    // stays as a check on the result.
    std::vector<char> seen(mol.atoms.size(), 0);
    std::vector<int> stack{0};
    seen[0] = 1;
    size_t reached = 1;
    while (!stack.empty()) {
        const int at = stack.back();
        stack.pop_back();
        for (int nb : mol.adjacency()[size_t(at)]) {
            if (!seen[size_t(nb)]) {
                seen[size_t(nb)] = 1;
                ++reached;
                stack.push_back(nb);
            }
        }
    }
    if (reached != mol.atoms.size())
        fail(QStringLiteral("Молекул тасархай (холбогдоогүй хэсэгтэй)"), n);
    return mol;
}

OrgMol::OrgMol(std::vector<OrgAtom> atoms_, std::vector<OrgBond> bonds_,
               std::vector<std::vector<int>> rings_)
    : atoms(std::move(atoms_))
    , bonds(std::move(bonds_))
    , rings(std::move(rings_))
{
}

void OrgMol::buildCaches() const
{
    m_adjacency.assign(atoms.size(), {});
    m_incidence.assign(atoms.size(), {});
    std::vector<int> degree(atoms.size(), 0);
    for (const OrgBond& b : bonds) {
        ++degree[size_t(b.a)];
        ++degree[size_t(b.b)];
    }
    for (size_t i = 0; i < atoms.size(); ++i) {
        m_adjacency[i].reserve(size_t(degree[i]));
        m_incidence[i].reserve(size_t(degree[i]));
    }
    for (size_t i = 0; i < bonds.size(); ++i) {
        const OrgBond& b = bonds[i];
        m_adjacency[size_t(b.a)].push_back(b.b);
        m_adjacency[size_t(b.b)].push_back(b.a);
        m_incidence[size_t(b.a)].push_back(int(i));
        m_incidence[size_t(b.b)].push_back(int(i));
    }
    m_cached = true;
}

const std::vector<std::vector<int>>& OrgMol::adjacency() const
{
    if (!m_cached)
        buildCaches();
    return m_adjacency;
}

const std::vector<std::vector<int>>& OrgMol::incidence() const
{
    if (!m_cached)
        buildCaches();
    return m_incidence;
}

std::optional<int> orgValence(const QString& el)
{
    if (el.size() == 2)
        return el == QLatin1String("Cl") || el == QLatin1String("Br") ? std::optional<int>(1)
                                                                      : std::nullopt;
    if (el.size() != 1)
        return std::nullopt;
    switch (el[0].unicode()) {
    case 'C':
        return 4;
    case 'N':
    case 'P':
        return 3;
    case 'O':
    case 'S':
        return 2;
    case 'H':
    case 'F':
    case 'I':
        return 1;
    default:
        return std::nullopt;
    }
}

int OrgMol::implicitH(int i) const
{
    const OrgAtom& atom = atoms[size_t(i)];
    const std::optional<int> valence = orgValence(atom.el);
    if (atom.el == QLatin1String("H") || !valence)
        return 0;
    const int v = *valence < 4 ? *valence + atom.charge : *valence - std::abs(atom.charge);
    double s = 0;
    for (int bi : incidence()[size_t(i)])
        s += bonds[size_t(bi)].arom ? 1.5 : bonds[size_t(bi)].order;
    const int h = int(std::round(v - s));
    return h < 0 ? 0 : h;
}

OrgCounts OrgMol::atomCounts() const
{
    OrgCounts counts;
    auto add = [&counts](const QString& el, int k) {
        for (auto& [key, value] : counts) {
            if (key == el) {
                value += k;
                return;
            }
        }
        counts.emplace_back(el, k);
    };
    for (size_t i = 0; i < atoms.size(); ++i) {
        add(atoms[i].el, 1);
        const int h = implicitH(int(i));
        if (h > 0)
            add(QStringLiteral("H"), h);
    }
    return counts;
}

bool OrgMol::hasAromatic() const
{
    return std::any_of(bonds.begin(), bonds.end(), [](const OrgBond& b) { return b.arom; });
}

QPointF OrgMol::ringCenter(int r) const
{
    const std::vector<int>& ring = rings[size_t(r)];
    double sx = 0;
    double sy = 0;
    for (int i : ring) {
        sx += atoms[size_t(i)].x;
        sy += atoms[size_t(i)].y;
    }
    return {sx / double(ring.size()), sy / double(ring.size())};
}

int OrgMol::bondBetween(int a, int b) const
{
    if (a < 0 || size_t(a) >= atoms.size())
        return -1;
    for (int bi : incidence()[size_t(a)]) {
        const OrgBond& bond = bonds[size_t(bi)];
        if ((bond.a == a && bond.b == b) || (bond.a == b && bond.b == a))
            return bi;
    }
    return -1;
}

QString OrgMol::molecularFormula() const
{
    // The same text as orgFormulaOf(atomCounts()), counted into a fixed table: C, H, then the
    // other symbols in code-unit order.
    static const char* const order[] = {"C", "H", "Br", "Cl", "F", "I", "N", "O", "P", "S"};
    int counts[10] = {};
    for (size_t i = 0; i < atoms.size(); ++i) {
        const QString& el = atoms[i].el;
        int k = 0;
        while (k < 10 && el != QLatin1String(order[k]))
            ++k;
        if (k == 10)
            return orgFormulaOf(atomCounts());  // an element the reader never makes
        ++counts[k];
        counts[1] += implicitH(int(i));
    }
    QString out;
    for (int k = 0; k < 10; ++k) {
        if (counts[k] == 0)
            continue;
        out += QLatin1String(order[k]);
        if (counts[k] > 1)
            out += orgSub(counts[k]);
    }
    return out;
}

QString orgFormulaOf(const OrgCounts& counts)
{
    auto countOf = [&counts](const QString& el) {
        for (const auto& [key, value] : counts) {
            if (key == el)
                return value;
        }
        return 0;
    };
    auto write = [](const QString& el, int k) { return k > 1 ? el + orgSub(k) : el; };
    QString out;
    if (const int c = countOf(QStringLiteral("C")))
        out += write(QStringLiteral("C"), c);
    if (const int h = countOf(QStringLiteral("H")))
        out += write(QStringLiteral("H"), h);
    std::vector<QString> others;
    for (const auto& [key, value] : counts) {
        if (key != QLatin1String("C") && key != QLatin1String("H"))
            others.push_back(key);
    }
    std::sort(others.begin(), others.end());
    for (const QString& el : others)
        out += write(el, countOf(el));
    return out;
}

QString orgSub(int n)
{
    qint64 v = n;
    const bool negative = v < 0;
    if (negative)
        v = -v;
    QString out;
    do {
        out.prepend(QChar(ushort(0x2080 + v % 10)));
        v /= 10;
    } while (v > 0);
    return negative ? QStringLiteral("-") + out : out;
}

OrgMol orgParse(const QString& text)
{
    return Parser(text).run();
}

}  // namespace zirvel::org
