#pragma once
// The ionic-bond simulator's model: twenty ionic compounds, the single-electron transfers each
// makes, and the moment of a run the painter draws from the controller's value v alone (0..1:
// the electrons fly during the first 75 %, the ions draw together during the rest). Pure
// functions over constant data; QtCore only.
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <vector>

namespace zirvel::ib {

// One electron's move: which metal atom gives it (from 0), which non-metal atom takes it, which
// of the metal atom's outer electrons it is, and the octet slot it lands in (0 up, clockwise).
struct IonTransfer {
    int metalIndex = 0;
    int nonMetalIndex = 0;
    int electronIndex = 0;
    int slot = 0;
    bool operator==(const IonTransfer&) const = default;
};

// One compound: `metalCount` metal atoms each giving `lost` electrons (the cation's charge) to
// `nonMetalCount` non-metal atoms of `nonMetalOuter` outer electrons. No row has both counts
// above 1. Symbols, formula and name are source texts.
struct IonPair {
    QString metal;
    int metalCount = 1;
    int lost = 1;
    QString nonMetal;
    int nonMetalCount = 1;
    int nonMetalOuter = 7;
    QString formula;
    QString name;

    // The anion's charge: every electron given, shared out among the non-metal atoms.
    int anionCharge() const { return metalCount * lost / nonMetalCount; }
    // The transfers in the order they start.
    std::vector<IonTransfer> plan() const;
};

// The twenty pairs in picker order; the reset returns to the first, NaCl.
const std::vector<IonPair>& ionPairs();
// The pair of this formula ("MgCl₂"); nullptr for one that is not in the table.
const IonPair* ionPairOf(const QString& formula);

// The charge written after an ion's symbol: "⁺" or "⁻" for 1, else the superscript digit and
// the sign ("²⁺", "³⁻"); `n` is 1 to 3.
QString ionChargeText(int n, bool positive);

// The point of octet slot `slot` on the shell of radius `shell` about `centre`: slot 0 straight
// up, then every 45° clockwise (y grows downwards), so slots 6 and 7 face the metal.
QPointF ionSlotPoint(QPointF centre, double shell, int slot);

// Where an electron is at eased progress `u` on the arc from `from` to `to`, bent to one side
// (`bend` +1 or −1) by a quarter of the distance.
QPointF ionArcPoint(QPointF from, QPointF to, double bend, double u);

struct IonFlight {
    QPointF from;
    QPointF to;
    double bend = 1;  // −1 arcs upwards on a left-to-right flight, +1 downwards
    int metalIndex = 0;
    int nonMetalIndex = 0;
    double progress = 0;  // 0..1, before easing
    QPointF at;           // the electron now
};

// A run of `pair` at value v drawn at `size`.
struct IonFrame {
    double flightPhase = 0;  // the electrons' share of the run, 0..1
    double pullPhase = 0;    // the ions drawing together, eased, 0..1
    double atomRadius = 0;
    double electronRadius = 0;
    double shellRadius = 0;
    std::vector<QPointF> metals;
    std::vector<QPointF> nonMetals;
    std::vector<IonFlight> flights;  // in plan order
    // An atom is an ion once every flight leaving or reaching it has landed.
    std::vector<bool> metalCharged;
    std::vector<bool> nonMetalCharged;
};
IonFrame ionFrame(const IonPair& pair, QSizeF size, double v);

}  // namespace zirvel::ib
