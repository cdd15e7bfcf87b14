#include "../../simulators/sims/eco_common/eco_recording.h"
#include "../lab_window_frames.h"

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

// In the window the stage repaints only the bottle and the lens: after a wait of growing foam,
// balloon and gas (and a yeast that dies, whose cells turn grey), nothing is left over from an
// earlier frame. Without the lens (the window paints the bounding box of what it repaints) the
// bottle's own area is held to all it covers.
TEST(BioYeastStagePainter, TheWindowRepaintsAllThatMovedAndNoMore)
{
    struct Case {
        const char* name;
        bool dies, lens;
    };
    for (const Case& c : {Case{"living", false, true}, Case{"dying", true, true}, Case{"no lens", false, false}}) {
        SCOPED_TRACE(c.name);
        const int worst = lab_kit_test::windowAgainstWhole(
            [&](int i) {
                BioYeastScene s = waiting(i / 24.0);
                s.dead = c.dies && i > 12;
                BioYeastMotion motion;
                motion.loop = 0.11 * i;
                return std::make_shared<BioYeastStagePainter>(BioYeastGeo(kStage.width(), kStage.height(), s.step), s,
                                                              motion, true, c.lens);
            },
            kStage, 24);
        EXPECT_LE(worst, 1);
    }
}
