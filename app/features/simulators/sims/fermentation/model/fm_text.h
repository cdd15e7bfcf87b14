#pragma once
// Everything the fermentation lab says: factor and vessel words, numbers, verdicts, running
// hints, the conclusions a fair comparison allows, vessel notes, the five tasks and their checks.
// Texts are written in Mongolian and translated when built; vessel numbers are 1-based.
#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/fermentation/model/fm_labs.h"

#include <optional>

namespace zirvel::fm {

inline QString fmText(const char* source)
{
    return zirvel::tr(QString::fromUtf8(source));
}

inline QString fmTextArgs(const char* source, const QStringList& args)
{
    return zirvel::trArgs(QString::fromUtf8(source), args);
}

// ---- Words (translated) ----
QString fmYeastName(FmYeast yeast);
QString fmYeastLabel(FmYeast yeast);
// "0%", "2%", "10%" (not translated).
QString fmSugarText(FmSugar sugar);
QString fmAirShort(FmAir air);
QString fmFactorWord(FmYeastFactor f);
QString fmFactorWord(FmJarFactor f);
QString fmFactorWord(FmMilkFactor f);
QString fmFactorWord(FmDoughFactor f);
QString fmMilkStateName(FmMilkState state);
QString fmViewName(FmView view);

// ---- Numbers ----
// Fixed decimals, no negative zero, a decimal comma in Mongolian and the true minus sign.
QString fmNum(double x, int decimals);
QString fmDeg(int n);
QString fmMl(double x);
QString fmVolText(double x);
QString fmPh(double x);
QString fmSigned(double x);
QString fmHourText(double hours);
QString fmMinuteText(double minutes);
QString fmFlaskTempText(const FmFlask& flask, double t);

// ---- Verdicts ----
QString fmJoin(const QStringList& words);
QString fmVerdictText(const QStringList& words);

// ---- Hints and conclusions ----
QString fmYeastHint(const FmYeastLab& lab);
QString fmThermosHint(const FmThermosLab& lab);
QString fmYogurtHint(const FmYogurtLab& lab);
QString fmDoughHint(const FmDoughLab& lab);
std::optional<QString> fmYeastDiscovery(const FmYeastLab& lab);
std::optional<QString> fmThermosDiscovery(const FmThermosLab& lab);
std::optional<QString> fmYogurtDiscovery(const FmYogurtLab& lab);
std::optional<QString> fmDoughDiscovery(const FmDoughLab& lab);
QString fmFlaskNote(const FmFlask& flask);
QString fmJarNote(const FmJar& jar);
QString fmMilkNote(const FmMilk& milk);
QString fmDoughNote(const FmDough& dough);
QString fmEquation(FmAir air);

// ---- Tasks ----
struct FmCheck {
    bool ok = false;
    std::optional<QString> hint;
};

FmMode fmTaskMode(FmTask task);
QString fmTaskText(FmTask task);
QString fmTaskSuccess(FmTask task);
FmCheck fmCheckTask(FmTask task, const FmThermosLab& thermos, const FmYeastLab& yeast,
                    const FmYogurtLab& yogurt);
// The lab a lesson opens in.
FmMode fmModeForSlug(const QString& slug);

}  // namespace zirvel::fm
