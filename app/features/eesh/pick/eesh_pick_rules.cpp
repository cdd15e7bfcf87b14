#include "app/features/eesh/pick/eesh_pick_rules.h"

#include <algorithm>

namespace zirvel {

EeshPickChoice eeshDefaultPick(const EeshCatalog& catalog)
{
    for (const EeshYearInfo& y : catalog.years)
        for (const EeshVariantInfo& v : y.variants)
            if (v.attempts < 1 && !v.bestPercent)
                return {y.year, v.variant};
    if (catalog.years.empty())
        return {};
    const EeshYearInfo& first = catalog.years.front();
    if (first.variants.empty())
        return {first.year, std::nullopt};
    return {first.year, first.variants.front().variant};
}

std::vector<const EeshYearInfo*> eeshPickYearOrder(const EeshCatalog& catalog)
{
    std::vector<const EeshYearInfo*> out;
    for (const EeshYearInfo& y : catalog.years)
        if (y.forecast)
            out.push_back(&y);
    for (const EeshYearInfo& y : catalog.years)
        if (!y.forecast)
            out.push_back(&y);
    return out;
}

EeshGridDims eeshPickGrid(double width, double year18, double year16)
{
    for (const int columns : {3, 2}) {
        const double cw = (width - (columns - 1) * 16.0) / columns;
        if ((cw - year18 - 18.0) / 4.0 >= 44.0)
            return {cw, 44, year18, 18, 6, 16, columns};
    }
    struct Look {
        double yearWidth, fontSize, chipGap, columnGap;
    };
    for (const Look l : {Look{year18, 18, 6, 16}, Look{year16, 16, 4, 10}}) {
        const double cw = (width - l.columnGap) / 2.0;
        const double side = (cw - l.yearWidth - 3.0 * l.chipGap) / 4.0;
        if (side >= 32.0)
            return {cw, std::clamp(side, 32.0, 44.0), l.yearWidth, l.fontSize, l.chipGap, l.columnGap,
                    2};
    }
    return {width, std::clamp((width - year18 - 18.0) / 4.0, 32.0, 44.0), year18, 18, 6, 16, 1};
}

double eeshFitChipSide(int count, double available, const EeshGridDims& dims)
{
    if (count <= 0)
        return dims.chipSize;
    const double fit = (available - dims.chipGap * (count - 1)) / count;
    if (fit < dims.chipSize)
        return std::clamp(fit, 32.0, std::max(32.0, dims.chipSize));
    return dims.chipSize;
}

bool eeshPickCanStart(const EeshPickChoice& choice, bool busy)
{
    return !busy && choice.year && choice.variant && !choice.variant->isEmpty();
}

}  // namespace zirvel
