#include "app/features/simulators/sims/plant_growth/model/pg_tasks.h"

#include "app/features/simulators/sims/bio_common/model/bio_text.h"

#include <algorithm>

namespace zirvel::plant_growth {

namespace {

PgCheck notYet(const QString& hint)
{
    return {false, hint};
}

QString setUpAgainCups()
{
    return bioSay("Хоногийг 0 болгоод аягаа дахин бэлд.");
}

// Some other cup differs from cup `c` in exactly `f`.
bool hasSingleDiff(const PgGermLab& lab, int c, PgGermFactor f)
{
    for (int i = 0; i < kPgCups; ++i) {
        const auto diff = pgCupDiff(lab.cups[std::size_t(i)], lab.cups[std::size_t(c)]);
        if (diff.size() == 1 && diff.front() == f)
            return true;
    }
    return false;
}

PgCheck checkThree(const PgGermLab& lab)
{
    std::vector<int> comparison;
    for (int c = 0; c < kPgCups; ++c)
        if (lab.cups[std::size_t(c)].allThree())
            comparison.push_back(c);
    const auto complete = [&](int c) {
        return hasSingleDiff(lab, c, PgGermFactor::water) && hasSingleDiff(lab, c, PgGermFactor::air)
               && hasSingleDiff(lab, c, PgGermFactor::warmth);
    };
    const bool ready = std::any_of(comparison.begin(), comparison.end(), complete);
    if (!ready) {
        if (!lab.editable())
            return notYet(setUpAgainCups());
        if (comparison.empty())
            return notYet(bioSay("Норгосон, тасалгааны дулаантай харьцуулах аяга хэрэгтэй."));
        const int c = comparison.front();
        if (!hasSingleDiff(lab, c, PgGermFactor::water))
            return notYet(bioSay("Харьцуулах аяганаас зөвхөн усаараа ялгаатай хуурай аяга нэм."));
        if (!hasSingleDiff(lab, c, PgGermFactor::air))
            return notYet(bioSay("Зөвхөн агаараараа ялгаатай живсэн аяга нэм."));
        return notYet(bioSay("Зөвхөн дулаанаараа ялгаатай хөргөгчийн аяга нэм."));
    }
    if (lab.day() >= 4)
        return {true, {}};
    return notYet(bioSay("«Эхлүүлэх»-ийг дараад 4 хоног хүлээ."));
}

PgCheck checkLight(const PgGermLab& lab)
{
    bool lightPair = false;
    for (int a = 0; a < kPgCups && !lightPair; ++a) {
        for (int b = a + 1; b < kPgCups && !lightPair; ++b) {
            const auto diff = pgCupDiff(lab.cups[std::size_t(a)], lab.cups[std::size_t(b)]);
            lightPair = diff.size() == 1 && diff.front() == PgGermFactor::light && lab.cups[std::size_t(a)].allThree();
        }
    }
    if (!lightPair && !lab.editable())
        return notYet(setUpAgainCups());
    if (lab.pair.size() != 2)
        return notYet(bioSay("Дээд мөрөөс харьцуулах хоёр аягаа сонго."));
    const std::vector<PgGermFactor> diff = lab.pairDiff();
    if (diff.size() == 1 && diff.front() == PgGermFactor::light) {
        if (!lab.cups[std::size_t(lab.pair[0])].allThree())
            return notYet(bioSay("Хоёр аяганд ус, агаар, дулаан бүрдсэн байх ёстой."));
        if (lab.repeats < 3)
            return notYet(lab.editable() ? bioSay("Найдвартай болгохын тулд «3 удаа» давт.") : setUpAgainCups());
        if (lab.day() < 4)
            return notYet(bioSay("4 хоног хүлээ."));
        return {true, {}};
    }
    QStringList others;
    for (PgGermFactor f : diff)
        if (f != PgGermFactor::light)
            others << pgGermFactorName(f);
    if (!others.isEmpty())
        return notYet(bioSayArgs("{0} ч ялгаатай — зөвхөн гэрэл ялгаатай байх ёстой.", {pgJoinFactors(others)}));
    return notYet(bioSay("Нэг аяга гэрэлтэй, нөгөө нь харанхуй байх ёстой."));
}

PgCheck checkMineral(const PgMineralLab& lab, PgMineral mineral, int days)
{
    bool matching = false;
    for (int a = 0; a < kPgJars && !matching; ++a) {
        for (int b = a + 1; b < kPgJars && !matching; ++b) {
            const auto diff = pgSolutionDiff(lab.jars[std::size_t(a)], lab.jars[std::size_t(b)]);
            matching = diff.size() == 1 && diff.front() == mineral;
        }
    }
    const QString wanted = mineral == PgMineral::dose
                               ? bioSay("Бүх эрдэстэй ба хэт их бордоотой сав")
                               : bioSayArgs("Бүх эрдэстэй ба {0}гүй сав", {pgMineralName(mineral)});
    if (!matching) {
        if (lab.editable())
            return notYet(bioSayArgs("{0} хэрэгтэй.", {wanted}));
        return notYet(bioSay("Хоногийг 0 болгоод савнуудаа дахин бэлд."));
    }
    if (lab.pair.size() != 2)
        return notYet(bioSay("Дээд мөрөөс харьцуулах хоёр савыг сонго."));
    const std::vector<PgMineral> diff = lab.pairDiff();
    if (diff.size() == 1 && diff.front() == mineral) {
        if (lab.day() >= days)
            return {true, {}};
        return notYet(
            bioSayCount("{0} долоо хоног ургуул.", days / 7, {QString::number(days / 7)}));
    }
    if (diff.size() <= 1)
        return notYet(bioSayArgs("{0} сонго.", {wanted}));
    return notYet(bioSayCount("{0} нөхцөл ялгаатай — {1} сонго.", qint64(diff.size()),
                                    {QString::number(diff.size()), wanted}));
}

}  // namespace

PgMode pgTaskMode(PgTask task)
{
    return task == PgTask::three || task == PgTask::light ? PgMode::germ : PgMode::minerals;
}

PgCheck pgCheckTask(PgTask task, const PgGermLab& germ, const PgMineralLab& mineral)
{
    switch (task) {
    case PgTask::three: return checkThree(germ);
    case PgTask::light: return checkLight(germ);
    case PgTask::nitrogen: return checkMineral(mineral, PgMineral::n, 28);
    case PgTask::magnesium: return checkMineral(mineral, PgMineral::mg, 21);
    case PgTask::excess: return checkMineral(mineral, PgMineral::dose, 21);
    }
    return {};
}

QString pgTaskText(PgTask task)
{
    switch (task) {
    case PgTask::three:
        return bioSay("Харьцуулах, хуурай, живсэн, хөргөгчийн аяга бэлдээд 4 хоног хүлээ. Үрэнд юу хэрэгтэй вэ?");
    case PgTask::light:
        return bioSay("Гэрэл хэрэгтэй юу? Зөвхөн гэрлээрээ ялгаатай хоёр аягыг 3 удаа давтаж, 4 хоног хүлээ.");
    case PgTask::nitrogen:
        return bioSay("Азот юунд хэрэгтэй вэ? Зөвхөн азотоороо ялгаатай хоёр савыг 4 долоо хоног ургуул.");
    case PgTask::magnesium:
        return bioSay("Магни дутвал ямар шинж гарах вэ? Шударга харьцуулалтаар 3 долоо хоног ажигла.");
    case PgTask::excess:
        return bioSay("Бордоо их байх тусам сайн уу? Зөвхөн бордооны хэмжээгээр ялгаатай хоёр савыг 3 долоо хоног ургуул.");
    }
    return {};
}

QString pgTaskSuccess(PgTask task)
{
    switch (task) {
    case PgTask::three:
        return bioSay("Ус, агаар, дулаан гурвуулаа бүрдсэн аяганд л үр соёолов — гурвуулаа хэрэгтэй.");
    case PgTask::light:
        return bioSay("Гэрэлд ч, харанхуйд ч адил олон үр соёолов — улаан буудайн үр соёолоход гэрэл хэрэггүй.");
    case PgTask::nitrogen:
        return bioSay("Азотгүй ургамал жижиг, доод навч шар — азот иш, навч ургах, ногоон өнгөнд хэрэгтэй.");
    case PgTask::magnesium:
        return bioSay("Магнигүй ургамлын хөгшин навч судал хоорондоо шарлав — магнигүйгээр хлорофилл үүсэхгүй.");
    case PgTask::excess:
        return bioSay("Хэт их бордоонд уусмал өтгөн болж үндэснээс ус гарав — ургамал гандаж, навчны зах хүрэн болов.");
    }
    return {};
}

QString pgGermHint(const PgGermLab& lab)
{
    if (lab.day() == 0 && !lab.running())
        return bioSay("Аяга бүрийн ус, дулаан, гэрлийг сонгоод «Эхлүүлэх»-ийг дараарай. Харьцуулах хоёр аягаа дээд мөрөөс сонго.");
    if (std::optional<QString> found = pgGermDiscovery(lab))
        return *found;
    if (lab.day() < 3)
        return bioSay("Үр ус шингээж хавдаж байна. Соёолсон үрийг хоног бүр тоол.");
    if (lab.pair.size() == 2 && lab.pairDiff().size() >= 2)
        return bioSay("Хоёр нөхцөлийг зэрэг өөрчилбөл аль нь нөлөөлснийг мэдэх боломжгүй. Нэг л нөхцлөөрөө ялгаатай аягыг сонго.");
    return bioSay("Ус, агаар, дулаан гурвуулаа бүрдсэн аяганд л үр соёолно. Хоёр аягыг харьцуулж шалга.");
}

QString pgMineralHint(const PgMineralLab& lab)
{
    if (lab.day() == 0 && !lab.running())
        return bioSay("Сав бүрийн уусмалыг сонгоод «Эхлүүлэх»-ийг дараарай. Сав бүрт шошны 3 соёо.");
    if (std::optional<QString> found = pgMineralDiscovery(lab))
        return *found;
    return bioSay("Ишний уртыг 3 ургамлын дунджаар харьцуул. Бүх эрдэстэй сав — эерэг хяналт, нэрмэл ус — сөрөг хяналт.");
}

PgMode pgModeForSlug(const QString& slug)
{
    const QString s = slug.toLower();
    for (const char* word : {"erdes", "bordoo", "mineral", "usan-usguvur"})
        if (s.contains(QLatin1String(word)))
            return PgMode::minerals;
    return PgMode::germ;
}

}  // namespace zirvel::plant_growth
