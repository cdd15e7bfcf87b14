#include "app/features/simulators/sims/heart_circulation/model/hc_texts.h"

#include "app/features/simulators/sims/bio_common/model/bio_format.h"
#include "app/features/simulators/sims/heart_circulation/model/hc_text.h"

namespace zirvel::heartcirc {

QString hcValveName(HcValve valve)
{
    switch (valve) {
    case HcValve::tricuspid:
        return hcText("Гурван хавтаст");
    case HcValve::pulmonary:
        return hcText("Уушгины артерийн тал саран");
    case HcValve::mitral:
        return hcText("Хоёр хавтаст");
    case HcValve::aortic:
        break;
    }
    return hcText("Гол судасны тал саран");
}

QString hcPhaseName(HcPhase phase)
{
    switch (phase) {
    case HcPhase::atrialSystole:
        return hcText("Тосгуурын систол");
    case HcPhase::ventricularSystole:
        return hcText("Ховдлын систол");
    case HcPhase::diastole:
        break;
    }
    return hcText("Ерөнхий амралт");
}

QString hcStepTitle(int step)
{
    switch (step) {
    case 0:
        return hcText("Тосгуурын систол");
    case 1:
        return hcText("Ховдол агшиж эхэлнэ");
    case 2:
        return hcText("Ховдлын систол");
    case 3:
        return hcText("Ховдол сулрав");
    default:
        break;
    }
    return hcText("Ерөнхий амралт");
}

QString hcStepText(int step)
{
    switch (step) {
    case 0:
        return hcText("Хоёр тосгуур агшиж, цусыг ховдол руу шахна. Ховдол тосгуурын хавхлага "
                      "нээлттэй, тал саран хавхлага хаалттай.");
    case 1:
        return hcText("Ховдлын даралт тосгуурынхаас ихсэхэд ховдол тосгуурын хавхлага хаагдана — "
                      "«лүп». Хоёр хавхлага хаалттай тул даралт огцом өснө.");
    case 2:
        return hcText("Ховдлын даралт артериас давмагц тал саран хавхлага нээгдэж, цус уушгины "
                      "артери ба гол судас руу гарна.");
    case 3:
        return hcText("Ховдлын даралт гол судаснаас доош буухад тал саран хавхлага хаагдана — "
                      "«дүп». Цус ховдол руу буцахгүй.");
    default:
        break;
    }
    return hcText("Тосгуур, ховдол хоёулаа суларч, венээс ирсэн цусаар дүүрнэ. Ховдол тосгуурын "
                  "хавхлага нээлттэй.");
}

QString hcSegName(HcSeg seg)
{
    switch (seg) {
    case HcSeg::ra:
        return hcText("Баруун тосгуур");
    case HcSeg::rv:
        return hcText("Баруун ховдол");
    case HcSeg::pulmArtery:
        return hcText("Уушгины артери");
    case HcSeg::lungCap:
        return hcText("Уушгины хялгасан судас");
    case HcSeg::pulmVein:
        return hcText("Уушгины вен");
    case HcSeg::la:
        return hcText("Зүүн тосгуур");
    case HcSeg::lv:
        return hcText("Зүүн ховдол");
    case HcSeg::aorta:
        return hcText("Гол судас (аорт)");
    case HcSeg::bodyCap:
        return hcText("Биеийн хялгасан судас");
    case HcSeg::venaCava:
        break;
    }
    return hcText("Хөндийн вен");
}

QString hcSegPressure(HcSeg seg)
{
    switch (seg) {
    case HcSeg::rv:
        return hcText("25 хүртэл мм м.у.б.");
    case HcSeg::pulmArtery:
        return hcText("25/10 мм м.у.б.");
    case HcSeg::lv:
        return hcText("120 хүртэл мм м.у.б.");
    case HcSeg::aorta:
        return hcText("120/80 мм м.у.б.");
    case HcSeg::bodyCap:
        return hcText("35 → 18 мм м.у.б.");
    case HcSeg::venaCava:
        return hcText("бараг 0");
    case HcSeg::ra:
    case HcSeg::lungCap:
    case HcSeg::pulmVein:
    case HcSeg::la:
        break;
    }
    return hcText("бага");
}

QString hcSegSpeedText(HcSeg seg)
{
    switch (hcSegKind(seg)) {
    case HcSegKind::chamber:
        return hcText("Зүрх шахна");
    case HcSegKind::artery:
        return seg == HcSeg::aorta ? hcText("Хамгийн хурдан · 20–40 см/с") : hcText("Хурдан");
    case HcSegKind::capillary:
        return hcTextArgs("Хамгийн удаан · {0} мм/с орчим", {bioNum(0.3, 1)});
    case HcSegKind::vein:
        break;
    }
    return hcText("Дунд зэрэг");
}

QString hcSegHint(HcSeg seg)
{
    switch (seg) {
    case HcSeg::ra:
        return hcText("Баруун тосгуур: биеэс ирсэн венийн цус цугларна.");
    case HcSeg::rv:
        return hcText("Баруун ховдол цусыг бага даралтаар бага эргэлт рүү шахна.");
    case HcSeg::pulmArtery:
        return hcText("Уушгины артериар хүчилтөрөгч багатай венийн цус урсана.");
    case HcSeg::lungCap:
        return hcText("Цулцангийн дэргэд цус CO₂-оо өгч, O₂ авч артерийн цус болно. Энд урсгал "
                      "хамгийн удаан.");
    case HcSeg::pulmVein:
        return hcText("Уушгины венээр хүчилтөрөгчөөр баялаг артерийн цус зүрх рүү буцна.");
    case HcSeg::la:
        return hcText("Зүүн тосгуурт бага эргэлт дуусна.");
    case HcSeg::lv:
        return hcText("Зүүн ховдол цусыг өндөр даралтаар их эргэлт рүү шахна.");
    case HcSeg::aorta:
        return hcText("Гол судас — биеийн хамгийн том артери. Энд урсгал хамгийн хурдан.");
    case HcSeg::bodyCap:
        return hcText("Эрхтний хялгасан судсанд цус O₂-оо өгч, венийн цус болно. Энд урсгал "
                      "хамгийн удаан.");
    case HcSeg::venaCava:
        break;
    }
    return hcText("Хөндийн венээр цус баруун тосгуурт буцна.");
}

QString hcTaskText(HcTask task)
{
    switch (task) {
    case HcTask::semilunar:
        return hcText("Аль хавхлага артериас ховдол руу цус буцаахгүй вэ? Хавхлагыг «бүрэн "
                      "хаагдахгүй» болгож ол.");
    case HcTask::leftVentricle:
        return hcText("Хана нь хамгийн зузаан, даралт нь хамгийн өндөр ховдлыг зүрхний зураг дээр "
                      "дар.");
    case HcTask::oxygen:
        return hcText("Дуслыг баруун тосгуураас бүтэн тойрог дага. Хаана O₂ авсныг замын "
                      "жагсаалтаас дар.");
    case HcTask::slowest:
        return hcText("Дусал хаана хамгийн удаан урсаж байна вэ? Замын жагсаалтаас дар.");
    case HcTask::pulse:
        break;
    }
    return hcText("Тайван үед 15 секунд тоол. Дараа нь «1 минут гүйх»-ийг дараад дахин тоол.");
}

QString hcTaskSuccess(HcTask task)
{
    switch (task) {
    case HcTask::semilunar:
        return hcText("Тал саран хавхлага ховдол сулрахад хаагдаж, цусыг артериас ховдол руу "
                      "буцаахгүй. Бүрэн хаагдахгүй бол нэг цохилтод гарах цус багасна.");
    case HcTask::leftVentricle:
        return hcText("Зүүн ховдол бүх биед цус хүргэхийн тулд 120 орчим мм м.у.б. даралт "
                      "үүсгэдэг тул хана нь 2–3 дахин зузаан. Зурагт зүрхний зүүн тал баруун гар "
                      "талд байна.");
    case HcTask::oxygen:
        return hcText("Уушгины хялгасан судсанд цус CO₂-оо өгч, O₂ авч артерийн цус болно. Биеийн "
                      "хялгасан судсанд O₂-оо эдэд өгнө.");
    case HcTask::slowest:
        return hcText("Хялгасан судасны нийт хөндлөн огтлол хамгийн их тул урсгал хамгийн удаан — "
                      "бодис солилцох хугацаа гарна.");
    case HcTask::pulse:
        break;
    }
    return hcText("Гүйсний дараа судасны цохилт ихэснэ: булчинд илүү их хүчилтөрөгч хэрэгтэй тул "
                  "зүрх хурдан цохилно. Тайвшрахад аажмаар буцна.");
}

QString hcCheckHint(const HcCheck& check)
{
    if (!check.hint)
        return {};
    switch (*check.hint) {
    case HcHint::chooseValve:
        return hcText("Баруун самбараас нэг хавхлагыг сонго.");
    case HcHint::avNotArtery:
        return hcText("Энэ хавхлагаар цус ховдлоос тосгуур руу буцлаа — артериас биш. Өөрийг нь "
                      "туршаад үз.");
    case HcHint::watchBackflow:
        return hcText("Ажигла: цус хаашаа буцаж байна вэ?");
    case HcHint::waitForRelax:
        return hcText("Ховдол сулрахыг хүлээ («Удаан» эсвэл «Алхмаар» тусална).");
    case HcHint::tapVentricle:
        return hcText("Зүрхний зураг дээрх ховдлыг дар.");
    case HcHint::rightVentricle:
        return hcText("Энэ бол баруун ховдол: хана нимгэн, даралт 25 орчим. Зүрх чамтай нүүр тулж "
                      "байгааг санаарай.");
    case HcHint::atrium:
        return hcText("Энэ тосгуур байна — ховдол доод талд нь.");
    case HcHint::followDrop:
        return hcTextArgs("Дусал баруун тосгуурт буцаж иртэл дага ({0}/10).",
                          {QString::number(check.visited)});
    case HcHint::pickOxygen:
        return hcText("Одоо хүчилтөрөгч авсан газрыг жагсаалтаас дар.");
    case HcHint::bodyGivesOxygen:
        return hcText("Энд цус O₂-оо эдэд өгдөг — авдаггүй.");
    case HcHint::oxygenUnchanged:
        return hcText("Энэ хэсэгт цусны хүчилтөрөгч өөрчлөгддөггүй.");
    case HcHint::watchThenPick:
        return hcText("Дуслыг ажиглаад жагсаалтаас дар.");
    case HcHint::veinModerate:
        return hcText("Венд урсгал дунд зэрэг.");
    case HcHint::arteryFastest:
        return hcText("Артерийн урсгал хамгийн хурдан.");
    case HcHint::heartPumps:
        return hcText("Зүрх цусыг шахаж гаргана — энд удаан биш.");
    case HcHint::restCountOff:
        return hcText("Тоолсон нь гарсан цохилтоос зөрлөө — дахин тоол.");
    case HcHint::startCounting:
        return hcText("«Тоолж эхлэх»-ийг дараад лугшилт бүрт «Цохилт»-ыг дар.");
    case HcHint::runCountOff:
        return hcText("Гүйсний дараах тоолго зөрлөө — дахин тоол.");
    case HcHint::runThenCount:
        break;
    }
    return hcText("«1 минут гүйх»-ийг дараад шууд тоол.");
}

QString hcHeartHint(const HcHeart& heart)
{
    if (heart.step())
        return hcStepText(*heart.step());
    if (const auto valve = heart.faulty()) {
        if (hcIsAv(*valve))
            return hcTextArgs(
                "{0} хавхлага бүрэн хаагдахгүй: ховдол агшихад цусны нэг хэсэг тосгуур "
                "руу буцна. Зүрх илүү их ажиллана.",
                {hcValveName(*valve)});
        return hcTextArgs("{0} хавхлага бүрэн хаагдахгүй: ховдол сулрахад цус артериас ховдол руу "
                          "буцна. Зүрх илүү их ажиллана.",
                          {hcValveName(*valve)});
    }
    if (heart.bpm() >= 120)
        return hcText("Цохилт хурдсахад мөчлөг богиносно: голдуу диастол богиносож, зүрх амрах "
                      "хугацаа багасна.");
    if (heart.bpm() > 55)
        return hcText("Эхлээд хоёр тосгуур, дараа нь хоёр ховдол агшина. «Алхмаар»-ыг сонгож үе "
                      "бүрийг ажигла.");
    return hcText("Цохилт удаан: мөчлөг урт, ялангуяа диастол урт.");
}

QString hcValveCaption(std::optional<HcValve> faulty)
{
    if (!faulty)
        return hcText("Бүх хавхлага хэвийн: цус нэг чиглэлд урсана.");
    if (hcIsAv(*faulty))
        return hcTextArgs("{0} хавхлага бүрэн хаагдахгүй: ховдол агшихад цус тосгуур руу буцна.",
                          {hcValveName(*faulty)});
    return hcTextArgs("{0} хавхлага бүрэн хаагдахгүй: ховдол сулрахад цус ховдол руу буцна.",
                      {hcValveName(*faulty)});
}

QString hcPulseHint(const HcPulse& pulse)
{
    if (pulse.running())
        return hcText("Гүйж байна…");
    if (pulse.counting())
        return hcText("Тоолж байна: лугшилт бүрт «Цохилт»-ыг дар.");
    if (!pulse.last())
        return hcText("Лугшилт бүрт «Цохилт» товчийг дар. 15 секундийн дараа 4-өөр үржүүлнэ.");
    const HcCount& last = *pulse.last();
    const QString result =
        hcTextArgs("Тоолсон {0} × 4 = {1} удаа/мин.",
                   {QString::number(last.tapped), QString::number(last.perMinute())});
    if (last.accurate())
        return result;
    return hcTextCount("{0} Гарсан цохилт {1} байсан — дахин тоолоод үз.", last.actual,
                       {result, QString::number(last.actual)});
}

QString hcPulseFormula(const HcPulse& pulse)
{
    if (pulse.counting() || !pulse.last())
        return hcText("15 секундэд тоолсон × 4 = минутад");
    return hcTextArgs("{0} × 4 = {1} удаа/мин", {QString::number(pulse.last()->tapped),
                                                 QString::number(pulse.last()->perMinute())});
}

}  // namespace zirvel::heartcirc
