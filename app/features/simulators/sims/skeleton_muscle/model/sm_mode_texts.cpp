#include "app/features/simulators/sims/skeleton_muscle/model/sm_mode_texts.h"

#include "app/features/simulators/sims/bio_common/model/bio_text.h"

#include <cmath>

namespace zirvel::sm {

namespace {

const QString kTick = QStringLiteral(" ✓");

}  // namespace

QString smMuscleSwitchLabel(SmMuscle muscle, bool on)
{
    const QString name = muscle == SmMuscle::biceps ? bioSay("Хоёр толгойт") : bioSay("Гурван толгойт");
    return name + QStringLiteral(": ") + (on ? bioSay("асаалттай") : bioSay("унтраалттай"));
}

bool smArmRefusalShown(const SmArm& arm)
{
    return arm.blockDir != 0 && arm.blockAge < SmArm::kBlockShown;
}

QString smArmPill(const SmArm& arm)
{
    if (smArmRefusalShown(arm))
        return arm.blockDir < 0 ? bioSay("Тэнийлгэх булчин ажиллахгүй") : bioSay("Нугалах булчин ажиллахгүй");
    return bioSayArgs("Тохой {0}°", {QString::number(std::lround(arm.angle))});
}

QString smMassLabel(int kg)
{
    return bioSayArgs("{0} кг ≈ {1} Н", {smNum(kg), smNum(kg * 10.0)});
}

QString smPalmLine(const SmLever& lever)
{
    return bioSayArgs("Булчин 1 см → алга {0} см", {smNum(SmLever::kPalmCm / lever.insertionCm)});
}

double smBellyShare(SmMuscle muscle, double angle)
{
    if (muscle == SmMuscle::biceps)
        return smBicepsBelly(angle) / smBicepsBelly(0);
    return smTricepsBelly(angle) / smTricepsBelly(SmArm::kMaxAngle);
}

QString smStationLabel(SmBoneKind kind, const SmBoneLab& lab)
{
    switch (kind) {
    case SmBoneKind::vinegar:
        return bioSayCount("Цуу · {0} хоног", qint64(std::floor(lab.soakDays())));
    case SmBoneKind::normal:
        return bioSay("Хэвийн");
    case SmBoneKind::heated:
        break;
    }
    if (lab.heatDone())
        return bioSay("Зуух · халаасан");
    if (lab.heating())
        return bioSay("Зуух · халж байна");
    return bioSay("Зуух");
}

SmPrepButton smSoakButton(const SmBoneLab& lab)
{
    const bool done = lab.soakDone();
    return {bioSay("Цуунд 7 хоног") + (done ? kTick : QString()), !done && !lab.soaking()};
}

SmPrepButton smHeatButton(const SmBoneLab& lab)
{
    const bool done = lab.heatDone();
    return {bioSay("Зууханд халаах") + (done ? kTick : QString()), !done && !lab.heating()};
}

}  // namespace zirvel::sm
