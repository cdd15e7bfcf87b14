#include "app/features/simulators/sims/homeostasis/model/hs_panel_texts.h"

#include "app/features/simulators/sims/bio_common/model/bio_format.h"
#include "app/features/simulators/sims/homeostasis/model/hs_text.h"
#include "app/features/simulators/sims/homeostasis/model/hs_texts.h"
#include "platform/ui/text/unicode.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace zirvel::homeostasis {

namespace {

constexpr double kFastDayMin = 720;

}  // namespace

QString hsGlucoseNote(const HsGlucose& g, double fastingLeftMin)
{
    if (fastingLeftMin > 0) {
        const int hours = int(std::floor((kFastDayMin - fastingLeftMin + 1e-6) / 60));
        return hsTextArgs("өлсөж байна {0}/12 ц", {QString::number(std::clamp(hours, 0, 12))});
    }
    if (!g.mealAtMin)
        return hsText("сүүлийн 4 цаг");
    // The clock is summed from frame steps: a hair short of a whole minute counts as reached, as
    // the tasks count it, so the note reads the same at every frame rate.
    const double m = std::max(0.0, g.timeMin - *g.mealAtMin) + 1e-6;
    const int hours = int(m / 60);
    const int minutes = int(std::floor(std::fmod(m, 60)));
    if (hours < 1)
        return hsTextArgs("хоолноос {0} мин", {QString::number(minutes)});
    return hsTextArgs("хоолноос {0} ц {1} мин",
                      {QString::number(hours), QString::number(minutes)});
}

int hsGlycogenPercent(double fill)
{
    return int(std::lround(100 * fill));
}

QString hsLiverChip(double liverGlycogen)
{
    return hsTextArgs("Элэг · {0}%", {QString::number(hsGlycogenPercent(liverGlycogen))});
}

QString hsMuscleChip(double muscleGlycogen)
{
    return hsTextArgs("Булчин · {0}%", {QString::number(hsGlycogenPercent(muscleGlycogen))});
}

QString hsBloodChip(double bloodGlucose)
{
    return hsTextArgs("Цус · глюкоз {0}", {bioNum(bloodGlucose, 1)});
}

QString hsCoreChip(double coreC)
{
    return hsTextArgs("Гүн {0} °C", {bioNum(coreC, 1)});
}

QString hsEnvChip(double envC)
{
    return hsTextArgs("Агаар {0} °C", {hsTempText(envC)});
}

QString hsDelayText(double minutes)
{
    const bool whole = std::abs(minutes - std::round(minutes)) < 1e-9;
    return hsTextArgs("{0} мин", {bioNum(minutes, whole ? 0 : 1)});
}

double hsHormoneFill(double level)
{
    if (!std::isfinite(level))
        return 0.02;
    return std::clamp(level, 0.02, 1.0);
}

QString hsKeepUnitsWithNumbers(const QString& text)
{
    static const QString source = QString::fromUtf8("(\\d) (мин|ц)");
    static platform::ui::TranslatedRegex pattern(source);
    const QRegularExpression& rx = pattern.forLanguage(tr(source), L10n::current().generation());
    QString out;
    qsizetype from = 0;
    for (auto it = rx.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += text.mid(from, m.capturedStart() - from);
        QString joined = m.captured();
        joined.replace(QLatin1Char(' '), QChar(0x00A0));
        out += joined;
        from = m.capturedEnd();
    }
    out += text.mid(from);
    return out;
}

}  // namespace zirvel::homeostasis
