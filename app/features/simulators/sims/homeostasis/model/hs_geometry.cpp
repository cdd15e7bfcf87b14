#include "app/features/simulators/sims/homeostasis/model/hs_geometry.h"

#include <algorithm>
#include <cmath>

namespace zirvel::homeostasis {

namespace {

constexpr double kSweatShown = 0.05;

}  // namespace

HsFit hsFit(QSizeF canvas, QSizeF design)
{
    if (design.width() <= 0 || design.height() <= 0)
        return {};
    const double s = std::min(canvas.width() / design.width(), canvas.height() / design.height());
    return {s, QPointF((canvas.width() - design.width() * s) / 2,
                       (canvas.height() - design.height() * s) / 2)};
}

HsLoopLayout hsLoopLayout(QSizeF stage)
{
    HsLoopLayout layout;
    layout.row = std::max(0.0, (stage.height() - 26 - 4) / 5);
    layout.radius = std::min(0.36 * layout.row, 17.0);
    for (int i = 0; i < 5; ++i)
        layout.centres[size_t(i)] = QPointF(14 + layout.radius, 26 + (i + 0.5) * layout.row);
    return layout;
}

double hsLoopDotPhase(double timeMin, double delayMin)
{
    if (!(delayMin > 0))
        return 1;
    return std::fmod(std::max(0.0, timeMin), delayMin) / delayMin;
}

double hsGraphLeft(double labelSize)
{
    return labelSize > 9 ? 1.6 * labelSize + 4 : 24;
}

double hsGraphBottom(double labelSize)
{
    return labelSize > 9 ? labelSize + 4 : 13;
}

double hsBarHeight(double available, bool compact)
{
    return std::clamp(0.15 * available, compact ? 50.0 : 46.0, 58.0);
}

QSizeF hsSkinInset(double stageWidth)
{
    const double w = std::min(0.46 * stageWidth, 86.0);
    return {w, 0.8 * w};
}

int hsFlakeCount(double envC)
{
    if (!(envC < 0))
        return 0;
    return int(std::ceil(std::min(-envC, 30.0) / 30 * 16));
}

int hsFigureDropCount(double sweat)
{
    return sweat > kSweatShown ? std::clamp(int(std::ceil(7 * sweat)), 1, 7) : 0;
}

int hsSkinDropCount(double sweat)
{
    return sweat > kSweatShown ? std::clamp(int(std::ceil(3 * sweat)), 1, 3) : 0;
}

bool hsShiverMarks(double shiver)
{
    return shiver > kSweatShown;
}

int hsTokenCount(double glucose)
{
    if (!std::isfinite(glucose))
        return 2;
    return std::clamp(int(std::lround(2.2 * glucose)), 2, 44);
}

}  // namespace zirvel::homeostasis
