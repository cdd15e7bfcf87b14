#include "app/features/simulators/sims/common/model/particle_spacing.h"

#include <algorithm>
#include <cmath>

namespace zirvel {

namespace {

// A pair pushed apart can press into a third: passes run until none moves, as a crowd squeezed
// against a wall in one step needs, at most this many.
constexpr int kPasses = 16;

// Moves `a` back and `b` on by `half` on one axis within [lo, hi]; what the wall stops one of them
// taking, the other takes.
void part(double& a, double& b, double half, double lo, double hi)
{
    const double wantA = a - half;
    const double gotA = std::clamp(wantA, lo, hi);
    const double wantB = b + half + (gotA - wantA);
    const double gotB = std::clamp(wantB, lo, hi);
    a = std::clamp(gotA + (gotB - wantB), lo, hi);
    b = gotB;
}

}  // namespace

void DiscSpacing::resolve(const DiscSpace& space, bool collide)
{
    const auto n = int(m_x.size());
    const double diameter = 2 * space.radius;
    if (n < 2 || !(diameter > 0))
        return;
    const double left = space.walls.left() * space.aspect;
    const double right = std::max(left, space.walls.right() * space.aspect);
    const double top = space.walls.top(), bottom = std::max(top, space.walls.bottom());
    const double width = std::max(right - left, diameter),
                 height = std::max(bottom - top, diameter);
    const int columns = std::max(1, int(std::ceil(width / diameter)));
    const int rows = std::max(1, int(std::ceil(height / diameter)));
    const auto cellOf = [&](double x, double y) {
        const int c = std::clamp(int((x - left) / diameter), 0, columns - 1);
        const int r = std::clamp(int((y - top) / diameter), 0, rows - 1);
        return std::pair{c, r};
    };
    const double keep2 = diameter * diameter;
    for (int pass = 0; pass < kPasses; ++pass) {
        m_head.assign(size_t(columns) * size_t(rows), -1);
        m_next.resize(size_t(n));
        for (int i = 0; i < n; ++i) {
            const auto [c, r] = cellOf(m_x[size_t(i)], m_y[size_t(i)]);
            int& head = m_head[size_t(r * columns + c)];
            m_next[size_t(i)] = head;
            head = i;
        }
        bool moved = false;
        for (int i = 0; i < n; ++i) {
            const auto [c, r] = cellOf(m_x[size_t(i)], m_y[size_t(i)]);
            for (int rr = std::max(0, r - 1); rr <= std::min(rows - 1, r + 1); ++rr) {
                for (int cc = std::max(0, c - 1); cc <= std::min(columns - 1, c + 1); ++cc) {
                    for (int j = m_head[size_t(rr * columns + cc)]; j >= 0; j = m_next[size_t(j)]) {
                        if (j <= i)
                            continue;
                        double& xi = m_x[size_t(i)];
                        double& yi = m_y[size_t(i)];
                        double& xj = m_x[size_t(j)];
                        double& yj = m_y[size_t(j)];
                        const double dx = xj - xi, dy = yj - yi;
                        const double d2 = dx * dx + dy * dy;
                        if (!(d2 < keep2))
                            continue;
                        const double d = std::sqrt(d2);
                        // Coincident centres part across, the lower index to the left.
                        const double nx = d > 1e-9 ? dx / d : 1, ny = d > 1e-9 ? dy / d : 0;
                        const double half = (diameter - d) / 2;
                        part(xi, xj, nx * half, left, right);
                        part(yi, yj, ny * half, top, bottom);
                        moved = true;
                        m_moved[size_t(i)] = m_moved[size_t(j)] = 1;
                        if (!collide)
                            continue;
                        const double s = (m_vx[size_t(j)] - m_vx[size_t(i)]) * nx
                                         + (m_vy[size_t(j)] - m_vy[size_t(i)]) * ny;
                        if (s < 0) {
                            m_vx[size_t(i)] += s * nx;
                            m_vy[size_t(i)] += s * ny;
                            m_vx[size_t(j)] -= s * nx;
                            m_vy[size_t(j)] -= s * ny;
                        }
                    }
                }
            }
        }
        if (!moved)
            return;
    }
}

}  // namespace zirvel
