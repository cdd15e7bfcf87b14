#pragma once
// The molecule builder's one door to the translation table: the two lines of the match box.
#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/common/model/mol_struct.h"

namespace zirvel::bam {

// "✓ Ус  (H₂O)  —  дан холбоо  ·  өнцөгт · 104.5°", translated.
inline QString matchHeadline(const MolDef& def)
{
    const QString bond = def.ionic() ? tr(QStringLiteral("ионы холбоо"))
                                     : trArgs(QStringLiteral("{0} холбоо"), {tr(def.bondType)});
    QStringList extras;
    if (def.geometry != QStringLiteral("—"))
        extras << tr(def.geometry);
    if (!def.angle.isEmpty())
        extras << tr(def.angle);
    QString out = QStringLiteral("✓ ") + tr(def.name) + QStringLiteral("  (") + tr(def.formula)
                  + QStringLiteral(")  —  ") + bond;
    if (!extras.isEmpty())
        out += QStringLiteral("  ·  ") + extras.join(QStringLiteral(" · "));
    return out;
}

// The bond data and the melting and boiling text, translated.
inline QString matchFacts(const MolDef& def)
{
    return molBondFactsText(def) + QStringLiteral("   ·   ") + molPhaseText(def);
}

}  // namespace zirvel::bam
