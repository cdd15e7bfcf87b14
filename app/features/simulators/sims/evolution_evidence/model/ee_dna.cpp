#include "app/features/simulators/sims/evolution_evidence/model/ee_dna.h"

#include "app/features/simulators/sims/evolution_evidence/model/ee_text.h"
#include "platform/ui/text/number_format.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zirvel {

namespace {

constexpr double kTie = 1e-9;

std::vector<QString> seqsOf(EeDnaSet set)
{
    std::vector<QString> out;
    for (const EeTaxon& t : eeDnaTaxa(set))
        out.push_back(t.seq);
    return out;
}

// Merges groups i and j: every other group keeps its place, the merged one goes last.
std::vector<EeGroup> merged(const std::vector<EeGroup>& groups, int i, int j, EeJoin* join,
                            double dist)
{
    const int lo = std::min(i, j), hi = std::max(i, j);
    EeGroup both = groups[std::size_t(lo)];
    both.insert(both.end(), groups[std::size_t(hi)].begin(), groups[std::size_t(hi)].end());
    *join = EeJoin{groups[std::size_t(lo)], groups[std::size_t(hi)], dist};
    std::vector<EeGroup> out;
    for (int k = 0; k < int(groups.size()); ++k)
        if (k != lo && k != hi)
            out.push_back(groups[std::size_t(k)]);
    out.push_back(std::move(both));
    return out;
}

std::vector<EeGroup> singletons(int n)
{
    std::vector<EeGroup> out;
    for (int i = 0; i < n; ++i)
        out.push_back({i});
    return out;
}

}  // namespace

// The sequences are letters, never looked up in the table.
const char* const kWhaleSeqs[4] = {
    "АГТТЦАТЦЦТГЦ",  // l10n: source only
    "АГТТЦААЦЦЦГЦ",  // l10n: source only
    "ААТГЦАААЦТГЦ",  // l10n: source only
    "ГАЦТТГАЦГТАЦ",  // l10n: source only
};
const char* const kDogSeqs[4] = {
    "ТТГАГАГЦЦАГА",  // l10n: source only
    "ТТГАГАГТЦАТА",  // l10n: source only
    "ТТААТАГТЦГГА",  // l10n: source only
    "ТЦАГГАЦТТАГЦ",  // l10n: source only
};

const std::array<EeTaxon, 4>& eeDnaTaxa(EeDnaSet set)
{
    static const std::array<EeTaxon, 4> whales{{
        {"Халим", "Халим", QString::fromUtf8(kWhaleSeqs[0])},
        {"Хиппопотам", "Хиппо", QString::fromUtf8(kWhaleSeqs[1])},
        {"Адуу", "Адуу", QString::fromUtf8(kWhaleSeqs[2])},
        {"Туна загас", "Туна", QString::fromUtf8(kWhaleSeqs[3])},
    }};
    static const std::array<EeTaxon, 4> dogs{{
        {"Нохой", "Нохой", QString::fromUtf8(kDogSeqs[0])},
        {"Чоно", "Чоно", QString::fromUtf8(kDogSeqs[1])},
        {"Үнэг", "Үнэг", QString::fromUtf8(kDogSeqs[2])},
        {"Муур", "Муур", QString::fromUtf8(kDogSeqs[3])},
    }};
    return set == EeDnaSet::whales ? whales : dogs;
}

const std::array<std::pair<int, int>, kEeDnaPairCount>& eeDnaPairs()
{
    static const std::array<std::pair<int, int>, kEeDnaPairCount> k{
        {{0, 1}, {0, 2}, {1, 2}, {0, 3}, {1, 3}, {2, 3}}};
    return k;
}

const char* eeDnaSetKey(EeDnaSet set)
{
    return set == EeDnaSet::whales ? "whales" : "dogs";
}

std::vector<int> eeDiffColumns(const QString& s, const QString& t)
{
    std::vector<int> out;
    const int n = int(std::min(s.size(), t.size()));
    for (int i = 0; i < n; ++i)
        if (s[i] != t[i])
            out.push_back(i);
    return out;
}

EeMatrix eeDistanceMatrix(const std::vector<QString>& seqs)
{
    const std::size_t n = seqs.size();
    EeMatrix m(n, std::vector<double>(n, 0.0));
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j)
            if (i != j)
                m[i][j] = double(eeDiffColumns(seqs[i], seqs[j]).size());
    return m;
}

double eeClusterDist(const EeMatrix& matrix, const EeGroup& a, const EeGroup& b)
{
    if (a.empty() || b.empty())
        return 0;
    double sum = 0;
    for (int i : a)
        for (int j : b)
            sum += matrix[std::size_t(i)][std::size_t(j)];
    return sum / double(a.size() * b.size());
}

std::vector<EeJoin> eeBuildTree(const EeMatrix& matrix)
{
    std::vector<EeGroup> groups = singletons(int(matrix.size()));
    std::vector<EeJoin> joins;
    while (groups.size() >= 2) {
        int bi = 0, bj = 1;
        double best = std::numeric_limits<double>::infinity();
        for (int i = 0; i < int(groups.size()); ++i)
            for (int j = i + 1; j < int(groups.size()); ++j) {
                const double d = eeClusterDist(matrix, groups[std::size_t(i)], groups[std::size_t(j)]);
                if (d < best - kTie) {
                    best = d;
                    bi = i;
                    bj = j;
                }
            }
        EeJoin join;
        groups = merged(groups, bi, bj, &join, best);
        joins.push_back(std::move(join));
    }
    return joins;
}

