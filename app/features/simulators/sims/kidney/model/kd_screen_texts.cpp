#include "app/features/simulators/sims/kidney/model/kd_screen_texts.h"

#include "app/features/simulators/sims/bio_common/model/bio_text.h"

#include <cmath>

namespace zirvel::kidney {

namespace {

// The ADH scale every reading shares: the bar's word, the day's result line and the duct's note.
// Below kLowAdh it reads «бага» and the duct's pores are withdrawn; above kHighAdh «их». The resting
// blood (ADH 0.35) and a day of much water read low, a hot day on little water high.
constexpr double kLowAdh = 0.45;
constexpr double kHighAdh = 0.75;

}  // namespace

QStringList kdResultLines(const KdWaterDay& day)
{
    QStringList lines;
    if (day.started()) {
        lines.append(day.bloodDeviationPercent() >= 2 ? bioSay("Цус: бага зэрэг өтгөрсөн") : bioSay("Цус: бараг тогтмол"));
        lines.append(QStringLiteral("ADH: ") + kdAdhLevel(day.adhMax()));
    }
    if (day.bloodMax() >= 305)
        lines.append(bioSay("Ам цангана"));
    return lines;
}

QString kdHypoText(double blood)
{
    if (blood > 301)
        return bioSay("цус өтгөрлөө");
    if (blood >= 299)
        return bioSay("цус хэвийн");
    return bioSay("цус шингэрлээ");
}

QString kdAdhLevel(double adh)
{
    if (adh > kHighAdh)
        return bioSay("их");
    if (adh >= kLowAdh)
        return bioSay("дунд");
    return bioSay("бага");
}

QString kdDuctNote(double adh)
{
    if (adh >= kLowAdh)
        return bioSay("Аквапорин мембранд нийлж, ус цус руу буцна.");
    return bioSay("Аквапорин эсэд татагдаж, ус шээсэнд үлдэнэ.");
}

QString kdUrineLine(const KdWaterDay& day)
{
    if (!day.started())
        return QStringLiteral("—");
    return bioSayArgs("{0} / {1} цаг", {kdLitres(day.urineVolume()), QString::number(int(std::floor(day.hour())))});
}

QString kdDayButton(const KdWaterDay& day, bool running)
{
    if (running)
        return bioSay("Түр зогсоох");
    if (day.over())
        return bioSay("Шинэ өдөр");
    if (day.started())
        return bioSay("Үргэлжлүүлэх");
    return bioSay("Өдрийг эхлүүлэх");
}

QString kdDialysisButton(const KdDialysis& dialysis, bool running)
{
    if (running)
        return bioSay("Түр зогсоох");
    if (dialysis.hours() >= KdDialysis::kMaxHours)
        return bioSay("Дахин");
    if (dialysis.hours() > 0)
        return bioSay("Үргэлжлүүлэх");
    return bioSay("Эхлүүлэх");
}

bool kdGlucoseDetected(double glucose)
{
    return glucose > 10;
}

}  // namespace zirvel::kidney
