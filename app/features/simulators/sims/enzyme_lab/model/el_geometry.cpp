#include "app/features/simulators/sims/enzyme_lab/model/el_geometry.h"

#include "app/features/simulators/sims/bio_common/model/bk_shape.h"
#include "platform/app/random.h"
#include "platform/ui/paint/path_measure.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>

namespace zirvel {

namespace {

std::vector<QPointF> joined(const char* edge, const char* body)
{
    std::vector<QPointF> pts = elResample(QString::fromLatin1(edge), 36);
    const std::vector<QPointF> rest = elResample(QString::fromLatin1(body), 108);
    pts.insert(pts.end(), rest.begin(), rest.end());
    return pts;
}

QPointF lerp(QPointF a, QPointF b, double t)
{
    return a + (b - a) * t;
}

}  // namespace

std::vector<QPointF> elResample(const QString& path, int n)
{
    std::vector<QPointF> out;
    const platform::ui::PathMeasure measure(bio::bkShape(path));
    if (measure.contours().empty() || n <= 0)
        return out;
    const auto& contour = measure.contours().front();
    const double length = contour.length();
    out.reserve(size_t(n));
    for (int i = 0; i < n; ++i)
        out.push_back(contour.pointAt(length * i / n));
    return out;
}

const std::vector<QPointF>& elNativeOutline()
{
    static const std::vector<QPointF> pts = joined(
        "M-36,-2 L-11,-2 L-11,16 C-11,20 -9,22 -5,22 L5,22 C9,22 11,20 11,16 L11,-2 L36,-2",
        "M36,-2 C52,-2 62,6 66,20 C70,34 64,44 66,58 C68,74 54,90 34,94 C20,98 8,92 -6,96 "
        "C-24,100 -46,94 -58,80 C-68,68 -64,54 -68,40 C-72,24 -66,8 -54,2 C-48,-1 -42,-2 -36,-2");
    return pts;
}

const std::vector<QPointF>& elDenaturedOutline()
{
    static const std::vector<QPointF> pts = joined(
        "M-40,4 C-30,-4 -18,6 -10,0 C-4,-4 2,8 8,4 C16,-2 24,10 34,2",
        "M34,2 C50,-6 66,8 70,26 C74,42 62,52 66,66 C70,82 52,94 30,92 C14,90 4,98 -12,96 "
        "C-32,94 -52,90 -62,74 C-70,60 -62,48 -70,34 C-76,20 -60,10 -40,4");
    return pts;
}

int elMorphStep(double morph)
{
    return int(std::lround(std::clamp(morph, 0.0, 1.0) * kElMorphSteps));
}

const ElMorph& elMorphAt(int step)
{
    static std::array<std::optional<ElMorph>, kElMorphSteps + 1> cache;
    static std::mutex guard;
    step = std::clamp(step, 0, kElMorphSteps);
    std::lock_guard lock(guard);
    auto& slot = cache[size_t(step)];
    if (!slot) {
        const auto& a = elNativeOutline();
        const auto& b = elDenaturedOutline();
        ElMorph m;
        const double t = double(step) / kElMorphSteps;
        for (size_t i = 0; i < a.size(); ++i)
            m.polygon << lerp(a[i], b[i], t);
        if (!m.polygon.isEmpty())
            m.polygon << m.polygon.front();
        m.bounds = m.polygon.boundingRect();
        QPainterPath path;
        path.addPolygon(m.polygon);
        m.dashed = bio::bkDashed(path, {8, 5});
        slot = std::move(m);
    }
    return *slot;
}

const std::vector<ElFoamBubble>& elFoamBubbles()
{
    static const std::vector<ElFoamBubble> bubbles = [] {
        std::vector<ElFoamBubble> out;
        platform::app::SeededRandom rng(3);
        for (int r = 0;; ++r) {
            const double y = -29.8 - 3.8 * r;
            if (y < -126)
                break;
            for (double x = r % 2 == 0 ? -11.5 : -9.6; x <= 11.8 + 1e-9; x += 3.9) {
                const double u1 = rng.nextDouble(), u2 = rng.nextDouble(), u3 = rng.nextDouble();
                out.push_back({x + u1 - 0.5, y + 1.2 * (u2 - 0.5), 0.38 + 0.24 * u3});
            }
        }
        return out;
    }();
    return bubbles;
}

const std::vector<ElFoamBubble>& elFoamCrown()
{
    static const std::vector<ElFoamBubble> crown = [] {
        std::vector<ElFoamBubble> out;
        platform::app::SeededRandom rng(5);
        for (int x = -12; x <= 12; x += 4) {
            const double u1 = rng.nextDouble(), u2 = rng.nextDouble(), u3 = rng.nextDouble();
            out.push_back({x + 0.8 * (u1 - 0.5), 1.6 * (u2 - 0.5), 0.65 + 0.13 * u3});
        }
        return out;
    }();
    return crown;
}

double elFoamUnits(double foamMm)
{
    return std::clamp(foamMm, 0.0, 110.0) * 96 / 110;
}

int elFoamBubblesShown(double foamMm)
{
    const double d = elFoamUnits(foamMm);
    if (d <= 0.5)
        return 0;
    const double top = -28 - d;
    return int(std::count_if(elFoamBubbles().begin(), elFoamBubbles().end(),
                             [&](const ElFoamBubble& b) { return b.y - 3 * b.size >= top; }));
}

bool elFoamCrownShown(double foamMm)
{
    return elFoamUnits(foamMm) > 2.5;
}

ElTubeLayout elTubeLayout(QSizeF size, double labelSize)
{
    ElTubeLayout l;
    l.labelColumn = labelSize > 9.5 ? 28 : 22;
    const double c = l.labelColumn;
    const double s = std::min((size.width() - c - 4) / 90.04, (size.height() - 3) / 146.16);
    if (!(s > 0))
        return l;
    l.scale = s;
    l.origin = {(size.width() - c - 90.04 * s) / 2 + 73.04 * s, size.height() - 1 - 11.36 * s};
    return l;
}

ElPlateLayout elPlateLayout(QSizeF size)
{
    ElPlateLayout l;
    const double s = std::min(size.width() / 144, size.height() / 176);
    if (!(s > 0))
        return l;
    l.scale = s;
    l.origin = {size.width() / 2 - 2 * s, size.height() / 2 - 4 * s};
    return l;
}

QPointF elWell(int i)
{
    return {(i % 4) * 28.0 - 42, (i / 4) * 28.0 - 56};
}

double elProductFillTop(double fraction, double h)
{
    return h - h * std::clamp(fraction, 0.0, 1.0);
}

}  // namespace zirvel
