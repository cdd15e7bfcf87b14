#pragma once
// The simulator list's categories: the fixed map from simulator id to category, the chip choice,
// which chips a subject's list offers and how the chip row fits its width.
#include "app/core/subjects/subject.h"
#include "app/data/catalogue/catalogue_records.h"
#include "platform/state/providers.h"

#include <optional>
#include <vector>

namespace zirvel {

// The category of a simulator id; none for an id the map does not hold.
std::optional<SimCategory> simCategoryOf(const QString& simulatorId);
// The enum member's name ("atom", "bioLife"), as in the chips' keys.
QString simCategoryKey(SimCategory category);
bool isBioSimCategory(SimCategory category);

// With no category the list itself; otherwise its simulators of that category, in order.
std::vector<Simulator> filterSimsByCategory(const std::vector<Simulator>& sims,
                                            std::optional<SimCategory> category);
// The chips to offer: the subject's categories that hold a simulator; all of them when none
// does; none when a single category holds every simulator.
std::vector<SimCategory> visibleSimCategories(const std::vector<SimCategory>& categories,
                                              const std::vector<Simulator>& sims);

// The chosen chip; empty is the all chip. Dropped when nothing watches it.
extern const platform::state::StateProvider<std::optional<SimCategory>> simCategoryFilterProvider;

// Measured widths of one chip's label and count.
struct SimChipWidths {
    double label = 0;
    double count = 0;
};

// Natural width of a chip: label + count + 49.
double simChipNaturalWidth(const SimChipWidths& chip);
// Whether the chips' natural width exceeds (available − 46) / 0.82.
bool simChipRowOverflows(const std::vector<SimChipWidths>& chips, double available);

// The fitted row: each chip's share (in flex units) and the scale of its label.
struct SimChipFit {
    std::vector<int> shares;
    double labelScale = 1;
};
SimChipFit fitSimChipRow(const std::vector<SimChipWidths>& chips, double available);

// A card's tilt in degrees and the length of its entry animation.
double simCardTilt(int index);
int simCardEntryMs(int index);

}  // namespace zirvel
