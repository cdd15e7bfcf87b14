#pragma once
// What the controllers of the nerve and hormone labs share: where their sounds go, how the task
// cycle is joined to them, and the frame loop that drives them.
#include "app/features/simulators/sims/bio_common/model/bio_task_cycle.h"
#include "app/features/simulators/sims/common/model/lab_sound.h"
#include "platform/time/frame_step.h"

#include <functional>
#include <memory>

namespace zirvel {

using BioSoundSink = std::function<void(LabSound)>;

// The given sink, else the lab's sound player.
BioSoundSink bioSoundSink(BioSoundSink sink);

// The cycle's chime goes through `sound`, its redraws to `redraw`.
void bioJoinTasks(BioTaskCycle& tasks, std::function<void(LabSound)> sound, std::function<void()> redraw);

// The frame loop on the substituting step (a first, stalled or jumping frame counts as 1/60 s),
// started at once; none without `ticking` (tests and benches drive the frames by hand).
std::unique_ptr<platform::time::FrameLoop> bioFrameLoop(bool ticking, std::function<void(double dt)> frame);

}  // namespace zirvel
