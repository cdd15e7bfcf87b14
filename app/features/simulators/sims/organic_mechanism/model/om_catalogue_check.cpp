#include "app/features/simulators/sims/organic_mechanism/model/om_catalogue_check.h"

#include <QSet>

namespace zirvel::om {

namespace {

constexpr const char* kPrefixes[] = {"sub-", "add-", "elim-", "est-", "hyd-", "ox-", "pol-", "iso-", "n-"};

// The atom count of a scene, or none (with the problem noted) when a structure does not read.
std::optional<int> sceneAtoms(const OmReaction& r, const QString& where, const QStringList& structures,
                              QStringList& problems)
{
    try {
        return int(omCombine(structures).mol.atoms.size());
    } catch (const org::OrgParseException& e) {
        problems << QStringLiteral("%1: %2: the structure \"%3\" does not read (at %4)")
                        .arg(r.id, where, e.source)
                        .arg(e.offset);
        return std::nullopt;
    }
}

}  // namespace

QString omTypePrefix(const QString& type)
{
    const int i = int(omTypes().indexOf(type));
    return i < 0 ? QString() : QString::fromLatin1(kPrefixes[i]);
}

QStringList omCatalogueProblems(std::span<const OmReaction> catalogue)
{
    static_assert(std::size(kPrefixes) == 9);
    QStringList problems;
    QSet<QString> ids;
    for (const OmReaction& r : catalogue) {
        if (ids.contains(r.id))
            problems << QStringLiteral("%1: the id is used twice").arg(r.id);
        ids.insert(r.id);
        const QString prefix = omTypePrefix(r.type);
        if (prefix.isEmpty())
            problems << QStringLiteral("%1: unknown type").arg(r.id);
        else if (!r.id.startsWith(prefix))
            problems << QStringLiteral("%1: the id of this type starts with %2").arg(r.id, prefix);
        if (r.steps.empty())
            problems << QStringLiteral("%1: no step").arg(r.id);
        for (const auto* list : {&r.reactants, &r.products, &r.byproducts}) {
            for (const OmSpecies& s : *list) {
                if (s.coef < 1)
                    problems << QStringLiteral("%1: %2 has a coefficient below 1").arg(r.id, s.formula);
            }
        }
        sceneAtoms(r, QStringLiteral("start"), r.startStructures, problems);
        sceneAtoms(r, QStringLiteral("products"), r.productStructures, problems);
        for (size_t k = 0; k < r.steps.size(); ++k) {
            const OmStep& step = r.steps[k];
            const QString where = QStringLiteral("step %1").arg(k + 1);
            const std::optional<int> atoms = sceneAtoms(r, where, step.structures, problems);
            if (!atoms)
                continue;
            auto outside = [&](int i) { return i < 0 || i >= *atoms; };
            auto note = [&](const QString& what) {
                problems << QStringLiteral("%1: %2: %3").arg(r.id, where, what);
            };
            for (const OmBond& b : step.formed) {
                if (outside(b.a) || outside(b.b))
                    note(QStringLiteral("the formed pair %1–%2 lies outside the scene").arg(b.a).arg(b.b));
            }
            for (const OmBond& b : step.broken) {
                if (outside(b.a) || outside(b.b))
                    note(QStringLiteral("the broken pair %1–%2 lies outside the scene").arg(b.a).arg(b.b));
            }
            for (const OmArrow& a : step.arrows) {
                if (outside(a.from) || outside(a.to) || (a.via && outside(*a.via)))
                    note(QStringLiteral("the arrow %1→%2 lies outside the scene").arg(a.from).arg(a.to));
            }
            for (const auto& [atom, text] : step.marks) {
                if (outside(atom))
                    note(QStringLiteral("the mark on atom %1 lies outside the scene").arg(atom));
            }
            // A broken pair must match a bond of the frame (the scene's or a formed one), or its
            // highlight would be lost.
            OmReaction one;
            one.steps = {step};
            const OmFrame frame = omFrames(one)[1];
            for (const OmBond& b : step.broken) {
                if (!outside(b.a) && !outside(b.b) && frame.mol.bondBetween(b.a, b.b) < 0)
                    note(QStringLiteral("the broken pair %1–%2 matches no bond").arg(b.a).arg(b.b));
            }
        }
    }
    return problems;
}

}  // namespace zirvel::om
