#pragma once
// What the element drawer shows, worked out from whichever records of the element have loaded:
// its detail record, its Bohr record and its table cell, each possibly missing.
#include "app/data/elements/element_data.h"

#include <optional>
#include <utility>
#include <vector>

namespace zirvel {

struct ElementDrawerFacts {
    int number = 0;
    QString symbol;
    QString name;
    std::optional<double> mass;
    QString categoryText;  // a source text for tr; empty hides the row
    bool withDetails = false;
    bool withShells = false;
    QString description;
    // (label, value) rows in order; labels are Mongolian source texts.
    std::vector<std::pair<QString, QString>> properties;
    // "discoverer · year", either part left out; empty hides the box.
    QString discovered;
};

ElementDrawerFacts elementDrawerFacts(const ElementDetail* detail, const ElementBohr* bohr,
                                      const TableElement* element);

}  // namespace zirvel
