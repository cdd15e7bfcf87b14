#pragma once
// Constant tables of the reaction rules.
#include "app/features/simulators/sims/reaction_lab/model/rl_outcome.h"

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace zirvel::rl {

// How a very active metal behaves in water.
struct RlWaterShow {
    QString metal;
    int vigor;
    bool flame;
    QString text;  // translation key
};

struct BurnRule {
    QString formula;
    QString product;
    int heat;
    bool light;
    QString tag;
};

// One row of the heating table. Product "@oxide" is the oxide of the substance's cation; the
// name "@mol" is the molecule-name table's entry of the product.
struct DecomposeRule {
    QStringList formulas;  // empty: any other substance
    bool decomposes;
    QString kind;
    std::vector<RlEntry> products;
    QString note;
    int heat;
    bool needsHeat;
};

const std::vector<RlWaterShow>& waterShowTable();
const std::vector<std::pair<QString, QString>>& peroxideTable();
const std::vector<BurnRule>& burnTable();
const std::vector<DecomposeRule>& decomposeTable();

}  // namespace zirvel::rl
