#pragma once
// Chemical vocabulary of the reaction engine: ion lookups, formula writing and parsing, names,
// subscripts, colours and the equation balancer.
#include "app/features/simulators/sims/reaction_lab/model/rl_tables.h"

#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace zirvel::rl {

// Element counts in order of first appearance.
class AtomCounts {
public:
    void add(const QString& element, qint64 count);
    qint64 count(const QString& element) const;
    const std::vector<std::pair<QString, qint64>>& items() const { return m_items; }
    bool isEmpty() const { return m_items.empty(); }
    bool operator==(const AtomCounts&) const = default;

private:
    std::vector<std::pair<QString, qint64>> m_items;
};

const RlIon* cationOf(const QString& key);
const RlIon* anionOf(const QString& key);

// Every ASCII digit turned into its subscript digit.
QString rlSub(const QString& text);
// Atom counts of a formula; never fails (unknown characters are skipped).
AtomCounts rlParse(const QString& formula);
// ASCII formula of the compound of a cation key and an anion key.
QString rlFormulaOf(const QString& cationKey, const QString& anionKey);
// Untranslated Mongolian name of that compound.
QString rlNameOf(const QString& cationKey, const QString& anionKey);
// The name table of every compound the ion tables can form.
const std::vector<std::pair<QString, QString>>& rlNames();
// Display colour of a formula (the standard appearance), with a fallback.
quint32 rlColor(const QString& formula, quint32 fallback = 0xFFBFE3F5);

// Greatest common divisor of |a| and |b|; 1 when both are 0.
qint64 rlGcd(qint64 a, qint64 b);

// Smallest whole positive coefficients (reactants then products), or nothing.
std::optional<std::vector<qint64>> rlBalance(const std::vector<QString>& reactants,
                                             const std::vector<QString>& products);

}  // namespace zirvel::rl
