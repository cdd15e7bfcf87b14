#pragma once
// From a pollen grain on the stigma to a seed and a fruit: six steps that must be taken in
// order, the reason a step taken too early is refused, and the table of what becomes what.
#include <QString>
#include <algorithm>
#include <array>
#include <vector>

namespace zirvel::pollination {

// In the order of fertilisation.
enum class PoStep { land, tube, enter, fuse, divide, fruit };
inline constexpr int kPoStepCount = 6;
inline constexpr std::array<PoStep, kPoStepCount> kPoSteps{PoStep::land, PoStep::tube,   PoStep::enter,
                                                           PoStep::fuse, PoStep::divide, PoStep::fruit};

enum class PoTry { done, already, tooEarly };

struct PoStepResult {
    PoTry kind = PoTry::done;
    QString message;
};

// One row of the table: a part of the flower and what it becomes, shown once `filledBy` is done.
struct PoBecomes {
    const char* inFlower;  // Mongolian source texts
    const char* after;
    PoStep filledBy;
    bool doubleOnly;
};

const char* poStepKey(PoStep step);
QString poStepName(PoStep step);
QString poStepText(PoStep step, bool doubleFert);
// The table's rows; the endosperm row only with double fertilisation (6 or 7 rows).
std::vector<PoBecomes> poBecomesRows(bool doubleFert);
QString poBecomesText(const PoBecomes& row, bool filled);

class PoFertilisation {
public:
    // The steps done, always the first few of the order.
    const std::vector<PoStep>& done() const { return m_done; }
    bool isDone(PoStep step) const;
    int doneCount() const { return int(m_done.size()); }
    // The first step not yet done; false when all six are.
    bool hasNext() const { return doneCount() < kPoStepCount; }
    PoStep next() const { return kPoSteps[size_t(std::min(doneCount(), kPoStepCount - 1))]; }
    bool complete() const { return !hasNext(); }

    bool doubleFert() const { return m_double; }
    void setDoubleFert(bool on) { m_double = on; }

    PoStepResult tryStep(PoStep step);
    // "<step> — эрт байна. <reason>"
    static QString tooEarly(PoStep step);
    QString status() const;
    bool isFilled(const PoBecomes& row) const { return isDone(row.filledBy); }
    // Empties the steps; the double switch stays.
    void reset() { m_done.clear(); }

private:
    std::vector<PoStep> m_done;
    bool m_double = false;
};

}  // namespace zirvel::pollination
