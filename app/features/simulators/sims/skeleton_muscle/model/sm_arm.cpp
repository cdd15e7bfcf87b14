#include "app/features/simulators/sims/skeleton_muscle/model/sm_arm.h"

#include "app/features/simulators/sims/bio_common/model/bio_format.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"

#include <QLineF>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace zirvel::sm {

void SmArm::advance(double dt)
{
    blockAge += dt;
    const double step = kDegreesPerSecond * dt;
    if (drive == SmDrive::triceps && angle > 0) {
        angle = std::max(0.0, angle - step);
        active = SmMuscle::triceps;
    } else if (drive == SmDrive::biceps && angle < kMaxAngle) {
        angle = std::min(kMaxAngle, angle + step);
        active = SmMuscle::biceps;
    }
}

void SmArm::setEnabled(SmMuscle muscle, bool on)
{
    (muscle == SmMuscle::biceps ? bicepsOn : tricepsOn) = on;
    if (on)
        return;
    if (active == muscle)
        active.reset();
    const SmDrive own = muscle == SmMuscle::biceps ? SmDrive::biceps : SmDrive::triceps;
    if (drive == own)
        drive = SmDrive::rest;
}

void SmArm::setDrive(SmDrive d)
{
    drive = d;
    if (d == SmDrive::rest) {
        active.reset();
        return;
    }
    const bool bending = d == SmDrive::biceps;
    if (!isOn(bending ? SmMuscle::biceps : SmMuscle::triceps)) {
        block(bending ? 1 : -1);
        drive = SmDrive::rest;
    }
}

void SmArm::moveTo(double target)
{
    target = std::clamp(target, 0.0, kMaxAngle);
    if (std::abs(target - angle) < 0.01)
        return;
    const bool bending = target > angle;
    const SmMuscle needed = bending ? SmMuscle::biceps : SmMuscle::triceps;
    if (!isOn(needed)) {
        block(bending ? 1 : -1);
        return;
    }
    angle = target;
    active = needed;
    drive = SmDrive::rest;
}

void SmArm::settle()
{
    if (drive == SmDrive::rest)
        active.reset();
}

QString SmArm::stateOf(SmMuscle muscle) const
{
    if (!isOn(muscle))
        return bioSay("Ажиллахгүй — суларсан");
    if (active == muscle)
        return bioSay("Агшсан — богино, зузаан");
    if (!active)
        return bioSay("Тайван");
    return bioSay("Суларсан — урт, нарийн");
}

double SmArmGeom::bicepsLength() const
{
    return QLineF(bicepsOrigin, bicepsInsertion).length();
}

double SmArmGeom::tricepsLength() const
{
    return QLineF(tricepsOrigin, tricepsInsertion).length();
}

SmArmGeom smArmGeom(double angleDegrees)
{
    const double theta = angleDegrees * std::numbers::pi / 180;
    const QPointF d(std::sin(theta), std::cos(theta));   // along the forearm
    const QPointF p(std::cos(theta), -std::sin(theta));  // across it, to the front
    SmArmGeom g;
    g.elbow = QPointF(0, 30);
    g.bicepsOrigin = QPointF(1.5, 2);
    g.bicepsInsertion = g.elbow + 4 * d + 0.8 * p;
    g.tricepsOrigin = QPointF(-1.5, 3);
    g.tricepsInsertion = g.elbow - 1.5 * d - 1.2 * p;
    return g;
}

double smBicepsBelly(double angleDegrees)
{
    return smArmGeom(angleDegrees).bicepsLength() - 9;
}

double smTricepsBelly(double angleDegrees)
{
    return smArmGeom(angleDegrees).tricepsLength() - 6;
}

double SmLever::setLoadCm(double x)
{
    loadCm = std::clamp(std::round(x / 5) * 5, 5.0, 30.0);
    return loadCm;
}

QStringList smLeverLines(const SmLever& lever)
{
    // The balance of moments reads the same in every language.
    const QString balance = QStringLiteral("F × %1 = %2 × %3")
                                .arg(lever.insertionCm)
                                .arg(smNum(lever.massKg * 10.0), smNum(lever.loadCm));
    return {balance, bioSayArgs("F = {0} Н", {smNum(lever.force())}),
            bioSayArgs("Ачаанаас {0} дахин их", {smNum(lever.loadCm / lever.insertionCm)})};
}

QString smLeverHint(const SmLever& lever)
{
    return bioSayArgs("Ном тохойгоос хол байх тусам булчин их хүч гаргана. Булчин 1 см богиносоход алга {0} см "
                      "зам туулна.",
                      {smNum(SmLever::kPalmCm / lever.insertionCm)});
}

QString smMuscleName(SmMuscle muscle)
{
    return muscle == SmMuscle::biceps ? bioSay("Хоёр толгойт булчин") : bioSay("Гурван толгойт булчин");
}

QString smArmHint(const SmArm& arm)
{
    if (arm.blockDir != 0 && arm.blockAge < SmArm::kBlockShown) {
        if (arm.blockDir < 0)
            return bioSay("Хоёр толгойт булчин шууг түлхэж чадахгүй — тэнийлгэх булчин ажиллахгүй байна.");
        return bioSay("Гурван толгойт булчин шууг түлхэж чадахгүй — нугалах булчин ажиллахгүй байна.");
    }
    if (arm.active == SmMuscle::biceps)
        return bioSay("Хоёр толгойт булчин агшиж богиносоод шууг дээш татна. Гурван толгойт булчин суларч сунана.");
    if (arm.active == SmMuscle::triceps)
        return bioSay("Гурван толгойт булчин агшиж богиносоод шууг доош татна. Хоёр толгойт булчин суларч сунана.");
    return bioSay("Шууг хуруугаар чирж нугал, тэнийлгэ. Аль булчин агшихыг хар.");
}

QString smNum(double x)
{
    const double n = std::round(x * 10);
    const double whole = n / 10;
    if (std::abs(whole - std::round(whole)) < 1e-9)
        return bioNum(whole, 0);
    return bioNum(whole, 1);
}

}  // namespace zirvel::sm
