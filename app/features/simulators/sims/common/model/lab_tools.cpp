#include "app/features/simulators/sims/common/model/lab_tools.h"

#include "app/features/simulators/sims/common/model/lab_glass.h"
#include "app/features/simulators/sims/common/model/lab_hash.h"
#include "app/features/simulators/sims/common/model/lab_svg_path.h"
#include "platform/ui/paint/cache_registry.h"

#include <QLinearGradient>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <list>

namespace zirvel {

namespace {

constexpr const char* kLampBody =
    "M-20,-46 Q-44,-44 -42,-22 Q-42,-2 -30,0 L30,0 Q42,-2 42,-22 Q44,-44 20,-46 Z";
constexpr const char* kLampOutline =
    "M-20,-46 Q-44,-44 -42,-22 Q-42,-2 -30,0 L30,0 Q42,-2 42,-22 Q44,-44 20,-46";
constexpr const char* kLampClip =
    "M-18,-42 Q-39,-40 -38,-22 Q-38,-5 -28,-4 L28,-4 Q38,-5 38,-22 Q39,-40 18,-42 Z";
constexpr const char* kLampShade = "M-38,-22 Q-38,-5 -28,-4 L28,-4 Q38,-5 38,-22 Z";
constexpr const char* kLampShine = "M-33,-34 Q-37,-22 -32,-10";
constexpr const char* kLampWick = "M0,-58 L0,-26 q-4,6 -10,8";
constexpr const char* kSpoonBowl = "M-15,0 Q-15,13 0,13 Q15,13 15,0 Z";
constexpr const char* kSpoonShine = "M-11,3 Q-10,8 -6,10";
constexpr const char* kCrystalBody = "M-5,1 L-2,-5 L4,-4 L6,2 L1,5 Z";
constexpr const char* kCrystalFacets = "M-2,-5 L0,0 L6,2 M0,0 L-5,1";
constexpr const char* kCrystalShine = "M-2.5,-2.5 L1.5,-3.2";
constexpr const char* kDishBowl = "M-61,-35 Q-57,-5 -24,0 L24,0 Q57,-5 61,-35 Z";
constexpr const char* kDishCrescent = "M-55,-34 A55,8 0 0 0 55,-34 A55,13 0 0 1 -55,-34 Z";
constexpr const char* kDishShine = "M-52,-24 Q-46,-8 -26,-4";
constexpr const char* kDishSpout = "M61,-36 q9,-3 12,-8 q-8,0 -14,3";

QPainterPath read(const char* data)
{
    return labSvgPath(QString::fromLatin1(data));
}

struct HeapEntry {
    int seed;
    std::shared_ptr<const LabHeap> heap;
};

std::list<HeapEntry>& heapCache()
{
    static std::list<HeapEntry>* c = [] {
        platform::ui::CacheRegistry::add([] { clearLabHeapCache(); });
        return new std::list<HeapEntry>;
    }();
    return *c;
}

struct DishEntry {
    QRectF rect;
    std::shared_ptr<const LabDish> dish;
};

std::list<DishEntry>& dishCache()
{
    static std::list<DishEntry>* c = [] {
        platform::ui::CacheRegistry::add([] { clearLabDishCache(); });
        return new std::list<DishEntry>;
    }();
    return *c;
}

std::shared_ptr<const LabHeap> buildHeap(int seed)
{
    const auto r = [seed](int n) { return seed == 0 ? 0.5 : fractSinHash(13.0 * seed + n); };
    const double f = 0.8 + 0.4 * r(2);
    const double g = (r(3) - 0.5) * 6;
    const double h = 0.8 + 0.4 * r(1);
    auto heap = std::make_shared<LabHeap>();
    heap->body.moveTo(-22, 0);
    heap->body.quadTo(-16, -13 * f, g - 5, -14 * h);
    heap->body.quadTo(2 + g, -18 * h, g + 9, -13 * h);
    heap->body.quadTo(19, -11 * f, 22, 0);
    heap->body.closeSubpath();
    const double t = 0.5 * g - 12, u = -8 * h;
    heap->shine.moveTo(t, u);
    heap->shine.quadTo(t + 4, u - 4 * h, t + 9, u - 3 * h);
    static constexpr double dots[4][3] = {{-8, -4, 1}, {3, -7, 1}, {11, -4, 1}, {-1, -2, 0.9}};
    for (int i = 0; i < 4; ++i)
        heap->dots[i] = {QPointF(dots[i][0] + 0.5 * g + (r(10 + i) - 0.5) * 3, dots[i][1] * h),
                         dots[i][2]};
    return heap;
}

std::shared_ptr<const LabDish> buildDish(const QRectF& rect)
{
    auto dish = std::make_shared<LabDish>();
    dish->rect = rect;
    dish->sx = rect.width() / 122;
    dish->sy = rect.height() / 35;
    dish->k = labToolK(dish->sx);
    QTransform m(dish->sx, 0, 0, dish->sy, rect.center().x(), rect.bottom());
    dish->bowl = m.map(read(kDishBowl));
    dish->rim = m.map(labglass::oval(-35, 61, 10));
    dish->interior = m.map(labglass::oval(-34, 55, 8));
    dish->crescent = m.map(read(kDishCrescent));
    dish->shine = m.map(read(kDishShine));
    dish->spout = m.map(read(kDishSpout));
    const QRectF b = dish->bowl.boundingRect();
    QLinearGradient grad(b.topLeft(), b.bottomRight());
    grad.setStops(
        {{0, Qt::white}, {0.55, QColor::fromRgba(0xFFF3F1EC)}, {1, QColor::fromRgba(0xFFC9CCD1)}});
    dish->porcelain = QBrush(grad);
    return dish;
}

}  // namespace

double labToolK(double s)
{
    return std::clamp(s, 0.55, 1.6);
}

bool labToolSizeOk(double size)
{
    return size > 0 && std::isfinite(size);
}

QPointF labSpiritLampWick(QPointF foot, double size)
{
    return foot - QPointF(0, size * 66 / 88);
}

QPointF labUpNormal(QPointF d)
{
    const QPointF n(d.y(), -d.x());
    if (n.y() > 0 || (n.y() == 0 && n.x() > 0))
        return -n;
    return n;
}

const LabToolPaths& labToolPaths()
{
    static const LabToolPaths paths = [] {
        LabToolPaths p;
        p.lampBody = read(kLampBody);
        p.lampOutline = read(kLampOutline);
        p.lampClip = read(kLampClip);
        p.lampShade = read(kLampShade);
        p.lampShine = read(kLampShine);
        p.lampWick = read(kLampWick);
        p.lampSurface = labglass::oval(-26, 37, 4);
        p.spoonBowl = read(kSpoonBowl);
        p.spoonRim = labglass::oval(0, 15, 4.2);
        p.spoonShine = read(kSpoonShine);
        p.crystalBody = read(kCrystalBody);
        p.crystalFacets = read(kCrystalFacets);
        p.crystalShine = read(kCrystalShine);
        return p;
    }();
    return paths;
}

std::shared_ptr<const LabHeap> labHeap(int seed)
{
    auto& c = heapCache();
    for (auto it = c.begin(); it != c.end(); ++it)
        if (it->seed == seed) {
            c.splice(c.end(), c, it);
            return c.back().heap;
        }
    if (c.size() >= 16)
        c.pop_front();
    c.push_back({seed, buildHeap(seed)});
    return c.back().heap;
}

int labHeapCacheSize()
{
    return int(heapCache().size());
}

void clearLabHeapCache()
{
    heapCache().clear();
}

std::shared_ptr<const LabDish> labDish(const QRectF& rect)
{
    if (!(rect.width() > 0) || !(rect.height() > 0) || !std::isfinite(rect.left())
        || !std::isfinite(rect.top()) || !std::isfinite(rect.width())
        || !std::isfinite(rect.height()))
        return nullptr;
    auto& c = dishCache();
    for (auto it = c.begin(); it != c.end(); ++it)
        if (it->rect == rect) {
            c.splice(c.end(), c, it);
            return c.back().dish;
        }
    if (c.size() >= 8)
        c.pop_front();
    c.push_back({rect, buildDish(rect)});
    return c.back().dish;
}

int labDishCacheSize()
{
    return int(dishCache().size());
}

void clearLabDishCache()
{
    dishCache().clear();
}

std::vector<QString> labToolOutlines()
{
    std::vector<QString> all;
    for (const char* s : {kLampBody, kLampOutline, kLampClip, kLampShade, kLampShine, kLampWick,
                          kSpoonBowl, kSpoonShine, kCrystalBody, kCrystalFacets, kCrystalShine,
                          kDishBowl, kDishCrescent, kDishShine, kDishSpout})
        all.push_back(QString::fromLatin1(s));
    return all;
}

}  // namespace zirvel
