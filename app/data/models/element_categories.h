#pragma once
// The element categories of the periodic table: their ids as the element data names them, the
// cell colour of each and its Mongolian name. One table for every view that names a category.
#include <QString>
#include <QtGlobal>
#include <span>

namespace zirvel {

struct ElementCategory {
    const char* id;
    quint32 argb;
    const char* name;  // Mongolian source text, shown through tr()
};

// The eleven categories in legend order; the last, "unknown", is only a fallback and is not
// listed in the legend.
std::span<const ElementCategory> elementCategories();
// The category with that id; null for any other id.
const ElementCategory* elementCategory(const QString& id);
// The translated name of one of the ten named categories; any other id ("unknown" included) comes
// back unchanged.
QString elementCategoryLabel(const QString& id);

}  // namespace zirvel
