#include "app/features/activities/content/builtin_activities.h"

#include "app/features/activities/content/match_game.h"

#include <QHash>

namespace zirvel {

namespace {

QHash<QString, BuiltInFactory>& factories()
{
    static QHash<QString, BuiltInFactory> table;
    return table;
}

const QString kMetals = QStringLiteral("c29795da-d04f-4460-b092-a2ea34d9c9f5");

MatchPair pair(const char* id, const char* left, quint32 colour, const QString& right)
{
    MatchPair p;
    p.id = QString::fromUtf8(id);
    p.left = QString::fromUtf8(left);
    p.leftColor = colour;
    p.right = right;
    return p;
}

}  // namespace

const QStringList& builtInActivityIds()
{
    static const QStringList ids{
        "9d31615e-075f-46d0-9608-fa1201733d33", "0bbf6850-aa8c-4ad7-b908-5397b18fb2f9",
        "986a6309-953b-4353-8662-ff87668abb96", "aaec3e55-4a9d-4083-82a6-ab2ae04f87b2",
        "3af5b427-ba51-4489-a914-7ffe83e6a02e", "65c87957-36a7-4a3d-b6ff-0832a5a8e0c7",
        "c29795da-d04f-4460-b092-a2ea34d9c9f5", "8169ccfa-e041-428a-9704-7f0189c87557",
        "9280cbad-4c9b-4a77-b399-f6d653e10ea9", "d91b5681-94de-4881-be43-63a601942008",
        "ea2d3137-2442-4590-8bea-98331b132c43", "6907c311-f80d-4762-8361-584d624bd74b",
        "4af06aa4-37d6-4f7c-b2a6-c7e7adb40f0b", "106cbd10-91a5-4cf5-8e76-715dffe13ecd",
    };
    return ids;
}

bool registerBuiltInActivity(const QString& id, BuiltInFactory factory)
{
    if (!builtInActivityIds().contains(id))
        return false;
    factories().insert(id, std::move(factory));
    return true;
}

std::optional<BuiltInFactory> builtInContentFor(const QString& activityId)
{
    // QStringList::contains and QHash compare case-sensitively: "C29795DA-…" is no built-in.
    auto it = factories().constFind(activityId);
    if (it == factories().constEnd())
        return std::nullopt;
    return it.value();
}

QStringList waitingBuiltInActivityIds()
{
    QStringList out;
    for (const QString& id : builtInActivityIds())
        if (!factories().contains(id))
            out << id;
    return out;
}

void registerBuiltInActivities()
{
    registerBuiltInActivity(
        kMetals,
        [](ActivityGameInputs inputs, std::function<QGraphicsWidget*()> back) -> ActivityGame* {
            // Element names come from the legend table, translated where they are shown.
            return new MatchElementsActivity(
                QStringLiteral("Элементүүдийг холбоорой"),
                QStringLiteral("Баяр хүргэе! Бүгд зөв ✨"),
                {pair("Fe", "Fe", 0xFFB0BEC5, QStringLiteral("Төмөр")),
                 pair("Cu", "Cu", 0xFFFFB074, QStringLiteral("Зэс")),
                 pair("Ag", "Ag", 0xFFE0E4E8, QStringLiteral("Мөнгө")),
                 pair("Au", "Au", 0xFFFFD966, QStringLiteral("Алт")),
                 pair("Hg", "Hg", 0xFFB8BAC8, QStringLiteral("Мөнгөн ус"))},
                std::move(inputs), back ? back() : nullptr, false);
        });
}

}  // namespace zirvel
