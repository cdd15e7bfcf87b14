#pragma once
// The inorganic nomenclature lab's catalogue: 71 school compounds in four groups (oxides, acids,
// bases, salts), each with its Mongolian name and how its formula is read aloud, and the colour
// that marks each group. Built into the program; nothing is loaded or stored. The texts are
// Mongolian source texts; screens pass them through tr() when they show them.
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <span>

namespace zirvel::nomen {

// One catalogue entry. Two compounds are the same only when they are the same entry: compare
// their places in the catalogue (nomenIndexOf), never their texts.
struct NomenCompound {
    QString group;     // "оксид", "хүчил", "суурь" or "давс"
    QString subclass;  // e.g. "суурилаг оксид", "шүлт"
    QString formula;   // Unicode subscripts and brackets, e.g. "(NH₄)₂SO₄"
    QString name;
    QString reading;   // the formula read aloud, symbol by symbol
    QString note;      // empty when there is none
    QString cation;    // "Na:1", "NH4:1"; empty for the one entry not split into ions
    QString anion;     // "O:-2", "SO4:-2"; empty where cation is
    int cationCount = 0;
    int anionCount = 0;
};

// All 71 entries in catalogue order (the order of the study list and of every pool).
std::span<const NomenCompound> nomenCompounds();
const NomenCompound& nomenCompound(int index);
int nomenCompoundCount();
// The place of an entry of nomenCompounds() in the catalogue.
int nomenIndexOf(const NomenCompound& compound);

// The four group keys in the order of the lab's chips.
const QStringList& nomenGroups();
// The colour (0xAARRGGBB) that marks a group; nothing for a text that is no group.
std::optional<std::uint32_t> nomenGroupColor(const QString& group);
// How many catalogue entries belong to a group.
int nomenGroupSize(const QString& group);

// An ion field split into its symbol and charge: "SO4:-2" gives {"SO4", -2}; nothing when empty
// or malformed.
struct NomenIon {
    QString symbol;
    int charge = 0;
};
std::optional<NomenIon> nomenIon(const QString& field);

}  // namespace zirvel::nomen
