#include "app/features/simulators/sims/neuron/model/ne_screen_texts.h"

#include "app/features/simulators/sims/bio_common/model/bio_format.h"
#include "app/features/simulators/sims/bio_common/model/bio_names.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"

#include <algorithm>
#include <cmath>

namespace zirvel::neuron {

namespace {

using namespace bio_names;

}  // namespace

QString neTitle()
{
    return bioText(src("Үйлдлийн потенциал"));
}

QString neChartTitle(bool compact)
{
    return compact ? bioText(src("ХҮЧДЭЛ, мВ")) : bioText(src("ХҮЧДЭЛ, мВ · БҮДҮҮВЧ"));
}

QString neInsideLabel(bool compact)
{
    return compact ? bioText(src("Дотор тал")) : bioText(src("Дотор тал · аксон"));
}

double neStageTextSize(bool compact)
{
    return compact ? 12.5 : 10;
}

double neChartTextSize(bool compact)
{
    return compact ? 12.5 : 9.5;
}

QRgb nePhaseFill(NePhase phase)
{
    switch (phase) {
    case NePhase::naIn:
        return 0xFFFFE7CC;
    case NePhase::kOut:
        return 0xFFDCE7FA;
    case NePhase::pump:
        return 0xFFF1DDF7;
    default:
        return 0xFFFFFFFF;
    }
}

int neTrialRows(double height, bool compact)
{
    const double row = compact ? 32 : 27;
    if (!std::isfinite(height))
        return kNeTrialsKept;
    return std::max(0, int(std::floor((height + 2) / (row + 2))));
}

QStringList neTrialLines(const NeLab& lab, int rows)
{
    QStringList lines;
    for (auto it = lab.trials.rbegin(); it != lab.trials.rend() && int(lines.size()) < rows; ++it)
        lines << neTrialText(*it);
    return lines;
}

NeReadingPage neTrialsPage(const NeLab& lab)
{
    return {bioText(src("Туршилт")), neTrialLines(lab, kNeTrialsKept)};
}

NeReadingPage nePumpNotePage()
{
    return {bioText(src("Загвар")),
            {bioText(src("Жинхэнэ аксонд нэг импульсээр маш цөөн ион шилждэг тул шахуурга зогссон ч мянга "
                         "мянган импульс үүсэж чадна. Энд дүрс бүр олон ионыг төлөөлж, шахуургын ажлыг "
                         "хурдасгав — ялгааг хурдан харахын тулд.")),
             bioText(src("Шахуурга нэг ГФА-ийн энергиэр 3 Na⁺-ийг гадагш, 2 K⁺-ийг дотогш шахна (ГФА → ХФА + "
                         "фосфат)."))}};
}

NeReadingPage neHintPage(const QString& hint)
{
    return {{},
            {hint, bioTextArgs(src("Муруй — сурах бичгийн бүдүүвч загвар, хэмжилт биш: тайван үе −70 мВ, "
                                   "босго −55 мВ, оргил +35 мВ. Нүдээр харахын тулд 1 мс-ийг {0} секунд "
                                   "болгож удаашруулав."),
                               {bioNum(kNeSecondsPerMs, 1)})}};
}

const NeLab& nePreviewLab()
{
    static const NeLab lab = [] {
        NeLab l;
        l.setStrength(20);
        l.longStim = false;
        l.stimulate();
        l.advance(0.26);
        return l;
    }();
    return lab;
}

}  // namespace zirvel::neuron
