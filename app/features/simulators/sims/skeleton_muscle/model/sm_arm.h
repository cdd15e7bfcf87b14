#pragma once
// The arm of the muscle mode: biceps and triceps on an elbow that bends from 0° (straight) to
// 145°, each muscle can be switched off, and a muscle only pulls: a move that needs a switched-off
// muscle is refused and shown. Beside it the forearm as a lever with a book on the palm, and the
// number format both scenes' texts share.
#include <QPointF>
#include <QString>
#include <QStringList>
#include <optional>

namespace zirvel::sm {

enum class SmMuscle { biceps, triceps };
enum class SmDrive { biceps, rest, triceps };

class SmArm {
public:
    static constexpr double kMaxAngle = 145;
    static constexpr double kDegreesPerSecond = 110;
    // A refused push is shown this long.
    static constexpr double kBlockShown = 1.6;

    double angle = 0;
    bool bicepsOn = true;
    bool tricepsOn = true;
    SmDrive drive = SmDrive::rest;
    std::optional<SmMuscle> active;
    int blockDir = 0;  // +1 a bend was refused (biceps needed), -1 a straightening (triceps needed)
    double blockAge = 99;

    bool isOn(SmMuscle m) const { return m == SmMuscle::biceps ? bicepsOn : tricepsOn; }
    void advance(double dt);
    void setEnabled(SmMuscle muscle, bool on);
    void setDrive(SmDrive drive);
    // A hand turning the forearm: the muscle that pulls it there works while the hand moves it.
    void moveTo(double target);
    // The hand lets go: with no drive the arm rests and neither muscle works.
    void settle();
    void block(int dir)
    {
        blockDir = dir;
        blockAge = 0;
    }
    QString stateOf(SmMuscle muscle) const;
    void reset() { *this = SmArm(); }
};

// The arm's geometry at one elbow angle, in the arm's own units: x to the front, y down; the
// upper arm hangs straight down to the elbow.
struct SmArmGeom {
    QPointF elbow, bicepsOrigin, bicepsInsertion, tricepsOrigin, tricepsInsertion;
    double bicepsLength() const;
    double tricepsLength() const;
};

SmArmGeom smArmGeom(double angleDegrees);
// The fleshy part of each muscle (the rest is tendon).
double smBicepsBelly(double angleDegrees);
double smTricepsBelly(double angleDegrees);

// The forearm as a lever: the biceps pulls at insertionCm from the elbow, a book of massKg lies
// at loadCm on the palm (g taken as 10 N/kg, as school books round it).
struct SmLever {
    static constexpr double kPalmCm = 30;

    int massKg = 1;
    int insertionCm = 4;
    double loadCm = 30;

    double force() const { return massKg * 10.0 * loadCm / insertionCm; }
    // Rounded to a multiple of 5 within 5..30; returns the value taken.
    double setLoadCm(double x);
};

QStringList smLeverLines(const SmLever& lever);
QString smLeverHint(const SmLever& lever);

QString smMuscleName(SmMuscle muscle);
QString smArmHint(const SmArm& arm);
// At most one decimal, none on a whole number; a decimal comma in Mongolian only.
QString smNum(double x);

}  // namespace zirvel::sm
