#include "app/features/bio_figures/bio_figure.h"

namespace zirvel {

QPointF bioNorm(QPointF point, QSizeF size)
{
    return {point.x() / size.width(), point.y() / size.height()};
}

QStringList BioFigureBase::variants() const
{
    return {QStringLiteral("default")};
}

QString BioFigureBase::resolveVariant(const std::optional<QString>& variant) const
{
    const QStringList offered = variants();
    if (variant && offered.contains(*variant))
        return *variant;
    return offered.value(0);
}

Diagram BioFigureBase::toDiagram(const QHash<QString, QString>& labelOverrides,
                                 const std::optional<QString>& variant) const
{
    Diagram d;
    d.aspect = aspect();
    d.regions = regions(QSizeF(aspect() * 1000, 1000), variant);
    for (DiagramRegion& r : d.regions) {
        if (const auto it = labelOverrides.constFind(r.key); it != labelOverrides.cend())
            r.label = *it;
    }
    return d;
}

}  // namespace zirvel
