#pragma once
// What the three leaf labs hold while the screen is open: the leaf between the cobalt chloride
// papers and the minutes it has been watched, the last three leaves watched to the end, the four
// vaseline-coated leaves and the hour being waited before the next weighing, and how far the
// stoma's pore is open. The controller steps them every frame and owns their actions.
#include "app/features/simulators/sims/plant_transport/model/pt_leaf_path.h"

#include <QString>

#include <optional>
#include <vector>

namespace zirvel::plant {

// Simulated minutes a paper is watched, in real seconds.
inline constexpr double kPtCobaltMinutes = 40;
inline constexpr double kPtCobaltSeconds = 10;
inline constexpr int kPtCobaltKept = 3;
// One weighed hour in real seconds; the leaves hang for five hours at most.
inline constexpr double kPtHourSeconds = 1.2;
inline constexpr int kPtMostHours = 5;
// The pore's opening: fully open, shut, and how fast it moves (a share a second).
inline constexpr double kPtPoreOpen = 1.0;
inline constexpr double kPtPoreShut = 0.06;
inline constexpr double kPtPoreSpeed = 0.55;
// Within this of its target the pore has arrived; the water only shows flowing beyond it.
inline constexpr double kPtPoreNear = 0.02;

// Stomata per mm² of the leaf's two surfaces, as the cobalt lab's results give them.
inline constexpr int kPtStomataLower = 198;
inline constexpr int kPtStomataUpper = 24;

struct PtLeafLabState {
    PtCobaltTrial cobalt;  // the constant leaf until a new one is drawn
    double cobaltMin = 0;
    bool cobaltRunning = false;
    std::vector<PtCobaltTrial> cobaltHistory;  // oldest first
    std::vector<PtLeaf> leaves;
    std::optional<double> weighing;  // the share of the hour waited; none when idle
    double stomaOpen = kPtPoreOpen;

    PtLeafLabState();
};

// Where the pore goes under the conditions: open only with light and water.
double ptPoreTarget(bool light, bool watered);
// +1 while the pore opens (water enters the guard cells), −1 while it closes, 0 near its target.
int ptPoreFlow(double openness, double target);
inline bool ptPoreLooksOpen(double openness)
{
    return openness > 0.5;
}

// The hour columns of the weighing table: 0, then the middle hour once two are weighed, then
// the last one.
std::vector<int> ptHourColumns(int hours);

// ---- Texts of the stages ----
QString ptCobaltStatus(const PtCobaltTrial& trial, double minutes);
QString ptCobaltDoneNotice(const PtCobaltTrial& trial);
QString ptLeavesStatus(const std::vector<PtLeaf>& leaves, int hours);

}  // namespace zirvel::plant
