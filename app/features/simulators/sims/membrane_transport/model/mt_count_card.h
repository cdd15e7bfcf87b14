#pragma once
// What the count card beside the stage says about the world on view: the free particles per
// compartment (in the cells the two species each case is about, in the lab every species that
// is picked or present), what a case has absorbed or pumped, the ATP used, and the chart of one
// species over time with its lines' colours, the equal share where it means something, and the
// legend. The numbers are counts of model particles.
#include "app/features/simulators/sims/membrane_transport/model/mt_world.h"

#include <QRgb>
#include <QString>
#include <QStringList>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

namespace zirvel::membrane_transport {

// One line of the chart: the sampled counts, oldest first, and its colour.
struct MtSeries {
    std::deque<int> counts;
    QRgb colour = 0;
};

// A row of the lab: one species' free particles outside and inside.
struct MtSpeciesRow {
    MtSpecies species;
    QString label;
    std::vector<int> cells;
};

// A row of a case: one compartment with the free particles of each species shown.
struct MtCompartmentRow {
    QString name;
    std::vector<std::pair<MtSpecies, int>> pairs;
};

struct MtLegendEntry {
    QRgb colour = 0;
    QString text;
};

struct MtCountCard {
    QStringList header;                             // the lab's column names (empty in a case)
    std::vector<MtSpeciesRow> speciesRows;          // lab
    std::vector<MtCompartmentRow> compartmentRows;  // cases
    QString absorbedLabel;                          // cases only: what was taken up
    int absorbed = 0;
    QString atpLabel;
    int atp = 0;
    MtSpecies chartSpecies = MtSpecies::o2;
    std::vector<MtSeries> series;
    std::optional<double> level;
    std::vector<MtLegendEntry> legend;
};

// The line colours by compartment, for two or three compartments.
std::vector<QRgb> mtChartColours(int compartments);
// `compact` shortens the absorbed row's label.
MtCountCard mtCountCard(const MtWorld& world, MtSpecies picked, bool compact);

}  // namespace zirvel::membrane_transport
