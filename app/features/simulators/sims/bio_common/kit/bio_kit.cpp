#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"

#include "app/features/simulators/sims/bio_common/model/bk_lru.h"
#include "app/features/simulators/sims/bio_common/model/bk_shapes.h"
#include "platform/ui/paint/cache_registry.h"
#include "platform/ui/paint/pens.h"

#include <QPainter>
#include <cmath>

namespace zirvel::bio {

namespace {

struct ShaderKey {
    const BkGradient* gradient;
    double left, top, width, height;
    bool operator==(const ShaderKey&) const = default;
};

struct ShaderKeyHash {
    std::size_t operator()(const ShaderKey& k) const
    {
        std::size_t h = std::hash<const void*>()(k.gradient);
        for (double v : {k.left, k.top, k.width, k.height})
            h = h * 1000003u ^ std::hash<double>()(v);
        return h;
    }
};

using ShaderCache = BkLru<ShaderKey, QBrush, ShaderKeyHash>;

ShaderCache& shaders()
{
    // Never destroyed; emptied with the other caches while the application object still exists.
    static ShaderCache* cache = [] {
        auto* c = new ShaderCache(256);
        platform::ui::CacheRegistry::add([c] { c->clear(); });
        return c;
    }();
    return *cache;
}

// One pen and one brush for the whole kit, changed in place, so a primitive allocates nothing.
QPen& sharedPen()
{
    static QPen pen = [] {
        QPen p;
        p.setMiterLimit(platform::ui::kMiterLimit);
        return p;
    }();
    return pen;
}

QBrush& sharedBrush()
{
    static QBrush brush(Qt::SolidPattern);
    return brush;
}

QColor scaledColour(QRgb colour, double factor)
{
    QColor c = QColor::fromRgba(colour);
    if (factor != 1)
        c.setAlphaF(float(std::clamp(c.alphaF() * factor, 0.0, 1.0)));
    return c;
}

// Gradients carry their colours at full strength; the look's alpha goes on as opacity.
class OpacityScope {
public:
    OpacityScope(QPainter& p, double alpha)
        : m_p(p)
        , m_old(p.opacity())
    {
        p.setOpacity(m_old * std::clamp(alpha, 0.0, 1.0));
    }
    ~OpacityScope() { m_p.setOpacity(m_old); }

private:
    QPainter& m_p;
    double m_old;
};

bool hasArea(const QRectF& r)
{
    return r.width() > 0 && r.height() > 0;
}

QGradientStops stopsOf(const BkGradient& g)
{
    QGradientStops out;
    const std::size_t n = std::min(g.colors.size(), g.stops.size());
    out.reserve(qsizetype(n));
    for (std::size_t i = 0; i < n; ++i)
        out.append({std::clamp(g.stops[i], 0.0, 1.0), QColor::fromRgba(g.colors[i])});
    return out;
}

}  // namespace

void bkStrokeExact(QPainter& p, const QPainterPath& path, const QColor& colour, double width,
                   int style)
{
    QPen& pen = sharedPen();
    pen.setBrush(colour);
    // Widths are kept as 32-bit floats, as the figure data gives them.
    pen.setWidthF(double(float(width)));
    pen.setCapStyle(bkCapOf(style));
    pen.setJoinStyle(bkJoinOf(style));
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void bkFillExact(QPainter& p, const QPainterPath& path, const QColor& colour)
{
    QBrush& brush = sharedBrush();
    brush.setColor(colour);
    p.setPen(Qt::NoPen);
    p.setBrush(brush);
    p.drawPath(path);
}

Qt::PenCapStyle bkCapOf(int style)
{
    switch (style & 3) {
    case 1:
        return Qt::RoundCap;
    case 2:
        return Qt::SquareCap;
    default:
        return Qt::FlatCap;
    }
}

Qt::PenJoinStyle bkJoinOf(int style)
{
    switch (style & 12) {
    case 4:
        return Qt::RoundJoin;
    case 8:
        return Qt::BevelJoin;
    default:
        return Qt::MiterJoin;
    }
}

const BioKitLook& BioKitLook::standard()
{
    static const BioKitLook look;
    return look;
}

BioKitLook BioKitLook::withInkScale(double scale) const
{
    BioKitLook out = *this;
    out.m_inkScale = scale;
    return out;
}

BioKitLook BioKitLook::faded(double factor) const
{
    if (factor == 1)
        return *this;
    BioKitLook out = *this;
    out.m_alpha = m_alpha * std::clamp(factor, 0.0, 1.0);
    return out;
}

BioKitLook BioKitLook::tinted(QRgb ink) const
{
    BioKitLook out = *this;
    out.m_ink = ink;
    return out;
}

QRgb bkA(QRgb colour, double factor)
{
    if (factor == 1)
        return colour;
    const int alpha = int(std::lround(std::clamp(qAlpha(colour) * factor, 0.0, 255.0)));
    return (colour & 0x00FFFFFFu) | (QRgb(alpha) << 24);
}

const QBrush& BkGradient::shaderFor(const QRectF& rect) const
{
    const ShaderKey key{this, rect.left(), rect.top(), rect.width(), rect.height()};
    ShaderCache& cache = shaders();
    if (QBrush* hit = cache.find(key))
        return *hit;
    QBrush brush;
    if (radial) {
        QRadialGradient g(QPointF(x1, y1), x2);
        g.setStops(stopsOf(*this));
        brush = QBrush(g);
    } else {
        QLinearGradient g(QPointF(x1, y1), QPointF(x2, y2));
        g.setStops(stopsOf(*this));
        brush = QBrush(g);
    }
    if (!userSpace)
        brush.setTransform(QTransform(rect.width(), 0, 0, rect.height(), rect.left(), rect.top()));
    return cache.insert(key, std::move(brush));
}

void bkInk(QPainter& p, const BioKitLook& look, const QPainterPath& path, double width,
           double alpha, int style)
{
    bkStrokeExact(p, path, scaledColour(look.ink(), alpha * look.alpha()), width * look.inkScale(),
                  style);
}

void bkStroke(QPainter& p, const BioKitLook& look, const QPainterPath& path, QRgb colour,
              double width, int style)
{
    bkStrokeExact(p, path, scaledColour(colour, look.alpha()), width, style);
}

void bkFill(QPainter& p, const BioKitLook& look, const QPainterPath& path, QRgb colour)
{
    bkFillExact(p, path, scaledColour(colour, look.alpha()));
}

void bkInkFill(QPainter& p, const BioKitLook& look, const QPainterPath& path, double alpha)
{
    bkFillExact(p, path, scaledColour(look.ink(), alpha * look.alpha()));
}

void bkPaintOps(QPainter& p, const BioKitLook& look, const BkShapes& shapes, const BkOp* ops, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i) {
        const BkOp& op = ops[i];
        for (int k = op.shape; k < op.shape + op.count; ++k) {
            switch (op.kind) {
            case BkOp::fill:
                bkFill(p, look, shapes[k], op.colour);
                break;
            case BkOp::stroke:
                bkStroke(p, look, shapes[k], op.colour, op.width, op.style);
                break;
            case BkOp::ink:
                bkInk(p, look, shapes[k], op.width, op.alpha, op.style);
                break;
            case BkOp::inkFill:
                bkInkFill(p, look, shapes[k], op.alpha);
                break;
            case BkOp::fillInk:
                bkFill(p, look, shapes[k], op.colour);
                bkInk(p, look, shapes[k], op.width, 1, op.style);
                break;
            }
        }
    }
}

void bkGradFill(QPainter& p, const BioKitLook& look, const QPainterPath& path,
                const BkGradient& gradient, const QRectF& rect, double alpha)
{
    if (!gradient.userSpace && !hasArea(rect))
        return;
    const QBrush& brush = gradient.shaderFor(rect);
    OpacityScope opacity(p, alpha * look.alpha());
    p.setPen(Qt::NoPen);
    p.setBrush(brush);
    p.drawPath(path);
}

void bkGradRect(QPainter& p, const BioKitLook& look, const QRectF& rect, const BkGradient& gradient,
                double alpha)
{
    if (!(alpha > 0) || !hasArea(rect))
        return;
    const QBrush& brush = gradient.shaderFor(rect);
    OpacityScope opacity(p, alpha * look.alpha());
    p.setPen(Qt::NoPen);
    p.setBrush(brush);
    p.drawRect(rect);
}

void bkGradStroke(QPainter& p, const BioKitLook& look, const QPainterPath& path,
                  const BkGradient& gradient, const QRectF& rect, int style, double width)
{
    if (!gradient.userSpace && !hasArea(rect))
        return;
    const QBrush& brush = gradient.shaderFor(rect);
    OpacityScope opacity(p, look.alpha());
    QPen& pen = sharedPen();
    pen.setBrush(brush);
    pen.setWidthF(double(float(width)));
    pen.setCapStyle(bkCapOf(style));
    pen.setJoinStyle(bkJoinOf(style));
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

double bioKitInkScale(double scale)
{
    if (!(scale > 0) || !std::isfinite(scale))
        return 1;
    const double t = 2.4 * scale;
    return t < 1.1 ? 1.1 / t : 1;
}

double bioKitCanvasScale(const QPainter& p)
{
    const QTransform t = p.combinedTransform();
    const double d = std::abs(t.m11() * t.m22() - t.m12() * t.m21());
    return d > 0 ? std::sqrt(d) : 0;
}

void bioKitPlace(QPainter& p, const BioKitLook& look, QPointF at, const BioKitFigure& figure,
                 double scale, bool mirror, double rotation, std::optional<double> inkScale)
{
    if (!(scale > 0) || !std::isfinite(scale))
        return;
    p.save();
    p.translate(at);
    if (rotation != 0)
        p.rotate(qRadiansToDegrees(rotation));
    p.scale(mirror ? -scale : scale, scale);
    figure(p, look.withInkScale(inkScale.value_or(bioKitInkScale(bioKitCanvasScale(p)))));
    p.restore();
}

const BkGradient& bkSheen()
{
    static const BkGradient g{
        false, 0, 0, 1, 0, {0x4CFFFFFF, 0x14FFFFFF, 0x001B3A4B, 0x331B3A4B}, {0, 0.18, 0.62, 1.0}};
    return g;
}

const BkGradient& bkBallSheen()
{
    static const BkGradient g{true,
                              0.36,
                              0.3,
                              0.85,
                              0,
                              {0x66FFFFFF, 0x00FFFFFF, 0x0F2A1F1D, 0x422A1F1D},
                              {0, 0.42, 0.75, 1.0}};
    return g;
}

const BkGradient& bkBallSheenStrong()
{
    static const BkGradient g{
        true, 0.38, 0.32, 0.72, 0, {0x9EFFFFFF, 0x00FFFFFF, 0x382A1F1D}, {0, 0.42, 1.0}};
    return g;
}

const BkGradient& bkMetal()
{
    static const BkGradient g{false,       0, 0, 1, 0, {0xFFE3E7EB, 0xFFAEB6BE, 0xFF7B848D},
                              {0, 0.45, 1}};
    return g;
}

std::size_t bkShaderCacheSize()
{
    return shaders().size();
}

bool bkShaderCached(const BkGradient& gradient, const QRectF& rect)
{
    return shaders().contains({&gradient, rect.left(), rect.top(), rect.width(), rect.height()});
}

}  // namespace zirvel::bio
