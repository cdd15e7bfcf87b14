#pragma once
// Bits of the number duel's question: the element label and the formula marked on an equation.
#include "app/state/duel_ext/numbers_ext.h"

#include <QHash>
#include <QList>
#include <optional>

namespace zirvel {

// The symbol, followed by " (name)" when the map knows a name that is not empty and differs
// from the symbol. For "neutrons" with a mass number the symbol is written as its isotope
// ("³⁵Cl (Хлор)").
QString numbersElementLabel(const NumQuestion& q, const QHash<QString, QString>& names);

// The question sentence, translated and filled: the element label, the formula with subscript
// digits, or the formula asked about on an equation; empty for a kind it does not know.
QString numbersQuestionText(const NumQuestion& q, const QHash<QString, QString>& names);
// "Бүхэл тоогоор" under a "mass" question; empty otherwise (a source text).
QString numbersHint(const NumQuestion& q);

// The equation entry asked about: which side ('r' reactants, 'p' products) and its index. None
// for any other side or an index outside its side, so no coefficient box is drawn.
struct MarkedEntry {
    char side = 'p';
    int index = 0;
    bool operator==(const MarkedEntry&) const = default;
};
std::optional<MarkedEntry> numbersMarkedEntry(const NumQuestion& q);

// The equation line of a "coef" question, token by token: formulas (with subscript digits), the
// joiners " + " and " → ", and the coefficient box right before the formula asked about. The box
// holds "?" until the round has a result and then the right answer. Without a marked entry
// (another side, an index outside its side) no formula is asked about and there is no box.
struct EquationToken {
    enum class Kind { formula, joiner, box };
    Kind kind = Kind::formula;
    QString text;
    bool asked = false;  // the formula asked about, or the box once answered
    bool operator==(const EquationToken&) const = default;
};
QList<EquationToken> numbersEquationTokens(const NumQuestion& q, const std::optional<int>& answer);

// What the number display over the keypad shows, the first that applies: the right answer once
// the round is decided, the player's own right number, the digits typed, "?" before any, and
// after a wrong try with nothing typed the wrong number (struck through).
struct NumberFace {
    enum class Look { answer, right, typed, empty, wrong };
    Look look = Look::empty;
    QString text;
    bool operator==(const NumberFace&) const = default;
};
NumberFace numbersDisplayFace(const NumbersExt& n);
// The unit after the number: "г/моль" for a "molar" question, empty otherwise (a source text).
QString numbersUnit(const NumQuestion& q);

// The one-line status under the question card: translated segments with their colours, in order.
struct StatusSegment {
    QString text;
    quint32 colour = 0;
    bool operator==(const StatusSegment&) const = default;
};
QList<StatusSegment> numbersStatus(const NumbersExt& n, bool locked);

}  // namespace zirvel
