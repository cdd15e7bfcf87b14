#include "app/features/activities/content/explainer/concept_builds.h"

#include "app/features/activities/content/explainer/crystal_build.h"
#include "app/features/activities/content/explainer/diffuse_build.h"
#include "app/features/activities/content/explainer/discovery_build.h"
#include "app/features/activities/content/explainer/electrolysis_build.h"
#include "app/features/activities/content/explainer/energy_build.h"
#include "app/features/activities/content/explainer/ion_build.h"
#include "app/features/activities/content/explainer/isotope_build.h"
#include "app/features/activities/content/explainer/mass_build.h"
#include "app/features/activities/content/explainer/neutralize_build.h"
#include "app/features/activities/content/explainer/reaction_build.h"
#include "app/features/activities/content/explainer/valence_build.h"

namespace zirvel {

void registerConceptBuildKinds()
{
    using namespace explainer;
    for (const BuildKind* kind : {&kNeutralizeBuild, &kIsotopeBuild, &kValenceBuild, &kIonBuild, &kDiffuseBuild, &kMassBuild, &kReactionBuild, &kCrystalBuild, &kElectrolysisBuild, &kEnergyBuild, &kDiscoveryBuild})
        registerBuildKind(*kind);
}

}  // namespace zirvel
