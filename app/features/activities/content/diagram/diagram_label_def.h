#pragma once
// The content of a diagram label game: which regions of the diagram take a label, the label each
// expects, the extra chips, and how the slots are shown (pins beside the picture or numbered).
#include "app/data/catalogue/diagram.h"

#include <QString>
#include <QStringList>
#include <boost/json/object.hpp>
#include <optional>
#include <vector>

namespace zirvel::biokit {

struct DiagramLabelTarget {
    QString region;
    QString label;
    // "left", "right" or empty when the layout chooses.
    QString side;
    // Where its leader line ends, as fractions of the picture.
    QPointF pin;
};

struct DiagramLabelDef {
    // None for an unknown mode, targets that are no list, or fewer than two usable targets.
    static std::optional<DiagramLabelDef> tryParse(const boost::json::object& content,
                                                    const Diagram& diagram);

    QString mode;
    std::vector<DiagramLabelTarget> targets;
    // None equals a target label or another distractor once normalised.
    QStringList distractors;

    // One verdict per target from the chip label lying in its slot; compared as answers are, so
    // targets with equal labels take each other's chips. Slots whose leader lines end on one
    // dot cannot be told apart, so they take their labels in either order.
    std::vector<bool> check(const std::vector<std::optional<QString>>& placed) const;
};

}  // namespace zirvel::biokit
