#pragma once
// The words the lungs screen's panels put beside the pictures: its title, the jar's
// cause-and-effect chain, the model-to-body pairs, the spirometer's chips and notes, and the
// smoking pictures' titles and captions.
#include "app/features/simulators/sims/lungs/model/ln_smoke.h"
#include "app/features/simulators/sims/lungs/model/ln_spiro.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

namespace zirvel::lungs {

QString lnTitle();

// Step 0 to 3 of the chain as the sheet is pulled down, or pushed up.
QString lnChainStep(int step, bool pulling);
// "ГИНЖ · АЛЬ НЬ ТҮРҮҮЛЭВ?" while the chain task is open, else "ГИНЖ".
QString lnChainTitle(bool chainTask);

// The five parts of the jar and what they stand for in the body.
std::vector<std::pair<QString, QString>> lnModelPairs();

// The recording clock from the trace's whole seconds: minutes, ":" and two-digit seconds.
QString lnClock(double seconds);
// "top − bottom = span л" with one decimal each, once both marks are set.
std::optional<QString> lnMeasured(const LnSpiro& spiro);
QString lnAirInLungs();
QString lnResidualLabel();
// "{0} энгийн амьсгал хүлээ": the ordinary breaths still to come before the minute shows.
QString lnWaitForBreaths(int left);
QString lnAverageNote();

QString lnSmokeTitle(LnSmokeView view, bool smoker);
QStringList lnSmokeCaption(LnSmokeView view, bool smoker);

}  // namespace zirvel::lungs
