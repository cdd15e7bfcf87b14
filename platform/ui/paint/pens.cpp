#include "platform/ui/paint/pens.h"

#include "platform/ui/paint/cache_registry.h"

#include <unordered_map>

namespace platform::ui {

namespace {

constexpr size_t kMaxPens = 1024;

struct PenKey {
    QRgb color;
    double width;
    int cap;
    int join;
    bool operator==(const PenKey&) const = default;
};

struct PenKeyHash {
    size_t operator()(const PenKey& k) const
    {
        return qHashMulti(0, k.color, k.width, k.cap, k.join);
    }
};

struct PenCache {
    std::unordered_map<PenKey, QPen, PenKeyHash> pens;
    PenCache()
    {
        CacheRegistry::add([] { clearPenCache(); });
    }
};

PenCache& penCache()
{
    static PenCache cache;
    return cache;
}

} // namespace

QPen strokePen(const QColor& color, double width, Qt::PenCapStyle cap, Qt::PenJoinStyle join)
{
    auto& pens = penCache().pens;
    const PenKey key{color.rgba(), width, int(cap), int(join)};
    if (auto it = pens.find(key); it != pens.end())
        return it->second;
    // Animated colours would grow the cache without bound; start over instead.
    if (pens.size() >= kMaxPens)
        pens.clear();
    QPen pen(QBrush(color), width, Qt::SolidLine, cap, join);
    pen.setMiterLimit(kMiterLimit);
    pens.emplace(key, pen);
    return pen;
}

QPen roundPen(const QColor& color, double width)
{
    return strokePen(color, width, Qt::RoundCap, Qt::RoundJoin);
}

int penCacheSize()
{
    return int(penCache().pens.size());
}

void clearPenCache()
{
    penCache().pens.clear();
}

} // namespace platform::ui
