#include "app/features/simulators/sims/common/organic/org_layout.h"

#include <QtMath>
#include <algorithm>
#include <cmath>
#include <limits>

namespace zirvel::org {

double orgNorm(double a)
{
    double r = std::fmod(a, 360.0);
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

std::vector<double> orgChildDirections(const std::vector<double>& existing, int slotTotal, int need)
{
    const double base = existing.empty() ? 210.0 : existing.front();
    const double step = 360.0 / slotTotal;
    const double half = step * 0.5;
    std::vector<double> accepted;
    for (int i = 1; i < std::max(slotTotal, need + 1); ++i) {
        const double theta = orgNorm(base + i * step);
        auto clear = [&](double e) { return orgAngDiff(theta, e) >= half; };
        if (std::all_of(existing.begin(), existing.end(), clear)
            && std::all_of(accepted.begin(), accepted.end(), clear)) {
            accepted.push_back(theta);
        }
    }
    if (int(accepted.size()) < need)
        return orgSpreadInLargestGap(existing, need);
    std::stable_sort(accepted.begin(), accepted.end(),
                     [](double a, double b) { return orgRightness(a) < orgRightness(b); });
    return accepted;
}

namespace {

using Lists = std::vector<std::vector<int>>;

int bfsFar(int start, const Lists& neighbours)
{
    std::vector<int> dist(neighbours.size(), -1);
    std::vector<int> queue{start};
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
        , m_neighbours(neighbours)
        , m_bondIndices(bondIndices)
        , m_seen(m_n, 0)
    {
    }

    void run();

    std::vector<double> xs() const { return m_x; }
    std::vector<double> ys() const { return m_y; }

private:
    void place(int i, double x, double y)
    {
        m_x[size_t(i)] = x;
        m_y[size_t(i)] = y;
        m_placed[size_t(i)] = 1;
        m_queue.push_back(i);
    }
    void placeFusedRings(int d);
    void placeChildren(int d);

    const std::vector<OrgBond>& m_bonds;
    const Lists& m_rings;
    size_t m_n;
    std::vector<double> m_x;
    std::vector<double> m_y;
    std::vector<char> m_placed;
    std::vector<char> m_ringDone;
    const Lists& m_neighbours;
    const Lists& m_bondIndices;
    std::vector<int> m_queue;
    // Scratch of the subtree counts, reused for every child.
    std::vector<char> m_seen;
    std::vector<int> m_stack;
    int subtreeSize(int start, int parent);
};

// A ring that shares exactly one bond with the placed atoms is drawn as a regular polygon on the
// far side of that bond, so both rings of a fused system keep their shape.
void Layout::placeFusedRings(int d)
{
    for (size_t r = 0; r < m_rings.size(); ++r) {
        const std::vector<int>& ring = m_rings[r];
        if (m_ringDone[r] || std::find(ring.begin(), ring.end(), d) == ring.end())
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
        m_ringDone[r] = 1;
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

void Layout::placeChildren(int d)
{
    std::vector<int> children;
    std::vector<double> existing;
    for (int nb : m_neighbours[size_t(d)]) {
        if (m_placed[size_t(nb)]) {
            existing.push_back(
                toDegrees(m_y[size_t(nb)] - m_y[size_t(d)], m_x[size_t(nb)] - m_x[size_t(d)]));
        } else if (std::find(children.begin(), children.end(), nb) == children.end()) {
            children.push_back(nb);
        }
    }
    if (children.empty())
        return;
    std::vector<double> candidates = orgChildDirections(
        existing, slotCount(d, m_neighbours, m_bondIndices, m_bonds), int(children.size()));
    std::vector<std::pair<int, int>> sized;
    for (int c : children)
        sized.emplace_back(subtreeSize(c, d), c);
    std::sort(sized.begin(), sized.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    for (const auto& [size, child] : sized) {
        (void)size;
        if (candidates.empty())
            break;
        double bestScore = -1e9;
        size_t best = 0;
        for (size_t ci = 0; ci < candidates.size(); ++ci) {
            const double theta = qDegreesToRadians(candidates[ci]);
            const double px = m_x[size_t(d)] + std::cos(theta);
            const double py = m_y[size_t(d)] + std::sin(theta);
            double clearance = 9;
            for (size_t o = 0; o < m_n; ++o) {
                if (m_placed[o] && int(o) != d)
                    clearance = std::min(clearance, std::hypot(px - m_x[o], py - m_y[o]));
            }
            clearance = std::min(clearance, 1.0);
            const double score = 100 * clearance - 0.01 * orgRightness(candidates[ci]);
            if (score > bestScore) {
                bestScore = score;
                best = ci;
            }
        }
        const double theta = qDegreesToRadians(candidates[best]);
        candidates.erase(candidates.begin() + long(best));
        place(child, m_x[size_t(d)] + std::cos(theta), m_y[size_t(d)] + std::sin(theta));
    }
}

void Layout::run()
{
    if (!m_rings.empty()) {
        const std::vector<int>& ring = m_rings.front();
        const int k = int(ring.size());
        const double radius = 0.5 / std::sin(M_PI / k);
        for (int i = 0; i < k; ++i) {
            const double phi = qDegreesToRadians(i * 360.0 / k - 90);
            place(ring[size_t(i)], radius * std::cos(phi), radius * std::sin(phi));
        }
        m_ringDone[0] = 1;
    } else {
        place(bfsFar(bfsFar(0, m_neighbours), m_neighbours), 0, 0);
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

int Layout::subtreeSize(int start, int parent)
{
    std::fill(m_seen.begin(), m_seen.end(), 0);
    m_seen[size_t(start)] = 1;
    if (parent >= 0)
        m_seen[size_t(parent)] = 1;
    m_stack.assign(1, start);
    int count = 0;
    while (!m_stack.empty()) {
        const int at = m_stack.back();
        m_stack.pop_back();
        ++count;
        for (int nb : m_neighbours[size_t(at)]) {
            if (!m_seen[size_t(nb)] && !m_placed[size_t(nb)]) {
                m_seen[size_t(nb)] = 1;
                m_stack.push_back(nb);
            }
        }
    }
    return count;
}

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
    const std::vector<double> xs = layout.xs();
    const std::vector<double> ys = layout.ys();
    std::vector<OrgAtom> out;
    out.reserve(atoms.size());
    for (size_t i = 0; i < atoms.size(); ++i)
        out.push_back(atoms[i].moved(xs[i], ys[i]));
    return out;
}

}  // namespace zirvel::org
