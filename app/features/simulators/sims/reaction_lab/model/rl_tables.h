#pragma once
// Constant tables of the reaction engine: ions, substances and molecule names.
#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace zirvel::rl {

struct RlIon {
    QString symbol;  // what the ion contributes to a formula ("Fe" for both iron keys)
    qint64 charge = 0;
    QString name;      // nominative
    QString genitive;  // used before an anion name; equals name for anions
    bool polyatomic = false;
};

struct RlSub {
    QString formula;  // ASCII digits, unique in the table
    QString name;     // Mongolian name and translation key
    QString cls;      // class label shown to the user
    QString kind;     // metal, nonmetal, acid, base, oxideB, oxideA, salt, water, other
    std::optional<QString> cation;
    std::optional<QString> anion;
    QString phase;  // хатуу, шингэн, хий, уусмал

    // "1A" or "2A" for the alkali and alkaline-earth metals.
    std::optional<QString> family() const;
    bool radioactive() const { return formula == u"Fr" || formula == u"Ra"; }
    quint32 color() const;
    bool operator==(const RlSub&) const = default;
};

// Tables in their defined order.
const std::vector<std::pair<QString, RlIon>>& cationTable();
const std::vector<std::pair<QString, RlIon>>& anionTable();
const std::vector<std::pair<QString, QString>>& specialNames();  // formula -> name
const std::vector<RlSub>& substanceTable();
const std::vector<std::pair<QString, QString>>& moleculeNames();  // formula -> name

}  // namespace zirvel::rl
