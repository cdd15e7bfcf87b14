#pragma once
// Keeping equal particles of a box apart as they are drawn. A box keeps its positions as
// fractions of its width and height, but draws it `aspect` times as wide as high with discs of
// one radius in box heights; two particles nearer than a diameter there would be drawn inside each
// other. Each step a box hands its particles to a `DiscSpacing`, which pushes every such pair
// apart along the line of their centres, half the overlap each, and, for bodies that collide,
// exchanges the velocity components along that line of a pair that approaches (equal masses, an
// elastic collision). The pairs are found over a grid of cells one diameter wide, so the cost
// grows with the number of particles, not its square, and the scratch arrays are kept between
// steps.

#include <QRectF>
#include <algorithm>
#include <cstddef>
#include <vector>

namespace zirvel {

struct DiscSpace {
    double aspect = 1;  // the drawn width over the drawn height
    double radius = 0;  // a disc's drawn radius, in drawn box heights
    QRectF walls;       // the fractions a centre keeps within (left, top, right, bottom)
};

// One particle's position and velocity, as fractions of the box (the velocity per any time unit).
struct DiscRefs {
    double& x;
    double& y;
    double& vx;
    double& vy;
};

class DiscSpacing {
public:
    // Separates the `count` particles `at(i)` gives (a `DiscRefs`) in `space`; `collide` turns on
    // the velocity exchange. Positions pushed past the walls are put back on them.
    template <class At> void apply(std::size_t count, const DiscSpace& space, bool collide, At at)
    {
        m_x.resize(count);
        m_y.resize(count);
        m_vx.resize(count);
        m_vy.resize(count);
        m_moved.assign(count, 0);
        for (std::size_t i = 0; i < count; ++i) {
            const DiscRefs r = at(i);
            m_x[i] = r.x * space.aspect;
            m_y[i] = r.y;
            m_vx[i] = r.vx * space.aspect;
            m_vy[i] = r.vy;
        }
        resolve(space, collide);
        // Only what the rule moved is written back, so every other particle keeps its exact
        // values.
        for (std::size_t i = 0; i < count; ++i) {
            if (!m_moved[i])
                continue;
            const DiscRefs r = at(i);
            r.x = std::clamp(m_x[i] / space.aspect, space.walls.left(), space.walls.right());
            r.y = std::clamp(m_y[i], space.walls.top(), space.walls.bottom());
            if (collide) {
                r.vx = m_vx[i] / space.aspect;
                r.vy = m_vy[i];
            }
        }
    }

    // Whether the last `apply` moved particle `i`.
    bool moved(std::size_t i) const { return i < m_moved.size() && m_moved[i]; }

private:
    void resolve(const DiscSpace& space, bool collide);

    // Positions and velocities in drawn box heights.
    std::vector<double> m_x, m_y, m_vx, m_vy;
    std::vector<unsigned char> m_moved;
    // The grid: the first particle of each cell and the next of each particle in its cell.
    std::vector<int> m_head, m_next;
};

}  // namespace zirvel
