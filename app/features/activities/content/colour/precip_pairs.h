#pragma once
// Which cation and anion pairs precipitate, and as what, for the mixing explorations: the
// reaction engine's solubility and formulas, with a short list of pairs where the lessons show
// something else than the engine says (kept as the lessons have them, to be raised with the
// content owner).
#include <QList>
#include <QString>

#include <optional>

namespace zirvel {

struct PairDeparture {
    QString cation;  // engine key ("Ca", "Fe3", …)
    QString anion;   // engine key, or one the engine lacks ("CrO4")
    bool precipitates;
    QString product;   // shown formula (with subscripts), empty when nothing forms
    QString why;       // for the cross-check
    bool gas = false;  // carbon dioxide given off
    // The net ionic equation when more happens than the two ions meeting (water taking part,
    // a gas or a second product); empty when the ions' charges alone give it.
    QString equation = {};
};

const QList<PairDeparture>& pairDepartures();

struct PairResult {
    bool precipitates = false;
    QString product;  // shown formula with subscripts, without the arrow; empty when none
    bool gas = false;

    bool operator==(const PairResult&) const = default;
};

// The engine's answer for a pair of its ion keys, with the departures applied.
PairResult pairResult(const QString& cationKey, const QString& anionKey);
// The net ionic equation of a pair that precipitates, balanced in atoms and in charge, with the
// ions as shown ("2 Ag⁺ + SO₄²⁻ → Ag₂SO₄↓"); empty when nothing forms or an ion is unknown.
QString pairEquation(const QString& cationKey, const QString& anionKey);
// An ion as shown ("SO₄²⁻") and its charge, for the ion keys the explorations use.
struct ShownIon {
    QString text;
    int charge = 0;
};
std::optional<ShownIon> shownIon(const QString& key, bool cation);
// The engine's own answer, for the cross-check; none when it lacks an ion.
std::optional<PairResult> enginePairResult(const QString& cationKey, const QString& anionKey);

}  // namespace zirvel
