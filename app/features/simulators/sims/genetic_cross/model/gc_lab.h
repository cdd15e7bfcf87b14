#pragma once
// The genetic-cross lab around the engine: number texts, captions, each gene's starting
// parents, the chance text of a test cross, the five guided tasks with their checks and hints,
// and the start a lesson's slug chooses. Texts come out translated.
#include "app/features/simulators/sims/genetic_cross/model/gc_engine.h"

#include <QString>
#include <optional>
#include <utility>

namespace zirvel {

// x × 100 with `digits` decimals and "%": a decimal comma in Mongolian only ("25,0%", "25.0%").
QString gcPct(double x, int digits = 1);
// Digits in groups of three joined by no-break spaces, the true minus sign: "−1 234".
QString gcInt(long long n);
// A count of offspring in the word the organism's young are called, in the form the language
// uses for that count ("5 calves"); the count is written as `shown` says (gcInt for large ones).
QString gcYoungCount(const QString& youngWord, long long n, const QString& shown);
// The carrier word for a carrier, else the phenotype (untranslated source).
QString gcGenotypeCaption(const GcGene& gene, const GcGenotype& genotype);
// The caption after the organism's word for the genotype's sex: "охин, тээгч" (translated).
QString gcCellCaption(const GcOrganism& organism, const GcGene& gene, const GcGenotype& genotype);
// Mother and father a gene starts with when it is picked.
std::pair<GcGenotype, GcGenotype> gcDefaultParents(const GcGene& gene);

// "(1/2)^n ≈ 1/2ⁿ": exact up to n = 62, from 63 on the denominator as m·10ᵏ (m to two decimals).
QString allDominantText(int n);

enum class GcTask { sample, testCross, xFather, abo, pink };
inline constexpr int kGcTaskCount = 5;

struct GcCheck {
    bool ok = false;
    std::optional<QString> hint;  // translated, only when not solved
    std::optional<QString> note;  // translated, only when solved
};

struct GcStart {
    GcMode mode = GcMode::cross;
    QString gene;  // id of a built-in gene
    QString mom;
    QString dad;
    QString subject = QStringLiteral("cattle");
};

QString gcTaskText(GcTask task);
// What the task sets up when it becomes current.
GcStart gcTaskStart(GcTask task);
GcCheck gcCheckTask(GcTask task, const GcBrood& brood, const GcTestCross& test);
// The hint line of the cross mode when no task is shown.
QString gcCrossHint(const GcBrood& brood, const QString& offspringWord);

// The lesson's start, from words in its slug (upper case ignored); pea Yy × Yy by default.
GcStart gcStartForSlug(const QString& slug);

// Whether the screen lays itself out narrow at this width.
bool gcCompactFor(double width);

}  // namespace zirvel
