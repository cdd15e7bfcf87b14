#pragma once
// The pollen sugar lab: pollen grown for two hours on agar with a chosen sucrose percentage,
// and the mean tube length each percentage gives (fixed example data).
#include <QString>
#include <array>
#include <map>

namespace zirvel::pollination {

inline constexpr std::array<int, 7> kPoSugarPercents{0, 5, 10, 15, 20, 25, 30};
// The percentage with the longest tubes.
inline constexpr int kPoBestPercent = 15;
// The dish's scale: 0.95 of its radius stands for this many µm.
inline constexpr double kPoDishReachUm = 500;
// The five grains in the dish grow tubes of these shares of the mean length.
inline constexpr std::array<double, 5> kPoGrainFactors{1.0, 0.86, 1.12, 0.93, 1.07};

// Mean tube length in µm at a table percentage; 0 for any other.
int poTubeLengthUm(int percent);
// The explanation of a measured percentage.
QString poSugarMeaning(int percent);
// A lesson on sugar opens the fertilise mode on the sugar lab.
bool poSugarForSlug(const QString& slug);

class PoSugarLab {
public:
    int percent() const { return m_percent; }
    // Ignores percentages the table does not have.
    void setPercent(int percent);
    // Results so far, by percentage.
    const std::map<int, int>& measured() const { return m_measured; }
    // Counts every new measurement, so a chart repaints on a value it already shows too.
    int revision() const { return m_revision; }
    bool isMeasured(int percent) const { return m_measured.count(percent) != 0; }

    // Stores (or stores again) the tube length of the chosen percentage and returns it.
    int measure();
    // 15 % and at least one lower and one higher percentage measured.
    bool foundBest() const;
    void clearMeasured();

private:
    int m_percent = 0;
    std::map<int, int> m_measured;
    int m_revision = 0;
};

}  // namespace zirvel::pollination
