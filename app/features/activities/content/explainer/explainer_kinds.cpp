#include "app/features/activities/content/explainer/explainer_kinds.h"

#include "app/features/activities/content/explainer/atom_build.h"
#include "app/features/activities/content/explainer/bond_build.h"
#include "app/features/activities/content/explainer/concept_intro.h"
#include "app/features/activities/content/explainer/covalent_build.h"
#include "app/features/activities/content/explainer/metallic_build.h"
#include "app/features/activities/content/explainer/phase_build.h"
#include "app/features/activities/content/explainer/scene_slideshow.h"

namespace zirvel {

void registerExplainerKinds()
{
    registerSceneSlideshowKind();
    registerConceptIntroKind();
    using namespace explainer;
    for (const BuildKind* kind :
         {&kAtomBuild, &kCovalentBuild, &kMetallicBuild, &kBondBuild, &kPhaseBuild})
        registerBuildKind(*kind);
}

}  // namespace zirvel
