#include "app/features/simulators/sims/skeleton_muscle/model/sm_joint.h"

#include "app/features/simulators/sims/bio_common/model/bio_text.h"

#include <algorithm>
#include <cmath>

namespace zirvel::sm {

double SmRange::clamp(double x) const
{
    return std::clamp(x, min, max);
}

const SmRange& SmJointTraits::range(SmMove move) const
{
    switch (move) {
    case SmMove::flex:
        return flex;
    case SmMove::side:
        return side;
    case SmMove::twist:
        break;
    }
    return twist;
}

const SmJointTraits& smJointTraits(SmJoint type)
{
    // flex, side, twist, little, slides; in the order of SmJoint
    static const SmJointTraits traits[kSmJointCount] = {
        {{-50, 170}, {-30, 170}, {-70, 70}, false, false},  // ball
        {{0, 145}, {0, 0}, {0, 0}, false, false},           // hinge
        {{0, 0}, {0, 0}, {-75, 75}, false, false},          // pivot
        {{-8, 8}, {-8, 8}, {0, 0}, true, true},             // gliding
        {{-70, 80}, {-25, 35}, {0, 0}, false, false},       // ellipsoid
        {{-40, 45}, {-35, 40}, {0, 0}, false, false},       // saddle
        {{-6, 6}, {-6, 6}, {-4, 4}, true, false},           // disc
        {{0, 0}, {0, 0}, {0, 0}, false, false},             // suture
    };
    return traits[int(type)];
}

QString SmStop::label() const
{
    return impossible ? smMoveStop(move) : bioSay("Цааш хөдлөхгүй");
}

std::optional<SmStop> SmJointModel::currentStop() const
{
    if (m_stop && m_stopAge < kStopShown)
        return m_stop;
    return std::nullopt;
}

bool SmJointModel::allTried() const
{
    return std::none_of(m_statuses.begin(), m_statuses.end(),
                        [](SmMoveStatus s) { return s == SmMoveStatus::untried; });
}

std::optional<int> SmJointModel::axesFound() const
{
    if (!allTried())
        return std::nullopt;
    return int(std::count(m_statuses.begin(), m_statuses.end(), SmMoveStatus::moves));
}

void SmJointModel::setType(SmJoint type)
{
    m_type = type;
    reset();
    m_statuses.fill(SmMoveStatus::untried);
}

void SmJointModel::reset()
{
    m_angles.fill(0);
    m_stop.reset();
    m_stopAge = 99;
}

double SmJointModel::attempt(SmMove move, double target)
{
    const SmRange& range = traits().range(move);
    const double taken = range.clamp(target);
    m_angles[std::size_t(move)] = taken;
    const double over = target - taken;
    const bool impossible = !range.exists();
    if (std::abs(over) > 4) {
        m_stop = SmStop{move, impossible, over > 0 ? 1 : -1};
        m_stopAge = 0;
        if (impossible)
            m_statuses[std::size_t(move)] = SmMoveStatus::blocked;
    }
    if (impossible)
        return taken;
    const double threshold = traits().little ? 2 : 10;
    if (std::abs(taken) >= threshold)
        m_statuses[std::size_t(move)] = traits().little ? SmMoveStatus::little : SmMoveStatus::moves;
    return taken;
}

QString smMoveName(SmMove move)
{
    switch (move) {
    case SmMove::flex:
        return bioSay("Нугалах, тэнийлгэх");
    case SmMove::side:
        return bioSay("Холдуулах, ойртуулах");
    case SmMove::twist:
        break;
    }
    return bioSay("Эргүүлэх");
}

QString smMoveStop(SmMove move)
{
    switch (move) {
    case SmMove::flex:
        return bioSay("Нугарахгүй");
    case SmMove::side:
        return bioSay("Хажуу тийш хөдлөхгүй");
    case SmMove::twist:
        break;
    }
    return bioSay("Тэнхлэгээ тойрч эргэхгүй");
}

QString smAxesText(const SmJointModel& model)
{
    const std::optional<int> found = model.axesFound();
    if (!found)
        return bioSay("Тэнхлэг: ?");
    switch (model.type()) {
    case SmJoint::suture:
        return bioSay("Хөдөлгөөнгүй");
    case SmJoint::gliding:
        return bioSay("Бага зэрэг гулсана");
    case SmJoint::disc:
        return bioSay("Бага зэрэг хөдөлнө");
    default:
        break;
    }
    return bioSayArgs("Тэнхлэг: {0}", {QString::number(*found)});
}

}  // namespace zirvel::sm
