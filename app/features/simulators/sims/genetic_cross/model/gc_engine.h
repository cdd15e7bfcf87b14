#pragma once
// One gene at a time: alleles in dominance order, genotypes of diploid organisms (X-linked genes
// for the two sexes), gametes, fertilisation and the 2 × 2 Punnett grid of a cross with its
// genotype and phenotype counts. Plain values and functions; the built-in genes and organisms are
// constants for the whole run. Texts are Mongolian sources the caller translates, except the
// fallback horse, whose words are translated here.
#include "platform/app/random.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <boost/json/fwd.hpp>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace zirvel {

enum class GcLinkage { autosomal, xLinked };
enum class GcDominance { complete, incomplete, codominant, series };
enum class GcSex { female, male };
enum class GcMode { cross, test };

// A call the engine cannot answer: an allele the gene does not have, an egg with a Y, an X-linked
// cross whose parents have the wrong sexes. The message is the Mongolian source text.
class GcArgumentError : public std::invalid_argument {
public:
    explicit GcArgumentError(const QString& message);
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

struct GcGene {
    QString id;
    QString trait;
    // Rank order: an earlier allele masks a later one.
    QStringList alleles;
    // Allele → phenotype it shows as the first allele, in rank order.
    std::vector<std::pair<QString, QString>> alleleTraits;
    // Joined pair in rank order ("CRCW") → phenotype where it is not the first allele's.
    std::vector<std::pair<QString, QString>> heterozygotes;
    GcLinkage linkage = GcLinkage::autosomal;
    GcDominance dominance = GcDominance::complete;
    QStringList phenotypes;
    std::optional<QString> carrier;
    QString note;

    // Nothing for a gene that is not an object or whose "alleles" is not a non-empty object of
    // texts; missing or odd optional fields fall back.
    static std::optional<GcGene> fromJson(const boost::json::value& value);

    bool xLinked() const { return linkage == GcLinkage::xLinked; }
    bool hasAllele(const QString& symbol) const { return alleles.contains(symbol); }
    // Throws GcArgumentError for a symbol the gene does not have.
    int rankOf(const QString& symbol) const;
    QString traitOf(const QString& allele) const;
    std::optional<QString> heterozygoteOf(const QString& joined) const;
    // The built-in record this value was copied from; -1 for a gene read from JSON.
    int builtInIndex() const { return m_builtIn; }

private:
    friend const std::vector<GcGene>& gcGenes();
    int m_builtIn = -1;
};

struct GcGenotype {
    QString first;
    std::optional<QString> second;
    std::optional<GcSex> sex;

    static GcGenotype pair(const GcGene& gene, const QString& x, const QString& y,
                           std::optional<GcSex> sex = std::nullopt);
    static GcGenotype male(const GcGene& gene, const QString& x);
    bool heterozygous() const { return second && *second != first; }
    QString notation(const GcGene& gene) const;
    bool operator==(const GcGenotype&) const = default;
};

struct GcGamete {
    std::optional<QString> allele;  // none: a Y sperm
    bool operator==(const GcGamete&) const = default;
};

struct GcClass {
    std::optional<GcSex> sex;
    QString phenotype;
    bool operator==(const GcClass&) const = default;
};

template <typename K>
using GcCounts = std::vector<std::pair<K, int>>;

class GcCross {
public:
    // Throws GcArgumentError for an X-linked gene unless the mother is female and the father male.
    GcCross(GcGene gene, GcGenotype mom, GcGenotype dad);

    const GcGene& gene() const { return m_gene; }
    const GcGenotype& mom() const { return m_mom; }
    const GcGenotype& dad() const { return m_dad; }

