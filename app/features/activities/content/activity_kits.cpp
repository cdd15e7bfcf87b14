#include "app/data/catalogue/activity_playable.h"
#include "app/features/activities/content/activity_simulator.h"
#include "app/features/activities/content/arrow_map_game.h"
#include "app/features/activities/content/balance_game.h"
#include "app/features/activities/content/builtin_activities.h"
#include "app/features/activities/content/calc_game.h"
#include "app/features/activities/content/carbonate_builder.h"
#include "app/features/activities/content/content_dispatch.h"
#include "app/features/activities/content/curve_read_game.h"
#include "app/features/activities/content/data_plot_game.h"
#include "app/features/activities/content/diagram_label_game.h"
#include "app/features/activities/content/diagram_tap_game.h"
#include "app/features/activities/content/duel_activity.h"
#include "app/features/activities/content/element_passport.h"
#include "app/features/activities/content/experiment_plan_game.h"
#include "app/features/activities/content/explainer/concept_builds.h"
#include "app/features/activities/content/explainer/explainer_kinds.h"
#include "app/features/activities/content/fill_slots_game.h"
#include "app/features/activities/content/flashcard_deck.h"
#include "app/features/activities/content/formula_build_game.h"
#include "app/features/activities/content/formula_compose_game.h"
#include "app/features/activities/content/genetics_cross_game.h"
#include "app/features/activities/content/graph_read_game.h"
#include "app/features/activities/content/indicator_lab.h"
#include "app/features/activities/content/ion_colour_quiz.h"
#include "app/features/activities/content/ion_lewis_game.h"
#include "app/features/activities/content/lab_game.h"
#include "app/features/activities/content/label_game.h"
#include "app/features/activities/content/lesson_cards.h"
#include "app/features/activities/content/lewis_build_game.h"
#include "app/features/activities/content/match_game.h"
#include "app/features/activities/content/materials_scene.h"
#include "app/features/periodic/periodic_table_view.h"
#include "app/features/activities/content/molecule_builder.h"
#include "app/features/activities/content/order_game.h"
#include "app/features/activities/content/ph_ladder.h"
#include "app/features/activities/content/precip_gallery.h"
#include "app/features/activities/content/precip_mix.h"
#include "app/features/activities/content/quiz_game.h"
#include "app/features/activities/content/read_volume_game.h"
#include "app/features/activities/content/solubility_curve_game.h"
#include "app/features/activities/content/solution_mix.h"
#include "app/features/activities/content/solvent_solute_game.h"
#include "app/features/activities/content/sort_game.h"

namespace zirvel {

// The one list of game folders; each registers the kinds it builds.
void registerActivityKits()
{
    registerQuizKind();
    registerLessonKind();
    registerFlashcardKind();
    registerDuelActivityKind();
    registerSimulatorActivityKind();
    registerMatchKind();
    registerSortKind();
    registerOrderKind();
    registerLabelKind();
    registerLabKind();
    registerMoleculeKind();
    registerMoleculeBuiltIns();
    registerCarbonateBuiltIn();
    registerMaterialsSceneBuiltIn();
    registerPeriodicTableBuiltIn();
    registerArrowMapKind();
    // The round games.
    registerElementPassportKind();
    registerLewisBuildKind();
    registerIonLewisKind();
    registerFormulaBuildKind();
    registerFormulaComposeKind();
    registerBuiltInActivities();
    biokit::registerFillSlotsKind();
    biokit::registerDiagramTapKind();
    biokit::registerDiagramLabelKind();
    biokit::registerGeneticsCrossKind();
    // Chart reading, plotting and experiment planning.
    biokit::registerGraphReadKind();
    biokit::registerDataPlotKind();
    biokit::registerExperimentPlanKind();
    // The answer-checking chemistry games.
    registerBalanceKind();
    registerCurveReadKind();
    registerSolubilityCurveKind();
    registerSolventSoluteKind();
    registerReadVolumeKind();
    registerCalcKind();
    // Colour and precipitate explorations.
    registerIonColourQuizKind();
    registerPrecipGalleryKind();
    registerPhLadderKind();
    registerIndicatorLabKind();
    registerPrecipMixKind();
    registerSolutionMixKind();
    registerExplainerKinds();
    // The smaller concept builds.
    registerConceptBuildKinds();
}

void installActivityPlayableRule()
{
    // What counts toward a topic: a built-in game, or content of a kind built here.
    setActivityPlayableRule([](const QString& id, const std::optional<ActivityContent>& content) {
        return builtInContentFor(id).has_value() || (content && isBuiltActivityKind(content->kind));
    });
}

}  // namespace zirvel
