#include "app/features/simulators/sims/membrane_transport/model/mt_count_card.h"

#include "app/features/simulators/sims/bio_common/model/bio_text.h"
#include "app/features/simulators/sims/membrane_transport/model/mt_tasks.h"

#include <algorithm>

namespace zirvel::membrane_transport {

std::vector<QRgb> mtChartColours(int compartments)
{
    if (compartments >= 3)
        return {0xFF3D84C6, 0xFFE9A23B, 0xFFD94B3D};
    return {0xFF3D84C6, 0xFFF0662B};
}

MtCountCard mtCountCard(const MtWorld& world, MtSpecies picked, bool compact)
{
    using S = MtSpecies;
    MtCountCard card;
    const bool lab = world.mode == MtMode::lab;
    const bool root = !lab && world.caseKind == MtCase::root;
    const QStringList columns = mtColumnNames(world.mode, world.caseKind);
    const int compartments = world.compartments();

    if (lab) {
        card.header = columns;
        for (S species : {S::o2, S::co2, S::na, S::k, S::glucose}) {
            if (species != picked && !world.present(species))
                continue;
            card.speciesRows.push_back({species,
                                        mtSpeciesName(species),
                                        {world.count(species, 0), world.count(species, 1)}});
        }
        card.chartSpecies = picked;
    } else {
        const std::vector<S> shown =
            root ? std::vector<S>{S::nitrate} : std::vector<S>{S::na, S::glucose};
        for (int i = 0; i < compartments; ++i) {
            MtCompartmentRow row{i < columns.size() ? columns[i] : QString(), {}};
            for (S species : shown)
                row.pairs.push_back({species, world.count(species, i)});
            card.compartmentRows.push_back(std::move(row));
        }
        if (root)
            card.absorbedLabel = compact ? bioSay("Шахсан нитрат") : bioSay("Эс рүү шахсан нитрат");
        else
            card.absorbedLabel =
                compact ? bioSay("Шимэгдсэн глюкоз") : bioSay("Цус руу шимэгдсэн глюкоз");
        card.absorbed = std::max(world.absorbed, 0);
        card.chartSpecies = root ? S::nitrate : S::glucose;
    }
    card.atpLabel = bioSay("Зарцуулсан ГФА");
    card.atp = world.atpUsed;

    const std::vector<QRgb> colours = mtChartColours(compartments);
    if (const auto it = world.samples.find(card.chartSpecies); it != world.samples.end()) {
        const size_t n = std::min(it->second.size(), colours.size());
        for (size_t i = 0; i < n; ++i)
            card.series.push_back({it->second[i], colours[i]});
    }
    if (lab && world.total(card.chartSpecies) >= 2)
        card.level = world.total(card.chartSpecies) / 2.0;

    // "O₂ outside", "NO₃⁻ Boden": the place follows the species as inside a sentence.
    const QString label = mtSpeciesName(card.chartSpecies);
    for (int i = 0; i < columns.size(); ++i)
        card.legend.push_back({colours[size_t(i) % colours.size()],
                               label + QLatin1Char(' ') + bioInSentence(columns[i])});
    return card;
}

}  // namespace zirvel::membrane_transport
