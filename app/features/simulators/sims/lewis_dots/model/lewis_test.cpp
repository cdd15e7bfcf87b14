#include "app/features/simulators/sims/lewis_dots/model/lewis_test.h"

#include "app/features/simulators/sims/lewis_dots/model/lewis_elements.h"

#include <cmath>

namespace zirvel {

int lewisSideAt(QPointF delta)
{
    if (std::abs(delta.x()) >= std::abs(delta.y()))
        return delta.x() >= 0 ? 0 : 1;
    return delta.y() >= 0 ? 3 : 2;
}

const LewisElement& LewisTest::targetElement() const
{
    return kLewisElements[size_t(m_target)];
}

int LewisTest::rollTarget()
{
    // A source that keeps drawing the same element (a scripted one) must not hang the test.
    for (int tries = 0; tries < 64; ++tries) {
        const int drawn = int(m_random->nextInt(kElements));
        if (drawn != m_target)
            return drawn;
    }
    return (m_target + 1) % kElements;
}

void LewisTest::next()
{
    m_target = rollTarget();
    m_sides = {};
    m_verdict = LewisVerdict::none;
    m_locked = false;
}

void LewisTest::tapSide(int side)
{
    if (m_locked || side < 0 || side > 3)
        return;
    if (m_verdict == LewisVerdict::wrong)
        m_verdict = LewisVerdict::none;
    m_sides[size_t(side)] = (m_sides[size_t(side)] + 1) % 3;
}

LewisVerdict LewisTest::check()
{
    if (m_locked)
        return LewisVerdict::none;
    if (lewisElementCanonical(targetElement(), m_sides)) {
        m_verdict = LewisVerdict::correct;
        ++m_score;
        m_locked = true;
    } else {
        m_verdict = LewisVerdict::wrong;
    }
    return m_verdict;
}

void LewisTest::clearWrong()
{
    if (m_verdict == LewisVerdict::wrong)
        m_verdict = LewisVerdict::none;
}

void LewisTest::clearVerdict()
{
    m_verdict = LewisVerdict::none;
    m_locked = false;
}

void LewisTest::reset()
{
    m_score = 0;
    m_sides = {};
    m_verdict = LewisVerdict::none;
    m_locked = false;
}

}  // namespace zirvel
