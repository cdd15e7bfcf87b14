#include "app/features/simulators/sims/carbon_cycle/model/cc_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zirvel {

quint32 ccFlowColor(CcFlow flow)
{
    switch (flow) {
    case CcFlow::photosynthesis: return 0xFF43A047;
    case CcFlow::plantResp:
    case CcFlow::animalResp: return 0xFF42A5F5;
    case CcFlow::feeding: return 0xFFFFA726;
    case CcFlow::plantDeath:
    case CcFlow::animalDeath: return 0xFF8D6E63;
    case CcFlow::decay: return 0xFFAB47BC;
    case CcFlow::fossilForm: return 0xFF5D4037;
    case CcFlow::burning: return 0xFFE53935;
    case CcFlow::dissolve:
    case CcFlow::release: return 0xFF26C6DA;
    }
    return kCcInk;
}

double ccArrowScale(QSizeF size)
{
    return std::clamp(std::min(size.width() / 450, size.height() / 250), 0.6, 2.0);
}

double ccArrowWidth(double rate, double k)
{
    if (!(rate > 0))
        return 1.6;
    return (7.5 * std::sqrt(std::min(rate, 160.0) / 120) + 1.8) * k;
}

double ccArrowHead(double width, double k)
{
    return std::max(6 * k, 1.25 * width);
}

std::vector<std::pair<double, double>> ccShaftPieces(double rate, double length, double head,
                                                     double k)
{
    std::vector<std::pair<double, double>> out;
    if (rate > 0) {
        out.emplace_back(0, std::max(0.0, length - 0.8 * head));
        return out;
    }
    const double end = length - head;
    for (double d = 0; d < end; d += 8 * k)
        out.emplace_back(d, std::min(d + 4 * k, end));
    return out;
}

int ccTreeCount(double plantRatio)
{
    return std::clamp(ccRound(5 * plantRatio), 0, 6);
}

int ccGrassCount(double plantRatio)
{
    return std::clamp(ccRound(6 * plantRatio), 0, 8);
}

int ccLitterRows(double soilRatio)
{
    return ccRound(1.5 * std::clamp(soilRatio - 1, 0.0, 2.0)) + 1;
}

const std::vector<QPointF>& ccArrowPoints(CcFlow flow)
{
    static const std::vector<QPointF> points[kCcFlowCount] = {
        {{0.25, 0.17}, {0.25, 0.39}},
        {{0.15, 0.39}, {0.15, 0.17}},
        {{0.3, 0.52}, {0.4, 0.53}},
        {{0.25, 0.63}, {0.34, 0.77}},
        {{0.5, 0.43}, {0.5, 0.17}},
        {{0.49, 0.63}, {0.45, 0.77}},
        {{0.57, 0.8}, {0.63, 0.62}, {0.65, 0.4}, {0.65, 0.17}},
        {{0.56, 0.91}, {0.7, 0.93}},
        {{0.95, 0.88}, {0.95, 0.17}},
        {{0.04, 0.17}, {0.04, 0.72}},
        {{0.1, 0.72}, {0.1, 0.17}},
    };
    return points[int(flow)];
}

QPointF ccStorePoint(CcStore store)
{
    static const QPointF points[] = {{0.36, 0.085}, {0.2, 0.47},  {0.455, 0.53},
                                     {0.4, 0.8},    {0.12, 0.79}, {0.7, 0.955}};
    return points[int(store)];
}

std::vector<QPointF> ccAtomPath(CcFlow flow)
{
    std::vector<QPointF> out{ccStorePoint(ccFlowSource(flow))};
    const auto& arrow = ccArrowPoints(flow);
    out.insert(out.end(), arrow.begin(), arrow.end());
    out.push_back(ccStorePoint(ccFlowTarget(flow)));
    return out;
}

QPointF ccAlong(const std::vector<QPointF>& points, double t)
{
    if (points.empty())
        return {};
    if (points.size() == 1)
        return points.front();
    std::vector<double> lengths;
    double total = 0;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const QPointF d = points[i + 1] - points[i];
        lengths.push_back(std::hypot(d.x(), d.y()));
        total += lengths.back();
    }
    double d = std::clamp(t, 0.0, 1.0) * total;
    for (std::size_t j = 0; j < lengths.size(); ++j) {
        if (d <= lengths[j] || j + 1 == lengths.size()) {
            const double f = lengths[j] > 0 ? std::clamp(d / lengths[j], 0.0, 1.0) : 0.0;
            return points[j] + (points[j + 1] - points[j]) * f;
        }
        d -= lengths[j];
    }
    return points.back();
}

QPointF ccFlowButtonPoint(CcFlow flow)
{
    static const QPointF points[kCcFlowCount] = {
        {0.25, 0.28}, {0.15, 0.28}, {0.35, 0.525}, {0.295, 0.7}, {0.5, 0.3}, {0.47, 0.7},
        {0.65, 0.3},  {0.63, 0.92}, {0.95, 0.3},   {0.04, 0.45}, {0.1, 0.45},
    };
    return points[int(flow)];
}

CcEarthCounts ccEarthCounts(CcGhg ghg)
{
    const int index = int(ghg);
    if (ghg == CcGhg::none)
        return {0, 0, 0};
    const double opacity = std::min(1.0, (0.45 + 0.15 * index) / 0.75);
    static const int molecules[] = {0, 5, 7, 10};
    static const int stopped[] = {0, 3, 4, 5};
    return {opacity, molecules[index], stopped[index]};
}

std::pair<QPointF, bool> ccEarthMolecule(int i)
{
    const double x = std::fmod(0.091 * i, 0.9) + 0.08;
    const double y = 0.36 + 0.045 * (i % 3);
    return {QPointF(x, y), i % 3 == 2};
}

double ccHeatArrowX(int i)
{
    return 0.52 + 0.08 * i;
}

CcMoleculeLayout CcMoleculeLayout::of(QSizeF size)
{
    const double w = size.width(), h = size.height();
    const double m = 0.12 * std::min(w, h);
    const QPointF heater(0.08 * w, 0.5 * h);
    return {m, QPointF(0.56 * w, 0.5 * h), heater, heater + QPointF(0.45 * m, 0)};
}

CcShot ccShotAt(CcMolecule molecule, double t, double angleDeg, QSizeF size)
{
    const CcMoleculeLayout lay = CcMoleculeLayout::of(size);
    CcShot shot;
    if (t < kCcHitFraction) {
        shot.photon = lay.heater + (lay.centre - lay.heater) * (t / kCcHitFraction);
        return shot;
    }
    if (!ccAbsorbs(molecule)) {
        const QPointF out(1.1 * size.width(), 0.5 * size.height());
        shot.photon = lay.centre + (out - lay.centre) * ((t - kCcHitFraction) / 0.55);
        return shot;
    }
    if (t < 0.6) {
        shot.wiggle = 0.18 * std::sin(6 * std::numbers::pi * (t - kCcHitFraction) / 0.15);
        return shot;
    }
    const double a = angleDeg * std::numbers::pi / 180;
    shot.photon = lay.centre + QPointF(std::cos(a), std::sin(a)) *
                                   ((t - 0.6) / 0.4 * 0.7 * size.width());
    shot.emitted = true;
    return shot;
}

double ccEmissionAngle(int photonsSent)
{
    static const double angles[] = {-60, 120, 200, 70, -140, 20};
    return angles[std::max(0, photonsSent - 1) % 6];
}

double ccThermoTop(double celsius)
{
    return std::clamp(-36 - 14 * (celsius - 20), -127.0, -14.0);
}

}  // namespace zirvel
