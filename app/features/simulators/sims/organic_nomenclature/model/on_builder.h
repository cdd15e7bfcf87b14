#pragma once
// The structure builder of the nomenclature simulator: a recipe of skeleton, length,
// multiple bond, main group and substituents; the rules that refuse impossible or unstable
// combinations with a reason the learner can act on; and the build of an accepted one.
#include "app/features/simulators/sims/organic/model/org_compound.h"
#include "app/features/simulators/sims/organic/model/org_model.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace zirvel::on {

enum class OnSkeleton { alkane, alkene, alkyne, cyclo };
enum class OnGroup { none, hydroxyl, aldehyde, ketone, carboxyl, amine, chloro, bromo };
enum class OnSubst { none, methyl, ethyl, chloro, bromo, hydroxy };

struct OnSubstituent {
    OnSubst kind = OnSubst::none;
    int position = 1;  // carbon of the main chain or ring, from 1

    bool operator==(const OnSubstituent&) const = default;
};

struct OnBuildRecipe {
    int n = 1;
    OnSkeleton skeleton = OnSkeleton::alkane;
    int bondPos = 1;  // the multiple bond joins bondPos and bondPos + 1
    OnGroup group = OnGroup::none;
    int groupPos = 1;
    std::vector<OnSubstituent> subs;  // slots of kind none are ignored

    bool hasMultipleBond() const
    {
        return skeleton == OnSkeleton::alkene || skeleton == OnSkeleton::alkyne;
    }
    // Length 1..8, the positions inside it.
    OnBuildRecipe clamped() const;
    OnBuildRecipe copyWith(std::optional<int> n, std::optional<OnSkeleton> skeleton = {},
                         std::optional<int> bondPos = {}, std::optional<OnGroup> group = {},
                         std::optional<int> groupPos = {},
                         std::optional<std::vector<OnSubstituent>> subs = {}) const;

    bool operator==(const OnBuildRecipe&) const = default;
};

struct OnBuildResult {
    std::optional<org::OrgMol> mol;
    QString error;  // translated reason of a refused build, "" on success
    QString name;
    QString formula;
    QString condensed;
    QString classKey;  // untranslated
    QString generalFormula;
    std::optional<double> bp;
    QString bpBasis;
    // Catalogue rows of the same molecular formula, in catalogue order.
    std::vector<const org::OrgCompound*> catalogMatches;
    // Catalogue rows that are the built molecule itself (the same graph), in catalogue order.
    std::vector<const org::OrgCompound*> sameStructure;

    bool ok() const { return mol.has_value(); }
    static OnBuildResult bad(QString reason);
};

// The translated reason of the first broken rule, or "".
QString onValidate(const OnBuildRecipe& recipe);
QString onComposeSmiles(const OnBuildRecipe& recipe);
OnBuildResult onBuild(const OnBuildRecipe& recipe);

// The catalogue line under a built molecule: the rows that are this molecule named first, or
// the rows that only share its formula; "" without any row.
QString onCatalogLine(const OnBuildResult& result);

// The class keys a lesson offers, from its slug.
QStringList onClassesForSlug(const QString& slug);
// The molecule a lesson's builder opens on: a three-carbon member (cyclohexane for the rings) of
// the first of its classes the builder can make, so a lesson on amines starts on an amine.
OnBuildRecipe onStartRecipe(const QStringList& classes);

// True when two molecules are the same graph: elements, charges, aromatic flags and bond orders
// under some matching of their atoms.
bool onSameStructure(const org::OrgMol& a, const org::OrgMol& b);

}  // namespace zirvel::on
