#pragma once
// What the stage shows beside its pictures, as values: the six value tiles of a run, the equation the muscle cell lights, and the pulse table's cells.
#include "app/features/simulators/sims/exercise/model/ex_lab.h"

#include <QString>
#include <array>
#include <optional>

namespace zirvel::exercise {

inline constexpr quint32 kExHeartColour = 0xFFD62828;
inline constexpr quint32 kExBreathColour = 0xFF3D84C6;  // breathing and aerobic
inline constexpr quint32 kExLacticColour = 0xFFE9A23B;  // lactic acid and glucose
inline constexpr quint32 kExSweatColour = 0xFF7FB3D5;
inline constexpr quint32 kExPcColour = 0xFFEAB308;
inline constexpr quint32 kExAnaerobicColour = 0xFFD94B3D;
inline constexpr quint32 kExFlowColour = 0xFF7A6B63;  // blood flow and air
inline constexpr quint32 kExPersonAColour = 0xFF3D84C6;
inline constexpr quint32 kExPersonBColour = 0xFFE9A23B;

struct ExTile {
    const char* label;  // source text
    QString value;      // as shown
    quint32 colour;
    const char* key;
};

// Heart rate, breathing, lactic acid, sweat, blood and air, in rows of two.
std::array<ExTile, 6> exTiles(const ExRun& run);

// The respiration the cell's latest event took; none while it has no events.
std::optional<ExFate> exLitEquation(const ExCell& cell);

struct ExTableRow {
    QString rest;                               // empty without a resting count
    std::array<QString, kExLabMinutes> minutes;  // counted × 4, empty when not counted
    int next = -1;                               // the minute counted next, highlighted
};

// A row of the pulse table; `measured` is whether the row's lab is the one on show.
ExTableRow exTableRow(const ExPulseLab& lab, bool measured);

}  // namespace zirvel::exercise