    std::vector<GcGamete> eggs() const;
    // One row per egg, one cell per sperm.
    std::vector<std::vector<GcGenotype>> grid() const;
    std::vector<GcGenotype> cells() const;
    GcCounts<GcClass> classCounts() const;
    GcCounts<GcGenotype> genotypeCounts() const;
    // The class's share of the four cells; 0 for a class the grid does not hold.
    double expected(const GcClass& cls) const;
    // "3 шар : 1 ногоон", "бүгд шар"; an X-linked gene gets one part per sex under the given
    // words. Translated.
    QString phenotypeRatioText(const QString& female = QStringLiteral("эм"),
                               const QString& male = QStringLiteral("эр")) const;
    // "1 YY : 2 Yy : 1 yy", "бүгд Yy". Translated.
    QString genotypeRatioText() const;

private:
    GcGene m_gene;
    GcGenotype m_mom;
    GcGenotype m_dad;
};

struct GcOrganism {
    QString id;
    QString name;
    std::vector<GcGene> genes;
    QString youngWord;
    QString femaleWord;
    QString maleWord;
};

// The built-in genes and organisms, in their fixed order.
const std::vector<GcGene>& gcGenes();
const std::vector<GcOrganism>& gcOrganisms();
// The first built-in gene with this id.
const GcGene* gcGeneById(const QString& id);

std::optional<GcGenotype> gcParseGenotype(const GcGene& gene, const QString& text);
std::vector<GcGamete> gcGametes(const GcGenotype& genotype);
GcGenotype gcFertilise(const GcGene& gene, const GcGamete& egg, const GcGamete& sperm);
QString gcPhenotype(const GcGene& gene, const GcGenotype& genotype);
GcClass gcClassOf(const GcGene& gene, const GcGenotype& genotype);
bool gcIsCarrier(const GcGene& gene, const GcGenotype& genotype);
std::vector<int> gcReduce(const std::vector<int>& counts);
std::vector<GcGenotype> gcGenotypeOptions(const GcGene& gene, GcSex sex);
// The organism that holds this built-in gene; the horse for any other gene.
GcOrganism gcOrganismOf(const GcGene& gene);
// Class order of classCounts: non-males first, then by the gene's phenotype order.
bool gcClassLess(const GcGene& gene, const GcClass& a, const GcClass& b);

// One offspring: a draw in [0, 2) picks the mother's gamete, then one the father's.
GcGenotype gcDrawOffspring(platform::app::RandomSource& random, const GcGene& gene,
                           const GcGenotype& mother, const GcGenotype& father);

inline constexpr int kGcBroodMax = 1000000;
inline constexpr int kGcTestMax = 100000;

// A growing random brood of one cross. It only grows: clearing means a new brood.
struct GcBrood {
    GcBrood(GcCross cross, std::uint64_t seed);
    GcGenotype drawOne() { return gcDrawOffspring(random, cross.gene(), cross.mom(), cross.dad()); }
    // Draws up to n offspring, two draws each (the mother's first), never past kGcBroodMax;
    // returns how many were added.
    int add(int n);
    void addOne(const GcGenotype& genotype);
    bool full() const { return total >= kGcBroodMax; }
    int count(const GcClass& cls) const;
    int countSex(GcSex sex) const;
    double observed(const GcClass& cls) const;
    // The green share among the first (at most) 8 offspring.
    double firstShare() const;
    // The largest gap between an observed and an expected share over the grid's classes.
    double maxDeviation() const;

    GcCross cross;
    platform::app::SeededRandom random;
    int total = 0;
    GcCounts<GcClass> counts;
    GcCounts<GcGenotype> genotypeCounts;
    std::vector<GcGenotype> first;   // at most 20
    std::vector<GcGenotype> recent;  // at most 60, oldest first
};

// An animal or plant that looks dominant and whose genotype the test cross finds out.
struct GcTestSubject {
    QString id;
    QString name;
    GcGene gene;
    QString title;
    QString subjectWord;
    QString partnerWord;
    QString youngWord;

    QString dom() const { return gene.alleles.front(); }
    QString rec() const { return gene.alleles.back(); }
    QString het() const { return dom() + rec(); }
    QString homDom() const { return dom() + dom(); }
    QString homRec() const { return rec() + rec(); }
    QString domPheno() const { return gene.traitOf(dom()); }
    QString recPheno() const { return gene.traitOf(rec()); }
};

// The three animals and plants of the test mode: cattle, pea, horse.
const std::vector<GcTestSubject>& gcTestSubjects();
const GcTestSubject& gcTestSubjectById(const QString& id);

enum class GcVerdict { correct, wrong, needMore, uninformative };

struct GcVerdictResult {
    GcVerdict verdict = GcVerdict::needMore;
    QString text;  // translated
};

struct GcTestCross {
    GcTestCross(GcTestSubject subject, bool hiddenHet, std::uint64_t seed);
    GcGenotype hidden() const;
    GcGenotype partner() const;
    // The partner is the mother, the hidden subject the father.
    GcGenotype drawOne() { return gcDrawOffspring(random, subject.gene, partner(), hidden()); }
    // Judged right or wrong: nothing more is bred and the partner stays.
    bool locked() const;
    int total() const { return dominant + recessive; }
    // Starts the offspring afresh, also for the same partner; inert once locked.
    void setPartner(bool recessivePartner);
    // The partner crossed with the heterozygote or the dominant homozygote.
    GcCross crossFor(bool het) const;
    // Breeds up to n offspring, never past kGcTestMax; inert once locked. Returns the number bred.
    int add(int n);
    // Judges a guess (heterozygote when true) on the offspring so far and keeps the result.
    GcVerdictResult judge(bool guessHet);

    GcTestSubject subject;
    bool hiddenHet;
    bool partnerRecessive = true;
    platform::app::SeededRandom random;
    int dominant = 0;
    int recessive = 0;
    std::vector<bool> recent;  // at most 40, oldest first; true: recessive
    std::optional<GcVerdictResult> result;
};

}  // namespace zirvel
