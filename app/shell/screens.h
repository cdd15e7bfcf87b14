#pragma once
// The screens that are built, by the pattern of their route.
#include "app/shell/routes.h"

#include <QHash>

namespace zirvel {

void addBuiltScreens(QHash<QString, ScreenFactory>& screens);

}  // namespace zirvel
