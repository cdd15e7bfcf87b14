#pragma once
// Sorting organ pairs into homologous (same build, one ancestor) and analogous (same job,
// different build). Only right answers are kept: a wrong one never removes a right one.
#include <QString>

#include <array>
#include <map>

namespace zirvel {

enum class EePairKind { homologous, analogous };

struct EeOrganPair {
    const char* id;
    const char* title;  // source texts
    EePairKind kind;
    const char* why;
};

inline constexpr int kEeOrganPairCount = 4;
const std::array<EeOrganPair, kEeOrganPairCount>& eeOrganPairs();
// "Гомолог", "Аналог" (source texts) and the key part "homologous", "analogous".
const char* eePairKindName(EePairKind kind);
const char* eePairKindKey(EePairKind kind);
// The question that points at the criterion after a wrong answer for this pair (translated).
QString eeSortWrongHint(const EeOrganPair& pair);

class EeSortLab {
public:
    // Stores the answer when it is right and tells whether it was.
    bool answer(const EeOrganPair& pair, EePairKind kind);
    bool isRight(const EeOrganPair& pair) const;
    int correct() const;
    bool done() const { return correct() == kEeOrganPairCount; }
    void reset() { m_answers.clear(); }

private:
    std::map<QString, EePairKind> m_answers;
};

}  // namespace zirvel
