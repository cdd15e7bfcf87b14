#include "app/features/simulators/sims/grazing/model/gr_one_stage.h"

#include "app/features/simulators/sims/grazing/model/gr_controller.h"

#include <algorithm>
#include <cmath>

namespace zirvel::grazing {

GrOneStage grOneStage(const GrController& lab)
{
    GrOneStage out;
    const GrYearResultRef& r = lab.oneResult();
    const double p = lab.onePhase().value_or(0.0);
    const double goatShare = grGoatShare(lab.oneGoats());
    const double startCover = lab.oneStart()->cover();

    int b = lab.oneHerd();
    if (r) {
        b = r->herd();
        if (p >= 2.5)
            b -= r->lost;
        if (p >= 3.5)
            b += r->born;
    }
    out.herd = b;
    out.season = r && lab.onePhase() ? std::min(int(std::floor(p)), 3) : -1;

    const int icons = b > 0 ? (b + 9) / 10 : 0;
    const int goatIcons = grRound(icons * goatShare);
    out.sheep = grRound(b * (1 - goatShare));
    out.goats = b - out.sheep;

    GrSceneInput& pic = out.picture;
    pic.grass = startCover;
    pic.height = 1;
    pic.sheep = icons - goatIcons;
    pic.goats = goatIcons;
    pic.zud = lab.winter() == GrWinter::zud;
    pic.seed = 3;
    if (r) {
        const double e = std::clamp(r->eatenShare, 0.0, 1.0);
        if (p < 1) {
            pic.dry = lab.oneRain() == GrRain::dry ? 0.5 : 0.0;
            pic.height = 1 - e * p;
        } else if (p < 2) {
            pic.dry = 0.6;
            pic.height = 1 - e;
        } else if (p < 3) {
            pic.dry = 0.7;
            pic.snow = std::min((p - 2) * 2.5, 1.0);
            pic.height = 1 - e;
        } else {
            const double m = std::clamp(p - 3, 0.0, 1.0);
            pic.snow = std::max(1 - 3 * m, 0.0);
            pic.height = 0.5;
            pic.grass = startCover + (r->after->cover() - startCover) * m;
        }
    }
    out.stage = grStageFor(lab.oneDone() ? r->after->cover() : pic.grass);
    return out;
}

}  // namespace zirvel::grazing
