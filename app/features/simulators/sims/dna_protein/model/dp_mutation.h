#pragma once
// Point mutations of a built-in gene's coding strand: which bases may change, the change itself,
// the protein before and after, the kind of effect, the sickle-cell change of the hemoglobin
// excerpt, and the texts naming the change, judging a prediction and explaining the result.
#include "app/features/simulators/sims/dna_protein/model/dp_code.h"

namespace zirvel {

enum class DpMutType { sub, del, ins };
inline constexpr std::array<DpMutType, 3> kDpMutTypes = {DpMutType::sub, DpMutType::del,
                                                         DpMutType::ins};
// "sub", "del", "ins", for keys.
QString dpMutTypeKey(DpMutType type);
// "Орлох", "Устах", "Нэмэгдэх" (source texts).
QString dpMutTypeLabel(DpMutType type);

enum class DpEffect { same, missense, nonsense, frameshift };
inline constexpr std::array<DpEffect, 4> kDpEffects = {DpEffect::same, DpEffect::missense,
                                                       DpEffect::nonsense, DpEffect::frameshift};
QString dpEffectKey(DpEffect effect);
// The display name, translated.
QString dpEffectName(DpEffect effect);

struct DpMutation {
    DpMutType type = DpMutType::sub;
    int pos = 0;
    QString base;  // the new letter; empty for a deletion

    QString apply(const QString& coding) const;
    // "sub@10Т", for diagnostics.
    QString debugText() const;
};

// True from position 3 up to the last base before the stop codon: start, stop and what follows
// stay as they are.
bool dpEditable(const DpGene& gene, int pos);

class DpMutationResult {
public:
    // Throws std::logic_error on a locked position or a substitution by the same letter; the
    // screen never offers either.
    DpMutationResult(DpGene gene, DpMutation mutation);

    const DpGene& gene() const { return m_gene; }
    const DpMutation& mutation() const { return m_mutation; }
    const QString& mutated() const { return m_mutated; }
    const DpTranslation& before() const { return m_before; }
    const DpTranslation& after() const { return m_after; }
    DpEffect effect() const { return m_effect; }
    int codonIndex() const { return m_mutation.pos / 3; }

    QString oldCodon() const;
    QString newCodon() const;
    bool isSickle() const;
    bool changedAt(int i) const;
    // Translated texts.
    QString explanation() const;
    QString verdict(DpEffect predicted) const;

private:
    DpGene m_gene;
    DpMutation m_mutation;
    QString m_mutated;
    DpTranslation m_before;
    DpTranslation m_after;
    DpEffect m_effect = DpEffect::same;
};

// One line naming the change, translated: "Орлох: 6 дахь кодон, 2-р суурь А → Т".
QString dpMutationText(const DpGene& gene, const DpMutation& mutation);

}  // namespace zirvel
