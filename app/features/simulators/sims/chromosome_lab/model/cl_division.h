#pragma once
// The chromosome lab's division model: a deterministic run of mitosis or meiosis over a few
// homologous pairs, one snapshot per stage, every chromatid keeping track of which parent each
// stretch of it came from. Plain values; callers rebuild a run when the configuration changes.
#include <QList>
#include <QString>
#include <map>
#include <optional>
#include <vector>

namespace zirvel {

enum class ClProcess { mitosis, meiosis };
enum class ClStage {
    g1,
    g2,
    prophase,
    metaphase,
    anaphase,
    telophase,
    cytokinesis,
    prophase1,
    metaphase1,
    anaphase1,
    telophase1,
    prophase2,
    metaphase2,
    anaphase2,
    telophase2,
};
enum class ClOrigin { paternal, maternal };
enum class ClNondisjunction { none, meiosis1, meiosis2 };

const std::vector<ClStage>& clStages(ClProcess process);

std::vector<bool> clDefaultFlips(int n);
double clPairCentromere(int pair);
double clPairLength(int pair);
// The locus of the allele, as a fraction from the short arm's tip.
inline constexpr double kClLocus = 0.86;
double clSnapCrossover(int pair, double x);
double clDefaultCrossover(int pair);

struct ClConfigOptions {
    ClProcess process = ClProcess::mitosis;
    ClNondisjunction nondisjunction = ClNondisjunction::none;
    std::optional<std::vector<bool>> flipped;
    std::map<int, double> crossovers;
    std::optional<int> ndPair;
};

struct ClConfig {
    explicit ClConfig(int pairs, ClConfigOptions options = {});
    int pairs;
    ClProcess process;
    std::vector<bool> flipped;
    // Positions are kept within 0 … 1.
    std::map<int, double> crossovers;
    ClNondisjunction nondisjunction;
    int ndPair;

    // A pair the flip list does not reach lines up as by default.
    bool isFlipped(int pair) const;
};

struct ClSeg {
    double from;
    double to;
    ClOrigin origin;

    bool operator==(const ClSeg&) const = default;
    // "P[0.00–1.00]": the origin's letter and the two ends with two decimals.
    QString text() const;
};

struct ClChromatid {
    QString id;
    int pair = 0;
    ClOrigin origin = ClOrigin::paternal;
    std::vector<ClSeg> segs;

    bool recombinant() const;
    double length() const { return clPairLength(pair); }
    ClOrigin originAt() const;
    // The segments' texts in order, joined with ",".
    QString pattern() const;
};

struct ClChromosome {
    int pair = 0;
    ClOrigin origin = ClOrigin::paternal;
    std::vector<ClChromatid> chromatids;
    QString id() const;
};

struct ClCell {
    QString id;
    std::vector<ClChromosome> chromosomes;

    // The material the cell carries: every chromatid's pair and pattern, sorted. Two cells with
    // the same key hold the same chromosomes, crossovers included.
    QString key() const;
    // Which homolog of each pair the cell received ("p0M,p1P"), whatever crossovers moved.
    QString combination() const;
    int chromatidCount() const;
    // The cell's DNA in c, the DNA of one haploid set of `pairs` pairs, weighted by pair length.
    double dnaC(int pairs) const;
};

struct ClSnapshot {
    ClStage stage;
    std::vector<ClCell> cells;
};

struct ClRun {
    ClConfig config;
    std::vector<ClSnapshot> snapshots;

    const std::vector<ClStage>& stages() const { return clStages(config.process); }
    // Clamped into the run.
    const ClSnapshot& at(int index) const;
    int mi1Side(int pair, ClOrigin origin) const;
};

ClRun clRun(const ClConfig& config);
QString clAlleleAt(const ClChromatid& c);
// The ploidy caption of a gamete ("n = 2", "n + 1 = 3", "n − 1 = 1").
QString clGameteLabel(const ClCell& cell, int pairs);

}  // namespace zirvel
