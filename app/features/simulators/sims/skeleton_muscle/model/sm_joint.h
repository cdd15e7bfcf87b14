#pragma once
// A model joint of one of eight types whose lower bone the learner bends, swings sideways and
// turns about its own axis. Each type has its own angle ranges; a push well past a limit, or in a
// direction the joint does not have, is kept as a stop for the picture and the hint. For each move
// the model remembers what the learner has found: it moves, moves only a little, or is blocked.
#include <QString>
#include <array>
#include <optional>

namespace zirvel::sm {

enum class SmJoint { ball, hinge, pivot, gliding, ellipsoid, saddle, disc, suture };
inline constexpr int kSmJointCount = 8;
inline constexpr std::array<SmJoint, 8> kSmJoints{SmJoint::ball,      SmJoint::hinge,  SmJoint::pivot,
                                                  SmJoint::gliding,   SmJoint::ellipsoid, SmJoint::saddle,
                                                  SmJoint::disc,      SmJoint::suture};
enum class SmMove { flex, side, twist };
inline constexpr std::array<SmMove, 3> kSmMoves{SmMove::flex, SmMove::side, SmMove::twist};
enum class SmMoveStatus { untried, moves, little, blocked };
// The joint picture seen from the side (bending) or from the front (sideways).
enum class SmView { side, front };

struct SmRange {
    double min = 0;
    double max = 0;
    double clamp(double x) const;
    // A range this narrow is a move the joint does not have.
    bool exists() const { return max - min > 0.01; }
};

struct SmJointTraits {
    SmRange flex, side, twist;
    bool little = false;   // moves only a little (judged at 2° and reported as little)
    bool slides = false;   // slides instead of turning
    const SmRange& range(SmMove move) const;
};

const SmJointTraits& smJointTraits(SmJoint type);

struct SmStop {
    SmMove move = SmMove::flex;
    bool impossible = false;  // the move does not exist for the type
    int dir = 1;              // the sign of the push beyond the range
    QString label() const;
};

class SmJointModel {
public:
    // A stop counts as current this long after it was recorded.
    static constexpr double kStopShown = 1.4;

    SmJoint type() const { return m_type; }
    double angle(SmMove move) const { return m_angles[std::size_t(move)]; }
    SmMoveStatus status(SmMove move) const { return m_statuses[std::size_t(move)]; }
    const std::optional<SmStop>& stop() const { return m_stop; }
    double stopAge() const { return m_stopAge; }
    // The stop while it is still current.
    std::optional<SmStop> currentStop() const;
    const SmJointTraits& traits() const { return smJointTraits(m_type); }
    double hingeAngle() const { return angle(SmMove::flex); }
    bool allTried() const;
    std::optional<int> axesFound() const;

    // A new type: the bone straight and nothing found yet.
    void setType(SmJoint type);
    // The bone straight again; what has been found stays.
    void reset();
    // Moves one move towards `target` degrees; returns the angle taken.
    double attempt(SmMove move, double target);
    void advance(double dt) { m_stopAge += dt; }

private:
    SmJoint m_type = SmJoint::hinge;
    std::array<double, 3> m_angles{};
    std::array<SmMoveStatus, 3> m_statuses{SmMoveStatus::untried, SmMoveStatus::untried, SmMoveStatus::untried};
    std::optional<SmStop> m_stop;
    double m_stopAge = 99;
};

QString smMoveName(SmMove move);
QString smMoveStop(SmMove move);
QString smAxesText(const SmJointModel& model);

}  // namespace zirvel::sm
