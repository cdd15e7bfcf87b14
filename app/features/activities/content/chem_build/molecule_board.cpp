#include "app/features/activities/content/chem_build/molecule_board.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace zirvel {

namespace {

const QHash<QString, quint32>& elementColours()
{
    static const QHash<QString, quint32> table{
        {"H", 0xFFF4F7FB},  {"O", 0xFFFF8A80},  {"Na", 0xFFA5D6A7}, {"Cl", 0xFFCE93D8},
        {"Al", 0xFFCFD8DC}, {"C", 0xFF90A4AE},  {"Si", 0xFF81D4FA}, {"N", 0xFF7FB2F0},
        {"Ca", 0xFFF3E08A}, {"Mg", 0xFFC8E6C9}, {"Fe", 0xFFB0BEC5}, {"Cu", 0xFFE69B6B},
        {"S", 0xFFFFE15D},  {"P", 0xFFFFB07A},  {"K", 0xFFCBA6E8},  {"F", 0xFFB9F6CA},
        {"Br", 0xFFC97B63}, {"I", 0xFFB39DDB},
    };
    return table;
}

double distance(QPointF a, QPointF b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

// The unit direction from b to a; straight right when they (almost) coincide.
QPointF directionFrom(QPointF b, QPointF a)
{
    const QPointF d = a - b;
    const double length = std::hypot(d.x(), d.y());
    return length < 0.5 ? QPointF(1, 0) : d / length;
}

// Inside [lo, hi], or its middle when the range is empty (a zone under two margins).
double clampOrCentre(double v, double lo, double hi)
{
    return lo > hi ? (lo + hi) / 2 : std::clamp(v, lo, hi);
}

}  // namespace

QColor builderElementColor(const QString& symbol)
{
    return QColor::fromRgba(elementColours().value(symbol, 0xFFE0E0E0));
}

bool isBuilderElement(const QString& symbol)
{
    return elementColours().contains(symbol);
}

MoleculeBoard::MoleculeBoard(QMap<QString, int> expectedCounts, QMap<QString, int> expectedDegree)
    : m_counts(std::move(expectedCounts))
    , m_degree(std::move(expectedDegree))
{
}

int MoleculeBoard::indexOf(const QString& id) const
{
    for (int i = 0; i < int(m_atoms.size()); ++i)
        if (m_atoms[size_t(i)].id == id)
            return i;
    return -1;
}

const PlacedAtom* MoleculeBoard::atom(const QString& id) const
{
    const int i = indexOf(id);
    return i < 0 ? nullptr : &m_atoms[size_t(i)];
}

std::optional<QString> MoleculeBoard::hitAtomAt(QPointF p) const
{
    std::optional<QString> best;
    double bestDistance = kHitDistance;
    for (const PlacedAtom& a : m_atoms) {
        const double d = distance(a.position, p);
        if (d < bestDistance) {
            bestDistance = d;
            best = a.id;
        }
    }
    return best;
}

QPointF MoleculeBoard::clampToZone(QPointF p) const
{
    if (!m_zone)
        return p;
    return {clampOrCentre(p.x(), kZoneMargin, m_zone->width() - kZoneMargin),
            clampOrCentre(p.y(), kZoneMargin, m_zone->height() - kZoneMargin)};
}

void MoleculeBoard::join(int a, int b)
{
    PlacedAtom& x = m_atoms[size_t(a)];
    PlacedAtom& y = m_atoms[size_t(b)];
    if (!x.bonds.contains(y.id))
        x.bonds << y.id;
    if (!y.bonds.contains(x.id))
        y.bonds << x.id;
}

bool MoleculeBoard::isFree(QPointF p) const
{
    return std::none_of(m_atoms.begin(), m_atoms.end(), [&](const PlacedAtom& a) {
        return distance(a.position, p) < kFreeDistance;
    });
}

std::optional<QPointF> MoleculeBoard::dropSpot(QPointF p) const
{
    if (!m_zone)
        return std::nullopt;
    const std::optional<QString> target = hitAtomAt(p);
    if (!target)
        return clampToZone(p);
    const QPointF at = m_atoms[size_t(indexOf(*target))].position;
    // The side the atom came down towards first, then the others nearest to it in turn, 30°
    // apart; a side pressed against the zone's edge or next to another atom is taken.
    // A drop on (or within a few pixels of) the centre says no side: it goes away from the
    // atom's partners, so a chain grows straight on.
    QPointF towards = directionFrom(at, p);
    if (std::hypot(p.x() - at.x(), p.y() - at.y()) < kAtomRadius / 2) {
        QPointF away;
        for (const QString& partner : m_atoms[size_t(indexOf(*target))].bonds)
            if (const PlacedAtom* a = atom(partner))
                away += directionFrom(a->position, at);
        if (std::hypot(away.x(), away.y()) >= 0.5)
            towards = away / std::hypot(away.x(), away.y());
    }
    const double base = std::atan2(towards.y(), towards.x());
    // Oxygen and sulphur carry two lone pairs: their second bond stands at the water angle from
    // the first, on the side nearer to where the atom came down, so H₂O is drawn bent.
    const PlacedAtom& centre = m_atoms[size_t(indexOf(*target))];
    if (const PlacedAtom* first = centre.bonds.size() == 1 ? atom(centre.bonds.front()) : nullptr;
        first && (centre.symbol == u"O" || centre.symbol == u"S")) {
        const QPointF d = directionFrom(at, first->position);
        const double partner = std::atan2(d.y(), d.x());
        constexpr double bent = 104.5 * std::numbers::pi / 180;
        double sides[] = {partner + bent, partner - bent};
        const auto gap = [&](double a) { return std::abs(std::remainder(a - base, 2 * std::numbers::pi)); };
        if (gap(sides[1]) < gap(sides[0]))
            std::swap(sides[0], sides[1]);
        for (const double angle : sides) {
            const QPointF spot =
                clampToZone(at + QPointF(std::cos(angle), std::sin(angle)) * kBondLength);
            if (isFree(spot) && std::abs(distance(spot, at) - kBondLength) < 0.5)
                return spot;
        }
    }
    for (int k = 0; k < 12; ++k) {
        const int steps = (k + 1) / 2;
        const double angle = base + (k % 2 ? 1 : -1) * steps * std::numbers::pi / 6;
        const QPointF spot =
            clampToZone(at + QPointF(std::cos(angle), std::sin(angle)) * kBondLength);
        if (isFree(spot))
            return spot;
    }
    return std::nullopt;
}

std::optional<QString> MoleculeBoard::drop(const QString& symbol, QPointF p)
{
    const std::optional<QPointF> spot = dropSpot(p);
    if (!spot)
        return std::nullopt;
    const std::optional<QString> target = hitAtomAt(p);
    PlacedAtom atom;
    atom.id = QStringLiteral("a%1").arg(m_nextId++);
    atom.symbol = symbol;
    atom.color = builderElementColor(symbol);
    atom.position = *spot;
    m_atoms.push_back(std::move(atom));
    if (target)
        join(int(m_atoms.size()) - 1, indexOf(*target));
    return m_atoms.back().id;
}

void MoleculeBoard::remove(const QString& id)
{
    const int i = indexOf(id);
    if (i < 0)
        return;
    m_atoms.erase(m_atoms.begin() + i);
    for (PlacedAtom& a : m_atoms)
        a.bonds.removeAll(id);
}

bool MoleculeBoard::isOutside(QPointF p) const
{
    return m_zone
           && (p.x() < 0 || p.x() > m_zone->width() || p.y() < 0 || p.y() > m_zone->height());
}

void MoleculeBoard::panStart(const QString& id)
{
    if (indexOf(id) < 0)
        return;
    m_dragging = true;
    m_dragGroup = clusterContaining(id);
    m_grabbed = id;
    m_dragStart.clear();
    for (const PlacedAtom& a : m_atoms)
        if (m_dragGroup.contains(a.id))
            m_dragStart[a.id] = a.position;
    m_nearIds.clear();
    m_dragOutside = false;
}

void MoleculeBoard::panUpdate(QPointF delta)
{
    if (!m_dragging)
        return;
    for (PlacedAtom& a : m_atoms)
        if (m_dragGroup.contains(a.id))
            a.position += delta;
    m_nearIds.clear();
    for (const PlacedAtom& o : m_atoms) {
        if (m_dragGroup.contains(o.id))
            continue;
        for (const PlacedAtom& g : m_atoms)
            if (m_dragGroup.contains(g.id) && distance(g.position, o.position) < kPanBondDistance) {
                m_nearIds.insert(o.id);
                break;
            }
    }
    if (m_zone)
        m_dragOutside = std::any_of(m_atoms.begin(), m_atoms.end(), [&](const PlacedAtom& a) {
            return m_dragGroup.contains(a.id) && isOutside(a.position);
        });
}

void MoleculeBoard::panEnd()
{
    if (!m_dragging)
        return;
    const QSet<QString> group = m_dragGroup;
    const bool outside = std::any_of(m_atoms.begin(), m_atoms.end(), [&](const PlacedAtom& a) {
        return group.contains(a.id) && isOutside(a.position);
    });
    if (outside) {
        for (PlacedAtom& a : m_atoms)
            if (const auto start = m_dragStart.constFind(a.id); start != m_dragStart.cend())
                a.position = *start;
        remove(m_grabbed);
    } else {
        int bestG = -1, bestO = -1;
        double bestDistance = 0;
        for (int g = 0; g < int(m_atoms.size()); ++g) {
            if (!group.contains(m_atoms[size_t(g)].id))
                continue;
            for (int o = 0; o < int(m_atoms.size()); ++o) {
                if (group.contains(m_atoms[size_t(o)].id))
                    continue;
                const double d = distance(m_atoms[size_t(g)].position, m_atoms[size_t(o)].position);
                if (d >= kPanBondDistance)
                    continue;
                join(g, o);
                if (bestG < 0 || d < bestDistance) {
                    bestG = g;
                    bestO = o;
                    bestDistance = d;
                }
            }
        }
        if (bestG >= 0) {
            const QPointF g = m_atoms[size_t(bestG)].position;
            const QPointF o = m_atoms[size_t(bestO)].position;
            const QPointF delta = o + directionFrom(o, g) * kBondLength - g;
            if (std::hypot(delta.x(), delta.y()) > 0.5)
                for (PlacedAtom& a : m_atoms)
                    if (group.contains(a.id))
                        a.position += delta;
        }
    }
    panCancel();
}

void MoleculeBoard::panCancel()
{
    m_dragging = false;
    m_dragGroup.clear();
    m_grabbed.clear();
    m_dragStart.clear();
    m_nearIds.clear();
    m_dragOutside = false;
}

QSet<QString> MoleculeBoard::clusterContaining(const QString& id) const
{
    QSet<QString> seen{id};
    QStringList stack{id};
    while (!stack.isEmpty()) {
        const PlacedAtom* a = atom(stack.takeLast());
        if (!a)
            continue;
        for (const QString& partner : a->bonds)
            if (!seen.contains(partner) && atom(partner)) {
                seen.insert(partner);
                stack << partner;
            }
    }
    return seen;
}

std::vector<QSet<QString>> MoleculeBoard::clusters() const
{
    std::vector<QSet<QString>> out;
    QSet<QString> placed;
    for (const PlacedAtom& a : m_atoms) {
        if (placed.contains(a.id))
            continue;
        out.push_back(clusterContaining(a.id));
        placed.unite(out.back());
    }
    return out;
}

int MoleculeBoard::total() const
{
    int sum = 0;
    for (int n : m_counts)
        sum += n;
    return sum;
}

bool MoleculeBoard::isValidCluster(const QSet<QString>& cluster) const
{
    if (cluster.size() != total())
        return false;
    QMap<QString, int> counts;
    for (const PlacedAtom& a : m_atoms) {
        if (!cluster.contains(a.id))
            continue;
        ++counts[a.symbol];
        const auto degree = m_degree.constFind(a.symbol);
        if (degree == m_degree.cend() || *degree != a.bonds.size())
            return false;
    }
    return counts == m_counts;
}

bool MoleculeBoard::solved() const
{
    if (m_atoms.empty() || !stackedAtoms().isEmpty())
        return false;
    for (const QSet<QString>& c : clusters())
        if (!isValidCluster(c))
            return false;
    return true;
}

QSet<QString> MoleculeBoard::stackedAtoms() const
{
    QSet<QString> out;
    for (size_t i = 0; i < m_atoms.size(); ++i)
        for (size_t j = i + 1; j < m_atoms.size(); ++j)
            if (distance(m_atoms[i].position, m_atoms[j].position) < kStackedDistance) {
                out.insert(m_atoms[i].id);
                out.insert(m_atoms[j].id);
            }
    return out;
}

QSet<QString> MoleculeBoard::wrongAtoms() const
{
    QSet<QString> out = stackedAtoms();
    for (const QSet<QString>& c : clusters()) {
        if (isValidCluster(c))
            continue;
        // An atom the molecule has no place for is what is wrong, not its partners.
        QSet<QString> foreign;
        for (const PlacedAtom& a : m_atoms)
            if (c.contains(a.id) && !m_counts.contains(a.symbol))
                foreign.insert(a.id);
        out.unite(foreign.isEmpty() ? c : foreign);
    }
    return out;
}

std::pair<int, int> MoleculeBoard::examScore() const
{
    const int all = total();
    if (m_atoms.empty())
        return {0, all};
    const std::vector<QSet<QString>> cs = clusters();
    if (solved())
        return {all, all};

    auto good = [&](const PlacedAtom& a) {
        const auto degree = m_degree.constFind(a.symbol);
        if (degree == m_degree.cend() || *degree != a.bonds.size())
            return false;
        bool other = false;
        for (const QString& id : a.bonds) {
            const PlacedAtom* p = atom(id);
            if (!p || !m_counts.contains(p->symbol))
                return false;
            other = other || p->symbol != a.symbol;
        }
        return m_counts.size() <= 1 || other;
    };
    auto credit = [&](const QSet<QString>& cluster) {
        QMap<QString, int> goodCounts;
        for (const PlacedAtom& a : m_atoms)
            if (cluster.contains(a.id) && good(a))
                ++goodCounts[a.symbol];
        int sum = 0;
        for (auto it = m_counts.cbegin(); it != m_counts.cend(); ++it)
            sum += std::min(goodCounts.value(it.key()), it.value());
        return sum - std::max(0, int(cluster.size()) - all);
    };
    int best = 0;
    int bestCredit = 0;
    for (int i = 0; i < int(cs.size()); ++i) {
        const int c = credit(cs[size_t(i)]);
        if (i == 0 || c > bestCredit) {
            best = i;
            bestCredit = c;
        }
    }
    int penalty = 0;
    for (int i = 0; i < int(cs.size()); ++i)
        if (i != best && !isValidCluster(cs[size_t(i)]))
            penalty += int(cs[size_t(i)].size());
    return {std::max(0, bestCredit - penalty), all};
}

QString MoleculeBoard::whyUnbuildable(const QStringList& tray) const
{
    for (auto it = m_counts.cbegin(); it != m_counts.cend(); ++it) {
        if (!m_degree.contains(it.key()))
            return it.key() + QStringLiteral(" has no expected degree");
        if (!tray.contains(it.key()))
            return it.key() + QStringLiteral(" has no tray chip");
    }
    return {};
}

std::vector<AtomPlacement> MoleculeBoard::placements() const
{
    std::vector<AtomPlacement> out;
    out.reserve(m_atoms.size());
    for (const PlacedAtom& a : m_atoms)
        out.push_back({a.position, a.symbol, a.color, kAtomRadius});
    return out;
}

std::vector<Bond> MoleculeBoard::bonds() const
{
    std::vector<Bond> out;
    for (int i = 0; i < int(m_atoms.size()); ++i)
        for (const QString& partner : m_atoms[size_t(i)].bonds) {
            const int j = indexOf(partner);
            if (j > i)
                out.push_back({i, j, false});
        }
    return out;
}

}  // namespace zirvel
