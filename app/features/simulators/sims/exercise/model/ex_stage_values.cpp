#include "app/features/simulators/sims/exercise/model/ex_stage_values.h"

#include "app/features/simulators/sims/bio_common/model/bio_format.h"
#include "app/features/simulators/sims/exercise/model/ex_text.h"
#include "app/features/simulators/sims/exercise/model/ex_texts.h"

#include <algorithm>
#include <cmath>

namespace zirvel::exercise {

std::array<ExTile, 6> exTiles(const ExRun& run)
{
    const auto litres = [](double v) { return exTextArgs("{0}\u00A0л/мин", {bioNum(v, 1)}); };
    return {{
        {"Цохилт", QString::number(exRound(run.hr)), kExHeartColour, "ex-hr"},
        {"Амьсгал", QString::number(exRound(run.br)), kExBreathColour, "ex-br"},
        {"Сүүний хүчил", exLacticWord(run.lacticPct()), kExLacticColour, "ex-lactic"},
        {"Хөлс", exSweatWord(run.sweat), kExSweatColour, "ex-sweat"},
        {"Цус", litres(run.cardiacOutput()), kExFlowColour, "ex-co"},
        {"Агаар", litres(run.br * run.tidal), kExFlowColour, "ex-air"},
    }};
}

std::optional<ExFate> exLitEquation(const ExCell& cell)
{
    if (cell.events.empty())
        return std::nullopt;
    return cell.events.back().fate;
}

ExTableRow exTableRow(const ExPulseLab& lab, bool measured)
{
    ExTableRow row;
    if (const auto rest = lab.restBpm())
        row.rest = QString::number(*rest);
    for (const auto& [minute, count] : lab.afterCounts) {
        if (minute >= 0 && minute < kExLabMinutes)
            row.minutes[size_t(minute)] = QString::number(count.counted * 4);
    }
    if (measured && lab.ran && lab.minute <= kExLabMinutes - 1)
        row.next = lab.minute;
    return row;
}

}  // namespace zirvel::exercise
