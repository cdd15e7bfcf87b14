#include "app/features/simulators/sims/dna_protein/model/dp_transcription.h"

#include "app/features/simulators/sims/dna_protein/model/dp_text.h"

namespace zirvel {

DpTranscription::DpTranscription(DpGene gene)
    : m_gene(std::move(gene))
    , m_template(m_gene.templateStrand())
{
}

QString DpTranscription::nextTemplateBase() const
{
    return complete() ? QString() : m_template.mid(m_bases.size(), 1);
}

DpPlace DpTranscription::place(const QString& base)
{
    const QString old = nextTemplateBase();
    if (old.isEmpty())
        return DpPlace::refused(dpText(QStringLiteral("мРНХ бэлэн боллоо.")));
    const QString wanted = dpRnaPartnerOfDna(old);
    if (base == wanted) {
        m_bases.push_back(base);
        return DpPlace::accepted();
    }
    if (base == QStringLiteral("Т"))
        return DpPlace::refused(
            dpTextArgs(QStringLiteral("мРНХ-д Т байхгүй. Эх гинжний {0}-гийн эсрэг {1} тавина."),
                       {dpText(old), dpText(wanted)}));
    return DpPlace::refused(dpTextArgs(
        QStringLiteral("Эх гинжний {0}-гийн эсрэг {1} тавина: А — У, Т — А, Г — Ц, Ц — Г."),
        {dpText(old), dpText(wanted)}));
}

}  // namespace zirvel
