#pragma once
// The molecule builder's one door to the translation table: the two lines of the match box.
#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/common/model/mol_struct.h"

namespace zirvel::bam {

// "✓ Ус  (H₂O)  —  дан холбоо  ·  өнцөгт · 104.5°", translated.
inline QString matchHeadline(const MolSpec& spec)
{
    const QString bond = spec.ionic()
                             ? tr(QStringLiteral("ионы холбоо"))
                             : trArgs(QStringLiteral("{0} холбоо"), {tr(spec.bondType)});
    QStringList extras;
    if (spec.geometry != QStringLiteral("—"))
        extras << tr(spec.geometry);
    if (!spec.angle.isEmpty())
        extras << tr(spec.angle);
    QString out = QStringLiteral("✓ ") + tr(spec.name) + QStringLiteral("  (") + tr(spec.formula) +
                  QStringLiteral(")  —  ") + bond;
    if (!extras.isEmpty())
        out += QStringLiteral("  ·  ") + extras.join(QStringLiteral(" · "));
    return out;
}

// The bond data and the melting and boiling text, translated.
inline QString matchFacts(const MolSpec& spec)
{
    return tr(spec.bondFacts) + QStringLiteral("   ·   ") + tr(spec.phaseFacts);
}

}  // namespace zirvel::bam
