#include "app/features/simulators/sims/bio_common/model/bio_lab_loop.h"

namespace zirvel {

BioSoundSink bioSoundSink(BioSoundSink sink)
{
    if (sink)
        return sink;
    return [](LabSound s) { platform::state::service(labSfxProvider).play(s); };
}

void bioJoinTasks(BioTaskCycle& tasks, std::function<void(LabSound)> sound, std::function<void()> redraw)
{
    tasks.setDing([sound = std::move(sound)] { sound(LabSound::ding); });
    tasks.redraw = std::move(redraw);
}

std::unique_ptr<platform::time::FrameLoop> bioFrameLoop(bool ticking, std::function<void(double dt)> frame)
{
    if (!ticking)
        return nullptr;
    auto loop = std::make_unique<platform::time::FrameLoop>(platform::time::FrameDelta::substituting(),
                                                            std::move(frame));
    loop->start();
    return loop;
}

}  // namespace zirvel
