#pragma once
// The nomenclature quiz: seeded rounds of at most ten four-option questions over a pool of
// catalogue compounds, four kinds taking turns.
#include "app/features/simulators/sims/organic/model/org_compound.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <set>
#include <vector>

namespace zirvel::on {

enum class OnQuizType { formulaToName, nameToFormula, isomer, generalFormula };

struct OnQuestion {
    OnQuizType kind = OnQuizType::formulaToName;
    QString prompt;  // translated
    QString title;
    QString subtitle;
    std::array<QString, 4> options;
    int correctIndex = 0;
    QString explanation;
};

// The same pool and seed give the same round; an empty pool means the whole catalogue.
std::vector<OnQuestion> onGenerateRound(const std::vector<const org::OrgCompound*>& pool,
                                        std::uint64_t seed);

// General formulas that are also right for a compound, never offered as wrong options.
std::set<QString> onAlsoTrueGeneralFormulas(const org::OrgCompound& compound);

// The finish title: "Гайхалтай!" from ⌈0.8 × count⌉ right answers, else "Багц дууслаа"
// (translated).
QString onQuizFinishTitle(int score, int count);
bool onQuizIsGreat(int score, int count);

}  // namespace zirvel::on
