#pragma once
// The formula builder's ions and the ionic compound one cation and one anion form by the
// criss-cross rule. The simulator and the formula games share it; an ion is the same ion
// exactly when it is the same entry of one of the three tables, so callers compare addresses.
#include <QHash>
#include <QString>
#include <QStringView>
#include <array>

namespace zirvel {

struct FbIon {
    QStringView symbol;  // with subscript digits: "NH₄", "SO₄"
    int charge = 0;      // never 0; negative for anions
    QStringView name;
    QStringView genitive;  // the name before an anion's name; the name itself for anions
    bool polyatomic = false;
};

// The metal and ammonium cations, in the order the simulator lists them.
extern const std::array<FbIon, 15> kFbCations;
// Positive states of non-metals that meet the oxide ion in the non-metal oxides.
extern const std::array<FbIon, 10> kFbNonMetalCations;
extern const std::array<FbIon, 17> kFbAnions;

// Names of the hydrogen compounds, by the anion's symbol.
const QHash<QString, QString>& fbAcidNames();
// Every name key the tables give to its assembled name: each cation with each anion and each
// non-metal cation with the oxide ion.
const QHash<QString, QString>& fbNames();

// The Mongolian kind word of a kind id ("ус" for "water"); empty for a hydride or an unknown id.
QString fbKindWord(const QString& kindId);

// The decimal digits of a count as subscript digits.
QString fbSubscript(int n);
int fbGcd(int a, int b);

// The ion named by "symbol:charge" ("Na:1", "SO4:-2" or "SO₄:-2"); ASCII digits of the symbol
// stand for subscripts, case counts. A charge above 0 looks among the cations and then the
// non-metal cations, any other among the anions. Null when nothing matches.
const FbIon* fbIonByKey(QStringView key);

// "+" for 1, "2+", "−" (U+2212) for -1, "3−".
QString fbChargeText(int charge);
// The charge raised, as an ion is written: "⁺", "²⁺", "⁻", "³⁻".
QString fbChargeSuperscript(int charge);
// The ion as a formula: "Mg²⁺", "NO₃⁻".
QString fbIonLabel(const FbIon& ion);

class FbCompound {
public:
    FbCompound(const FbIon& cation, const FbIon& anion);

    FbIon cation;
    FbIon anion;
    int cationCount = 1;
    int anionCount = 1;

    bool isWater() const;
    bool isHydride() const;
    // The formula as the counts write it ("HHCO₃", "H₃N"); both waters give "H₂O".
    QString nameKey() const;
    // What a chemist writes: "NH₃", "PH₃" and "H₂CO₃" differ from their keys.
    QString formula() const;
    // Mongolian source texts; callers show them through the translation table.
    QString name() const;
    QString assembled() const;
    // "water", "hydride", "acid", "base", "oxide" or "salt".
    QString kindId() const;
    QString kindMn() const;
    // The kind word translated; empty for a hydride.
    QString kind() const;
};

}  // namespace zirvel
