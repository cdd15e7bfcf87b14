#include "app/features/activities/content/activity_simulator.h"
#include "app/features/activities/content/arrow_map_game.h"
#include "app/features/activities/content/builtin_activities.h"
#include "app/features/activities/content/carbonate_builder.h"
#include "app/features/activities/content/content_dispatch.h"
#include "app/features/activities/content/diagram_label_game.h"
#include "app/features/activities/content/diagram_tap_game.h"
#include "app/features/activities/content/duel_activity.h"
#include "app/features/activities/content/explainer/explainer_kinds.h"
#include "app/features/activities/content/fill_slots_game.h"
#include "app/features/activities/content/flashcard_deck.h"
#include "app/features/activities/content/lab_game.h"
#include "app/features/activities/content/label_game.h"
#include "app/features/activities/content/lesson_cards.h"
#include "app/features/activities/content/match_game.h"
#include "app/features/activities/content/materials_scene.h"
#include "app/features/activities/content/molecule_builder.h"
#include "app/features/activities/content/order_game.h"
#include "app/features/activities/content/quiz_game.h"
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
    registerArrowMapKind();
    registerBuiltInActivities();
    biokit::registerFillSlotsKind();
    biokit::registerDiagramTapKind();
    biokit::registerDiagramLabelKind();
    registerExplainerKinds();
}

}  // namespace zirvel
