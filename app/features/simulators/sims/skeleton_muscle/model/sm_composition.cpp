#include "app/features/simulators/sims/skeleton_muscle/model/sm_composition.h"

namespace zirvel::sm {

namespace {

QString shareText(double left, const QString& whole)
{
    if (left > 0.99)
        return whole;
    if (left >= 0.01)
        return QStringLiteral("<") + whole;
    return QStringLiteral("0");
}

}  // namespace

double smMineralShare(const SmBone& bone)
{
    return kSmMineralShare * bone.mineral;
}

double smCollagenShare(const SmBone& bone)
{
    return kSmCollagenShare * bone.collagen;
}

QString smMineralText(const SmBone& bone)
{
    return shareText(bone.mineral, QStringLiteral("⅔"));
}

QString smCollagenText(const SmBone& bone)
{
    return shareText(bone.collagen, QStringLiteral("⅓"));
}

}  // namespace zirvel::sm
