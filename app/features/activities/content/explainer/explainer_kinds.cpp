#include "app/features/activities/content/explainer/explainer_kinds.h"

#include "app/features/activities/content/explainer/atom_build.h"
#include "app/features/activities/content/explainer/bond_build.h"
#include "app/features/activities/content/explainer/concept_intro.h"
#include "app/features/activities/content/explainer/covalent_build.h"
#include "app/features/activities/content/explainer/crystal_build.h"
#include "app/features/activities/content/explainer/data/build_steps.h"
#include "app/features/activities/content/explainer/diffuse_build.h"
#include "app/features/activities/content/explainer/discovery_build.h"
#include "app/features/activities/content/explainer/electrolysis_build.h"
#include "app/features/activities/content/explainer/energy_build.h"
#include "app/features/activities/content/explainer/ion_build.h"
#include "app/features/activities/content/explainer/isotope_build.h"
#include "app/features/activities/content/explainer/mass_build.h"
#include "app/features/activities/content/explainer/metallic_build.h"
#include "app/features/activities/content/explainer/neutralize_build.h"
#include "app/features/activities/content/explainer/phase_build.h"
#include "app/features/activities/content/explainer/reaction_build.h"
#include "app/features/activities/content/explainer/scene_slideshow.h"
#include "app/features/activities/content/explainer/valence_build.h"

namespace zirvel {

void registerExplainerKinds()
{
    registerSceneSlideshowKind();
    registerConceptIntroKind();
    using namespace explainer;
    // One build a row: kind, key, the hint of an early DONE, loop and step times (ms), steps,
    // picture and how far past its box the picture reaches.
    const BuildKind builds[] = {
        // clang-format off
        {"atom_build", "atom-build", QStringLiteral("Атом бүрэн болтол үзээрэй 👉"), 7000, 720, atomSteps, atomPainter, 0},
        {"covalent_build", "covalent-build", QStringLiteral("Молекул үүстэл үзээрэй 👉"), 3200, 820, covalentSteps, covalentPainter, 0},
        {"metallic_build", "metallic-build", QStringLiteral("Электрон тэнгисийг үзтэл үзээрэй 👉"), 3400, 780, metallicSteps, metallicPainter, 0},
        {"bond_build", "bond-build", QStringLiteral("Холбоо үүстэл үзээрэй 👉"), 3200, 820, bondSteps, bondPainter, 0},
        {"phase_build", "phase-build", QStringLiteral("Гурван төлөвийг үзэж дуустал 👉"), 3600, 760, phaseSteps, phasePainter, 0},
        {"neutralize_build", "neutralize-build", QStringLiteral("Ус үүстэл үзээрэй 👉"), 3400, 860, neutralizeSteps, neutralizePainter},
        {"isotope_build", "isotope-build", QStringLiteral("Гурван изотопыг үзтэл үзээрэй 👉"), 5200, 820, isotopeSteps, isotopePainter, 1.1},  // the neutrons come from 1.4 · min(w, h) away
        {"valence_build", "valence-build", QStringLiteral("Валентын электроныг үзтэл үзээрэй 👉"), 6000, 780, valenceSteps, valencePainter},
        {"ion_build", "ion-build", QStringLiteral("Ион болтол нь үзээрэй 👉"), 5200, 820, ionSteps, ionPainter, 0.5},  // the leaving electron flies out to 2.6 orbits
        {"diffuse_build", "diffuse-build", QStringLiteral("Жигд тартал үзээрэй 👉"), 3200, 900, diffuseSteps, diffusePainter},
        {"mass_build", "mass-build", QStringLiteral("Жин өөрчлөгдөхгүйг үзээрэй 👉"), 3600, 880, massSteps, massPainter},
        {"reaction_build", "reaction-build", QStringLiteral("Ус үүстэл үзээрэй 👉"), 3200, 860, reactionSteps, reactionPainter},
        {"crystal_build", "crystal-build", QStringLiteral("Талст тор үүстэл үзээрэй 👉"), 3600, 820, crystalSteps, crystalPainter},
        {"electrolysis_build", "electrolysis-build", QStringLiteral("Ионууд ялгартал үзээрэй 👉"), 3400, 860, electrolysisSteps, electrolysisPainter},
        {"energy_build", "energy-build", QStringLiteral("Хоёр төрлийг үзтэл үзээрэй 👉"), 3000, 820, energySteps, energyPainter},
        {"discovery_build", "discovery-build", QStringLiteral("Нээлтийн түүхийг үзэж дуустал 👉"), 3600, 880, discoverySteps, discoveryPainter},
        // clang-format on
    };
    for (const BuildKind& build : builds)
        registerBuildKind(build);
}

}  // namespace zirvel
