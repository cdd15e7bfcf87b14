#include "app/features/simulators/sims/grazing/model/gr_one_stage.h"

#include "app/features/simulators/sims/grazing/model/gr_controller.h"
#include "app/features/simulators/sims/grazing/model/gr_text.h"
#include "app/features/simulators/sims/grazing/model/gr_texts.h"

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

    const auto iconsOf = [](int herd) { return herd > 0 ? (herd + 9) / 10 : 0; };
    const int icons = iconsOf(b);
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
            GrSceneInput ahead = pic;
            ahead.dry = 0.7;
            out.winterAhead = ahead;
            const int leftIcons = iconsOf(b - r->lost);
            if (leftIcons != icons) {
                GrSceneInput left = ahead;
                left.goats = grRound(leftIcons * goatShare);
                left.sheep = leftIcons - left.goats;
                out.afterLossAhead = left;
            }
            out.aheadSteps = kGrAheadSteps * (out.afterLossAhead ? 3 : 2);
            // From a fifth into the autumn on, done a tenth of the season before the snow.
            out.aheadStep = std::clamp(int(std::floor((p - 1.2) / 0.7 * out.aheadSteps)), 0, out.aheadSteps);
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

QString grSeasonName(const GrController& lab)
{
    if (!lab.oneResult())
        return grText("Энэ хавар");
    const int s = lab.onePhase() ? std::min(int(std::floor(*lab.onePhase())), 3) : -1;
    switch (s) {
    case 0:
        return grText("Зун");
    case 1:
        return grText("Намар");
    case 2:
        return grText("Өвөл");
    default:
        return grText("Ирэх хавар");
    }
}

GrOneChips grOneChips(const GrController& lab)
{
    const GrOneStage stage = grOneStage(lab);
    GrOneChips c;
    c.sheep = grTextArgs("Хонь {0}", {QString::number(stage.sheep)});
    c.goats = grTextArgs("Ямаа {0}", {QString::number(stage.goats)});
    c.iconScale = grTextCount("1\u00a0дүрс = {0}\u00a0мал", 10, {QString::number(10)});
    if (lab.oneDone() && !lab.oneRuns().empty()) {
        const GrOneYearRun& last = lab.oneRuns().back();
        c.verdictRight = last.predictionRight();
        c.verdict = grTextArgs("Таамаг «{0}» — {1}",
                               {grPredictionName(last.prediction),
                                c.verdictRight ? grText("зөв!") : grText("буруу")});
    }
    return c;
}

std::array<GrOneTile, 4> grOneTiles(const GrController& lab)
{
    const GrYearResultRef& r = lab.oneResult();
    const int s = r && lab.onePhase() ? std::min(int(std::floor(*lab.onePhase())), 3) : -1;
    const QString dash = QStringLiteral("–");
    std::array<GrOneTile, 4> tiles;

    GrOneTile& feed = tiles[0];
    feed.key = QStringLiteral("gr-feed");
    feed.title = grText("Нэг малд ногдох өвс");
    feed.value = QString();
    feed.sub = dash;
    if (r && s >= 0) {
        const double v = std::clamp(r->grassPerHead, 0.0, 1.5);
        feed.bar = v / 1.5;
        feed.barFull = v >= 1;
        feed.sub = grPct(std::clamp(r->grassPerHead, 0.0, 9.99));
    }

    GrOneTile& cond = tiles[1];
    cond.key = QStringLiteral("gr-condition");
    cond.title = grText("Намрын тарга");
    cond.value = dash;
    if (r && s >= 1) {
        cond.value = grConditionName(r->condition);
        cond.valueTone = r->condition >= 0.9   ? GrTone::good
                         : r->condition >= 0.6 ? GrTone::fair
                                               : GrTone::bad;
        cond.sub = r->grassPerHead >= 1 ? grText("өвс хүрэлцсэн") : grText("өвс дутсан");
    }

    GrOneTile& loss = tiles[2];
    loss.key = QStringLiteral("gr-losses");
    loss.title = lab.winter() == GrWinter::zud ? grText("Зудын хорогдол") : grText("Өвлийн хорогдол");
    loss.value = dash;
    if (r && s >= 2)
        loss.value = grTextCount("{0}\u00a0мал", r->lost, {QString::number(r->lost)});
    if (lab.oneDone())
        loss.sub = grTextArgs("хавар төл +{0}", {QString::number(r->born)});

    GrOneTile& cover = tiles[3];
    cover.key = QStringLiteral("gr-cover");
    cover.title = grText("Нөмрөг");
    cover.value = grPct(lab.oneStart()->cover());
    if (lab.oneDone()) {
        cover.value = grCoverChange(*r->before, *r->after);
        cover.sub = r->thinned() ? grText("сийрэгжсэн") : grText("сэргэсэн");
        cover.subTone = r->thinned() ? GrTone::bad : GrTone::good;
    }
    return tiles;
}

}  // namespace zirvel::grazing
