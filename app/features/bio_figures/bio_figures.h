#pragma once
// The registry of code-drawn biology figures by token, and the reader of picture tokens
// ("pic:" + token, optionally "@" + variant) that content uses to name them.
#include "app/features/bio_figures/bio_figure.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace zirvel {

// Token and figure, in the order content authors see them; built on first use, never changed.
const std::vector<std::pair<QString, std::shared_ptr<const BioFigureBase>>>& bioFigureTable();

struct BioFigureMatch {
    const BioFigureBase* figure = nullptr;
    // Absent when the token named none: the figure paints its default.
    std::optional<QString> variant;
};

// Nothing for an unknown name or a named variant the figure does not offer.
std::optional<BioFigureMatch> bioFigureForToken(const QString& token);

// Lets picture-token icons and the diagram reader reach the figures.
void installBioFigureRegistry();

}  // namespace zirvel
