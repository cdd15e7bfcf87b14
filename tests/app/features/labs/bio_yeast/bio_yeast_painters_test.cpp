#include "../../simulators/sims/eco_common/eco_recording.h"

#include "app/features/labs/bio_yeast/view/bio_yeast_painters.h"
#include "platform/ui/paint/part_images.h"

#include <gtest/gtest.h>

using namespace zirvel::labs::bio_yeast;

namespace {

constexpr QSize kStage(459, 343);

BioYeastScene waiting(double v)
{
    BioYeastScene s;
    s.step = BioYeastStep::wait;
    s.temp = BioYeastTemp::warm;
    s.sugar = 1;
    s.yeast = true;
    s.balloon = true;
    s.mix = 1;
    s.fill = 0.2 + 0.6 * v;
    s.activity = 0.5 + 0.5 * v;
    s.foam = 0.3 + 0.5 * v;
    return s;
}

}  // namespace

// Frame after frame the stage keeps its still face, blits its bubbles, foam dots, yeast cells, lens
// ring and glass from kept images, and draws the rest; the last frame must be the one drawn in
// full. Each case changes, between frames, what a kept image must not outlive: the lens's gas
// crossing its rim, dead cells changing colour, the neck hidden once the balloon is on.
TEST(BioYeastStagePainter, AKeptFrameIsTheFrameDrawnInFull)
{
    struct Case {
        const char* name;
        std::function<BioYeastScene(int)> scene;
    };
    const Case cases[] = {
        {"the wait, foam and balloon growing", [](int i) { return waiting(i / 12.0); }},
        {"the yeast dies on the last frame",
         [](int i) {
             BioYeastScene s = waiting(0.3);
             s.dead = i == 12;
             return s;
         }},
        {"the balloon goes on on the last frame",
         [](int i) {
             BioYeastScene s = waiting(0);
             s.step = BioYeastStep::mix;
             s.fill = 0;
             s.balloon = i == 12;
             return s;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const unsigned before = platform::ui::partsFromImages();
        const auto kept = eco_test::keptAgainstFull(
            [&](int i) {
                const BioYeastScene s = c.scene(i);
                BioYeastMotion motion;
                motion.loop = 0.09 * i;
                return std::make_shared<BioYeastStagePainter>(BioYeastGeo(kStage.width(), kStage.height(), s.step), s,
                                                              motion);
            },
            kStage);
        EXPECT_LE(kept.worst, 1);
        EXPECT_TRUE(kept.fromFace);
        EXPECT_GT(platform::ui::partsFromImages(), before);
    }
}
