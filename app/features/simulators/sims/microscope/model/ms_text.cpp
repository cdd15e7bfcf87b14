#include "app/features/simulators/sims/microscope/model/ms_text.h"

#include "app/features/simulators/sims/bio_common/model/bio_format.h"

#include <algorithm>

namespace zirvel::microscope {

QString msSlideName(MsSlide slide)
{
    static const char* names[] = {"Сонгины хальс", "Хацрын эс", "Цөөрмийн ус", "Навчны хальс", "Үсэг «р»"};
    return msSay(names[int(slide)]);
}

QString msStainName(MsStain stain)
{
    static const char* names[] = {"Будаггүй", "Иодын уусмал", "Метилений хөх"};
    return msSay(names[int(stain)]);
}

QString msWarningText(MsWarning warning, std::optional<MsObjective> blocked)
{
    switch (warning) {
    case MsWarning::none: return {};
    case MsWarning::coarseAtHigh:
        return msSay("×40 объективт том тохируулга бүү хэрэглэ — бэлдмэл хагарч болно");
    case MsWarning::crash: return msSay("Зогс! Объектив бэлдмэлд хүрэх гэж байна — ширээг доошлуул");
    case MsWarning::turretBlocked:
        return msSayArgs("{0} объектив бэлдмэлд хүрнэ — эхлээд ширээг доошлуул",
                         {blocked == MsObjective::x40 ? QStringLiteral("×40") : QStringLiteral("×10")});
    }
    return {};
}

QString msGapLabel(double gapUm)
{
    const double mm = std::max(gapUm, 0.0) / 1000;
    const int digits = mm >= 10 ? 0 : mm >= 1 ? 1 : 2;
    return msSayArgs("{0} мм", {bioNum(mm, digits)});
}

QString msFieldLabel(MsObjective objective)
{
    const double mm = msFieldDiameterUm(objective) / 1000;
    return msSayArgs("{0} мм", {bioNum(mm, objective == MsObjective::x40 ? 2 : 1)});
}

}  // namespace zirvel::microscope
