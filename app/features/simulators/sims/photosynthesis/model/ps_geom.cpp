#include "app/features/simulators/sims/photosynthesis/model/ps_geom.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace zirvel::photosynthesis {

namespace {

constexpr double kBoardScale = 1.849;
const QPointF kBoardShift(24.6, -55.6);
const QPointF kShoulder(-34, -140);
const QPointF kKnob(-8, -24);
constexpr double kLampScale = 1.08;
constexpr double kHeadReach = 66;

QPainterPath line(QPointF a, QPointF b)
{
    QPainterPath p(a);
    p.lineTo(b);
    return p;
}

// A zigzag spring along from → to, `offset` to one side.
QPainterPath spring(QPointF from, QPointF to, double offset, double amplitude)
{
    const QPointF d = to - from;
    const double len = std::hypot(d.x(), d.y());
    const QPointF u = d / len;
    const QPointF n(-u.y(), u.x());
    QPainterPath p;
    for (int i = 0; i <= 18; ++i) {
        const double side = offset + (i % 2 ? amplitude : -amplitude);
        const QPointF at = from + u * ((0.04 + 0.96 * i / 18.0) * len) + n * side;
        if (i == 0)
            p.moveTo(at);
        else
            p.lineTo(at);
    }
    return p;
}

struct Pose {
    QPointF elbow;
    double angle;
    QPointF head;
    double standX;
};

Pose poseAt(double t, double headX, QPointF aim)
{
    const double b0 = std::atan2(36.0, 92.0);
    const double arm = std::sqrt(9760.0);
    const double c = b0 + (std::numbers::pi / 3 - b0) * t;
    const QPointF e(kShoulder.x() + arm * std::cos(c), kShoulder.y() - arm * std::sin(c));
    double theta = 0.6;
    for (int i = 0; i < 10; ++i)
        theta = std::atan2(aim.y() - ((e.y() + kHeadReach * std::sin(theta)) * kLampScale + kPsBenchY),
                           aim.x() - headX);
    const QPointF h(headX, (e.y() + kHeadReach * std::sin(theta)) * kLampScale + kPsBenchY);
    const double s = headX - (e.x() + kHeadReach * std::cos(theta)) * kLampScale;
    return {e, theta, h, s};
}

PsLampGeo solve(int distance, bool indicatorStage)
{
    const QPointF aim = psAim(indicatorStage);
    const double headX = (134 - (distance - 2) * 104.0 / 38) * kBoardScale + kBoardShift.x();
    double t = 0;
    if (poseAt(0, headX, aim).standX < kPsStandMinX) {
        if (poseAt(1, headX, aim).standX <= kPsStandMinX) {
            t = 1;
        } else {
            double lo = 0;
            double hi = 1;
            for (int i = 0; i < 16; ++i) {
                const double m = (lo + hi) / 2;
                if (poseAt(m, headX, aim).standX >= kPsStandMinX)
                    hi = m;
                else
                    lo = m;
            }
            t = hi;
        }
    }
    const Pose p = poseAt(t, headX, aim);
    PsLampGeo g;
    g.standX = p.standX;
    g.elbow = p.elbow;
    g.headAngle = p.angle;
    g.head = p.head;
    g.fold = t;
    g.folded = t != 0;
    if (g.folded) {
        g.lowerArm = line(kKnob, kShoulder);
        g.upperArm = line(kShoulder, p.elbow);
        g.lowerSpring = spring(kKnob, kShoulder, 4.6, 2.9);
        g.upperSpring = spring(kShoulder, p.elbow, -6.2, 3.3);
    }
    return g;
}

std::map<std::pair<int, bool>, PsLampGeo>& lampCache()
{
    static std::map<std::pair<int, bool>, PsLampGeo> cache;
    return cache;
}

}  // namespace

PsFit psFit(QSizeF size)
{
    const double s = std::min(size.width() / 260, size.height() / 158);
    return {s, QPointF((size.width() - 260 * s) / 2, (size.height() - 158 * s) / 2 - 32 * s)};
}

QPointF psToStage(QPointF design)
{
    return design * kBoardScale + kBoardShift;
}

QPointF psAim(bool indicatorStage)
{
    return indicatorStage ? QPointF(342.7, 151.0) : QPointF(348.0, 184.3);
}

const PsLampGeo& psLamp(int distance, bool indicatorStage)
{
    auto& cache = lampCache();
    const auto key = std::make_pair(std::clamp(distance, 2, 40), indicatorStage);
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.emplace(key, solve(key.first, indicatorStage)).first;
    return it->second;
}

int psLampCacheSize()
{
    return int(lampCache().size());
}

double psRulerEnd(bool indicatorStage)
{
    return indicatorStage ? 317.214868 : 283.514;
}

int psRulerCount(double headX, double endX)
{
    return endX - headX > 153.8 ? 2 : 1;
}

QPointF psTubeLocal(QPointF stage)
{
    return ((stage - QPointF(357.5, 262)) / 1.254 - QPointF(-7.4, -5.6)) / 1.3397;
}

QPointF psBubbleInTube(const PsBubble& b)
{
    const double r = b.rise;
    return psTubeLocal(psToStage(QPointF(175 + b.dx * (1 - 0.3 * r), 92 - 34 * r)));
}

double psBubbleSizeInTube(const PsBubble& b)
{
    return b.size * kBoardScale / (1.254 * 1.3397) * (0.55 + 0.65 * std::clamp(b.rise, 0.0, 1.0));
}

double psThermoHeight(double temperature)
{
    return std::clamp(std::clamp(temperature, 0.0, 52.0) * 2.4467 + 2.63, 3.0, 120.0);
}

namespace {
struct ThermoCache {
    double height = -1;
    QPainterPath path;
    int made = 0;
};
ThermoCache& thermoCache()
{
    static ThermoCache cache;
    return cache;
}
}  // namespace

const QPainterPath& psThermoColumn(double temperature)
{
    ThermoCache& c = thermoCache();
    const double h = psThermoHeight(temperature);
    if (h != c.height) {
        c.height = h;
        c.path = QPainterPath();
        c.path.addRoundedRect(QRectF(QPointF(-2, -8 - h), QPointF(2, -8)), 2, 2);
        ++c.made;
    }
    return c.path;
}

int psThermoPathsMade()
{
    return thermoCache().made;
}

}  // namespace zirvel::photosynthesis
