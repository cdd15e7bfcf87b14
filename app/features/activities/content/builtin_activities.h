#pragma once
// Activities whose game is built into the app instead of coming from the content file. The
// activity page asks here first, by exact id; the games that own a built-in (the molecule and
// carbonate builders, the materials scene, the periodic table) register their factories, and
// until they do their ids fall through to the content dispatcher.
#include "app/features/activities/content/content_dispatch.h"

#include <optional>

namespace zirvel {

using BuiltInFactory =
    std::function<ActivityGame*(ActivityGameInputs inputs, std::function<QGraphicsWidget*()> back)>;

// The fourteen built-in ids in lookup order.
const QStringList& builtInActivityIds();
// False for an id outside the list.
bool registerBuiltInActivity(const QString& id, BuiltInFactory factory);
std::optional<BuiltInFactory> builtInContentFor(const QString& activityId);
// Ids of the list that have no factory yet, in list order.
QStringList waitingBuiltInActivityIds();
// The built-ins this folder plays; called with the kinds at start (idempotent).
void registerBuiltInActivities();

}  // namespace zirvel
