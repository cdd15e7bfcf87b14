#pragma once
// What the reaction-time lab's data card and distance-time table card show, read from the lab:
// the titles, the rows of the quick set and of the fair test with their grounds and which of them
// react to a tap, the mean row, the rows' shared height and the display table's rows with the
// neighbours of the last catch. The cards keep nothing of their own.
#include "app/features/simulators/sims/reaction_time/model/rt_controller.h"

#include <QString>
#include <array>
#include <vector>

namespace zirvel::reaction_time {

// A row's ground, in precedence order: struck, the newest catch, tappable, none.
enum class RtGround { none, struck, newest, tappable };

inline constexpr unsigned kRtFirstColour = 0xFF1A936F;
inline constexpr unsigned kRtSecondColour = 0xFF8E5CD4;

struct RtQuickRow {
    QString number;     // "1" .. "5"
    QString cm;         // the distance, or "—"
    QString sec;        // two decimals, or "—"
    bool hasTrial = false;
    bool tooFast = false;  // the orange "!"
    bool struck = false;
    RtGround ground = RtGround::none;
    bool tappable = false;
};

struct RtFairCell {
    QString text;  // the distance (with " !" when too fast), or "—"
    bool exists = false;
    bool struck = false;
    bool tappable = false;
};

struct RtFairRow {
    QString number;
    std::array<RtFairCell, 2> cells;
};

QString rtDataCardTitle(const RtController& lab);
QString rtChartTitle(const RtController& lab);
// The header cells of the quick rows: "№", distance, time (and an empty mark column).
std::array<QString, 3> rtQuickHeader();
std::vector<RtQuickRow> rtQuickRows(const RtController& lab);
std::vector<RtFairRow> rtFairRows(const RtController& lab);
// The "x̄" row: each condition's right mean, empty until its check is right.
std::array<QString, 2> rtFairMeanRow(const RtController& lab);
// All rows share one height from the card's inner height: 7 rows in the fair test, 6 otherwise.
double rtDataRowHeight(double innerHeight, bool fair);

struct RtTableRow {
    int cm;
    QString text;        // "{0} см — {1} с"
    QString sec;         // the time alone, for the compact columns
    bool lesson;         // the lesson's own rows, up to 30 cm
    bool highlighted;    // a neighbour of the last catch
};
std::vector<RtTableRow> rtTableRows(std::optional<int> lastCm);

}  // namespace zirvel::reaction_time
