#pragma once
// The DNA-difference lab: four species with a short stretch of DNA each. The learner counts the
// differing positions of every pair, then builds a family tree by joining, step by step, the two
// groups with the smallest average difference. The model tree (the same average linkage, the
// first pair winning a tie) fixes the order in which the tree's leaves are drawn.
#include <QString>
#include <QStringList>

#include <array>
#include <map>
#include <set>
#include <vector>

namespace zirvel {

struct EeTaxon {
    const char* name;   // full name (source text)
    const char* shortName;  // name in the tables (source text)
    QString seq;        // 12 letters of А, Г, Т, Ц
};

enum class EeDnaSet { whales, dogs };
enum class EeDnaPhase { count, tree, done };
enum class EeJoinResult { joined, notSmallest, done };

inline constexpr int kEeDnaPairCount = 6;
inline constexpr int kEeDnaLength = 12;

const std::array<EeTaxon, 4>& eeDnaTaxa(EeDnaSet set);
// The six pairs of taxon indexes in table order.
const std::array<std::pair<int, int>, kEeDnaPairCount>& eeDnaPairs();
// "whales", "dogs": the key part of the set buttons.
const char* eeDnaSetKey(EeDnaSet set);

using EeGroup = std::vector<int>;
using EeMatrix = std::vector<std::vector<double>>;

struct EeJoin {
    EeGroup a;  // the group that stood first
    EeGroup b;
    double dist = 0;
    bool operator==(const EeJoin&) const = default;
};

struct EeDnaCheck {
    bool ok = false;
    int missing = 0;  // differing positions not marked
    int extra = 0;    // marked positions that do not differ
};

// Positions (from 0) at which the two sequences differ, over the shorter length.
std::vector<int> eeDiffColumns(const QString& s, const QString& t);
EeMatrix eeDistanceMatrix(const std::vector<QString>& seqs);
// The mean difference over every member of a with every member of b.
double eeClusterDist(const EeMatrix& matrix, const EeGroup& a, const EeGroup& b);
// Joins the closest two groups until one is left; the first pair scanned wins a tie.
std::vector<EeJoin> eeBuildTree(const EeMatrix& matrix);
// A difference as shown: a whole number as digits, else one decimal (a comma in Mongolian).
QString eeDist(double x);
// The translated conclusion of a set's tree.
QString eeDnaConclusion(EeDnaSet set);

class EeDnaLab {
public:
    explicit EeDnaLab(EeDnaSet set = EeDnaSet::whales);

    EeDnaSet set() const { return m_set; }
    const std::array<EeTaxon, 4>& taxa() const { return eeDnaTaxa(m_set); }
    const EeMatrix& matrix() const { return m_matrix; }
    const std::map<int, int>& counts() const { return m_counts; }
    bool isCounted(int pair) const { return m_counts.count(pair) > 0; }
    int pair() const { return m_pair; }
    const std::set<int>& marks() const { return m_marks; }
    const std::vector<EeGroup>& clusters() const { return m_clusters; }
    const std::vector<EeJoin>& joins() const { return m_joins; }
    EeDnaPhase phase() const;
    // Differing positions of the selected pair.
    std::vector<int> currentDiff() const;
    // The members' short names joined by " + " (translated).
    QString clusterName(const EeGroup& group) const;
    // Groups by their position in clusters().
    double clusterDist(int i, int j) const;

    void selectSet(EeDnaSet set);
    void selectPair(int index);
    void toggleMark(int position);
    EeDnaCheck check();
    EeJoinResult join(int i, int j);
    void reset();

private:
    EeDnaSet m_set;
    EeMatrix m_matrix;
    std::map<int, int> m_counts;
    int m_pair = 0;
    std::set<int> m_marks;
    std::vector<EeGroup> m_clusters;
    std::vector<EeJoin> m_joins;
};

// The drawing order of the leaves: the last join of the model tree, a's members then b's.
std::vector<int> leafOrder(const EeDnaLab& lab);

}  // namespace zirvel
