#include "app/features/activities/content/builtin_activities.h"

#include "app/features/activities/content/drag/match_game.h"
#include "app/features/activities/content/drag/sort_game.h"

#include <QHash>

namespace zirvel {

namespace {

using content::SortBin;
using content::SortItem;

QHash<QString, BuiltInFactory>& factories()
{
    static QHash<QString, BuiltInFactory> table;
    return table;
}

MatchPair pair(const char* id, const char* left, quint32 colour, const QString& right)
{
    MatchPair p;
    p.id = QString::fromUtf8(id);
    p.left = QString::fromUtf8(left);
    p.leftColor = colour;
    p.right = right;
    return p;
}

SortBin bin(const char* key, const QString& label, const char* emoji, quint32 colour,
            std::optional<QString> hint = std::nullopt)
{
    return {QString::fromUtf8(key), label, QString::fromUtf8(emoji), colour, std::move(hint)};
}

SortItem item(const char* id, const QString& label, const char* emoji, const char* bin)
{
    return {QString::fromUtf8(id), label, QString::fromUtf8(emoji), QString::fromUtf8(bin)};
}

// The games translate their title, success text and labels where they show them, so these stay
// Mongolian sources here.
void matchSet(const char* id, QString title, QString success, std::vector<MatchPair> pairs)
{
    registerBuiltInActivity(
        QString::fromLatin1(id),
        [title = std::move(title), success = std::move(success), pairs = std::move(pairs)](
            ActivityGameInputs inputs, std::function<QGraphicsWidget*()> back) -> ActivityGame* {
            return new MatchElementsActivity(title, success, pairs, std::move(inputs),
                                             back ? back() : nullptr, false);
        });
}

void sortSet(const char* id, QString title, QString success, std::vector<SortBin> bins,
             std::vector<SortItem> items)
{
    registerBuiltInActivity(
        QString::fromLatin1(id),
        [title = std::move(title), success = std::move(success), bins = std::move(bins),
         items = std::move(items)](ActivityGameInputs inputs,
                                   std::function<QGraphicsWidget*()> back) -> ActivityGame* {
            return new SortBinsGame(title, std::nullopt, success, bins, items, std::move(inputs),
                                    back ? back() : nullptr, false);
        });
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
    // Element names come from the legend table, translated where they are shown.
    matchSet("c29795da-d04f-4460-b092-a2ea34d9c9f5", QStringLiteral("Элементүүдийг холбоорой"),
             QStringLiteral("Баяр хүргэе! Бүгд зөв ✨"),
             {pair("Fe", "Fe", 0xFFB0BEC5, QStringLiteral("Төмөр")),
              pair("Cu", "Cu", 0xFFFFB074, QStringLiteral("Зэс")),
              pair("Ag", "Ag", 0xFFE0E4E8, QStringLiteral("Мөнгө")),
              pair("Au", "Au", 0xFFFFD966, QStringLiteral("Алт")),
              pair("Hg", "Hg", 0xFFB8BAC8, QStringLiteral("Мөнгөн ус"))});
    matchSet("8169ccfa-e041-428a-9704-7f0189c87557", QStringLiteral("Агаарын найрлагыг холбоорой"),
             QStringLiteral("Баяр хүргэе! Агаарын найрлага ✨"),
             {pair("N", "N", 0xFF81C7F5, QStringLiteral("78%")),
              pair("O", "O", 0xFFFFD66B, QStringLiteral("21%")),
              pair("Other", "?", 0xFF90A4AE, QStringLiteral("1%"))});
    matchSet("9280cbad-4c9b-4a77-b399-f6d653e10ea9", QStringLiteral("Модны найрлагыг холбоорой"),
             QStringLiteral("Баяр хүргэе! Модны найрлага ✨"),
             {pair("C", "C", 0xFF90A4AE, QStringLiteral("44%")),
              pair("H", "H", 0xFFF4F7FB, QStringLiteral("6%")),
              pair("O", "O", 0xFFFF8A80, QStringLiteral("50%"))});
    // Shares of the mass: wood as its cellulose (C₆H₁₀O₅), the plastic as that of a bottle, PET
    // (C₁₀H₈O₄), whose carbon outweighs its oxygen.
    matchSet("d91b5681-94de-4881-be43-63a601942008",
             QStringLiteral("Хуванцарын найрлагыг холбоорой"),
             QStringLiteral("Баяр хүргэе! Хуванцарын найрлага ✨"),
             {pair("C", "C", 0xFF90A4AE, QStringLiteral("63%")),
              pair("H", "H", 0xFFF4F7FB, QStringLiteral("4%")),
              pair("O", "O", 0xFFFF8A80, QStringLiteral("33%"))});

    sortSet("6907c311-f80d-4762-8361-584d624bd74b", QStringLiteral("Бодисын гурван төлөв"),
            QStringLiteral("Баяр хүргэе! Бодисын гурван төлөвийг зөв ангиллаа ✨"),
            {bin("solid", QStringLiteral("Хатуу"), "🧱", 0xFF3D84C6),
             bin("liquid", QStringLiteral("Шингэн"), "🌊", 0xFF0D9D88),
             bin("gas", QStringLiteral("Хий"), "💨", 0xFF8E5CD4)},
            {item("rock", QStringLiteral("Чулуу"), "🪨", "solid"),
             item("ice", QStringLiteral("Мөс"), "🧊", "solid"),
             item("key", QStringLiteral("Түлхүүр"), "🔑", "solid"),
             item("water", QStringLiteral("Ус"), "💧", "liquid"),
             item("milk", QStringLiteral("Сүү"), "🥛", "liquid"),
             item("juice", QStringLiteral("Шүүс"), "🧃", "liquid"),
             item("balloon", QStringLiteral("Бөмбөлгийн агаар"), "🎈", "gas"),
             item("tyre", QStringLiteral("Дугуйн агаар"), "🛞", "gas")});
    sortSet(
        "4af06aa4-37d6-4f7c-b2a6-c7e7adb40f0b", QStringLiteral("Соронзонд юу татагдах вэ?"),
        QStringLiteral(
            "Баяр хүргэе! Чи соронзыг сайн мэдэж авлаа! 🧲"),
        {bin("attract", QStringLiteral("Татагдана"), "🧲", 0xFFF0662B,
             QStringLiteral("Зөвхөн төмөр, ган")),
         bin("no", QStringLiteral("Татагдахгүй"), "🚫", 0xFF3D84C6,
             QStringLiteral("Бусад бүх зүйл"))},
        {item("nail", QStringLiteral("Төмөр хадаас"), "🔩", "attract"),
         item("paperclip", QStringLiteral("Цаасны хавчаар"), "📎", "attract"),
         item("needle", QStringLiteral("Төмөр зүү"), "🪡", "attract"),
         item("goldring", QStringLiteral("Алтан бөгж"), "💍", "no"),
         item("wood", QStringLiteral("Модон шоо"), "🪵", "no"),
         item("bottle", QStringLiteral("Хуванцар сав"), "🧴", "no")});
    sortSet("106cbd10-91a5-4cf5-8e76-715dffe13ecd", QStringLiteral("Бодис уу, биет үү?"),
            QStringLiteral("Баяр хүргэе! Бодис, биетийг зөв ялгалаа! 🎉"),
            {bin("bodis", QStringLiteral("Бодис"), "🧪", 0xFF0D9D88,
                 QStringLiteral("юунаас хийсэн вэ")),
             bin("biet", QStringLiteral("Биет"), "📦", 0xFFE97A2B, QStringLiteral("нэг бүтэн юм"))},
            {item("water", QStringLiteral("Ус"), "💧", "bodis"),
             item("air", QStringLiteral("Агаар"), "🌬️", "bodis"),
             item("smoke", QStringLiteral("Утаа"), "💨", "bodis"),
             item("fog", QStringLiteral("Манан"), "🌫️", "bodis"),
             item("cup", QStringLiteral("Цайны аяга"), "☕", "biet"),
             item("spoon", QStringLiteral("Халбага"), "🥄", "biet"),
             item("ball", QStringLiteral("Бөмбөг"), "⚽", "biet"),
             item("chair", QStringLiteral("Сандал"), "🪑", "biet")});
}

}  // namespace zirvel
