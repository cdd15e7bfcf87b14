#include "app/data/models/element_categories.h"

#include "app/core/l10n/l10n_string.h"

#include <array>

namespace zirvel {

namespace {

constexpr std::array<ElementCategory, 11> kCategories{{
    {"alkali_metal", 0xFFFF9E8A, "Шүлтийн металл"},
    {"alkaline_earth_metal", 0xFFFFC977, "Газрын шүлтийн металл"},
    {"transition_metal", 0xFFA8DDA8, "Шилжилтийн металл"},
    {"post_transition_metal", 0xFF9CC8D1, "Шилжилтийн дараах металл"},
    {"metalloid", 0xFFD9C46E, "Хагас металл"},
    {"nonmetal", 0xFFFFE380, "Металл бус"},
    {"halogen", 0xFF8CC4E8, "Галоген"},
    {"noble_gas", 0xFFD6B7F0, "Инертийн хий"},
    {"lanthanide", 0xFFF0A1CD, "Лантаноид"},
    {"actinide", 0xFFA48BC7, "Актиноид"},
    {"unknown", 0xFFEDECE7, "Тодорхойгүй"},
}};

}  // namespace

std::span<const ElementCategory> elementCategories()
{
    return kCategories;
}

const ElementCategory* elementCategory(const QString& id)
{
    for (const ElementCategory& c : kCategories) {
        if (id == QLatin1String(c.id))
            return &c;
    }
    return nullptr;
}

QString elementCategoryLabel(const QString& id)
{
    const ElementCategory* c = elementCategory(id);
    if (!c || c == &kCategories.back())
        return id;
    return tr(QString::fromUtf8(c->name));
}

}  // namespace zirvel
