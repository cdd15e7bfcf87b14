#pragma once
// One compound of an organic catalogue: its key, series, structure, Mongolian names, formulas,
// temperatures and the short texts shown about it.
#include "app/features/simulators/sims/organic/model/org_local_name.h"

#include <QString>
#include <optional>

namespace zirvel::org {

struct OrgCompound {
    QString id;      // catalogue key, a series prefix and a name ("alk-methane")
    QString series;  // the Mongolian series (class) name, untranslated
    QString smiles;  // structure string
    QString name;    // Mongolian systematic name
    std::optional<QString> common;
    QString formula;    // molecular formula, Hill order, subscript digits
    QString condensed;  // condensed formula as printed for learners
    std::optional<double> bp;  // °C
    std::optional<double> mp;  // °C
    QString state;  // "хий", "шингэн" or "хатуу" at 20 °C, untranslated
    QString solubility;
    QString uses;
    QString fact;

    // The name in the interface language (the stored name in Mongolian).
    QString localName() const { return orgCompoundLocalName(id, smiles, name); }
};

}  // namespace zirvel::org
