#include "app/data/elements/element_drawer_facts.h"

#include "app/data/elements/element_tables.h"

namespace zirvel {

ElementDrawerFacts elementDrawerFacts(const ElementDetail* detail, const ElementBohr* bohr,
                                      const TableElement* element)
{
    ElementDrawerFacts f;
    f.number = detail ? detail->number : element ? element->number : 0;
    f.symbol = detail ? detail->symbol : element ? element->symbol : QString();
    f.name = detail ? detail->name : element ? element->name : QString();
    if (detail)
        f.mass = detail->mass;
    else
        f.mass = elementMass(f.number);
    if (detail)
        f.categoryText = detail->category;
    else
        f.categoryText = categoryName(element ? element->category : QStringLiteral("unknown"))
                             .value_or(QString());
    f.withDetails = detail != nullptr;
    f.withShells = bohr && !bohr->shellCounts.empty();
    if (detail)
        f.description = detail->description;
    if (f.mass)
        f.properties.emplace_back(QStringLiteral("Атомын масс"), formatElementMass(*f.mass));
    if (!f.categoryText.isEmpty())
        f.properties.emplace_back(QStringLiteral("Ангилал"), f.categoryText);
    if (detail) {
        if (detail->density)
            f.properties.emplace_back(QStringLiteral("Нягт"), formatElementDensity(*detail->density));
        if (!detail->melting.isEmpty())
            f.properties.emplace_back(QStringLiteral("Хайлах t°"), detail->melting);
        if (!detail->boiling.isEmpty())
            f.properties.emplace_back(QStringLiteral("Буцлах t°"), detail->boiling);
        QStringList parts;
        if (!detail->discoveredBy.isEmpty())
            parts << detail->discoveredBy;
        if (detail->year)
            parts << QString::number(*detail->year);
        f.discovered = parts.join(QStringLiteral(" · "));
    }
    return f;
}

}  // namespace zirvel
