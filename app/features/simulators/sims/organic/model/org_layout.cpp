#include "app/features/simulators/sims/organic/model/org_layout.h"

#include <QtMath>
#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <unordered_map>

namespace zirvel::org {

double orgNorm(double a)
{
    // fmod returns a itself below one turn, exactly; most angles here are within one turn.
    double r = a > -360.0 && a < 360.0 ? a : std::fmod(a, 360.0);
    if (r < 0)
        r += 360.0;
    if (r >= 360.0)
        r -= 360.0;
    return r > 180.0 ? r - 360.0 : r;
}

double orgRightness(double a)
{
    return std::abs(orgNorm(a));
}

double orgAngDiff(double a, double b)
{
    return std::abs(orgNorm(a - b));
}

std::vector<double> orgSpreadInLargestGap(const std::vector<double>& existing, int count)
{
    std::vector<double> out;
    if (existing.empty()) {
        for (int i = 0; i < count; ++i)
            out.push_back(orgNorm(i * 360.0 / count - 30));
        return out;
    }
    std::vector<double> sorted;
    for (double e : existing)
        sorted.push_back(orgNorm(e));
    std::sort(sorted.begin(), sorted.end());
    double start = sorted.front();
    double width = -1;
    for (size_t i = 0; i < sorted.size(); ++i) {
        const double next = i + 1 < sorted.size() ? sorted[i + 1] : sorted.front() + 360.0;
        const double gap = next - sorted[i];
        if (gap > width) {
            width = gap;
            start = sorted[i];
        }
    }
    for (int j = 1; j <= count; ++j)
        out.push_back(orgNorm(start + j * width / (count + 1)));
    return out;
}

namespace {

// orgChildDirections into a list the caller keeps, so the layout allocates it once.
void childDirectionsInto(const std::vector<double>& existing, int slotTotal, int need,
                         std::vector<double>& accepted)
{
    // A lone new bond of an atom already bonded twice or more (a ring atom's substituent or
    // hydrogen) takes the middle of the widest gap: straight out of a ring, where the slots of
    // a fourth bond would turn it 30° or more towards one neighbour.
    if (need == 1 && existing.size() >= 2) {
        accepted = orgSpreadInLargestGap(existing, 1);
        return;
    }
    const double base = existing.empty() ? 210.0 : existing.front();
    const double step = 360.0 / slotTotal;
    const double half = step * 0.5;
    accepted.clear();
    // With many slots the accepted directions are also kept sorted, so each new one is checked
    // against its nearest neighbours only.
    const bool many = slotTotal > 8 || need > 8;
    std::set<double> sorted;
    auto clearOfAccepted = [&](double theta) {
        if (!many) {
            return std::all_of(accepted.begin(), accepted.end(),
                               [&](double e) { return orgAngDiff(theta, e) >= half; });
        }
        if (sorted.empty())
            return true;
        const auto it = sorted.lower_bound(theta);
        const double around[] = {it == sorted.end() ? *sorted.begin() : *it,
                                 it == sorted.begin() ? *sorted.rbegin() : *std::prev(it),
                                 *sorted.begin(), *sorted.rbegin()};
        return std::all_of(std::begin(around), std::end(around),
                           [&](double e) { return orgAngDiff(theta, e) >= half; });
    };
    for (int i = 1; i < std::max(slotTotal, need + 1); ++i) {
        const double theta = orgNorm(base + i * step);
        auto clear = [&](double e) { return orgAngDiff(theta, e) >= half; };
        if (std::all_of(existing.begin(), existing.end(), clear) && clearOfAccepted(theta)) {
            accepted.push_back(theta);
            if (many)
                sorted.insert(theta);
        }
    }
    if (int(accepted.size()) < need) {
        accepted = orgSpreadInLargestGap(existing, need);
        return;
    }
    std::stable_sort(accepted.begin(), accepted.end(),
                     [](double a, double b) { return orgRightness(a) < orgRightness(b); });
}

}  // namespace

std::vector<double> orgChildDirections(const std::vector<double>& existing, int slotTotal, int need)
{
    std::vector<double> out;
    childDirectionsInto(existing, slotTotal, need, out);
    return out;
}

namespace {

using Lists = std::vector<std::vector<int>>;

// `dist` and `queue` are scratch the caller keeps.
int bfsFar(int start, const Lists& neighbours, std::vector<int>& dist, std::vector<int>& queue)
{
    dist.assign(neighbours.size(), -1);
    queue.assign(1, start);
    dist[size_t(start)] = 0;
    for (size_t head = 0; head < queue.size(); ++head) {
        const int at = queue[head];
        for (int nb : neighbours[size_t(at)]) {
            if (dist[size_t(nb)] < 0) {
                dist[size_t(nb)] = dist[size_t(at)] + 1;
                queue.push_back(nb);
            }
        }
    }
    int best = start;
    for (size_t i = 0; i < dist.size(); ++i) {
        if (dist[i] > dist[size_t(best)])
            best = int(i);
    }
    return best;
}

int slotCount(int d, const Lists& neighbours, const Lists& bondIndices,
              const std::vector<OrgBond>& bonds)
{
    for (int bi : bondIndices[size_t(d)]) {
        if (bonds[size_t(bi)].order == 3)
            return 2;
    }
    return std::max(3, int(neighbours[size_t(d)].size()) + 1);
}

double toDegrees(double dy, double dx)
{
    return qRadiansToDegrees(std::atan2(dy, dx));
}

// Atoms placed so far, bucketed by unit cell: only atoms nearer than one bond length change a
// candidate's clearance, and those lie in the 3 x 3 cells around it.
class Grid {
public:
    void add(int i, double x, double y) { m_cells[key(cell(x), cell(y))].push_back(i); }
    template <typename F> void near(double x, double y, F&& visit) const
    {
        const qint64 cx = cell(x);
        const qint64 cy = cell(y);
        for (qint64 gx = cx - 1; gx <= cx + 1; ++gx) {
            for (qint64 gy = cy - 1; gy <= cy + 1; ++gy) {
                const auto it = m_cells.find(key(gx, gy));
                if (it == m_cells.end())
                    continue;
                for (int i : it->second)
                    visit(i);
            }
        }
    }

private:
    static qint64 cell(double v) { return qint64(std::floor(v)); }
    static qint64 key(qint64 x, qint64 y) { return (x << 32) ^ (y & 0xffffffff); }
    std::unordered_map<qint64, std::vector<int>> m_cells;
};

class Layout {
public:
    Layout(size_t n, const std::vector<OrgBond>& bonds, const Lists& rings, const Lists& neighbours,
           const Lists& bondIndices)
        : m_bonds(bonds)
        , m_rings(rings)
        , m_n(n)
        , m_x(m_n, 0.0)
        , m_y(m_n, 0.0)
        , m_placed(m_n, 0)
        , m_ringDone(rings.size(), 0)
        , m_ringsOf(rings.size() > 1 ? m_n : 0)
        , m_neighbours(neighbours)
        , m_bondIndices(bondIndices)
        , m_seen(m_n, 0)
        , m_childMark(m_n, 0)
        , m_large(n > kSmall)
    {
        m_queue.reserve(n);
        if (rings.size() > 1) {
            for (size_t r = 0; r < rings.size(); ++r) {
                for (int atom : rings[r])
                    m_ringsOf[size_t(atom)].push_back(int(r));
            }
        }
    }

