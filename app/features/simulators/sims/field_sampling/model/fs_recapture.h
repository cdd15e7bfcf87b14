#pragma once
// Mark-release-recapture of ground beetles on a fenced plot (the unit square, y down): a first
// catch in pitfall traps, marking and release at the trap, a mixing time, a second catch and the
// Lincoln index N = n₁ × n₂ ÷ m₂. Too short a mixing time leaves the marked beetles near the
// traps, too long a time lets unmarked newcomers emerge, and two switches break the method
// (marks that wash off, beetles that come back to the traps).
#include "platform/app/random.h"

#include <QPointF>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zirvel::fieldsampling {

enum class FsMrStep { start, caught1, released, mixed, caught2 };

struct FsBeetle {
    double x = 0;
    double y = 0;
    double relX = 0;
    double relY = 0;
    double goalX = 0;
    double goalY = 0;
    double prevX = 0;
    double prevY = 0;
    double delay = 0;
    bool marked = false;
    bool lostMark = false;
    bool caught1 = false;
    bool caught2 = false;
    bool newcomer = false;
    double arrive = 0;
    double heading = 0;
};

struct FsMrResult {
    int traps = 0;
    double hours = 0;
    bool marksLost = false;
    bool trapHappy = false;
    int n1 = 0;
    int n2 = 0;
    int m2 = 0;
    int newcomers = 0;

    // round(n₁ · n₂ ÷ m₂), none when m₂ is 0.
    std::optional<long long> lincoln() const;
    // ⌊(n₁ + 1)(n₂ + 1) ÷ (m₂ + 1) − 1⌋.
    long long chapman() const;
    QStringList steps() const;
    std::optional<QString> checkText() const;
    QString chapmanText() const;
};

// The index of the trap nearest to p; the earlier trap on equal distance.
int fsNearestTrap(const std::vector<QPointF>& traps, QPointF p);
// Traps laid in rows: ceil(√n) a row, the last row the rest, each row spread evenly.
std::vector<QPointF> fsTrapLayout(int count);

class FsRecaptureSim {
public:
    using Generator = std::function<std::unique_ptr<platform::app::RandomSource>(std::uint64_t)>;

    // A population of seed 11; `generator` makes the seeded generators (the model's own by
    // default; tests pin the draws with theirs).
    explicit FsRecaptureSim(int seed = 11, Generator generator = {});

    int seed() const { return m_seed; }
    int trueN() const { return m_trueN; }
    const std::vector<FsBeetle>& beetles() const { return m_beetles; }
    const std::vector<QPointF>& traps() const { return m_traps; }
    int trapCount() const { return m_trapCount; }
    double hours() const { return m_hours; }
    bool marksLost() const { return m_marksLost; }
    bool trapHappy() const { return m_trapHappy; }
    void setMarksLost(bool on) { m_marksLost = on; }
    void setTrapHappy(bool on) { m_trapHappy = on; }
    FsMrStep step() const { return m_step; }
    int round() const { return m_round; }
    const std::vector<FsMrResult>& results() const { return m_results; }
    const std::optional<FsMrResult>& last() const { return m_last; }
    bool revealed() const { return m_revealed; }
    void setRevealed(bool revealed) { m_revealed = revealed; }

    void catch1();
    void markAndRelease();
    void finishMixing();
    void catch2();

    void setTraps(int n);
    void setHours(double h);
    void repeat();
    void reset(int seed);

    int n1() const;
    int n2() const;
    int m2() const;
    int newcomers() const;
    int newcomersFor(double h) const;
    double mixedFraction(double t) const;
    std::optional<double> meanEstimate() const;
    double errorPct(double estimate) const;
    // The chance that one catch takes a beetle at p.
    double catchChance(double x, double y) const;

private:
    void startRound();
    double attraction(double x, double y) const;

    Generator m_generator;
    std::unique_ptr<platform::app::RandomSource> m_r;
    int m_seed = 11;
    int m_trueN = 0;
    std::vector<FsBeetle> m_beetles;
    std::vector<QPointF> m_traps;
    int m_trapCount = 10;
    double m_hours = 24;
    bool m_marksLost = false;
    bool m_trapHappy = false;
    FsMrStep m_step = FsMrStep::start;
    int m_round = 0;
    std::vector<FsMrResult> m_results;
    bool m_revealed = false;
    std::optional<FsMrResult> m_last;
    double m_wMean = 1;
};

}  // namespace zirvel::fieldsampling
