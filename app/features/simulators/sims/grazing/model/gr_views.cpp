#include "app/features/simulators/sims/grazing/model/gr_views.h"

#include "app/features/simulators/sims/grazing/model/gr_controller.h"
#include "app/features/simulators/sims/grazing/model/gr_text.h"
#include "app/features/simulators/sims/grazing/model/gr_texts.h"

#include <algorithm>

namespace zirvel::grazing {

namespace {

QString num(int n)
{
    return QString::number(n);
}

int iconsFor(int herd)
{
    return herd > 0 ? (herd + 9) / 10 : 0;
}

}  // namespace

GrYearsView grYearsView(const GrController& lab)
{
    GrYearsView v;
    const GrYearsRun& run = lab.run();
    const int years = int(run.results().size());
    v.yearChip = years > 0 ? grTextArgs("{0}-р жил", {num(years)}) : grText("Эхлэл");
    v.herdChip = grTextArgs("Мал {0}", {num(run.herd())});
    const double cover = run.pasture()->cover();
    v.coverChip = grTextArgs("Нөмрөг {0}", {grPct(cover)});
    if (const auto rain = run.nextRain()) {
        v.nextRainChip = grTextArgs("Ирэх зун: {0}", {grRainName(*rain).toLower()});
        v.nextRainDry = *rain == GrRain::dry;
    } else {
        v.nextRainChip = grText("20 жил дууслаа");
    }
    for (int i = 0; i < years; ++i) {
        const GrYearResult& r = *run.results()[size_t(i)];
        if (r.input.winter == GrWinter::zud) {
            v.losses[i + 1] = r.lost;
            const double share = r.herd() > 0 ? double(r.lost) / r.herd() : 0.0;
            v.zudEntries.push_back(GrZudEntry{
                i + 1, grTextArgs("{0}-р жил\n", {num(i + 1)}) + QChar(0x2212) + num(r.lost)
                           + QStringLiteral(" (") + grPct(share) + QStringLiteral(")")});
        }
        if (r.input.rain == GrRain::dry)
            v.dryYears.insert(i + 1);
    }
    v.scaleTop = grHerdScaleTop(run.herdSeries());
    const int n = iconsFor(run.herd());
    const int g = grRound(n * 0.4);
    v.thumbnail.grass = cover;
    v.thumbnail.height = 1;
    v.thumbnail.sheep = std::min(n - g, 8);
    v.thumbnail.goats = std::min(g, 5);
    v.thumbnail.seed = 7;
    v.stageName = grStageName(grStageFor(cover));
    return v;
}

int grZudSlots(const GrController& lab)
{
    int zuds = 0;
    for (const GrSeasonYear& y : lab.run().years())
        zuds += y.winter == GrWinter::zud ? 1 : 0;
    return std::max(zuds, 1);
}

GrRotationStage grRotationStage(const GrController& lab)
{
    GrRotationStage s;
    const int shown = lab.rotShown();
    switch (lab.rotPlan()) {
    case GrPlan::all:
        s.labelA = grText("А · жилийн турш");
        s.labelB = grText("Б · жилийн турш");
        break;
    case GrPlan::rest:
        s.labelA = grText("А · жилийн турш");
        s.labelB = grText("Б · амарна");
        break;
    case GrPlan::rotate:
        if (shown % 2 == 0) {
            s.labelA = grText("А · зуны эхэнд");
            s.labelB = grText("Б · зуны сүүлд");
        } else {
            s.labelA = grText("А · зуны сүүлд");
            s.labelB = grText("Б · зуны эхэнд");
        }
        break;
    }
    const int n = iconsFor(lab.rotHerd());
    switch (lab.rotPlan()) {
    case GrPlan::all:
        s.iconsA = (n + 1) / 2;
        s.iconsB = n - s.iconsA;
        break;
    case GrPlan::rotate:
        (shown % 2 == 0 ? s.iconsA : s.iconsB) = n;
        break;
    case GrPlan::rest:
        s.iconsA = n;
        break;
    }
    s.pasture = lab.rotPasture();
    s.yearChip = shown > 0 ? grTextArgs("{0}-р жил", {num(shown)}) : grText("Эхлэл");
    s.coverA = grTextArgs("Нөмрөг {0}", {grPct(s.pasture->halfA.cover)});
    s.rootsA = grTextArgs("Үндэс {0}", {grPct(s.pasture->halfA.roots)});
    s.coverB = grTextArgs("Нөмрөг {0}", {grPct(s.pasture->halfB.cover)});
    s.rootsB = grTextArgs("Үндэс {0}", {grPct(s.pasture->halfB.roots)});
    return s;
}

QString grPlanKey(GrPlan plan)
{
    switch (plan) {
    case GrPlan::all: return QStringLiteral("all");
    case GrPlan::rotate: return QStringLiteral("rotate");
    case GrPlan::rest: return QStringLiteral("rest");
    }
    return QStringLiteral("all");
}

std::vector<GrRotationRow> grRotationTableRows(const GrController& lab)
{
    std::vector<GrRotationRow> rows;
    for (GrPlan plan : {GrPlan::all, GrPlan::rotate, GrPlan::rest})
        for (const GrRotationRow& row : lab.rotRows())
            if (row.plan == plan && row.herd == lab.rotHerd())
                rows.push_back(row);
    return rows;
}

}  // namespace zirvel::grazing
