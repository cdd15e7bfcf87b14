#pragma once
// The generated figures of the kit's figure files as the tests reach them: each figure by name
// with its colour arguments, and the figure tables generated from the figure text.
#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"
#include "bio_kit_figure_tables.h"

#include <functional>
#include <map>
#include <string>

class QPainter;

namespace zirvel::bio::testing {

using Params = std::map<std::string, QRgb>;
using Paint = std::function<void(QPainter&, const BioKitLook&, const Params&)>;

struct FigureEntry {
    Paint paint;
    // The figure as a plain two-argument value, for figures whose colours have defaults.
    BioKitFigure plain;
};

const std::map<std::string, FigureEntry>& figureEntries();
std::vector<const tables::FigureFile*> figureFiles();

}  // namespace zirvel::bio::testing
