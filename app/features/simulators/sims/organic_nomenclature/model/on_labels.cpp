#include "app/features/simulators/sims/organic_nomenclature/model/on_labels.h"

#include <QHash>

namespace zirvel::on {

namespace {

struct ClassLook {
    QString label;
    quint32 tint;
};

const QHash<QString, ClassLook>& looks()
{
    static const QHash<QString, ClassLook> table = {
        {QStringLiteral("алкан"), {QStringLiteral("Алкан"), 0xFF3D84C6}},
        {QStringLiteral("алкен"), {QStringLiteral("Алкен"), 0xFF0D9D88}},
        {QStringLiteral("алкин"), {QStringLiteral("Алкин"), 0xFF4F9E53}},
        {QStringLiteral("циклоалкан"), {QStringLiteral("Цикло"), 0xFF4DAEE5}},
        {QStringLiteral("галоген нэгдэл"), {QStringLiteral("Галоген"), 0xFFEAB308}},
        {QStringLiteral("спирт"), {QStringLiteral("Спирт"), 0xFF8E5CD4}},
        {QStringLiteral("энгийн эфир"), {QStringLiteral("Энгийн эфир"), 0xFFE95A8F}},
        {QStringLiteral("альдегид"), {QStringLiteral("Альдегид"), 0xFFE97A2B}},
        {QStringLiteral("кетон"), {QStringLiteral("Кетон"), 0xFFF0662B}},
        {QStringLiteral("карбон хүчил"), {QStringLiteral("Карбон хүчил"), 0xFFD94B3D}},
        {QStringLiteral("нийлмэл эфир"), {QStringLiteral("Нийлмэл эфир"), 0xFF1A936F}},
        {QStringLiteral("амин"), {QStringLiteral("Амин"), 0xFF8E5CD4}},
        {QStringLiteral("арен"), {QStringLiteral("Арен"), 0xFFE95A8F}},
    };
    return table;
}

}  // namespace

QString onClassLabel(const QString& classKey)
{
    const auto it = looks().constFind(classKey);
    return it == looks().constEnd() ? classKey : it->label;
}

quint32 onTint(const QString& classKey, quint32 fallback)
{
    const auto it = looks().constFind(classKey);
    return it == looks().constEnd() ? fallback : it->tint;
}

}  // namespace zirvel::on
