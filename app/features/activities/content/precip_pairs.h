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
// The engine's own answer, for the cross-check; none when it lacks an ion.
std::optional<PairResult> enginePairResult(const QString& cationKey, const QString& anionKey);

}  // namespace zirvel
