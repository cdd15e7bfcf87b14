#include "app/features/simulators/sims/homeostasis/model/hs_tasks.h"

#include "app/features/simulators/sims/homeostasis/model/hs_text.h"

#include <cmath>

namespace zirvel::homeostasis {

namespace {

HsCheck missing(QString hint)
{
    return {false, std::move(hint)};
}

HsCheck decided(bool ok)
{
    return {ok, std::nullopt};
}

HsCheck coldDay(const HsThermo& t)
{
    if (t.envC > -10)
        return missing(hsText("Агаарын гулсуурыг −10 °C-аас доош шилжүүл."));
    if (t.coreC < kHsCoreNormalLow || t.coreC > kHsCoreNormalHigh)
        return missing(hsText("Гүний температур хэвийн мужаас гарлаа — хувцас, салхиа өөрчил."));
    if (t.coldMin < 20)
        return missing(hsTextArgs("Хүлээж байна: {0}/20 мин («Хурдан» товчийг дарж болно).",
                                  {QString::number(hsWholeMinutes(t.coldMin))}));
    return decided(t.vessel() < -0.3);
}

HsCheck meal(const HsGlucose& g)
{
    if (g.body != HsBody::healthy)
        return missing(hsText("Эхлээд «Эрүүл» биеийг сонго."));
    if (!g.mealAtMin)
        return missing(hsText("«Хоол идэх» товчийг дар."));
    if (g.peak < 6.3)
        return missing(hsText("Глюкоз өсөж байна…"));
    if (g.bloodGlucose > 5.6)
        return missing(hsText("Глюкоз буцаж буурч байна…"));
    return decided(true);
}

HsCheck noInsulin(const HsGlucose& g)
{
    if (g.body == HsBody::healthy)
        return missing(hsText("«Инсулингүй» эсвэл «Хариу муу»-г сонго."));
    if (!g.mealAtMin)
        return missing(hsText("«Хоол идэх» эсвэл «Глюкоз уух»-ыг дар."));
    const double since = g.timeMin - *g.mealAtMin;
    if (hsWholeMinutes(since) < 120)
        return missing(
            hsTextArgs("Хүлээж байна: {0}/120 мин.", {QString::number(hsWholeMinutes(since))}));
    return decided(g.bloodGlucose > kHsGlucoseAfterMealMax && g.peak > 10);
}

const char* const kStimulusHint = "Цочрол өгөөд хүлээ.";

HsCheck delay(const HsThermo& lab)
{
    if (lab.loop.positive)
        return missing(hsText("Эргэх холбоог «Сөрөг» болго."));
    if (lab.loop.delayMin < 5)
        return missing(hsText("Хоцролтын гулсуурыг 5 мин-аас их болго."));
    const bool ok = lab.swings() > 3;
    return {ok, ok ? std::nullopt : std::optional<QString>(hsText(kStimulusHint))};
}

HsCheck positive(const HsThermo& lab)
{
    if (!lab.loop.positive)
        return missing(hsText("«Эерэг»-ийг сонго."));
    // The core has run into one of its limits.
    const bool ok = lab.coreC <= 35.000001 || lab.coreC >= 38.999999;
    return {ok, ok ? std::nullopt : std::optional<QString>(hsText(kStimulusHint))};
}

}  // namespace

int hsWholeMinutes(double minutes)
{
    return int(std::floor(minutes + 1e-6));
}

HsMode hsTaskMode(HsTask task)
{
    switch (task) {
    case HsTask::coldDay:
        return HsMode::thermo;
    case HsTask::meal:
    case HsTask::noInsulin:
        return HsMode::glucose;
    case HsTask::delay:
    case HsTask::positive:
        break;
    }
    return HsMode::loop;
}

HsCheck hsCheckTask(HsTask task, const HsGlucose& glucose, const HsThermo& loopLab,
                    const HsThermo& thermo)
{
    switch (task) {
    case HsTask::coldDay:
        return coldDay(thermo);
    case HsTask::meal:
        return meal(glucose);
    case HsTask::noInsulin:
        return noInsulin(glucose);
    case HsTask::delay:
        return delay(loopLab);
    case HsTask::positive:
        break;
    }
    return positive(loopLab);
}

QString hsTaskText(HsTask task)
{
    switch (task) {
    case HsTask::coldDay:
        return hsText("Агаарыг −10 °C-аас хүйтэн болгоод 20 минут хүлээ. Гүний температур хэвийн "
                      "мужид үлдэх үү?");
    case HsTask::meal:
        return hsText("Эрүүл биед хоол идүүл. Глюкоз өсөөд хэвийн рүү буцтал ажигла.");
    case HsTask::noInsulin:
        return hsText("«Инсулингүй» эсвэл «Хариу муу» бие сонгоод хоол идүүл. 2 цагийн дараа "
                      "глюкоз ямар байх вэ?");
    case HsTask::delay:
        return hsText("Хоцролтыг 5 мин-аас их болгоод цочрол өг. Муруй ямар болох вэ?");
    case HsTask::positive:
        break;
    }
    return hsText(
        "Эргэх холбоог «Эерэг» болгоод цочрол өг. Температур тогтоосон цэг рүү буцах уу?");
}

QString hsTaskSuccess(HsTask task)
{
    switch (task) {
    case HsTask::coldDay:
        return hsText("Сөрөг эргэх холбоо: судас нарийсч, булчин чичирч гүний температурыг 37 °C "
                      "орчим барилаа.");
    case HsTask::meal:
        return hsText("Инсулин ялгарч, элэг, булчин глюкозыг гликоген болгон хадгалав — глюкоз "
                      "хэвийн рүү буцлаа.");
    case HsTask::noInsulin:
        return hsText("Инсулин дутах эсвэл эсүүд хариу муу үзүүлэхэд глюкоз удаан өндөр хэвээр "
                      "байна.");
    case HsTask::delay:
        return hsText("Хариу хоцрох тусам утга тогтоосон цэгийг тойрон хэлбэлзэнэ.");
    case HsTask::positive:
        break;
    }
    return hsText("Эерэг эргэх холбоо өөрчлөлтийг улам нэмэгдүүлдэг тул утгыг тогтвортой барьж "
                  "чадахгүй.");
}

}  // namespace zirvel::homeostasis
