#pragma once
// Quadrat sampling on the generated field: quadrats laid at random whole-metre corners or where
// the learner taps, the bushes and grass cover inside each, the estimate of one series and the
// history of estimates at 3, 5, 10, 20 and 30 quadrats.
#include "app/features/simulators/sims/field_sampling/model/fs_field.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace zirvel::fieldsampling {

enum class FsQuadSize { small, large };

// 0.5 m or 1 m.
double fsQuadSide(FsQuadSize size);
// 0.25 m² or 1 m².
double fsQuadArea(FsQuadSize size);
// "0,25 м²" or "1 м²" (its number as the language writes it), translated.
QString fsQuadAreaText(FsQuadSize size);

struct FsQuadrat {
    double x = 0;
    double y = 0;
    FsQuadSize size = FsQuadSize::small;
    bool random = true;
    std::vector<int> bushIdx;
    FsCells cells{};

    // Covered cells, which is the quadrat's grass cover in per cent.
    int coverCells() const;
    // "(3; 12,5)".
    QString coordText() const;
};

struct FsEstimate {
    int n = 0;
    FsQuadSize size = FsQuadSize::small;
    int total = 0;
    int occupied = 0;
    int coverSum = 0;

    double quadArea() const { return fsQuadArea(size); }
    double studiedArea() const { return n * quadArea(); }
    // Bushes per m², rounded to tenths with exact halves up (integer arithmetic), 0 when empty.
    double density() const { return densityTenths() / 10.0; }
    int densityTenths() const;
    // The rounded density × 400 m².
    int population() const { return densityTenths() * 40; }
    int meanCover() const;
    int frequency() const;
    // The worked estimate, seven lines.
    QStringList steps() const;
};

struct FsHistoryEntry {
    int series = 0;
    bool random = true;
    FsEstimate estimate;

    QString label() const;
};

class FsQuadratSim {
public:
    FsQuadratSim();
    // Draws the random corners from `rng` instead of the model's own generator (seed 1090).
    explicit FsQuadratSim(std::unique_ptr<platform::app::RandomSource> rng,
                          std::shared_ptr<const FsField> field = {});

    const std::shared_ptr<const FsField>& field() const { return m_field; }
    FsQuadSize size() const { return m_size; }
    bool random() const { return m_random; }
    const std::vector<FsQuadrat>& quadrats() const { return m_quadrats; }
    const std::vector<FsHistoryEntry>& history() const { return m_history; }
    int series() const { return m_series; }
    bool revealed() const { return m_revealed; }
    void setRevealed(bool revealed) { m_revealed = revealed; }
    const std::optional<std::pair<int, int>>& lastPair() const { return m_lastPair; }

    void newField(int seed);
    void reset();
    void newSeries();
    void setRandom(bool value);
    void setSize(FsQuadSize value);

    // An uncommitted quadrat at a fresh random whole-metre corner (remembered in lastPair).
    FsQuadrat prepareRandom();
    // An uncommitted quadrat centred on the field point as far as the half-metre corner grid and
    // the field's edges allow.
    FsQuadrat prepareChosen(double px, double py) const;
    // Adds a prepared quadrat; a series holds at most 30.
    void commit(const FsQuadrat& quadrat);

    FsEstimate estimate() const;
    std::vector<double> runningMeans() const;
    double trueMeanPerQuadrat() const;
    std::optional<FsHistoryEntry> historyAt(int series, int count) const;
    // (population − bushes on the field) × 100 / bushes on the field.
    double errorPct(const FsEstimate& estimate) const;

    static constexpr int kMaxQuadrats = 30;

private:
    std::pair<int, int> nextPair();
    FsQuadrat build(double x, double y, bool random) const;

    std::unique_ptr<platform::app::RandomSource> m_rng;
    std::shared_ptr<const FsField> m_field;
    FsQuadSize m_size = FsQuadSize::small;
    bool m_random = true;
    std::vector<FsQuadrat> m_quadrats;
    std::vector<FsHistoryEntry> m_history;
    std::set<std::pair<int, int>> m_usedCells;
    int m_series = 0;
    bool m_revealed = false;
    std::optional<std::pair<int, int>> m_lastPair;
};

}  // namespace zirvel::fieldsampling
