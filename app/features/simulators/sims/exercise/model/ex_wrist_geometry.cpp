#include "app/features/simulators/sims/exercise/model/ex_wrist_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zirvel::exercise {

double exPulseWave(const std::vector<double>& beatTimes, double time)
{
    double sum = 0;
    for (const double beat : beatTimes) {
        const double d = time - beat;
        if (d < 0 || d > 1.2)
            continue;
        sum += 1.9 * (1 - std::exp(-d / 0.035)) * std::exp(-d / 0.16);
    }
    return std::clamp(sum, 0.0, 1.2);
}

ExWristLook exWristLook(const std::vector<double>& beatTimes, double clock)
{
    ExWristLook out;
    const double v = exPulseWave(beatTimes, clock);
    const double c = std::clamp(v, 0.0, 1.0);
    out.wave = v;
    out.strength = c;
    out.arteryAlpha = 0.32 + 0.3 * c;
    out.arteryWidth = 7 * (1 + 0.6 * v);
    out.spotAlpha = 0.22 + 0.3 * c;
    out.handLift = 2.5 * v / kExForearmScale;
    if (v > 0.25) {
        struct Row {
            int side;
            double radius, alpha;
        };
        for (const Row r : {Row{1, 7, 0.95}, Row{1, 13, 0.6}, Row{-1, 7, 0.95}, Row{-1, 13, 0.6}}) {
            const double start = r.side > 0 ? -0.873 : std::numbers::pi - 0.873;
            out.arcs.push_back({QPointF(kExPulsePoint.x() + 42.5 * r.side, kExPulsePoint.y()),
                                r.radius, r.alpha * c, bioArcDegrees(start, 1.745)});
        }
    }
    return out;
}

}  // namespace zirvel::exercise