QString eeDist(double x)
{
    const double r = std::round(x);
    if (std::abs(x - r) <= kTie)
        return QString::number(qint64(r));
    QString text = QString::number(x, 'f', 1);
    if (platform::ui::usesDecimalComma(L10n::current().languageCode()))
        text.replace(u'.', u',');
    return text;
}

QString eeDnaConclusion(EeDnaSet set)
{
    return set == EeDnaSet::whales
               ? eeText("Халим загас шиг харагддаг ч ДНХ-ээр хиппопотамтай хамгийн ойр хамаатан, "
                        "туна загаснаас хамгийн хол.")
               : eeText("Нохойн ДНХ чонынхтой бараг ижил, үнэгнийхээс илүү өөр, муурынхаас бүр "
                        "өөр.");
}

EeDnaLab::EeDnaLab(EeDnaSet set)
    : m_set(set)
    , m_matrix(eeDistanceMatrix(seqsOf(set)))
    , m_clusters(singletons(4))
{
}

EeDnaPhase EeDnaLab::phase() const
{
    if (int(m_counts.size()) < kEeDnaPairCount)
        return EeDnaPhase::count;
    return m_clusters.size() >= 2 ? EeDnaPhase::tree : EeDnaPhase::done;
}

std::vector<int> EeDnaLab::currentDiff() const
{
    const auto [i, j] = eeDnaPairs()[std::size_t(m_pair)];
    return eeDiffColumns(taxa()[std::size_t(i)].seq, taxa()[std::size_t(j)].seq);
}

QString EeDnaLab::clusterName(const EeGroup& group) const
{
    QStringList names;
    for (int i : group)
        names << eeText(taxa()[std::size_t(i)].shortName);
    return names.join(QStringLiteral(" + "));
}

double EeDnaLab::clusterDist(int i, int j) const
{
    const int n = int(m_clusters.size());
    if (i < 0 || j < 0 || i >= n || j >= n)
        return 0;
    return eeClusterDist(m_matrix, m_clusters[std::size_t(i)], m_clusters[std::size_t(j)]);
}

void EeDnaLab::selectSet(EeDnaSet set)
{
    if (set == m_set)
        return;
    m_set = set;
    m_matrix = eeDistanceMatrix(seqsOf(set));
    reset();
}

void EeDnaLab::selectPair(int index)
{
    if (index < 0 || index >= kEeDnaPairCount)
        return;
    if (index != m_pair)
        m_marks.clear();
    m_pair = index;
}

void EeDnaLab::toggleMark(int position)
{
    if (position < 0 || position >= kEeDnaLength || isCounted(m_pair))
        return;
    if (!m_marks.erase(position))
        m_marks.insert(position);
}

EeDnaCheck EeDnaLab::check()
{
    const std::vector<int> diff = currentDiff();
    const std::set<int> d(diff.begin(), diff.end());
    EeDnaCheck out;
    for (int p : d)
        out.missing += m_marks.count(p) ? 0 : 1;
    for (int p : m_marks)
        out.extra += d.count(p) ? 0 : 1;
    out.ok = out.missing == 0 && out.extra == 0;
    // A counted pair cannot be marked, so it answers with what is missing and stays counted.
    if (!out.ok || isCounted(m_pair))
        return out;
    m_counts[m_pair] = int(d.size());
    m_marks.clear();
    for (int step = 1; step <= kEeDnaPairCount; ++step) {
        const int next = (m_pair + step) % kEeDnaPairCount;
        if (!isCounted(next)) {
            m_pair = next;
            break;
        }
    }
    return out;
}

EeJoinResult EeDnaLab::join(int i, int j)
{
    const int n = int(m_clusters.size());
    if (phase() != EeDnaPhase::tree || i == j || i < 0 || j < 0 || i >= n || j >= n)
        return EeJoinResult::notSmallest;
    const double d = clusterDist(i, j);
    double m = std::numeric_limits<double>::infinity();
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            m = std::min(m, clusterDist(a, b));
    if (d > m + kTie)
        return EeJoinResult::notSmallest;
    EeJoin join;
    m_clusters = merged(m_clusters, i, j, &join, d);
    m_joins.push_back(std::move(join));
    return m_clusters.size() == 1 ? EeJoinResult::done : EeJoinResult::joined;
}

void EeDnaLab::reset()
{
    m_counts.clear();
    m_pair = 0;
    m_marks.clear();
    m_clusters = singletons(4);
    m_joins.clear();
}

std::vector<int> leafOrder(const EeDnaLab& lab)
{
    const std::vector<EeJoin> joins = eeBuildTree(lab.matrix());
    if (joins.empty())
        return {0, 1, 2, 3};
    std::vector<int> out = joins.back().a;
    out.insert(out.end(), joins.back().b.begin(), joins.back().b.end());
    return out;
}

}  // namespace zirvel
