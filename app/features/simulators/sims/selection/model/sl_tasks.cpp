#include "app/features/simulators/sims/selection/model/sl_tasks.h"

#include "app/features/simulators/sims/bio_common/model/bio_text.h"

#include <cmath>

namespace zirvel::selection {

namespace {

SlCheck hint(const QString& text) { return {false, text, {}}; }
SlCheck passed(const QString& text) { return {true, {}, text}; }
QString whole(double v) { return QString::number(std::lround(v)); }

// A rise of at least `step`. Shares are ratios of counts: 11/30 − 5/30 is a rise of exactly 20
// points but comes out a hair below 0.2 in floating point, so the comparison allows for that.
bool roseBy(double from, double to, double step) { return to - from >= step - 1e-9; }

double lightShareOf(const SlGenRecord& r)
{
    return r.total > 0 ? double(r.total - r.dark) / r.total : 0.0;
}

SlCheck checkDarkRise(const SlMothPop& pop)
{
    const SlGenRecord& first = pop.history.front();
    const int g = pop.gensIn();
    if (pop.extinct())
        return hint(bioSay("Популяц устлаа — «Дахин эхлүүлэх» дар."));
    if (pop.darkLost() && first.dark > 0)
        return hint(bioSay(
            "Бараан хэлбэр санамсаргүйгээр алга болжээ — «Дахин эхлүүлэх» дараад дахин үз."));
    if (first.dark == 0)
        return hint(bioSay("Эхлэлд бараан эрвээхэй байхгүй — «Цөөн бараан» сонгоод дахин эхлүүл."));
    if (pop.bark != SlBark::sooty && g == 0)
        return hint(bioSay("Орчныг «Утаатай ой» болго."));
    if (g < 6)
        return hint(bioSayArgs("Утаатай ойд {0}/6 үе.", {QString::number(g)}));
    const double s0 = first.darkShare();
    if (roseBy(s0, pop.darkShare(), 0.2))
        return passed(bioSayArgs("Бараан эрвээхэйн эзлэх хувь {0} → {1} боллоо. Аль ч эрвээхэй "
                                 "өнгөө сольсонгүй — бараан нь илүү амьд үлдэж, олон төл үлдээсэн.",
            {slPct(s0), slPct(pop.darkShare())}));
    return hint(bioSay("Бараан хэлбэр хараахан цөөн — дахиад хэдэн үе явуул."));
}

SlCheck checkNoVariation(const SlMothPop& pop)
{
    const int g = pop.gensIn();
    if (pop.history.front().dark != 0 || pop.start != SlMothStart::allLight)
        return hint(bioSay("Эхлэл: «Бүгд цайвар» сонгоод «Дахин эхлүүлэх» дар."));
    if (pop.mutationPeak > 0)
        return hint(bioSay("Мутацыг 0 болгоод дахин эхлүүл."));
    if (g >= 5 && !pop.extinct())
        return passed(bioSay("Юу ч өөрчлөгдсөнгүй: бүгд цайвар хэвээр. Шалгарал зөвхөн байгаа "
                             "хувилбараас сонгоно — бараан хэлбэр байгаагүй тул сонгох юм алга."));
    if (g >= 5)
        return hint(bioSay("Популяц устлаа — «Дахин эхлүүлэх» дар."));
    if (pop.bark == SlBark::sooty)
        return hint(bioSayArgs("Утаатай ойд {0}/5 үе.", {QString::number(g)}));
    return hint(bioSay("Орчныг «Утаатай ой» болго."));
}

SlCheck checkReversal(const SlMothPop& pop)
{
    double peak = 0;
    for (const SlGenRecord& r : pop.history)
        peak = std::max(peak, r.darkShare());
    if (peak < 0.7)
        return hint(bioSayArgs("Эхлээд утаатай ойд бараан хэлбэрийг 70%-иас олон болго (одоо {0}).",
            {slPct(pop.darkShare())}));
    // The last switch from sooty bark to clean bark.
    int sw = -1;
    for (int i = int(pop.history.size()) - 1; i >= 1; --i) {
        if (pop.history[size_t(i)].bark == SlBark::clean
            && pop.history[size_t(i - 1)].bark == SlBark::sooty) {
            sw = i;
            break;
        }
    }
    if (sw < 0)
        return hint(pop.bark == SlBark::clean
                        ? bioSay("Нэг үе явуул.")
                        : bioSay("Одоо орчныг «Цэвэр ой» болгоод үе явуул."));
    if (pop.lightLost())
        return hint(bioSay("Цайвар хэлбэр популяцад алга — эргэж олшрох юм алга. Мутац гарвал л "
                           "буцаж гарна; эсвэл дахин эхлүүл."));
    const int n = int(pop.history.size()) - sw;
    const double l0 = lightShareOf(pop.history[size_t(sw - 1)]);
    if (n >= 3 && roseBy(l0, pop.lightShare(), 0.2))
        return passed(bioSayArgs(
            "Тийм! Цайвар хэлбэр цөөн ч үлдсэн байсан тул эзлэх хувь нь {0} → {1} боллоо.",
            {slPct(l0), slPct(pop.lightShare())}));
    return hint(bioSayCount("Цэвэр ойд {0} үе. Цайвар хэлбэр {1}.", n,
                            {QString::number(n), slPct(pop.lightShare())}));
}

SlCheck checkEarlyStop(const SlDish& dish)
{
    if (dish.course != SlCourse::early)
        return hint(bioSay("«3 хоног» сонгоод «Дахин эхлүүлэх» дар."));
    if (!dish.few || dish.reinfections > 0)
        return hint(bioSay("«Эм уухаас өмнө тэсвэртэй: Цөөн» сонгоод дахин эхлүүл."));
    if (dish.day < 10)
        return hint(bioSayArgs("{0}/14 хоног.", {QString::number(dish.day)}));
    if (dish.aboveSymptoms() && dish.resistantShare() >= 0.5)
        return passed(bioSayArgs("Эрт зогсооход амьд үлдсэн тэсвэртэй бактери олширлоо — одоо {0} "
                                 "нь тэсвэртэй. Антибиотик тэсвэрийг үүсгээгүй — байсан тэсвэртэй "
                                 "бактери шалгарсан.",
            {slPct(dish.resistantShare())}));
    return hint(bioSay("Энэ удаа бактери цөөн үлджээ — «Дахин эхлүүлэх» дараад дахин үз."));
}

SlCheck checkBreeding(const SlHerd& herd)
{
    if (herd.uniform)
        return hint(bioSay("Сүрэг: «Олон янз» сонгоод дахин эхлүүл."));
    const int g = herd.generation();
    if (g < 5)
        return hint(bioSayArgs("{0}/5 үе. Ноолуур ихтэйг сонгоод «Үржүүлэх».", {QString::number(g)}));
    const double m0 = herd.history.front().mean;
    const double m = herd.mean();
    const QStringList grams{whole(m0), whole(m)};
    if (roseBy(m0, m, 40))
        return passed(bioSayArgs("Сүргийн дундаж ноолуур {0} г → {1} г. Хүн ноолуур ихтэйг "
                                 "үржүүлсэн — нэг ч ямаа амьдралдаа ноолуураа өсгөөгүй.",
            grams));
    return hint(bioSayArgs("Дундаж {0} г → {1} г. Ноолуур ихтэйг нь сонго.", grams));
}

}  // namespace

QString slPct(double share) { return QString::number(std::lround(share * 100)) + u'%'; }

QString slTaskText(SlTask task)
{
    switch (task) {
    case SlTask::darkRise:
        return bioSay("Утаатай ойд 6 үе явуулаад бараан эрвээхэйн эзлэх хувийг ажигла.");
    case SlTask::noVariation:
        return bioSay("Бүх эрвээхэй цайвар, мутацгүй популяцад утаатай ойд 5 үе явуул. Юу "
                      "өөрчлөгдөх вэ?");
    case SlTask::reversal:
        return bioSay("Бараан хэлбэр олширсны дараа «Цэвэр ой» сонго. Цайвар хэлбэр эргэж олшрох уу?");
    case SlTask::earlyStop:
        return bioSay("Антибиотикийг 3 хоногт зогсоовол юу болох вэ? 14 хоног ажигла.");
    case SlTask::breeding:
        return bioSay("Ноолуур ихтэй ямааг сонгон 5 үе үржүүлж, сүргийн дундаж ноолуурыг 40 г-аас "
                      "илүү өсгө.");
    }
    return {};
}

SlMode slTaskMode(SlTask task)
{
    switch (task) {
    case SlTask::darkRise:
    case SlTask::noVariation:
    case SlTask::reversal: return SlMode::moth;
    case SlTask::earlyStop: return SlMode::antibiotic;
    case SlTask::breeding: return SlMode::breeding;
    }
    return SlMode::moth;
}

SlMode slModeForSlug(const QString& slug)
{
    if (slug.contains(u"antibiotik") || slug.contains(u"tesver"))
        return SlMode::antibiotic;
    if (slug.contains(u"yamaa") || slug.contains(u"selekts") || slug.contains(u"noolu"))
        return SlMode::breeding;
    return SlMode::moth;
}

SlCheck slCheckTask(SlTask task, const SlDish& dish, const SlHerd& herd, const SlMothPop& pop)
{
    switch (task) {
    case SlTask::darkRise: return checkDarkRise(pop);
    case SlTask::noVariation: return checkNoVariation(pop);
    case SlTask::reversal: return checkReversal(pop);
    case SlTask::earlyStop: return checkEarlyStop(dish);
    case SlTask::breeding: return checkBreeding(herd);
    }
    return {};
}

}  // namespace zirvel::selection
