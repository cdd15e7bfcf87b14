#pragma once
// The paper picker's rules without the page: the paper chosen at first, the grid's columns and
// chip sides, and whether the start can be pressed.
#include "app/data/models/eesh_catalog.h"

#include <QString>
#include <optional>
#include <vector>

namespace zirvel {

struct EeshPickChoice {
    std::optional<int> year;
    std::optional<QString> variant;
};
// The first variant never tried (no attempt, no best percent), scanning the years in catalogue
// order; when all are done the first year with its first variant (or none).
EeshPickChoice eeshDefaultPick(const EeshCatalog& catalog);

// Forecast years first, each keeping the catalogue order, then the regular ones.
std::vector<const EeshYearInfo*> eeshPickYearOrder(const EeshCatalog& catalog);

struct EeshGridDims {
    double columnWidth = 0;
    double chipSize = 44;
    double yearWidth = 0;
    double yearFontSize = 18;
    double chipGap = 6;
    double columnGap = 16;
    int columns = 1;
};
// `year18`, `year16`: the width of the label "2026" at sizes 18 and 16, plus 8.
EeshGridDims eeshPickGrid(double width, double year18, double year16);

// The side of each of `count` chips in `available` width: shrunk to fit, never below 32 nor above
// `chipSize`.
double eeshFitChipSide(int count, double available, const EeshGridDims& dims);

bool eeshPickCanStart(const EeshPickChoice& choice, bool busy);

}  // namespace zirvel
