#pragma once
// The build body of the organic nomenclature screen: chain length, skeleton, multiple bond, main
// group and substituents on the left; what the builder makes of them on the right (name and
// class, the structure twice, formulas, the estimated boiling point and the catalogue line), or
// why it cannot be built. It keeps nothing; every control sends a new recipe.
#include "app/features/simulators/sims/organic_nomenclature/model/on_builder.h"

#include <QColor>
#include <functional>

class QGraphicsWidget;

namespace zirvel::on {

QString onSkeletonLabel(OnSkeleton skeleton);  // a source text
QString onGroupLabel(OnGroup group);            // "Байхгүй" or a formula
QString onSubstLabel(OnSubst kind);

// The recipe with substituent slot `index` given another kind or position.
OnBuildRecipe onWithSub(const OnBuildRecipe& recipe, size_t index, std::optional<OnSubst> kind,
                      std::optional<int> position);

QGraphicsWidget* onBuildView(const OnBuildRecipe& recipe, const QColor& accent,
                             std::function<void(const OnBuildRecipe&)> onChanged);

}  // namespace zirvel::on
