#include "app/features/simulators/sims/lungs/model/ln_tasks.h"

#include "app/features/simulators/sims/bio_common/model/bio_text.h"

namespace zirvel::lungs {

namespace {

LnCheck ok()
{
    return LnCheck{true, {}};
}

LnCheck notYet(const char* hint)
{
    return LnCheck{false, bioSay(hint)};
}

}  // namespace

QString lnModeName(LnMode mode)
{
    switch (mode) {
    case LnMode::model:
        return bioSay("Загвар");
    case LnMode::spiro:
        return bioSay("Спирометр");
    case LnMode::smoke:
        break;
    }
    return bioSay("Тамхи");
}

QString lnSceneName(LnScene scene)
{
    return scene == LnScene::jar ? bioSay("Хонх шил") : bioSay("Цээж");
}

LnMode lnModeForSlug(const QString& slug)
{
    const QString s = slug.toLower();
    for (const char* word : {"spirometr", "bagtaamj", "spiro"}) {
        if (s.contains(QLatin1String(word)))
            return LnMode::spiro;
    }
    if (s.contains(QLatin1String("tamhi")) || s.contains(QLatin1String("utaa")))
        return LnMode::smoke;
    return LnMode::model;
}

LnScene lnSceneForSlug(const QString& slug)
{
    return slug.toLower().contains(QLatin1String("tseej")) ? LnScene::chest : LnScene::jar;
}

QString lnJarHint(const LnJar& jar)
{
    if (jar.hole && jar.sheet > 0.3)
        return bioSay("Нүхээр агаар лонх руу орно — бөмбөлөг тэлэхгүй.");
    if (jar.flowDir() == LnFlow::outward)
        return bioSay("Бөмбөлөг доторх даралт гаднахаас их — агаар гарч байна.");
    if (jar.flowDir() == LnFlow::inward)
        return bioSay("Бөмбөлөг доторх даралт гаднахаас бага — агаар гуурсаар орж байна.");
    if (jar.fill() > 0.6)
        return bioSay("Даралт тэнцэв — агаар урсахаа болив. Хальсыг суллаад юу болохыг хар.");
    return bioSay("Хальсыг доош чирж тат — бөмбөлөг яах вэ?");
}

QString lnChestHint(const LnChest& chest)
{
    switch (chest.flowDir()) {
    case LnFlow::inward:
        return bioSay("Цээж томорч, уушгин доторх даралт гаднахаас бага — агаар орж байна.");
    case LnFlow::none:
        return bioSay("Уушгинд булчин байхгүй: өрц ба хавирга завсрын булчингаар цээжийг томруул.");
    case LnFlow::outward:
        break;
    }
    return bioSay("Цээж багасаж, уушгин доторх даралт гаднахаас их — агаар гарч байна.");
}

QString lnSpiroHint(const LnSpiro& spiro)
{
    if (!spiro.reachedTop())
        return bioSay("Тайван долгион бичигдэж байна. «Хамгийн гүн авах»-ыг дараад хар.");
    if (!spiro.reachedBottom())
        return bioSay("Одоо «Хамгийн хүчтэй гаргах»-ыг дар.");
    if (spiro.markTop && spiro.markBottom) {
        return bioSayArgs("Хэмжсэн зай {0} л. Үлдэгдэл агаарыг спирометр шууд хэмжихгүй.",
                          {lnNum(1, *spiro.markTop - *spiro.markBottom)});
    }
    return bioSay("Шугам дээр дарж хэмжих шугам тавь — оргил ба хонхор хоёр.");
}

QString lnSmokeHint(const LnSmoke& smoke)
{
    if (smoke.view == LnSmokeView::alveoli)
        return bioSay("Эмфиземд цулцангийн хана задарч том хөндий болно — хийн солилцооны гадаргуу багасна.");
    if (smoke.added != 0) {
        return bioSay("Эрүүл замд сормуус салсыг тоостой нь дээш зөөнө; тамхины бохь сормуусыг саажуулбал тоос "
                      "үлдэнэ.");
    }
    return bioSay("«Тоос нэмэх»-ийг дараад хоёр замд тоос хаашаа явахыг ажигла.");
}

QString lnTaskText(LnTask task)
{
    switch (task) {
    case LnTask::jarOrder:
        return bioSay("Хальсыг доош татаж бөмбөлгийг дүүргэ. Хальс доошилсны дараа юу хамгийн түрүүнд "
                      "өөрчлөгдсөн бэ? Гинжээс дар.");
    case LnTask::jarHole:
        return bioSay("Нүх гаргаад хальсыг бүтэн доош тат. Бөмбөлөг тэлэх үү?");
    case LnTask::chestRibs:
        return bioSay("Цээж: өрцийг сул байлгаад зөвхөн хавирга завсрын булчингаар агаар оруул.");
    case LnTask::vitalCapacity:
        return bioSay("Хамгийн гүн аваад хамгийн хүчтэй гарга. Шугамын оргил ба хонхор дээр дарж амьдралын "
                      "багтаамжийг хэмж.");
    case LnTask::minuteAir:
        break;
    }
    return bioSay("Тайван ба дасгалын дараах амьсгалыг тус бүр 2 бүтэн долгион бичүүлээд минутад орж гарах "
                  "агаарыг харьцуул.");
}

QString lnTaskSuccess(LnTask task, const LnSpiro& spiro)
{
    switch (task) {
    case LnTask::jarOrder:
        return bioSay("Зөв! Эхлээд лонхны эзлэхүүн ихэсэж, даралт буурсны дараа агаар орж ирэв. Уушги тэлэхэд "
                      "агаар ордог, эсрэгээр биш.");
    case LnTask::jarHole:
        return bioSay("Нүхээр гаднах агаар лонх руу орж, даралт гаднахтай тэнцэв — бөмбөлөг тэлсэнгүй. Биед "
                      "гялтангийн хөндий битүү тул уушги цээжийг дагадаг; агаар орвол уушги хавчийна "
                      "(пневмоторакс).");
    case LnTask::chestRibs:
        return bioSay("Зөв! Өрц хөдлөөгүй ч хавирга өргөгдөхөд цээж томорч, уушги дагаж тэлээд агаар орлоо. Хонх "
                      "шилэн загварт хавирга байхгүй, хана нь хөдөлдөггүй тул үүнийг харуулж чадахгүй.");
    case LnTask::vitalCapacity: {
        const LnVolumes v = spiro.vol();
        const double vc = v.vital();
        const double rv = v.residual;
        return bioSayArgs("Зөв! {0} − {1} = {2} л — уушгины амьдралын багтаамж. {3} л үлдэгдэл агаар үргэлж "
                          "үлддэг тул шугам түүнээс доош ордоггүй.",
                          {lnNum(1, vc + rv), lnNum(1, rv), lnNum(1, vc), lnNum(1, rv)});
    }
    case LnTask::minuteAir:
        break;
    }
    const auto found = [&](LnScenario s, LnMinute fallback) {
        const auto it = spiro.minutes.find(s);
        return it == spiro.minutes.end() ? fallback : it->second;
    };
    const LnMinute rest = found(LnScenario::rest, LnMinute{4.0, 0.5});
    const LnMinute exercise = found(LnScenario::exercise, LnMinute{2.0, 1.0});
    return bioSayArgs("Тайван: {0} л/мин, дасгалын дараа: {1} л/мин — {2} дахин их. Дасгалын дараа амьсгал "
                      "түргэн, гүн болдог.",
                      {lnShort(rest.minuteVolume()), lnShort(exercise.minuteVolume()),
                       lnShort(exercise.minuteVolume() / rest.minuteVolume())});
}

LnMode lnTaskMode(LnTask task)
{
    switch (task) {
    case LnTask::jarOrder:
    case LnTask::jarHole:
    case LnTask::chestRibs:
        return LnMode::model;
    case LnTask::vitalCapacity:
    case LnTask::minuteAir:
        break;
    }
    return LnMode::spiro;
}

LnCheck lnCheckTask(LnTask task, std::optional<int> chainPick, const LnChest& chest, const LnJar& jar,
                    const LnSpiro& spiro)
{
    switch (task) {
    case LnTask::jarOrder:
        if (jar.hole)
            return notYet("Нүхийг битүүлээрэй.");
        if (jar.maxFill < 0.8)
            return notYet("Хальсыг бүтэн доош тат.");
        if (!chainPick)
            return notYet("Одоо гинжээс хамгийн түрүүнд өөрчлөгдсөнийг дар.");
        if (*chainPick == 0)
            return notYet("Хальсыг чи өөрөө татсан — түүний дараа юу өөрчлөгдсөн бэ?");
        if (*chainPick == 2)
            return notYet("Даралт өөрчлөгдөхөөс өмнө лонхонд юу болсон бэ?");
        if (*chainPick == 3)
            return notYet("Агаар даралт буурсны дараа л орж ирнэ.");
        return ok();
    case LnTask::jarHole:
        if (!jar.hole)
            return notYet("«Нүх гаргах»-ыг дар.");
        if (jar.sheet < 0.9)
            return notYet("Хальсыг бүтэн доош тат.");
        if (jar.holeHeld < 1)
            return notYet("Бөмбөлгийг ажигла.");
        return LnCheck{jar.fill() < 0.25, bioSay("Нүхийг битүүлээд дахин оролдоорой.")};
    case LnTask::chestRibs:
        if (chest.diaphragm >= 0.1)
            return notYet("Өрцийг «Суларсан» болго.");
        if (chest.ribs == LnRibs::external && chest.ribsOnlyAir >= 0.3)
            return ok();
        if (chest.ribs == LnRibs::external)
            return notYet("Хавиргыг сул болгоод дахин агшаа.");
        return notYet("«Гадаад» хавирга завсрын булчинг агшаа.");
    case LnTask::vitalCapacity:
        if (!spiro.reachedTop())
            return notYet("«Хамгийн гүн авах»-ыг дар.");
        if (!spiro.reachedBottom())
            return notYet("«Хамгийн хүчтэй гаргах»-ыг дар.");
        if (spiro.markTop && spiro.markBottom)
            return LnCheck{spiro.vitalMeasured(), bioSay("Хэмжих шугам оргил, хонхорт яг суугаагүй — дахин дар.")};
        return notYet("Шугамын хамгийн өндөр ба хамгийн нам цэг дээр дар.");
    case LnTask::minuteAir:
        break;
    }
    if (!spiro.minutes.contains(LnScenario::rest))
        return notYet("«Тайван»-ыг сонгоод 2 долгион хүлээ.");
    if (!spiro.minutes.contains(LnScenario::exercise))
        return notYet("«Дасгалын дараа»-г сонгоод 2 долгион хүлээ.");
    return ok();
}

}  // namespace zirvel::lungs
