#include "app/features/simulators/sims/homeostasis/model/hs_panels.h"

#include "app/features/simulators/sims/bio_common/model/bio_format.h"
#include "app/features/simulators/sims/homeostasis/model/hs_panel_texts.h"
#include "app/features/simulators/sims/homeostasis/model/hs_text.h"
#include "app/features/simulators/sims/homeostasis/model/hs_texts.h"

#include <algorithm>
#include <cmath>

namespace zirvel::homeostasis {

namespace {

constexpr QRgb kInk = 0xFF2A1F1D;
constexpr QRgb kRed = 0xFFD94B3D;
constexpr QRgb kBlue = 0xFF3D84C6;
constexpr QRgb kOrange = 0xFFE9623B;
constexpr QRgb kPurple = 0xFF9B6BC4;
constexpr double kLevelShown = 0.05;

}  // namespace

std::array<HsLevelCard, 3> hsLevelCards(const HsThermo& t)
{
    const double vessel = t.vessel();
    const double sweat = t.loop.effector(u"sweat").level;
    const double shiver = t.loop.effector(u"shiver").level;
    return {{
        {hsText("АРЬСНЫ СУДАС"), hsVesselWord(vessel), vessel >= 0 ? kRed : kBlue,
         std::abs(vessel) > 0.3, std::clamp(std::abs(vessel), 0.0, 1.0),
         QStringLiteral("hs-vessel-word")},
        {hsText("ХӨЛС"), hsSweatWord(sweat), kBlue, sweat >= kLevelShown,
         std::clamp(sweat, 0.0, 1.0), QStringLiteral("hs-sweat-word")},
        {hsText("ЧИЧРЭХ"), hsShiverWord(shiver), kOrange, shiver >= kLevelShown,
         std::clamp(shiver, 0.0, 1.0), QStringLiteral("hs-shiver-word")},
    }};
}

std::array<HsLoopRow, 5> hsLoopRows(const HsThermo& lab)
{
    QString stimulus = hsText("Температур өөрчлөгдөнө");
    if (lab.stimulus == HsStimulus::coldWind)
        stimulus = hsText("Хүйтэн салхи");
    else if (lab.stimulus == HsStimulus::hotAir)
        stimulus = hsText("Халуун агаар");
    return {{
        {hsText("Цочрол"), stimulus, kInk},
        {hsText("Рецептор"), hsText("Арьс, гипоталамус мэдэрнэ"), kInk},
        {hsText("Хяналтын төв"), hsText("37 °C-тай харьцуулна"), kPurple},
        {hsText("Эффектор"), hsText("Судас, хөлс, чичрэх"), kInk},
        {hsText("Хариу үйлдэл"), hsTextArgs("Одоо {0} °C", {bioNum(lab.coreC, 1)}), kInk},
    }};
}

QString hsSignCaption(bool positive)
{
    return positive ? hsText("Эерэг: эффектор өөрчлөлтийг улам нэмэгдүүлнэ.")
                    : hsText("Сөрөг: эффектор өөрчлөлтийг эсрэг тийш нь буцаана.");
}

std::vector<HsLegendEntry> hsGlucoseLegend(HsBody body)
{
    if (body == HsBody::healthy)
        return {{kRed, hsTextArgs("{0} — хоолны дараах дээд хил", {bioNum(kHsGlucoseAfterMealMax, 1)}), false}};
    return {{kRed, hsText("10 — бөөрний босго"), false}, {kBlue, hsText("Эрүүл"), true}};
}

std::array<HsHormoneCard, 2> hsHormoneCards(const HsGlucose& g)
{
    return {{
        {hsText("Инсулин · β-эс"), 0xFF2F6FB8, QStringLiteral("hs-insulin"), hsHormoneFill(g.insulin())},
        {hsText("Глюкагон · α-эс"), 0xFFE8893A, QStringLiteral("hs-glucagon"),
         hsHormoneFill(g.glucagon())},
    }};
}

std::array<QString, 3> hsWindNames()
{
    return {hsText("Салхигүй"), hsText("Сэвшээ"), hsText("Ширүүн")};
}

std::array<int, 3> hsWindFlex()
{
    const std::array<QString, 3> labels = hsWindNames();
    std::array<int, 3> flex{};
    for (int i = 0; i < 3; ++i)
        flex[size_t(i)] = std::max(4, int(labels[i].size()));
    return flex;
}

}  // namespace zirvel::homeostasis
