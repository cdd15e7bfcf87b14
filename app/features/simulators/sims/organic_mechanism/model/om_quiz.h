#pragma once
// The mechanism quiz: up to ten multiple-choice questions about the reactions on show (which
// product forms, what type of reaction it is, under which conditions it runs, and for
// Markovnikov reactions which product is the main one), drawn from one random source so that the
// same reactions and seed give the same quiz.
#include "app/features/simulators/sims/organic_mechanism/model/om_model.h"
#include "platform/app/random.h"

#include <QSet>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace zirvel::om {

enum class OmQKind { product, type, markov, condition };

struct OmQuestion {
    OmQKind kind = OmQKind::product;
    const OmReaction* reaction = nullptr;
    QString prompt;    // translated
    QString equation;
    QString hint;      // translated; may be empty
    QStringList options;  // four
    int correct = 0;
};

inline constexpr int kOmQuizLength = 10;

// Answers of the whole catalogue, whatever the selection: the conditions texts and the product
// formulas (first products and distractors), each without repeats, by character code.
struct OmQuizPools {
    QStringList conditions;
    QStringList products;
};
OmQuizPools omQuizPools(std::span<const OmReaction> catalogue);

// The form two options share when they name the same substance ("CH₃CH₂OH" and "C₂H₅OH").
QString omCanonOption(const QString& text);

// A conditions text's specific parts and its temperature; pressures in atm and generic words
// ("t°", "халаана", "катализатор" …) say nothing that tells reactions apart and are dropped.
struct OmCondParts {
    QSet<QString> specific;
    std::optional<QString> temperature;
};
OmCondParts omCondParts(const QString& text);
bool omCondAskable(const QString& text);
// Whether conditions `b` would also fit a reaction run under `a` (so `b` is no wrong option).
bool omConditionOverlaps(const QString& a, const QString& b);

// The answer and three other texts, each naming another substance than the rest, shuffled; none
// when `candidates` and then a shuffled `fallback` give fewer than three.
std::optional<QStringList> omCollect(const QString& answer, const QStringList& candidates,
                                     const QStringList& fallback, platform::app::RandomSource& rng,
                                     const std::function<bool(const QString&)>& reject = {});

using OmPool = std::vector<const OmReaction*>;

std::optional<OmQuestion> omProductQ(const OmReaction& r, const OmPool& pool,
                                     const OmQuizPools& pools, platform::app::RandomSource& rng);
std::optional<OmQuestion> omTypeQ(const OmReaction& r, const OmPool& pool,
                                  platform::app::RandomSource& rng);
std::optional<OmQuestion> omConditionQ(const OmReaction& r, const OmPool& pool,
                                       const OmQuizPools& pools, platform::app::RandomSource& rng);
std::optional<OmQuestion> omMarkovQ(const OmReaction& r, const OmQuizPools& pools,
                                    platform::app::RandomSource& rng);

// Up to ten questions about `reactions` (the whole catalogue when empty).
std::vector<OmQuestion> omBuildQuiz(const OmPool& reactions, std::span<const OmReaction> catalogue,
                                    platform::app::RandomSource& rng);

}  // namespace zirvel::om
