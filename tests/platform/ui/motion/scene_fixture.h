#pragma once
#include "support/ui/pointer_scene_fixture.h"

namespace motion_test {
using SceneTest = test_support::ui::PointerSceneTest;
} // namespace motion_test
