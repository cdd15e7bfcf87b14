#include "app/features/activities/content/activity_simulator.h"
#include "app/features/activities/content/arrow_map/arrow_map_game.h"
#include "app/features/activities/content/chem_build/balance_game.h"
#include "app/features/activities/content/builtin_activities.h"
#include "app/features/activities/content/lab/calc_game.h"
#include "app/features/activities/content/chem_build/carbonate_builder.h"
#include "app/features/activities/content/content_dispatch.h"
#include "app/features/activities/content/chart/curve_read_game.h"
#include "app/features/activities/content/chart/data_plot_game.h"
#include "app/features/activities/content/diagram/diagram_label_game.h"
#include "app/features/activities/content/diagram/diagram_tap_game.h"
#include "app/features/activities/content/duel_activity.h"
#include "app/features/activities/content/round/element_passport.h"
#include "app/features/activities/content/plan/experiment_plan_game.h"
#include "app/features/activities/content/explainer/explainer_kinds.h"
#include "app/features/activities/content/fill/fill_slots_game.h"
#include "app/features/activities/content/quiz/flashcard_deck.h"
#include "app/features/activities/content/chem_build/formula_build_game.h"
#include "app/features/activities/content/chem_build/formula_compose_game.h"
#include "app/features/activities/content/genetics/genetics_cross_game.h"
#include "app/features/activities/content/chart/graph_read_game.h"
#include "app/features/activities/content/colour/indicator_lab.h"
#include "app/features/activities/content/colour/ion_colour_quiz.h"
#include "app/features/activities/content/round/ion_lewis_game.h"
#include "app/features/activities/content/lab/lab_game.h"
#include "app/features/activities/content/drag/label_game.h"
#include "app/features/activities/content/quiz/lesson_cards.h"
#include "app/features/activities/content/round/lewis_build_game.h"
#include "app/features/activities/content/drag/match_game.h"
#include "app/features/activities/content/chem_build/materials_scene.h"
#include "app/features/periodic/periodic_table_view.h"
#include "app/features/activities/content/chem_build/molecule_builder.h"
#include "app/features/activities/content/quiz/order_game.h"
#include "app/features/activities/content/colour/ph_ladder.h"
#include "app/features/activities/content/colour/precip_gallery.h"
#include "app/features/activities/content/colour/precip_mix.h"
#include "app/features/activities/content/quiz/quiz_game.h"
#include "app/features/activities/content/lab/read_volume_game.h"
#include "app/features/activities/content/chart/solubility_curve_game.h"
#include "app/features/activities/content/colour/solution_mix.h"
#include "app/features/activities/content/drag/solvent_solute_game.h"
#include "app/features/activities/content/drag/sort_game.h"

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
}

}  // namespace zirvel
