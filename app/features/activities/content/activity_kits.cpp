#include "app/features/activities/content/activity_simulator.h"
#include "app/features/activities/content/content_dispatch.h"
#include "app/features/activities/content/flashcard_deck.h"
#include "app/features/activities/content/lesson_cards.h"
#include "app/features/activities/content/quiz_game.h"

namespace zirvel {

// The one list of game folders; each registers the kinds it builds.
void registerActivityKits()
{
    registerQuizKind();
    registerLessonKind();
    registerFlashcardKind();
    registerSimulatorActivityKind();
}

}  // namespace zirvel
