#include "app/features/simulators/sims/homeostasis/model/hs_texts.h"

#include "app/features/simulators/sims/homeostasis/model/hs_text.h"

#include <cmath>

namespace zirvel::homeostasis {

QString hsThermoHint(const HsThermo& t)
{
    if (t.coreC < 36)
        return hsText("Гомеостаз хязгаартай: эффекторууд бүрэн ажиллаж байгаа ч дулаан алдалт их "
                      "байна.");
    if (t.coreC > 37.5) {
        if (t.humid)
            return hsText("Гомеостаз хязгаартай: чийглэг агаарт хөлс муу ууршдаг тул бие хөрч "
                          "амжихгүй байна.");
        return hsText("Гомеостаз хязгаартай: үүсэх дулаан хөлсний ууршилтаас их байна.");
    }
    if (t.shiver() > 0.05 || t.vessel() < -0.3)
        return hsText("Хүйтэн: арьсны судас нарийсч, булчин чичирнэ. Гүний температур 37 °C орчим "
                      "үлдэнэ.");
    if (t.sweat() > 0.05 || t.vessel() > 0.3)
        return hsText("Халуун: арьсны судас өргөсөж, хөлс ууршина. Гүний температур 37 °C орчим "
                      "үлдэнэ.");
    return hsText("Агаар, салхи, хувцас, хөдөлгөөнийг өөрчилж гүний температурыг ажигла.");
}

QString hsGlucoseHint(const HsGlucose& g)
{
    if (g.bloodGlucose > 10)
        return hsText("Глюкоз 10 ммоль/л-ээс дээш: бөөр бүгдийг буцааж шимж амжихгүй тул шээсэнд "
                      "глюкоз гарна.");
    if (g.body != HsBody::healthy && g.bloodGlucose > kHsGlucoseAfterMealMax) {
        if (g.body == HsBody::noInsulin)
            return hsText("Инсулингүй үед эсүүд глюкоз авч чадахгүй, элэг гликоген үүсгэхгүй — "
                          "глюкоз өндөр хэвээр.");
        return hsText("Эсүүд инсулинд муу хариу үзүүлэхэд глюкоз цуснаас аажим л буурна.");
    }
    if (g.runLeftMin > 0)
        return hsText("Гүйж байна: булчин глюкоз ба өөрийн гликогеноо хэрэглэнэ. Глюкагон элэгнээс "
                      "глюкоз гаргуулна.");
    if (g.insulin() > 0.35 && g.bloodGlucose > 5.5)
        return hsText("Глюкоз ихсэв: β-эс инсулин ялгаруулж, эсүүд глюкоз авч, элэг гликоген "
                      "үүсгэнэ.");
    if (g.liverGlycogen < 0.15)
        return hsText("Удаан өлсөв: элэгний гликоген бараг дууссан. Элэг бусад бодисоос глюкоз "
                      "нийлэгжүүлнэ.");
    if (g.glucagon() > 0.3 && g.bloodGlucose < 4.8)
        return hsText("Глюкоз буурав: α-эс глюкагон ялгаруулж, элэг гликогеноо задалж глюкоз "
                      "гаргана.");
    return hsText("Хоол идүүлж, гүйлгэж эсвэл өлсгөж глюкоз, инсулин, глюкагоныг ажигла.");
}

QString hsLoopHint(const HsThermo& lab)
{
    if (lab.loop.positive)
        return hsText("Эерэг эргэх холбоо: эффектор өөрчлөлтийг буцаахгүй, улам нэмэгдүүлнэ.");
    if (lab.loop.delayMin >= 4)
        return hsText(
            "Дохио хоцордог тул эффектор оройтож асч, оройтож унтарна — утга хэлбэлзэнэ.");
    return hsText("Цочрол өгөөд рецептор, хяналтын төв, эффектор хэрхэн утгыг буцаахыг ажигла.");
}

std::optional<QString> hsThermoBanner(const HsThermo& t)
{
    switch (hsThermoState(t.coreC)) {
    case HsThermoState::overheating:
        if (t.loop.positive)
            return hsText("Эерэг холбоо: температур улам өслөө");
        if (t.humid && t.sweat() > 0.85)
            return hsText("Хэт халж байна: чийглэг агаарт хөлс муу ууршина");
        if (t.sweat() > 0.85)
            return hsText("Хэт халж байна: хөлс ч хүрэлцэхгүй");
        return hsText("Хэт халж байна");
    case HsThermoState::losingHeat:
        if (t.loop.positive)
            return hsText("Эерэг холбоо: температур улам буурлаа");
        if (t.shiver() > 0.85)
            return hsText("Дулаан алдаж байна: чичрэх ч хүрэлцэхгүй");
        return hsText("Дулаан алдаж байна");
    case HsThermoState::normal:
        break;
    }
    return std::nullopt;
}

std::optional<QString> hsGlucoseBanner(const HsGlucose& g)
{
    if (g.bloodGlucose > 10)
        return hsText("Бөөрний босгоос дээш: шээсэнд глюкоз гарна");
    if (g.bloodGlucose < 3.9)
        return hsText("Глюкоз хэвийнээс бага");
    return std::nullopt;
}

QString hsBodyCaption(HsBody body)
{
    switch (body) {
    case HsBody::healthy:
        return hsText("β-эс инсулин, α-эс глюкагон ялгаруулж глюкозыг хэвийн мужид барина.");
    case HsBody::noInsulin:
        return hsText("β-эс инсулин ялгаруулахгүй (1-р хэлбэрийн шижин шиг). Эсүүд цуснаас глюкоз "
                      "авч чадахгүй.");
    case HsBody::lowResponse:
        break;
    }
    return hsText("Эсүүд инсулинд муу хариу үзүүлнэ (2-р хэлбэрийн шижин шиг). Глюкоз цусанд "
                  "үлдэнэ.");
}

QString hsShiverWord(double level)
{
    if (level < 0.05)
        return hsText("Үгүй");
    if (level < 0.4)
        return hsText("Бага зэрэг");
    if (level < 0.85)
        return hsText("Хүчтэй @shivering");
    return hsText("Хамгийн их");
}

QString hsSweatWord(double level)
{
    if (level < 0.05)
        return hsText("Гарахгүй");
    if (level < 0.4)
        return hsText("Бага");
    if (level < 0.85)
        return hsText("Их");
    return hsText("Хамгийн их");
}

QString hsVesselWord(double vessel)
{
    if (vessel < -0.3)
        return hsText("Нарийссан");
    if (vessel > 0.3)
        return hsText("Өргөссөн");
    return hsText("Хэвийн");
}

QString hsTempText(double x)
{
    if (x > 0)
        return QStringLiteral("+") + QString::number(qint64(std::round(x)));
    if (x < 0)
        return QChar(0x2212) + QString::number(qint64(std::round(-x)));
    return QStringLiteral("0");
}

}  // namespace zirvel::homeostasis
