#pragma once
// The vocabulary of simulator kinds: which view each kind of catalogue record opens, what that
// view is given and which preview the simulator's page shows.
#include <QString>
#include <array>
#include <optional>

namespace zirvel {

// What a kind's view is constructed with.
enum class SimArgs {
    record,   // the catalogue record, as its only argument
    nothing,  // no arguments: the view works from its own built-in data
    redox,    // the redox task list, its group names and a title
    group,    // the periodic group of the kind (`GlGroup`), never the record
};

struct SimKindRow {
    const char* kind;
    const char* view;
    SimArgs args;
    // The drawn preview's class; nullptr shows the emoji preview.
    const char* preview;
};

inline constexpr std::size_t kSimKindCount = 124;
extern const std::array<SimKindRow, kSimKindCount> kSimKindRows;

// Exact, case-sensitive match of the whole kind; nothing for an unknown or empty kind.
const SimKindRow* simKindRow(const QString& kind);

// The periodic-table groups of the group lab.
enum class GlGroup { g1a, g2a, g7a, g8a };

struct GlGroupInfo {
    GlGroup group;
    const char* kind;
    int column;
    const char* family;  // Mongolian source text
};
const GlGroupInfo& glGroupInfo(GlGroup group);
// The group whose kind equals `kind`; `g1a` when none does.
GlGroup glGroupOfKind(const QString& kind);

}  // namespace zirvel
