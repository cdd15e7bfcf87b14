#pragma once
// The organic mechanism simulator's reactions: a school organic reaction as a short slideshow of
// frames (the starting substances, each step of the mechanism with the bonds that break and form
// and the curly arrows that move electron pairs, then the products). Reaction records are
// constants; texts are Mongolian sources, translated where frames are built or shown. Structure
// strings are read and laid out by the organic kit.
#include "app/features/simulators/sims/organic/model/org_drawing.h"
#include "app/features/simulators/sims/organic/model/org_model.h"

#include <QColor>
#include <QSet>
#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <span>
#include <vector>

namespace zirvel::om {

// A substance as written in an equation.
struct OmSpecies {
    QString structure;  // for the organic kit; empty: written only as a formula
    QString formula;    // display formula: "CH₃Cl", "Cu₂O↓"
    QString name;       // Mongolian; may be empty
    int coef = 1;
    org::OrgCounts elementCounts;

    // "2O₂" for a coefficient of 2; the formula alone for 1.
    QString term() const;
    // The name in the interface language (the stored name, a generated one, or its translation).
    QString localName() const;
};

// An atom pair of a step, by index in the step's scene.
struct OmBond {
    int a = 0;
    int b = 0;
};

// A curly arrow: from `from` (or from the middle of the bond from–via) to `to`.
struct OmArrow {
    int from = 0;
    int to = 0;
    std::optional<int> via;
    double bend = 0.45;
};

struct OmStep {
    QString text;
    QStringList structures;
    std::vector<OmBond> broken;
    std::vector<OmBond> formed;
    std::vector<OmArrow> arrows;
    std::map<int, QString> marks;
    QString caption;
};

struct OmReaction {
    QString id;
    QString type;
    QString label;
    QString title;
    std::vector<OmSpecies> reactants;
    std::optional<OmSpecies> reagent;
    QString reagentText;
    QString conditions;
    std::vector<OmSpecies> products;
    std::vector<OmSpecies> byproducts;
    std::vector<OmStep> steps;
    bool markovnikov = false;
    bool reversible = false;
    QString note;
    QStringList tags;
    QStringList startStructures;
    QStringList startChips;
    QStringList productStructures;
    QStringList productChips;
    QStringList distractors;
};

// One frame of a reaction's slideshow, its texts in the interface language.
struct OmFrame {
    QString title;
    QString text;
    QString caption;  // the step's; empty for the start and the products
    org::OrgMol mol;
    QSet<int> broken;  // indices into mol.bonds
    QSet<int> formed;
    std::vector<org::OrgArrow> arrows;
    std::map<int, QString> marks;
    QStringList chips;
};

struct OmCombined {
    org::OrgMol mol;
};

// The nine reaction types in their fixed order (the order of the type chips).
const QStringList& omTypes();
// The type keys of omTypes() that at least one of the reactions has, in that order.
QStringList omTypesIn(std::span<const OmReaction> reactions);
// The type's label (a Mongolian source); a key outside the table as it is.
QString omTypeLabel(const QString& type);
QColor omTypeColor(const QString& type, const QColor& fallback);
// A text of the mechanism screens in the interface language. The short type labels are the
// words the inorganic reaction types use too ("Халах" is a displacement there), so outside
// Mongolian they read through keys of their own; any other text is translated as it is.
QString omShownText(const QString& text);

// The topic word of a lesson slug, by precedence hydrocarbon, oxygen, arene, nitrogen, halogen
// (found anywhere in the slug, case aside), or none.
std::optional<QString> omScopeFromSlug(const QString& slug);
// The reactions of `catalogue` tagged with the slug's topic word, in order; all of them when
// the slug has no topic word or no reaction has its tag.
std::vector<const OmReaction*> omReactionsForSlug(const QString& slug,
                                                  std::span<const OmReaction> catalogue);

// Equation sides: a polymerisation's reactants and by-products carry "n" after their
// coefficient (nCH₂=CH₂, 2nH₂O); products never do (a polymer's formula has its own ₙ).
QString omTerm(const OmReaction& reaction, const OmSpecies& species);
QString omLeftSide(const OmReaction& reaction);
QString omRightSide(const OmReaction& reaction);
// "left  →  right", or with "↔" when reversible.
QString omEquation(const OmReaction& reaction);

// Lays the structures side by side, 1.4 units apart, each centred on y = 0. Throws the kit's
// OrgParseException for a structure it cannot read.
OmCombined omCombine(const QStringList& structures);

// The start frame, one frame per step, then the products. Throws as omCombine does.
std::vector<OmFrame> omFrames(const OmReaction& reaction);

// The combined molecule of a question's structures, kept per list; none for an empty list, a
// list with no atoms or one the kit cannot read (kept too, so it is not read again).
std::optional<org::OrgMol> omStructureFor(const QStringList& structures);
// For tests: how many times omStructureFor has parsed a list.
int omStructureParses();

}  // namespace zirvel::om