    void run();

    const std::vector<double>& xs() const { return m_x; }
    const std::vector<double>& ys() const { return m_y; }

private:
    void place(int i, double x, double y)
    {
        m_x[size_t(i)] = x;
        m_y[size_t(i)] = y;
        m_placed[size_t(i)] = 1;
        m_queue.push_back(i);
        if (m_large)
            m_grid.add(i, x, y);
    }
    void placeFusedRings(int d);
    void placeChildren(int d);
    void findBridges(int root);
    int subtreeSize(int start, int parent);
    double clearance(double px, double py, int d) const;

    const std::vector<OrgBond>& m_bonds;
    const Lists& m_rings;
    size_t m_n;
    std::vector<double> m_x;
    std::vector<double> m_y;
    std::vector<char> m_placed;
    std::vector<char> m_ringDone;
    Lists m_ringsOf;
    const Lists& m_neighbours;
    const Lists& m_bondIndices;
    std::vector<int> m_queue;
    Grid m_grid;
    // A search tree from the first placed atom: each atom's parent, the size of its subtree and
    // whether the edge to its parent is a bridge (lies on no cycle).
    std::vector<int> m_treeParent;
    std::vector<int> m_treeSize;
    std::vector<char> m_bridgeToParent;
    // Stamps instead of cleared flags, so a count costs only what it visits.
    std::vector<int> m_seen;
    int m_stamp = 0;
    std::vector<int> m_childMark;
    int m_childStamp = 0;
    std::vector<int> m_stack;
    // Small molecules scan every placed atom and walk every subtree: cheaper than the
    // bookkeeping that keeps large ones linear.
    static constexpr size_t kSmall = 48;
    bool m_large;
    // Scratch of placeChildren, kept to save allocations.
    std::vector<int> m_children;
    std::vector<double> m_existing;
    std::vector<std::pair<int, int>> m_sized;
    std::vector<double> m_candidates;
    struct Direction {
        double cx;
        double cy;
        double rightness;
    };
    std::vector<Direction> m_dirs;
};

void Layout::findBridges(int root)
{
    m_treeParent.assign(m_n, -1);
    m_treeSize.assign(m_n, 1);
    m_bridgeToParent.assign(m_n, 0);
    std::vector<int> order(m_n, -1);
    std::vector<int> low(m_n, 0);
    std::vector<size_t> next(m_n, 0);
    int counter = 0;
    std::vector<int> stack{root};
    order[size_t(root)] = low[size_t(root)] = counter++;
    while (!stack.empty()) {
        const int at = stack.back();
        const auto& nbs = m_neighbours[size_t(at)];
        if (next[size_t(at)] < nbs.size()) {
            const int nb = nbs[next[size_t(at)]++];
            if (order[size_t(nb)] < 0) {
                m_treeParent[size_t(nb)] = at;
                order[size_t(nb)] = low[size_t(nb)] = counter++;
                stack.push_back(nb);
            } else if (nb != m_treeParent[size_t(at)]) {
                low[size_t(at)] = std::min(low[size_t(at)], order[size_t(nb)]);
            }
            continue;
        }
        stack.pop_back();
        const int parent = m_treeParent[size_t(at)];
        if (parent >= 0) {
            low[size_t(parent)] = std::min(low[size_t(parent)], low[size_t(at)]);
            m_treeSize[size_t(parent)] += m_treeSize[size_t(at)];
            m_bridgeToParent[size_t(at)] = low[size_t(at)] > order[size_t(parent)];
        }
    }
}

// The unplaced part hanging from `start` away from `parent`. The placed atoms always form one
// connected piece holding the search root, so behind a bridge that leads away from the root nothing
// is placed yet and the subtree size is the answer; only cycles are walked.
int Layout::subtreeSize(int start, int parent)
{
    auto behindBridge = [&](int from, int to) {
        return m_large && m_treeParent[size_t(to)] == from && m_bridgeToParent[size_t(to)];
    };
    if (parent >= 0 && behindBridge(parent, start))
        return m_treeSize[size_t(start)];
    ++m_stamp;
    m_seen[size_t(start)] = m_stamp;
    if (parent >= 0)
        m_seen[size_t(parent)] = m_stamp;
    m_stack.assign(1, start);
    int count = 0;
    while (!m_stack.empty()) {
        const int at = m_stack.back();
        m_stack.pop_back();
        ++count;
        for (int nb : m_neighbours[size_t(at)]) {
            if (m_seen[size_t(nb)] == m_stamp || m_placed[size_t(nb)])
                continue;
            m_seen[size_t(nb)] = m_stamp;
            if (behindBridge(at, nb))
                count += m_treeSize[size_t(nb)];
            else
                m_stack.push_back(nb);
        }
    }
    return count;
}

double Layout::clearance(double px, double py, int d) const
{
    double best = 9;
    // Only atoms nearer than one bond length matter (the clearance is capped at 1); the square
    // skips the rest without a root, with a margin so no distance just under 1 is missed.
    auto visit = [&](int o) {
        const double dx = px - m_x[size_t(o)];
        const double dy = py - m_y[size_t(o)];
        if (o != d && dx * dx + dy * dy < 1.0 + 1e-9)
            best = std::min(best, std::hypot(dx, dy));
    };
    if (m_large) {
        m_grid.near(px, py, visit);
    } else {
        for (int o : m_queue)
            visit(o);
    }
    return std::min(best, 1.0);
}

// A ring that shares exactly one bond with the placed atoms is drawn as a regular polygon on the
// far side of that bond, so both rings of a fused system keep their shape.
void Layout::placeFusedRings(int d)
{
    for (int r : m_ringsOf[size_t(d)]) {
        const std::vector<int>& ring = m_rings[size_t(r)];
        if (m_ringDone[size_t(r)])
            continue;
        const int k = int(ring.size());
        std::vector<int> placedAt;
        for (int j = 0; j < k; ++j) {
            if (m_placed[size_t(ring[size_t(j)])])
                placedAt.push_back(j);
        }
        if (placedAt.size() != 2)
            continue;
        int p = placedAt[0];
        int q = placedAt[1];
        int dir = 0;
        if ((p + 1) % k == q)
            dir = 1;
        else if ((q + 1) % k == p)
            dir = -1;
        else
            continue;
        m_ringDone[size_t(r)] = 1;
        const int pa = ring[size_t(p)];
        const int qa = ring[size_t(q)];
        const double mx = (m_x[size_t(pa)] + m_x[size_t(qa)]) / 2;
        const double my = (m_y[size_t(pa)] + m_y[size_t(qa)]) / 2;
        double nx = -(m_y[size_t(qa)] - m_y[size_t(pa)]);
        double ny = m_x[size_t(qa)] - m_x[size_t(pa)];
        const double len = std::hypot(nx, ny);
        if (len < 1e-9)
            continue;
        nx /= len;
        ny /= len;
        // The side away from the other placed neighbours of the shared atoms.
        double side = 0;
        for (int end : {pa, qa}) {
            for (int nb : m_neighbours[size_t(end)]) {
                if (m_placed[size_t(nb)] && nb != pa && nb != qa)
                    side += (m_x[size_t(nb)] - mx) * nx + (m_y[size_t(nb)] - my) * ny;
            }
        }
        if (side > 0) {
            nx = -nx;
            ny = -ny;
        }
        const double apothem = 0.5 / std::tan(M_PI / k);
        const double radius = 0.5 / std::sin(M_PI / k);
        const double cx = mx + nx * apothem;
        const double cy = my + ny * apothem;
        const double startAngle = std::atan2(m_y[size_t(pa)] - cy, m_x[size_t(pa)] - cx);
        const double nextAngle = std::atan2(m_y[size_t(qa)] - cy, m_x[size_t(qa)] - cx);
        const double turn = std::remainder(nextAngle - startAngle, 2 * M_PI) > 0 ? 1.0 : -1.0;
        const double step = turn * 2 * M_PI / k;
        // Walk from p in the direction that reaches q next, around the ring.
        for (int j = 1; j < k; ++j) {
            const int index = ((p + dir * j) % k + k) % k;
            const int atom = ring[size_t(index)];
            if (m_placed[size_t(atom)])
                continue;
            const double angle = startAngle + step * j;
            place(atom, cx + radius * std::cos(angle), cy + radius * std::sin(angle));
        }
    }
}

// No atom of a real molecule has more neighbours than this; past it (only in molecules built by
// hand) the children take the free directions in order instead of each scoring all of them.
constexpr size_t kScoredChildren = 8;

void Layout::placeChildren(int d)
{
    std::vector<int>& children = m_children;
    std::vector<double>& existing = m_existing;
    children.clear();
    existing.clear();
    ++m_childStamp;
    for (int nb : m_neighbours[size_t(d)]) {
        if (m_placed[size_t(nb)]) {
            existing.push_back(
                toDegrees(m_y[size_t(nb)] - m_y[size_t(d)], m_x[size_t(nb)] - m_x[size_t(d)]));
        } else if (m_childMark[size_t(nb)] != m_childStamp) {
            m_childMark[size_t(nb)] = m_childStamp;
            children.push_back(nb);
        }
    }
    if (children.empty())
        return;
    std::vector<double>& candidates = m_candidates;
    childDirectionsInto(existing, slotCount(d, m_neighbours, m_bondIndices, m_bonds),
                        int(children.size()), candidates);
    std::vector<std::pair<int, int>>& sized = m_sized;
    sized.clear();
    for (int c : children)
        sized.emplace_back(subtreeSize(c, d), c);
    std::sort(sized.begin(), sized.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    const bool scored = children.size() <= kScoredChildren;
    // Each direction's unit step and rightness, worked out once for all the children.
    std::vector<Direction>& dirs = m_dirs;
    dirs.clear();
    for (double deg : candidates) {
        const double theta = qDegreesToRadians(deg);
        dirs.push_back({std::cos(theta), std::sin(theta), orgRightness(deg)});
    }
    size_t nextFree = 0;
    for (const auto& [size, child] : sized) {
        (void)size;
        if (scored ? dirs.empty() : nextFree >= dirs.size())
            break;
        size_t best = nextFree;
        if (scored) {
            double bestScore = -1e9;
            for (size_t ci = 0; ci < dirs.size(); ++ci) {
                const double score =
                    100 * clearance(m_x[size_t(d)] + dirs[ci].cx, m_y[size_t(d)] + dirs[ci].cy, d)
                    - 0.01 * dirs[ci].rightness;
                if (score > bestScore) {
                    bestScore = score;
                    best = ci;
                }
            }
        }
        const Direction chosen = dirs[best];
        if (scored)
            dirs.erase(dirs.begin() + long(best));
        else
            ++nextFree;
        place(child, m_x[size_t(d)] + chosen.cx, m_y[size_t(d)] + chosen.cy);
    }
}

void Layout::run()
{
    int root = 0;
    if (!m_rings.empty()) {
        const std::vector<int>& ring = m_rings.front();
        const int k = int(ring.size());
        const double radius = 0.5 / std::sin(M_PI / k);
        root = ring.front();
        if (m_large)
            findBridges(root);
        for (int i = 0; i < k; ++i) {
            const double phi = qDegreesToRadians(i * 360.0 / k - 90);
            place(ring[size_t(i)], radius * std::cos(phi), radius * std::sin(phi));
        }
        m_ringDone[0] = 1;
    } else {
        std::vector<int>& dist = m_seen;
        std::vector<int>& queue = m_stack;
        root = bfsFar(bfsFar(0, m_neighbours, dist, queue), m_neighbours, dist, queue);
        std::fill(m_seen.begin(), m_seen.end(), 0);
        if (m_large)
            findBridges(root);
        place(root, 0, 0);
    }
    for (size_t head = 0; head < m_queue.size(); ++head) {
        const int d = m_queue[head];
        if (m_rings.size() > 1)
            placeFusedRings(d);
        placeChildren(d);
    }
    double minX = std::numeric_limits<double>::infinity();
    double maxX = -minX;
    double minY = minX;
    double maxY = -minX;
    for (size_t i = 0; i < m_n; ++i) {
        minX = std::min(minX, m_x[i]);
        maxX = std::max(maxX, m_x[i]);
        minY = std::min(minY, m_y[i]);
        maxY = std::max(maxY, m_y[i]);
    }
    const double dx = -(minX + maxX) / 2;
    const double dy = -(minY + maxY) / 2;
    for (size_t i = 0; i < m_n; ++i) {
        m_x[i] += dx;
        m_y[i] += dy;
    }
}

}  // namespace

std::vector<OrgAtom> orgLayout(const std::vector<OrgAtom>& atoms, const std::vector<OrgBond>& bonds,
                               const std::vector<std::vector<int>>& rings)
{
    Lists neighbours(atoms.size());
    Lists bondIndices(atoms.size());
    for (size_t i = 0; i < bonds.size(); ++i) {
        neighbours[size_t(bonds[i].a)].push_back(bonds[i].b);
        neighbours[size_t(bonds[i].b)].push_back(bonds[i].a);
        bondIndices[size_t(bonds[i].a)].push_back(int(i));
        bondIndices[size_t(bonds[i].b)].push_back(int(i));
    }
    return orgLayout(atoms, bonds, rings, neighbours, bondIndices);
}

std::vector<OrgAtom> orgLayout(const std::vector<OrgAtom>& atoms, const std::vector<OrgBond>& bonds,
                               const std::vector<std::vector<int>>& rings,
                               const std::vector<std::vector<int>>& neighbours,
                               const std::vector<std::vector<int>>& bondIndices)
{
    if (atoms.size() == 1)
        return {atoms.front().moved(0, 0)};
    Layout layout(atoms.size(), bonds, rings, neighbours, bondIndices);
    layout.run();
    const std::vector<double>& xs = layout.xs();
    const std::vector<double>& ys = layout.ys();
    std::vector<OrgAtom> out;
    out.reserve(atoms.size());
    for (size_t i = 0; i < atoms.size(); ++i)
        out.push_back(atoms[i].moved(xs[i], ys[i]));
    return out;
}

}  // namespace zirvel::org
