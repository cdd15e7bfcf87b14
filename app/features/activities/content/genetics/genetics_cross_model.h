#pragma once
// The genetics-cross activity's content: one monohybrid cross (or two) worked step by step, or,
// in the gametes mode, the sex cells of a cell with one to three chromosome pairs. Content is
// checked whole by the validator before it is read; every derived value (cells, chips, classes,
// share answers) is worked out afresh from the genetics engine on each call.
#include "app/features/simulators/sims/genetic_cross/model/gc_engine.h"

#include <QStringList>
#include <boost/json/object.hpp>
#include <map>
#include <optional>
#include <vector>

namespace zirvel::biokit {

enum class GxMode { punnett, gametes };
enum class GxStepKind { parents, gametes, grid, ratios, choice, build, count };

// The content word of a step kind ("parents", "grid", ...), and back.
QString gxStepKindName(GxStepKind kind);
std::optional<GxStepKind> gxStepKindOf(const QString& name);

struct GxGene {
    GcGene gene;
    QString rule;
    QString female;
    QString male;
    bool sexOnly() const { return gene.id == u"sex"; }
};

// The genetics-cross gene of a content value: "sex", a built-in id or a gene object.
std::optional<GxGene> gxGeneFrom(const boost::json::value* value);
QString gxAutoRule(const GcGene& gene);

struct GxMatch {
    std::optional<QString> phenotype;
    std::optional<QString> genotype;
    std::optional<GcSex> sex;

    static std::optional<GxMatch> tryParse(const boost::json::value* value);
    bool test(const GcGene& gene, const GcGenotype& genotype) const;
};

struct GxShare {
    bool percent = false;
    GxMatch match;
    std::optional<GxMatch> of;
    QString label;
};

enum class GxAskKind { genotypeRatio, phenotypeRatio, share };

struct GxAsk {
    GxAskKind kind = GxAskKind::genotypeRatio;
    std::optional<GxShare> share;
};

struct GxChoice {
    QString q;
    QStringList options;
    int answer = 0;
};

struct GxRatioClass {
    QString label;
    int count = 0;
};

struct GxRatioRow {
    QString title;
    std::vector<GxRatioClass> classes;
    std::optional<GxShare> share;
    int slots() const { return share ? 1 : int(classes.size()); }
};

struct GxStep {
    GxStepKind kind;
    int crossIndex = 0;
    bool operator==(const GxStep&) const = default;
};

struct GxCrossDef {
    GxGene gene;
    GcGenotype mother;
    GcGenotype father;
    QString label;

    GcCross cross() const { return GcCross(gene.gene, mother, father); }
    // Row by row: cell index = egg index × 2 + sperm index.
    std::vector<GcGenotype> cells() const { return cross().cells(); }
    // The gene's alleles that either parent carries, in the gene's order.
    QStringList alleles() const;
    QStringList parentChips() const;
    QStringList gameteChips() const;
    QStringList gridChips() const;
    QStringList eggLabels() const;
    QStringList spermLabels() const;
    QString pLine() const;
    std::vector<GxRatioClass> genotypeClasses() const;
    std::vector<GxRatioClass> phenotypeClasses() const;
    QString classLabel(const GcClass& c) const;
    QString sexWord(GcSex sex) const;
    // Count, or percent of the base cells; none when no cell is in the base.
    std::optional<double> shareValue(const GxShare& share) const;
};

struct GxDef {
    GxMode mode = GxMode::punnett;
    std::vector<GxCrossDef> crosses;
    std::vector<GxAsk> asks;
    bool askParents = false;
    bool askGametes = false;
    QString story;
    std::optional<GxChoice> choice;
    std::map<GxStepKind, QString> hints;
    int pairs = 0;
    std::vector<int> then;
    QString explain;

    // None for content the validator refuses.
    static std::optional<GxDef> tryParse(const boost::json::object& content);
    std::vector<GxStep> steps() const;
    std::vector<GxRatioRow> ratioRows(int crossIndex) const;

private:
    static GxDef parse(const boost::json::object& content);
};

// One chromosome of the gametes mode's mother cell: its pair and the parent it came from.
struct GxChrom {
    int pair = 0;
    bool paternal = false;

    // "p0M", "p2P".
    QString id() const;
    // Relative length (1 for the longest pair) and the centromere as a fraction from the top.
    double length() const;
    double centromere() const;
    bool operator==(const GxChrom&) const = default;
    auto operator<=>(const GxChrom&) const = default;
};
size_t qHash(const GxChrom& chrom, size_t seed = 0);

// Everything wrong with a content object, for its authors (never shown in the app); empty when
// it can be played.
QStringList validateGeneticsCrossContent(const boost::json::object& content);

// The written gamete of a gene: the allele, "X" + allele for an X-linked gene, "Y" for none.
QString gxGameteText(const GcGene& gene, const GcGamete& gamete);

}  // namespace zirvel::biokit
