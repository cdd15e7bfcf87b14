#pragma once
// The microscope's names and messages in the interface language.
#include "app/features/simulators/sims/bio_common/model/bio_text.h"
#include "app/features/simulators/sims/microscope/model/ms_scope.h"

#include <optional>

namespace zirvel::microscope {

QString msSlideName(MsSlide slide);
QString msStainName(MsStain stain);
// Empty for no warning.
QString msWarningText(MsWarning warning, std::optional<MsObjective> blocked = {});
// The gap between the objective and the slide in millimetres, with fewer decimals the larger it
// is; a negative gap reads as none.
QString msGapLabel(double gapUm);
// The field diameter under the magnification, in millimetres.
QString msFieldLabel(MsObjective objective);

inline QString msSay(const char* source)
{
    return bioSay(source);
}

inline QString msSayArgs(const char* source, const QStringList& args)
{
    return bioSayArgs(source, args);
}

}  // namespace zirvel::microscope
