#include "app/features/simulators/sims/common/model/lab_look.h"

#include "platform/ui/paint/cache_registry.h"

#include <QHash>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <deque>

namespace zirvel {

namespace {

constexpr int kInkLimit = 64;
constexpr int kFillLimit = 64;
constexpr int kDotLimit = 32;

struct InkKey {
    quint32 argb;
    qint64 width;
    qint64 opacity;
    bool operator==(const InkKey&) const = default;
};

size_t qHash(const InkKey& k, size_t seed = 0)
{
    return qHashMulti(seed, k.argb, k.width, k.opacity);
}

struct Caches {
    QHash<InkKey, QPen> inks;
    QHash<quint32, QBrush> fills;
    QHash<quint32, QBrush> dots;
    std::deque<quint32> dotOrder;  // insertion order; lookups do not refresh
};

Caches& caches()
{
    static Caches* c = [] {
        platform::ui::CacheRegistry::add([] { clearLabLookCaches(); });
        return new Caches;
    }();
    return *c;
}

const QPen& noInk()
{
    static const QPen pen(QColor(0, 0, 0, 0), 0.0001);
    return pen;
}

double linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(quint32 argb)
{
    const QColor c = QColor::fromRgba(argb);
    return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}

double contrast(double a, double b)
{
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

}  // namespace

QPen LabLook::ink(double width, double opacity) const
{
    if (!(width > 0) || !std::isfinite(width))
        return noInk();
    const double o = std::isnan(opacity) ? 1.0 : std::clamp(opacity, 0.0, 1.0);
    const InkKey key{inkColor, std::llround(width * 100), std::llround(o * 100)};
    Caches& c = caches();
    if (auto it = c.inks.constFind(key); it != c.inks.constEnd())
        return *it;
    if (c.inks.size() >= kInkLimit)
        c.inks.clear();
    QColor color = QColor::fromRgba(inkColor);
    color.setAlphaF(float(color.alphaF() * key.opacity / 100.0));
    QPen pen(color, double(float(key.width / 100.0)), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    c.inks.insert(key, pen);
    return pen;
}

QBrush LabLook::fill(const QColor& color)
{
    const quint32 key = color.rgba();
    Caches& c = caches();
    if (auto it = c.fills.constFind(key); it != c.fills.constEnd())
        return *it;
    if (c.fills.size() >= kFillLimit)
        c.fills.clear();
    QBrush brush(QColor::fromRgba(key));
    c.fills.insert(key, brush);
    return brush;
}

QBrush labDotShader(const QColor& color)
{
    const quint32 key = color.rgba();
    Caches& c = caches();
    if (auto it = c.dots.constFind(key); it != c.dots.constEnd())
        return *it;
    if (c.dots.size() >= kDotLimit) {
        c.dots.remove(c.dotOrder.front());
        c.dotOrder.pop_front();
    }
    QRadialGradient g(QPointF(0, 0), 1);
    g.setSpread(QGradient::PadSpread);
    QColor clear = QColor::fromRgba(key);
    clear.setAlpha(0);
    g.setColorAt(0, QColor::fromRgba(key));
    g.setColorAt(1, clear);
    QBrush brush(g);
    c.dots.insert(key, brush);
    c.dotOrder.push_back(key);
    return brush;
}

quint32 labMarksColor(const LabLook& look, std::optional<quint32> liquid)
{
    if (!liquid)
        return look.inkColor;
    constexpr quint32 darkInk = 0xFF2A1F1D;
    const double l = luminance(*liquid);
    return contrast(luminance(darkInk), l) >= contrast(1.0, l) ? darkInk : 0xFFFFFFFF;
}

LabMarks labMarksFor(double height)
{
    if (height < 60)
        return LabMarks::none;
    if (height < 125)
        return LabMarks::ticks;
    return LabMarks::numbers;  // also for a height that is not a number
}

int labInkCacheSize()
{
    return int(caches().inks.size());
}
int labFillCacheSize()
{
    return int(caches().fills.size());
}
int labDotShaderCacheSize()
{
    return int(caches().dots.size());
}
bool labDotShaderCached(quint32 argb)
{
    return caches().dots.contains(argb);
}

void clearLabLookCaches()
{
    Caches& c = caches();
    c.inks.clear();
    c.fills.clear();
    c.dots.clear();
    c.dotOrder.clear();
}

}  // namespace zirvel
