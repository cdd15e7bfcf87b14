#include "app/features/simulators/sims/grazing/model/gr_texts.h"

#include "app/features/simulators/sims/grazing/model/gr_controller.h"
#include "app/features/simulators/sims/grazing/model/gr_text.h"

#include <algorithm>
#include <cmath>

namespace zirvel::grazing {

namespace {

QString num(int n)
{
    return QString::number(n);
}

// A translated word put inside a sentence.
QString lower(const QString& word)
{
    return word.toLower();
}

QString halfWord(double eatenShare)
{
    return eatenShare > 0.5 ? grText("талаас их") : grText("талаас бага");
}

}  // namespace

QString grModeName(GrMode mode)
{
    switch (mode) {
    case GrMode::oneYear:
        return grText("Нэг жил");
    case GrMode::years:
        return grText("20 жил");
    case GrMode::rotation:
        return grText("Сэлгээ");
    }
    return {};
}

QString grRainName(GrRain rain)
{
    switch (rain) {
    case GrRain::dry:
        return grText("Гантай");
    case GrRain::normal:
        return grText("Ердийн");
    case GrRain::good:
        return grText("Сайн");
    }
    return {};
}

QString grWinterName(GrWinter winter)
{
    return winter == GrWinter::zud ? grText("Зуд") : grText("Ердийн");
}

QString grGoatsName(GrGoats goats)
{
    switch (goats) {
    case GrGoats::none:
        return grText("Ямаагүй");
    case GrGoats::some:
        return QStringLiteral("40%");
    case GrGoats::many:
        return QStringLiteral("80%");
    }
    return {};
}

QString grPlanName(GrPlan plan, bool shortForm)
{
    switch (plan) {
    case GrPlan::all:
        return shortForm ? grText("Бүгдийг") : grText("Хоёуланг нь");
    case GrPlan::rotate:
        return grText("Сэлгэх");
    case GrPlan::rest:
        return shortForm ? grText("Хагасыг амраах") : grText("Нэгийг амраах");
    }
    return {};
}

QString grPolicyName(GrHerdPolicy policy)
{
    switch (policy) {
    case GrHerdPolicy::grow:
        return grText("Өсгөх");
    case GrHerdPolicy::keep:
        return grText("Хэвээр");
    case GrHerdPolicy::reduce:
        return grText("Цөөлөх");
    }
    return {};
}

QString grPredictionName(GrPrediction prediction)
{
    return prediction == GrPrediction::recover ? grText("Сэргэнэ") : grText("Сийрэгжинэ");
}

QString grStageName(GrStage stage)
{
    switch (stage) {
    case GrStage::good:
        return grText("Сайн бэлчээр");
    case GrStage::medium:
        return grText("Шарилж олширсон");
    case GrStage::poor:
        return grText("Хогийн ургамалтай");
    case GrStage::bare:
        return grText("Элэгдсэн хөрс");
    }
    return {};
}

QString grConditionName(double condition)
{
    if (condition >= 0.9)
        return grText("Сайн");
    if (condition >= 0.6)
        return grText("Дунд");
    return grText("Муу");
}

QString grTitleFor(double width)
{
    if (grTitleTwoLines(width))
        return grText("Бэлчээрийн\nдаац ба зуд");
    return grText("Бэлчээрийн даац ба зуд");
}

QString grTaskText(GrTask task)
{
    switch (task) {
    case GrTask::capacity:
        return grText("Ердийн хуртай зунд бэлчээрийг сийрэгжүүлэхгүй хамгийн олон малыг ол. Энэ "
                      "бол энэ жилийн даац.");
    case GrTask::droughtZud:
        return grText("Ижил тооны малыг «Зуд» өвөлтэй хоёр удаа туулуул: нэг нь ердийн зуны, "
                      "нөгөө нь гангийн дараа. Аль нь их хорогдох вэ?");
    case GrTask::carry:
        return grText("«Хэвээр», «Бүгдийг», оторгүйгээр 10\u00a0жил явуул. Нөмрөг 60%-аас доош "
                      "унахгүй хамгийн олон эхний сүргийг ол.");
    case GrTask::zudLoss:
        return grText("100-аас олон малтай зудын өвлийг 10%-иас бага хорогдолтой туул. Сүрэг, "
                      "бэлчээрээ бэлд.");
    case GrTask::rotation:
        return grText("Ижил сүргээр «Хоёуланг нь» ба «Сэлгэх»-ийг 4\u00a0жил явуулж хүснэгтэд "
                      "харьцуул. Сэлгэвэл нөмрөг их үлдэх үү?");
    }
    return {};
}

QString grTaskSuccess(GrTask task)
{
    switch (task) {
    case GrTask::capacity:
        return grText("Олдлоо! Үүнээс олон мал талаас илүүг идэж, бэлчээрийг сийрэгжүүлнэ — энэ "
                      "бол даац.");
    case GrTask::droughtZud:
        return grText("Гангийн дараах зуд хамгийн хүнд: өвс бага ургаж мал туранхай орсон тул "
                      "илүү олон нь хорогдлоо.");
    case GrTask::carry:
        return grText("Зөв! Даацаас олон сүрэг хэдэн жил өсөх ч нөмрөгийг сийрэгжүүлдэг. Даацад "
                      "тохирсон сүрэг бэлчээрээ хадгална.");
    case GrTask::zudLoss:
        return grText("Тарга сайн мал, эрүүл бэлчээр — зуд бага хохирол учруулна. Олон мал "
                      "туранхай орвол их хорогддог.");
    case GrTask::rotation:
        return grText("Сэлгэхэд ургамал идэгдсэнийхээ дараа амарч, үндэс нь сэргэдэг тул нөмрөг "
                      "их үлдлээ.");
    }
    return {};
}

QString grHintText(const GrTaskCheck& check)
{
    switch (check.hint) {
    case GrHint::none:
        return {};
    case GrHint::capacityNoRun:
        return grText("«Ердийн» зун сонгоод таамаглаж, жилийг явуул.");
    case GrHint::capacityThinned:
        return grText("Сийрэгжлээ — малыг цөөл.");
    case GrHint::capacityTooFew:
        return grText("Сийрэгжээгүй — малыг нэмээд дахин оролд.");
    case GrHint::droughtNoRun:
        return grText("«Өвөл: Зуд» сонгоод жилийг явуул.");
    case GrHint::droughtNowDry:
        return grText("Одоо ижил тооны малыг «Гантай» зунаар туулуул.");
    case GrHint::droughtFirstNormal:
        return grText("Эхлээд «Ердийн» зунтай туулуул (50-аас олон мал).");
    case GrHint::carryNoYear:
        return grText("Эхний сүргээ сонгоод жилүүдийг явуул.");
    case GrHint::carryRestart:
        return grText("«Хэвээр», «Бүгдийг», оторгүйгээр дахин эхлүүл.");
    case GrHint::carryProgress:
        return grTextCount("{0}/{1}\u00a0жил — үргэлжлүүл.", 10, {num(check.years), num(10)});
    case GrHint::carryCoverFell:
        return grTextArgs("Нөмрөг {0} хүртэл унав — сүргээ цөөл.", {grPct(check.share)});
    case GrHint::carryMore:
        return grText("Нөмрөг хадгалагдлаа. Илүү олон малаар оролдоод үз.");
    case GrHint::zudNoYear:
        return grText("Сүргээ сонгоод зудын жил хүртэл явуул.");
    case GrHint::zudContinue:
        return grText("Зудын жил хүртэл үргэлжлүүл.");
    case GrHint::zudLost:
        return grTextArgs("Зудад {0} хорогдов. «Өөр он жилүүд» эсвэл дахин эхлүүлж оролд.",
                          {grPct(check.share)});
    case GrHint::zudNeedHerd:
        return grText("Зуд ирэхэд 100-аас олон мал байх ёстой.");
    case GrHint::rotationBoth:
        return grText("100-аас олон малаар хоёр төлөвлөгөөг явуул.");
    }
    return {};
}

QString grRowText(const GrRotationRow& row)
{
    QString why;
    switch (row.plan) {
    case GrPlan::all:
        why = grText("Мал жилийн турш хоёр хагаст байж ургамлыг дахин дахин идсэн тул үндэс "
                     "суларсан.");
        break;
    case GrPlan::rotate:
        why = grText("Хагас бүр зуны нэг хэсэгт амарч, идэгдсэн ургамал сэргэсэн тул үндэс хүчтэй "
                     "үлдсэн.");
        break;
    case GrPlan::rest:
        why = grText("Б хагас амарч сэргэсэн ч бүх мал А хагаст шахагдаж, тэр нь сийрэгжсэн; мал "
                     "өвс дутаж туранхай болсон.");
        break;
    }
    return grTextCount("«{0}», {1}\u00a0мал, {2}\u00a0жил: А хагасын нөмрөг {3}, Б хагасынх {4}, "
                       "үндэс дунджаар {5}, намрын тарга {6}. {7}",
                       row.herd,
                       {grPlanName(row.plan), num(row.herd), num(kGrRotationYears),
                        grPct(row.pasture->halfA.cover), grPct(row.pasture->halfB.cover),
                        grPct(row.pasture->meanRoots()), lower(grConditionName(row.condition)),
                        why});
}

namespace {

QString grazingModelText()
{
    return grText("Загвар: мал зуны өвсний талаас илүүг идвэл үндэс суларч нөмрөг сийрэгжинэ, нэг "
                  "малд ногдох өвс дутвал мал туранхай орж өвөл, ялангуяа зудад, илүү хорогдоно.");
}

QString rotationModelText()
{
    return grText("Загвар: сэлгэвэл хагас бүр зуныхаа нэг хэсэгт амарч сэргэдэг тул үндэс "
                  "сулрахгүйгээр илүү олон малыг даана; амарсан хагас бүтэн жил сэргэнэ.");
}

QString oneYearText(const GrController& lab)
{
    const GrYearResultRef& r = lab.oneResult();
    if (!r) {
        if (!lab.prediction())
            return grTextArgs("Эхлээд таамагла: ирэх хавар бэлчээр сэргэх үү, сийрэгжих үү? {0}",
                              {grazingModelText()});
        return grazingModelText();
    }
    const QString change = grCoverChange(*r->before, *r->after);
    if (lab.onePlaying()) {
        const int season = std::min(int(std::floor(*lab.onePhase())), 3);
        switch (season) {
        case 0:
            return grTextCount("Зун: {0}\u00a0мал ургасан өвсний {1}-ийг идэж байна — {2}.",
                               r->herd(),
                               {num(r->herd()), grPct(r->eatenShare), halfWord(r->eatenShare)});
        case 1:
            return grTextArgs("Намар: нэг малд ногдох өвс {0}, тарга {1}.",
                              {grPct(std::clamp(r->grassPerHead, 0.0, 9.99)),
                               lower(grConditionName(r->condition))});
        case 2:
            if (r->input.winter == GrWinter::zud)
                return grTextCount("Зуд: цас, мөс бэлчээрийг бүрхэж {0}\u00a0мал хорогдлоо.",
                                   r->lost, {num(r->lost)});
            return grTextCount("Өвөл: {0}\u00a0мал хорогдлоо.", r->lost, {num(r->lost)});
        default:
            return grTextArgs("Ирэх хавар: нөмрөг {0}.", {change});
        }
    }
    const QString spring =
        r->thinned() ? grTextArgs("Үндэс суларч, ирэх хавар нөмрөг сийрэгжлээ ({0}).", {change})
                     : grTextArgs("Үндэс сэргэж, ирэх хавар нөмрөг {0}.", {change});
    // The herd and the animals lost are counted in sentences of their own, so that each noun
    // takes the form of its own number.
    const QString summer = grTextCount("{0}\u00a0мал зуны өвсний {1}-ийг идэв — {2}.", r->herd(),
                                       {num(r->herd()), grPct(r->eatenShare),
                                        halfWord(r->eatenShare)});
    const QString winter =
        r->input.winter == GrWinter::zud
            ? grTextCount("Зудад {0}\u00a0мал хорогдож, хавар төл +{1}.", r->lost,
                          {num(r->lost), num(r->born)})
            : grTextCount("Өвөлд {0}\u00a0мал хорогдож, хавар төл +{1}.", r->lost,
                          {num(r->lost), num(r->born)});
    return QStringList{summer, spring, winter}.join(u' ');
}

QString yearsText(const GrController& lab)
{
    const GrYearsRun& run = lab.run();
    if (!run.started())
        return grTextArgs("Сүргээ сонгоод жил жилээр явуул. Ирэх зуныг урьдчилан мэднэ, харин зуд "
                          "гэнэт ирнэ. {0}",
                          {grazingModelText()});
    const GrYearResult& r = *run.results().back();
    QStringList parts;
    parts << grTextArgs("{0}-р жил: {1} зун{2}, мал зуны өвсний {3}-ийг идэв.",
                        {num(int(run.results().size())), lower(grRainName(r.input.rain)),
                         r.input.otor ? grText(", отор хийсэн") : QString(),
                         grPct(r.eatenShare)});
    if (r.input.winter == GrWinter::zud)
        parts << grTextCount("Зуд: {0}\u00a0мал ({1}) хорогдлоо.", r.lost,
                             {num(r.lost), grPct(r.lossFraction())});
    else
        parts << grTextCount("Өвөлд {0}\u00a0мал хорогдов.", r.lost, {num(r.lost)});
    parts << grTextArgs("Нөмрөг {0}, мал {1}.", {grPct(r.after->cover()), num(r.herdAfter)});
    if (run.finished())
        parts << grText("20 жил дууслаа — «Дахин эхлэх» эсвэл «Он жилүүд» солиод харьцуул.");
    return parts.join(u' ');
}

QString rotationText(const GrController& lab)
{
    if (lab.rotPlaying() && lab.rotShown() > 0)
        return grTextCount("{0}-р жил: «{1}», {2}\u00a0мал.", lab.rotHerd(),
                           {num(lab.rotShown()), grPlanName(lab.rotPlan()), num(lab.rotHerd())});
    if (lab.rotRun() && lab.rotShown() > 0 && !lab.rotPlaying()) {
        const GrRotationRun& run = *lab.rotRun();
        return grRowText(GrRotationRow{run.herd(), run.plan(), run.pasture(), run.condition()});
    }
    return rotationModelText();
}

}  // namespace

QString grInfoText(const GrController& lab)
{
    switch (lab.mode()) {
    case GrMode::oneYear:
        return oneYearText(lab);
    case GrMode::years:
        return yearsText(lab);
    case GrMode::rotation:
        return rotationText(lab);
    }
    return {};
}

}  // namespace zirvel::grazing
