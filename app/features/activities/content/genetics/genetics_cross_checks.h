#pragma once
// What counts as a right answer on each step of the genetics-cross game, which slots are wrong,
// and the texts the steps show. Pure functions of the cross definition and the entered values.
#include "app/features/activities/content/genetics/genetics_cross_model.h"

#include <set>

namespace zirvel::biokit {

using GxSlots = std::vector<std::optional<QString>>;

struct GxStepResult {
    // Every slot filled (and, for numbers, readable).
    bool complete = false;
    bool correct = false;
    std::set<int> wrong;
};

struct GxBuildCheck {
    bool ok = false;
    std::set<int> wrong;
};

GxStepResult gxCheckParents(const GxCrossDef& cross, const GxSlots& given);
// Slots 0–1 the mother's gametes, 2–3 the father's; each side is an unordered pair.
GxStepResult gxCheckGametes(const GxCrossDef& cross, const GxSlots& given);
GxStepResult gxCheckGrid(const GcGene& gene, const QStringList& rows, const QStringList& columns,
                         const GxSlots& cells);
GxStepResult gxCheckRatios(const GxCrossDef& cross, const std::vector<GxRatioRow>& rows,
                           const GxSlots& given);
GxStepResult gxCheckCount(const std::vector<int>& then, const GxSlots& given);
GxBuildCheck gxCheckBuild(const std::vector<std::vector<GxChrom>>& gametes, int pairs);

// Any entries in the same proportion as the counts (zeros where the counts are zero).
bool gxProportional(const std::vector<int>& counts, const std::vector<std::optional<double>>& entries);
std::optional<double> gxParseNum(const std::optional<QString>& text);
std::optional<QString> gxCellNotation(const GcGene& gene, const QString& egg, const QString& sperm);
std::optional<GcGamete> gxGameteOf(const GcGene& gene, const QString& text);
// "1 AA : 2 Aa : 1 aa", or "бүгд …" for one class.
QString gxRatioText(const std::vector<GxRatioClass>& classes);

QString gxStepName(GxStepKind kind, bool sexOnly = false);
QString gxStepInstruction(GxStepKind kind, bool sexOnly = false);
// `hybridParents`: how many of the two parents are heterozygous (the parents step speaks of
// pure-bred parents, of hybrids, or of one of each); `gene` gives the genotypes it names their
// letters.
QString gxStepHint(GxStepKind kind, bool xLinked = false, bool sexOnly = false,
                   int hybridParents = 0, const GcGene* gene = nullptr);
QString gxCountLabel(int pairs);
QString gxCellLabel(int pairs);

}  // namespace zirvel::biokit
