#include "app/features/simulators/sims/kidney/model/kd_tasks.h"

#include "app/features/simulators/sims/bio_common/model/bio_text.h"

#include <QStringList>

namespace zirvel::kidney {

QString kdModeName(KdMode mode)
{
    static const char* names[] = {"Нефрон", "Усны тэнцвэр", "Шээсний шинжилгээ", "Диализ"};
    return bioSay(names[int(mode)]);
}

QString kdTitleFor(double width)
{
    if (width - kKdSideMargins >= 660)
        return bioSay("Нефрон ба усны тэнцвэр");
    return bioSay("Нефрон ба\nусны тэнцвэр");
}

bool kdCompactFor(double width)
{
    return width - kKdSideMargins < 640;
}

KdMode kdModeForSlug(const QString& slug)
{
    const QString s = slug.toLower();
    if (s.contains(QLatin1String("dializ")))
        return KdMode::dialysis;
    if (s.contains(QLatin1String("shinjilgee")) || s.contains(QLatin1String("glukoz")))
        return KdMode::analysis;
    if (s.contains(QLatin1String("tentsver")))
        return KdMode::water;
    return KdMode::nephron;
}

QString kdTaskText(KdTask task)
{
    static const char* texts[] = {
        "Уураг ба глюкозын нэг нэг бөөмийг дагаарай. Аль нь шүүгдэх вэ, аль нь цусанд үлдэх вэ?",
        "Амин хүчил, давс, шээгийг ч дагаж хүснэгтийг бөглөөрэй. Эцсийн шээсэнд юу үлдэх вэ?",
        "Халуун өдөр, ус бага уусан өдрийг явуулаарай. ADH ба шээс яаж өөрчлөгдөх вэ?",
        "Одоо их ус уусан өдрийг явуулаарай. Цус шингэрэх үү, шээс ямар болох вэ?",
        "Цусан дахь глюкозыг ихэсгээд шээсэнд глюкоз гарч эхлэх хэмжээг олоорой.",
    };
    return bioSay(texts[int(task)]);
}

QString kdTaskSuccess(KdTask task)
{
    static const char* texts[] = {
        "Зөв! Уураг цусанд үлдэв; глюкоз шүүгдээд ойрын тахир сувагт бүхэлдээ буцлаа.",
        ("Хүснэгт бүрэн! Анхдагч шээс уураггүй сийвэнтэй бараг адил; эцсийн шээсэнд давс, их шээг үлдэж, глюкоз, "
         "амин хүчил байхгүй."),
        "Зөв! Цус өтгөрч ADH их ялгарлаа — цуглуулах цорго ус буцааж, бага, хар шар шээс гарлаа.",
        "Зөв! ADH бага ялгарч их, цайвар шээс гарлаа; цус бараг тогтмол хэвээр — энэ бол сөрөг эргэх холбоо.",
        "Зөв! 10 ммоль/л-ээс давахад зөөврийн уураг бүгдийг буцааж амжихгүй тул глюкоз шээсэнд гарлаа.",
    };
    return bioSay(texts[int(task)]);
}

KdMode kdTaskMode(KdTask task)
{
    switch (task) {
    case KdTask::followTwo:
    case KdTask::table:
        return KdMode::nephron;
    case KdTask::hotDay:
    case KdTask::muchWater:
        return KdMode::water;
    case KdTask::threshold:
        return KdMode::analysis;
    }
    return KdMode::nephron;
}

namespace {

KdCheck kindsLeft(std::initializer_list<KdKind> kinds, const std::set<KdKind>& followed, const char* hint)
{
    QStringList left;
    for (KdKind kind : kinds) {
        if (!followed.contains(kind))
            left.append(kdKindName(kind));
    }
    if (left.isEmpty())
        return {true, {}};
    return {false, bioSayArgs(hint, {left.join(QStringLiteral(", "))})};
}

bool finished(const KdWaterDay* day)
{
    return day && day->over();
}

}  // namespace

KdCheck kdCheckTask(KdTask task, const KdAnalysis& analysis, const KdWaterDay* day, const std::set<KdKind>& followed)
{
    switch (task) {
    case KdTask::followTwo:
        return kindsLeft({KdKind::protein, KdKind::glucose}, followed, "Дагаагүй: {0}.");
    case KdTask::table:
        return kindsLeft({KdKind::protein, KdKind::glucose, KdKind::amino, KdKind::salt, KdKind::urea}, followed,
                         "Үлдсэн мөр: {0}.");
    case KdTask::hotDay:
        if (finished(day) && day->hot() && day->drink() == KdDrink::little)
            return {true, {}};
        return {false, bioSay("«Бага» ус, «Халуун, хөлөрнө» сонгоод өдрийг эхлүүл.")};
    case KdTask::muchWater:
        if (finished(day) && day->drink() == KdDrink::much && !day->hot() && !day->salty())
            return {true, {}};
        return {false, bioSay("«Их» ус сонгоод, халуун ба давслаг хоолыг унтраагаад эхлүүл.")};
    case KdTask::threshold:
        if (analysis.glucose > 10 && !analysis.damaged)
            return {true, {}};
        return {false, bioSay("Глюкозын гулсуурыг баруун тийш чир. Шүүлтүүр бүтэн байг.")};
    }
    return {};
}

}  // namespace zirvel::kidney
