#include "app/features/simulators/sims/exercise/model/ex_cell_geometry.h"

#include <algorithm>
#include <cmath>

namespace zirvel::exercise {

namespace {

// Blood moves right at 30 design units a second and comes back in at the left every 360.
double flowX(double start, double time)
{
    const double x = std::fmod(start + 30 * time, 360.0);
    return (x < 0 ? x + 360 : x) + 20;
}

QPointF lerp(QPointF a, QPointF b, double f)
{
    return a + (b - a) * f;
}

}  // namespace

QPointF exToBoard(QPointF design)
{
    return design * 1.3 + QPointF(5, 20);
}

std::vector<ExRedCell> exRedCells(double time)
{
    struct Start {
        double x, tilt;
    };
    std::vector<ExRedCell> out;
    for (const Start s : {Start{22, -6}, Start{112, 4}, Start{207, -3}, Start{307, 6}})
        out.push_back({QPointF(flowX(s.x - 20, time), 14), s.tilt});
    return out;
}

std::vector<QPointF> exCapillaryOxygen(const ExCell& cell)
{
    std::vector<QPointF> out;
    const int n = int(std::lround(std::clamp(cell.o2, 0.0, 1.0) * 14));
    for (int i = 0; i < n; ++i)
        out.emplace_back(flowX(26.0 * i, cell.time), 14);
    return out;
}

std::vector<QPointF> exFibreOxygen(const ExCell& cell)
{
    std::vector<QPointF> out;
    const int n = int(std::lround(std::clamp(cell.o2, 0.0, 1.0) * 6));
    for (int i = 0; i < n; ++i)
        out.emplace_back(70 + 50 * i, 30 + 10 * std::sin(2 * cell.time + i));
    return out;
}

std::vector<QPointF> exLacticDots(const ExCell& cell)
{
    std::vector<QPointF> out;
    const int n = std::clamp(cell.lactic, 0, kExLacticDotsShown);
    for (int j = 0; j < n; ++j)
        out.emplace_back((53 * j) % 310 + 44, (37 * j) % 100 + 60);
    return out;
}

double exSarcomereShift(const ExCell& cell)
{
    return cell.working ? std::abs(std::sin(6 * cell.time)) * 3 : 0;
}

ExCellEvents exCellEvents(const ExCell& cell)
{
    ExCellEvents out;
    for (std::size_t j = 0; j < cell.events.size(); ++j) {
        const ExCellEvent& e = cell.events[j];
        const double age = cell.time - e.time;
        if (e.fate == ExFate::aerobic) {
            const QPointF m = j % 2 == 0 ? kExMito0 : kExMito1;
            if (age < 0.8) {
                out.tokens.push_back({lerp(kExGlucoseEntry, m, std::max(age, 0.0) / 0.8)});
                continue;
            }
            const double o = std::clamp((age - 0.8) / 1.4, 0.0, 1.0);
            for (int k = 0; k < 3; ++k)
                out.products.push_back(
                    {QPointF(m.x() - 20 + 20 * k, m.y() - 6 - 30 * o), 1 - 0.6 * o});
            out.labels.push_back({QPointF(m.x(), m.y() + 22 + 10 * o), true, 1 - o});
        } else {
            if (age < 0.7) {
                out.tokens.push_back(
                    {lerp(kExGlucoseEntry, kExAnaerobicPoint, std::max(age, 0.0) / 0.7)});
                continue;
            }
            const double o = std::clamp((age - 0.7) / 1.4, 0.0, 1.0);
            out.labels.push_back({QPointF(100, 150 - 12 * o), false, 1 - o});
        }
    }
    return out;
}

}  // namespace zirvel::exercise
