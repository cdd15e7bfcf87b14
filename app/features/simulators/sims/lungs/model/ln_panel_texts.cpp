#include "app/features/simulators/sims/lungs/model/ln_panel_texts.h"

#include "app/features/simulators/sims/bio_common/model/bio_text.h"

#include <cmath>

namespace zirvel::lungs {

QString lnTitle()
{
    return bioSay("Уушгины загвар ба спирометр");
}

QString lnChainStep(int step, bool pulling)
{
    switch (step) {
    case 0:
        return pulling ? bioSay("Хальс (өрц) доошилно") : bioSay("Хальс (өрц) дээшилнэ");
    case 1:
        return pulling ? bioSay("Лонхны эзлэхүүн ихэснэ") : bioSay("Лонхны эзлэхүүн багасна");
    case 2:
        return pulling ? bioSay("Даралт гаднахаас бага") : bioSay("Даралт гаднахаас их");
    default:
        break;
    }
    return pulling ? bioSay("Агаар бөмбөлөгт орно") : bioSay("Агаар гадагш гарна");
}

QString lnChainTitle(bool chainTask)
{
    return chainTask ? bioSay("ГИНЖ · АЛЬ НЬ ТҮРҮҮЛЭВ?") : bioSay("ГИНЖ");
}

std::vector<std::pair<QString, QString>> lnModelPairs()
{
    return {
        {bioSay("Лонх"), bioSay("Цээжний хэнхэрцэг")},
        {bioSay("Резин хальс"), bioSay("Өрц")},
        {bioSay("Бөмбөлөг"), bioSay("Уушги")},
        {bioSay("Y гуурс"), bioSay("Мөгөөрсөн, гуурсан хоолой")},
        {bioSay("Лонхны зай"), bioSay("Гялтангийн хөндий")},
    };
}

QString lnClock(double seconds)
{
    const long whole = seconds > 0 ? long(std::floor(seconds)) : 0;
    return QStringLiteral("%1:%2").arg(whole / 60).arg(whole % 60, 2, 10, QLatin1Char('0'));
}

std::optional<QString> lnMeasured(const LnSpiro& spiro)
{
    if (!spiro.markTop || !spiro.markBottom)
        return std::nullopt;
    const double top = *spiro.markTop;
    const double bottom = *spiro.markBottom;
    return bioSayArgs("{0} − {1} = {2} л", {lnNum(1, top), lnNum(1, bottom), lnNum(1, top - bottom)});
}

QString lnAirInLungs()
{
    return bioSay("Уушгин дахь агаар");
}

QString lnResidualLabel()
{
    return bioSay("үлдэгдэл агаар (тооцоолсон)");
}

QString lnWaitForBreaths(int left)
{
    return bioSayCount("{0} энгийн амьсгал хүлээ", left);
}

QString lnAverageNote()
{
    return bioSay("Дундаж утга, хүн бүрд өөр");
}

QString lnSmokeTitle(LnSmokeView view, bool smoker)
{
    if (view == LnSmokeView::airway)
        return smoker ? bioSay("Тамхи татдаг") : bioSay("Эрүүл");
    return smoker ? bioSay("Эмфизем") : bioSay("Эрүүл цулцан");
}

QStringList lnSmokeCaption(LnSmokeView view, bool smoker)
{
    if (view == LnSmokeView::airway) {
        if (smoker)
            return {bioSay("Сормуус саажсан"), bioSay("Салс, тоос үлдэнэ")};
        return {bioSay("Сормуус хөдөлнө"), bioSay("Салс дээш зөөгдөнө")};
    }
    return {smoker ? bioSay("Цулцангийн хана задарсан") : bioSay("Олон жижиг цулцан")};
}

}  // namespace zirvel::lungs
