#pragma once
// Transcription of one built-in gene: the learner places the mRNA bases one by one against the
// template strand, first base first.
#include "app/features/simulators/sims/dna_protein/model/dp_code.h"

namespace zirvel {

class DpTranscription {
public:
    explicit DpTranscription(DpGene gene);

    const DpGene& gene() const { return m_gene; }
    const QStringList& bases() const { return m_bases; }
    int length() const { return int(m_gene.coding.size()); }
    bool complete() const { return m_bases.size() >= length(); }
    QString mrna() const { return m_bases.join(QString()); }
    // The template base opposite the next mRNA base; empty once complete.
    QString nextTemplateBase() const;

    // Appends the base when it pairs with the next template base; a refusal changes nothing.
    DpPlace place(const QString& base);

private:
    DpGene m_gene;
    QString m_template;
    QStringList m_bases;
};

}  // namespace zirvel
