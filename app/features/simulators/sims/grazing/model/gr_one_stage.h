#pragma once
// What the one-year stage shows at the current phase of the year: the herd (losses from
// mid-winter, young from mid-spring), its icons, and the steppe picture's values as the grass is
// eaten down, yellows, snows under and thaws.
#include "app/features/simulators/sims/grazing/model/gr_scene.h"
#include "app/features/simulators/sims/grazing/model/gr_year.h"

#include <QString>
#include <array>
#include <optional>

namespace zirvel::grazing {

class GrController;

struct GrOneStage {
    int season = -1;   // −1 this spring, 0 summer, 1 autumn, 2 winter, 3 next spring
    int herd = 0;      // animals shown
    int sheep = 0;     // animals, by the goat share
    int goats = 0;
    GrStage stage = GrStage::medium;
    GrSceneInput picture;  // icons and looks for the steppe painter
    // In the late autumn: the steppe as the first snow will find it, the same after the winter's
    // losses when they take an icon away (known since the run began), and how far (0 … aheadSteps)
    // the winter pictures should be drawn ahead by now, so the first snow and the losses only
    // blend or show kept pictures.
    std::optional<GrSceneInput> winterAhead;
    std::optional<GrSceneInput> afterLossAhead;
    int aheadStep = 0;
    int aheadSteps = 0;
};

// Runs of drawing steps a winter picture is drawn ahead in, one a frame.
inline constexpr int kGrAheadSteps = 12;

GrOneStage grOneStage(const GrController& lab);

// "Энэ хавар" before a run, else the season being shown.
QString grSeasonName(const GrController& lab);

// The chips over the one-year picture.
struct GrOneChips {
    QString sheep;   // "Хонь {0}"
    QString goats;   // "Ямаа {0}"
    QString iconScale;
    std::optional<QString> verdict;  // after a finished run
    bool verdictRight = false;
};
GrOneChips grOneChips(const GrController& lab);

enum class GrTone { ink, good, fair, bad, muted };

// One result tile under the one-year picture; a tile not yet revealed reads "–".
struct GrOneTile {
    QString key;
    QString title;
    QString value;
    GrTone valueTone = GrTone::ink;
    std::optional<QString> sub;
    GrTone subTone = GrTone::muted;
    std::optional<double> bar;  // the feed bar's fill, 0..1 of its width (feed tile only)
    bool barFull = false;       // the feed reaches a full ration (green, else amber)
};
std::array<GrOneTile, 4> grOneTiles(const GrController& lab);

}  // namespace zirvel::grazing
