#pragma once
// Lays out one stage of a run as a scene. Consecutive stages share body, cell and spindle ids so
// that a blend between them reads as movement.
#include "app/features/simulators/sims/chromosome_lab/model/cl_scene.h"

namespace zirvel {

struct ClSceneOptions {
    bool alleles = false;
    ClDrag drag;
};

ClScene clScene(const ClRun& run, int stageIndex, QSizeF size, const ClSceneOptions& options = {});

}  // namespace zirvel
