#include "app/features/simulators/sims/hormones/model/hm_texts.h"

#include "app/features/simulators/sims/bio_common/model/bio_format.h"
#include "app/features/simulators/sims/bio_common/model/bio_names.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"
#include "platform/ui/text/unicode.h"

#include <cmath>

namespace zirvel::hormones {

namespace {

using namespace bio_names;

QString say(const char* text)
{
    return bioText(src(text));
}

QString sayArgs(const char* text, const QStringList& args)
{
    return bioTextArgs(src(text), args);
}

}  // namespace

QString hmLower(const QString& translated)
{
    if (translated.isEmpty() || bioLanguage() == QLatin1String("de"))
        return translated;
    const QString first = platform::ui::firstGrapheme(translated);
    const QString rest = translated.mid(first.size());
    // An abbreviation keeps its capitals.
    if (!rest.isEmpty() && rest.front().isUpper())
        return translated;
    return platform::ui::toLowerText(first) + rest;
}

QString hmOrganName(HmOrgan organ)
{
    static const char* names[] = {"Өнчин тархи", "Бамбай", "Зүрх",   "Уушги",
                                  "Элэг",        "Бөөр",   "Булчин", "Яс"};
    return say(names[int(organ)]);
}

QString hmGlandName(HmGland gland)
{
    static const char* names[] = {"Гипоталамус", "Өнчин тархи", "Бамбай", "Бөөрний дээд",
                                  "Нойр булчирхай"};
    return say(names[int(gland)]);
}

QString hmHormoneName(HmHormone hormone)
{
    return bioText(src(hmInfo(hormone).name));
}

QString hmLevelName(HmLevel level)
{
    static const char* names[] = {"Бага", "Хэвийн", "Их"};
    return say(names[int(level)]);
}

QString hmEffectName(HmEffect effect)
{
    static const char* names[] = {"Зүрх", "Уушги", "Элэг", "Булчин", "Гэдэс", "Арьс", "Хүүхэн хараа"};
    return say(names[int(effect)]);
}

QString hmEffectChip(HmEffect effect)
{
    static const char* chips[] = {"Зүрх түргэснэ", "Амьсгал гүнзгий", "Глюкоз гарна", "Судас өргөснө",
                                  "Удааширна",     "Цайна",           "Томорно"};
    return say(chips[int(effect)]);
}

QString hmEffectText(HmEffect effect)
{
    static const char* texts[] = {
        "Зүрх түргэн, хүчтэй цохилно",
        "Гуурсан хоолойн салаа тэлж, амьсгал гүнзгий болно",
        "Элэг гликогеноо задалж глюкоз ихэснэ",
        "Араг ясны булчингийн судас өргөснө",
        "Гэдэсний судас нарийсч, хоол боловсруулалт удааширна",
        "Арьсны судас нарийсч, хүн цайна",
        "Хүүхэн хараа томорно",
    };
    return say(texts[int(effect)]);
}

QString hmEffectRowText(HmEffect effect)
{
    return hmEffectName(effect) + QStringLiteral(": ") + hmLower(hmEffectChip(effect));
}

QString hmRowText(HmHormone hormone)
{
    const HmHormoneInfo& info = hmInfo(hormone);
    return bioText(src(info.glandText)) + QString::fromUtf8(" · ") + bioText(src(info.name)) +
           QString::fromUtf8(" → ") + bioText(src(info.targetText)) + QStringLiteral(". ") +
           bioText(src(info.effectText)) + QStringLiteral(".");
}

QString hmTableRowText(HmHormone hormone, bool released)
{
    const HmHormoneInfo& info = hmInfo(hormone);
    const QString head = hmGlandName(info.gland) + QString::fromUtf8(" · ") + hmHormoneName(hormone);
    if (!released)
        return head + QString::fromUtf8(" → ?");
    return head + QString::fromUtf8(" → ") + bioText(src(info.targetText));
}

QString hmRowUnknownText(HmHormone hormone)
{
    const HmHormoneInfo& info = hmInfo(hormone);
    return sayArgs("{0} · {1} → ?. Булчирхайг дарж, энэ дааврыг цусанд ялгаруулбал зорилтот эрхтэн "
                   "нь гарна.",
                   {bioText(src(info.glandText)), hmHormoneName(hormone)});
}

QString hmTimeText(double seconds)
{
    const double s = std::isfinite(seconds) ? std::max(seconds, 0.0) : 0.0;
    if (s < 0.1)
        return sayArgs("{0} с", {bioNum(s, 3)});
    if (s < 1)
        return sayArgs("{0} с", {bioNum(s, 1)});
    if (s < 60)
        return sayArgs("{0} с", {bioInt(std::round(s))});
    return sayArgs("{0} мин", {bioInt(std::round(s / 60))});
}

QString hmLoopText(const HmLoop& loop)
{
    if (!loop.iodine) {
        const QString tail = loop.enlarged() ? say("Бамбай томорч бахлуур гарлаа.")
                                             : say("Бамбай томорч эхэллээ.");
        return sayArgs("Иод дутуу: тироксин багасч «тоормос» суларлаа — TSH ихсэж бамбайг "
                       "тасралтгүй өдөөнө. {0}",
                       {tail});
    }
    if (!loop.feedback)
        return say("«Тоормос» алга: тироксин хангалттай болсон ч гипоталамус, өнчин тархи үүнийг "
                   "мэдэхгүй — TSH буурахгүй, тироксин хэвийнээс их болж үлдлээ.");
    if (loop.enlarged())
        return say("Иод хангалттай: тироксин хэвийн боллоо, TSH буурав. Томорсон бамбай аажим "
                   "жижгэрнэ.");
    return say("Тироксин хангалттай үед гипоталамус ба өнчин тархины ялгаралт буурна — тироксин "
               "өөрийн ялгаралтыг сааруулна.");
}

QString hmTaskText(HmTask task)
{
    switch (task) {
    case HmTask::targetTsh:
        return say("«Өнчин тархи»-г дараад TSH-ийг сонго. Аль эрхтэн хариу өгөхийг таамаглаад "
                   "цусанд ялгаруул.");
    case HmTask::table:
        return say("Хүснэгтийг нөхөөрэй: 4 өөр булчирхайн дааврыг цусанд ялгаруулж, зорилтот "
                   "эрхтнийг нь ол.");
    case HmTask::iodine:
        return say("Хоолонд иодыг «Дутуу» болго. TSH хэрхэн өөрчлөгдөхийг таамаглаад хугацааг "
                   "гүйлгэ.");
    case HmTask::cut:
        return say("«−» сумыг тасал (иод хангалттай). Тироксин хэрхэн өөрчлөгдөхийг таамаглаад "
                   "хугацааг гүйлгэ.");
    case HmTask::signal:
        return say("Мэдрэл, даавар хоёрын аль нь түрүүлж хүрэхийг таамаглаад мессежээ хоёр замаар "
                   "илгээ.");
    }
    return {};
}

QString hmTaskSuccess(HmTask task)
{
    switch (task) {
    case HmTask::targetTsh:
        return say("Зөв! TSH цусаар бүх биед тарсан ч зөвхөн бамбайн эсүүд түүний рецептортой — "
                   "бусад эрхтэн хариу өгсөнгүй.");
    case HmTask::table:
        return say("Мундаг! Даавар бүр өөрийн рецептортой зорилтот эрхтэнд л үйлчилнэ; тироксин "
                   "бараг бүх эсэд.");
    case HmTask::iodine:
        return say("Зөв! Иодгүй тироксин багасч «тоормос» суларлаа — TSH ихсэж бамбайг тасралтгүй "
                   "өдөөж, бахлуур гарна.");
    case HmTask::cut:
        return say("Зөв! «Тоормос» алга: TSH буурахгүй тул тироксин хэвийнээс их болж үлдлээ.");
    case HmTask::signal:
        return say("Зөв! Мэдрэл нэг булчинд мянганы нэг секундэд хүрч богино үргэлжилнэ; даавар "
                   "олон эрхтэнд удаан ч удаан.");
    }
    return {};
}

QString hmTitleFor(bool twoLines)
{
    return twoLines ? say("Дааврын\nзохицуулга") : say("Дааврын зохицуулга");
}

QString hmReleaseNotice(HmOrgan guess, bool right)
{
    const QString organ = hmOrganName(guess);
    if (right)
        return sayArgs("Таамаг зөв! {0} энэ дааврын рецептортой.", {organ});
    return sayArgs("Таамаг зөрлөө: {0} энэ дааврын рецепторгүй.", {hmLower(organ)});
}

std::optional<QString> hmLoopNotice(const HmLoopRun& run, bool* good)
{
    const auto word = [](bool right) { return right ? say("зөв") : say("зөрлөө"); };
    QStringList parts;
    bool allRight = true;
    if (const std::optional<bool> right = run.tshRight()) {
        parts << QStringLiteral("TSH ") + word(*right);
        allRight = allRight && *right;
    }
    if (const std::optional<bool> right = run.t4Right()) {
        parts << sayArgs("тироксин {0}", {word(*right)});
        allRight = allRight && *right;
    }
    if (good)
        *good = allRight;
    if (parts.isEmpty())
        return std::nullopt;
    return sayArgs("Таамаг: {0}.", {parts.join(QStringLiteral(", "))});
}

QString hmSignalNotice(bool right)
{
    return right ? say("Таамаг зөв! Мэдрэл түрүүллээ.") : say("Таамаг зөрлөө: мэдрэл түрүүллээ.");
}

}  // namespace zirvel::hormones
