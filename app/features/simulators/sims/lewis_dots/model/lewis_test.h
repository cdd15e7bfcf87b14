#pragma once
// The Lewis dots self-test: a target element drawn at random (never the same twice in a row),
// the learner's dots per side (right, left, top, bottom; each tap cycles a side 0, 1, 2, 0), the
// check against the standard filling and the score. The screen times the verdicts: a right one
// locks the test until the next target, a wrong one stays until it is cleared or the next tap.
#include "platform/app/random.h"

#include <QPointF>
#include <array>

namespace zirvel {

struct LewisElement;

enum class LewisVerdict { none, correct, wrong };

// The side a touch at `delta` from the stage's centre picks: right or left when |dx| ≥ |dy|
// (right for dx ≥ 0), otherwise bottom for dy ≥ 0 and top above.
int lewisSideAt(QPointF delta);

class LewisTest {
public:
    static constexpr int kElements = 30;

    explicit LewisTest(platform::app::RandomSource& random) : m_random(&random) {}

    int target() const { return m_target; }
    const LewisElement& targetElement() const;
    const std::array<int, 4>& sides() const { return m_sides; }
    int score() const { return m_score; }
    LewisVerdict verdict() const { return m_verdict; }
    bool locked() const { return m_locked; }

    // A new target with empty sides, no verdict, unlocked; the score stays.
    void next();
    // One more dot on the side, a third tap empties it; clears a wrong verdict. Nothing while
    // locked.
    void tapSide(int side);
    // Right: +1 and locked; wrong: the dots stay. Nothing while locked (gives none).
    LewisVerdict check();
    // A wrong verdict back to none; any other stays.
    void clearWrong();
    // No verdict and unlocked, the dots and target as they are (leaving the test for another
    // mode).
    void clearVerdict();
    // Score 0, empty sides, no verdict, unlocked; the target stays.
    void reset();

private:
    int rollTarget();

    platform::app::RandomSource* m_random;
    int m_target = 0;
    std::array<int, 4> m_sides{};
    int m_score = 0;
    LewisVerdict m_verdict = LewisVerdict::none;
    bool m_locked = false;
};

}  // namespace zirvel
