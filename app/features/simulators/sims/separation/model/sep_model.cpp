#include "app/features/simulators/sims/separation/model/sep_model.h"

#include "platform/time/curves.h"
#include "platform/ui/motion/find_item.h"

#include <algorithm>
#include <cmath>

namespace zirvel::sep {

QString sepName(SepTech tech)
{
    switch (tech) {
    case SepTech::filter: return QStringLiteral("Шүүх");
    case SepTech::evaporate: return QStringLiteral("Ууршуулах");
    case SepTech::distill: return QStringLiteral("Нэрэх");
    }
    return {};
}

QString sepCaption(SepTech tech)
{
    switch (tech) {
    case SepTech::filter:
        return QStringLiteral("Шүүх: уусдаггүй хатуу (элс) шүүлтүүрт үлдэж, шингэн (ус) доош гарна.");
    case SepTech::evaporate:
        return QStringLiteral("Ууршуулах: ус уур болж агаарт гарч, ууссан давс аяганд үлдэнэ.");
    case SepTech::distill:
        return QStringLiteral("Нэрэх: ус буцалж уур болоод, хөрч цэвэр ус болон дуслана.");
    }
    return {};
}

QString sepKey(SepTech tech)
{
    return platform::ui::enumName(tech);
}

double sepDryness(double t)
{
    const double a = t < 0.8 ? t / 0.8 : 1 - (t - 0.8) / 0.2;
    return platform::time::curves::easeInOut(std::clamp(a, 0.0, 1.0));
}

double sepWaterLevel(double e)
{
    return 53.2 + 5.6 * e;
}

bool sepWaterShown(double e)
{
    return e < 0.97;
}

int sepCrystals(double e)
{
    return int(std::floor(9 * e));
}

double sepWispStrength(double e)
{
    return (1 - e) * 0.9 + 0.1;
}

}  // namespace zirvel::sep
