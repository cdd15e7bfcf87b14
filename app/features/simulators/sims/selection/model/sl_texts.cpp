#include "app/features/simulators/sims/selection/model/sl_texts.h"

#include "app/features/simulators/sims/bio_common/model/bio_text.h"
#include "app/features/simulators/sims/selection/model/sl_tasks.h"

namespace zirvel::selection {

QString slModeName(SlMode mode)
{
    switch (mode) {
    case SlMode::moth: return bioSay("Эрвээхэй");
    case SlMode::antibiotic: return bioSay("Антибиотик");
    case SlMode::breeding: return bioSay("Ямаа");
    }
    return {};
}

QString slBarkName(SlBark bark)
{
    return bark == SlBark::clean ? bioSay("Цэвэр ой") : bioSay("Утаатай ой");
}

QString slCourseName(SlCourse course)
{
    switch (course) {
    case SlCourse::full: return bioSay("7 хоног");
    case SlCourse::early: return bioSay("3 хоног");
    case SlCourse::none: return bioSay("Эмгүй");
    }
    return {};
}

QString slCourseNote(SlCourse course)
{
    switch (course) {
    case SlCourse::full: return bioSay("7 хоног — эмчийн заасан хугацаа");
    case SlCourse::early: return bioSay("Бие сайжирмагц 3 дахь хоногт зогсоосон");
    case SlCourse::none: return bioSay("Антибиотик уухгүй");
    }
    return {};
}

QString slHerdHint(const SlHerd& herd)
{
    if (herd.canBreed())
        return bioSay("Сонгосон: ухна 1/1 · эм ямаа 4/4. Зөвхөн эдгээр нь төл гаргана.");
    return bioSayArgs("Үржүүлэх ямаагаа сонго: ухна {0}/1 · эм ямаа {1}/4.",
        {QString::number(herd.pickedBucks()), QString::number(herd.pickedDoes())});
}

QString slDishHint(const SlDish& dish)
{
    if (dish.day == 0)
        return dish.few ? bioSay("Эм уухаас өмнө ч санамсаргүй мутацаар гарсан цөөн тэсвэртэй "
                                 "бактери байна. «Хоног» дар.")
                        : bioSay("Тэсвэртэй бактери байхгүй. «Хоног» дар.");
    if (dish.cured())
        return bioSay("Бактери бүгд устлаа — эм ба дархлаа сүүлийн цөөн бактерийг ч устгасан.");
    if (dish.drugOn(dish.day))
        return bioSay("Эмтэй хоног: мэдрэг бактери түрүүлж үхэж байна, тэсвэртэй нь удаан үхнэ.");
    const QString resistant = slPct(dish.resistantShare());
    if (slDrugDays(dish.course) > 0 && dish.resistantShare() >= 0.5)
        return bioSayArgs("Эм зогссон: амьд үлдсэн тэсвэртэй бактери олширч байна — {0} нь "
                          "тэсвэртэй.",
            {resistant});
    if (dish.course == SlCourse::none)
        return bioSayArgs("Эмгүй үед тэсвэртэй бактери давуугүй — эзлэх хувь нь {0}.", {resistant});
    return bioSayArgs("Эм зогссон. Бактери {0}, {1} нь тэсвэртэй.", {slPct(dish.share()), resistant});
}

QString slMothHint(const SlMothPop& pop, bool hunting, bool learnerHunts)
{
    if (pop.extinct())
        return bioSay("Бүх эрвээхэй идэгдэж популяц устлаа. «Дахин эхлүүлэх» дар.");
    if (hunting)
        return bioSay("Тод харагдаж буй эрвээхэйг дарж бариарай. Амьд үлдсэн нь үржинэ.");
    if (pop.generation() == 0)
        return learnerHunts ? bioSay("«Ан эхлүүлэх» дараад 10 секундэд эрвээхэй бариарай. Шувуу "
                                     "шиг — харагдсаныг нь.")
                            : bioSay("Шувуу тод харагдах эрвээхэйг илүү барина. «1 үе» дараад "
                                     "үзээрэй.");
    if (pop.darkLost() && pop.bark == SlBark::sooty)
        return bioSay("Бараан хэлбэр популяцад алга — шалгарал сонгох хувилбаргүй.");
    if (pop.lightLost() && pop.bark == SlBark::clean)
        return pop.mutation > 0
                   ? bioSay("Цайвар хэлбэр популяцад алга — мутацаар санамсаргүйгээр гарвал л эргэж "
                            "олширно.")
                   : bioSay("Цайвар хэлбэр популяцад алга — цэвэр ойд ч эргэж олшрохгүй. Мутацгүй "
                            "бол буцаж гарахгүй.");
    const SlGenRecord& last = pop.history.back();
    const int mutants = pop.mutants();
    const QString mutantNote = mutants == 0
        ? QString()
        : bioSayCount(" Мутацаар {0} төл эцэг эхээсээ өөр хэлбэртэй төрлөө.", mutants,
              {QString::number(mutants)});
    return bioSayCount(
        "{0} эрвээхэй идэгдэж, үлдсэн нь үржлээ. Бараан эрвээхэйн эзлэх хувь {1}.{2}", last.caught,
        {QString::number(last.caught), slPct(last.darkShare()), mutantNote});
}

QString slDishVerdict(const SlDish& dish)
{
    if (dish.cured())
        return bioSay("Эдгэрлээ");
    if (dish.share() < 0.2)
        return bioSay("Бактери цөөн үлдсэн");
    if (dish.resistantShare() >= 0.5)
        return bioSay("Дахин өвдлөө — ихэнх нь тэсвэртэй");
    return bioSay("Өвчин хэвээр");
}

}  // namespace zirvel::selection
