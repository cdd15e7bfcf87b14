#pragma once
// How a school chemical looks: one colour, colour name and kind of matter per formula, shared by
// every chemistry simulator and game, plus the flame-test colours and the red-cabbage scale.
#include <QColor>
#include <QString>
#include <optional>
#include <vector>

namespace zirvel {

enum class ChemLook { metal, solid, gas, solution, precipitate };

struct ChemAppearance {
    quint32 argb = 0;
    QString nameMn;
    ChemLook look = ChemLook::solid;
    QColor color() const { return QColor::fromRgba(argb); }
};

struct ChemStandardEntry {
    QString formula;  // ASCII digits
    ChemAppearance appearance;
};

struct FlameEntry {
    QString symbol;
    QString cationLabel;
    quint32 color;
    QString nameMn;
};

struct CabbageBand {
    double upperPh;  // inclusive
    quint32 color;
    QString nameMn;
};

// A substance known by an everyday name rather than a formula.
struct ChemNamedLook {
    QString key;
    ChemAppearance appearance;
};

// Tables in their stored order.
const std::vector<ChemStandardEntry>& chemStandardTable();
// Everyday substances (water, oil, salt, vinegar, …), kitchen substances and the fun labs'
// household substances, keyed by name.
const std::vector<ChemNamedLook>& everydayLooks();
const std::vector<ChemNamedLook>& kitchenChem();
const std::vector<ChemNamedLook>& funLabChem();
std::optional<ChemAppearance> chemNamedLook(const std::vector<ChemNamedLook>& table,
                                            const QString& key);
const std::vector<FlameEntry>& flameTable();
const std::vector<CabbageBand>& redCabbageScale();

// The formula in lookup form: subscript digits made ASCII; arrows and blanks removed.
QString chemAscii(const QString& formula);
std::optional<ChemAppearance> chemOf(const QString& formula);
quint32 chemColor(const QString& formula, quint32 fallback = 0xFFBFE3F5);
std::optional<QString> chemColorName(const QString& formula);
// The colour a substance gives the water it is dissolved in: its own colour when it shows as a
// solution, or the colour of its solution where that differs from its solid (iodine crystals are
// violet-black, iodine water is brown); none for anything else.
std::optional<quint32> chemSolutionColor(const QString& formula);
std::optional<quint32> chemFlameColor(const QString& formula);
// The flame entry whose ion label is exactly `ion` ("Ca²⁺"); nullptr for an ion with none, so
// "Fe²⁺" has none where the formula lookup gives iron's entry.
const FlameEntry* chemFlameOfIon(const QString& ion);
std::optional<QString> chemFlameColorName(const QString& formula);
quint32 redCabbageColor(double ph);
QString redCabbageColorNameMn(double ph);

}  // namespace zirvel
