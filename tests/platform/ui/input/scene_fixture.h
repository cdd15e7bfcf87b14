#pragma once
#include "support/ui/pointer_scene_fixture.h"

namespace input_test {
using SceneTest = test_support::ui::PointerSceneTest;
} // namespace input_test
