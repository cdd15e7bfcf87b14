#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"

#include "app/features/simulators/sims/bio_common/model/bk_lru.h"
#include "app/features/simulators/sims/bio_common/model/bk_shapes.h"
#include "app/features/simulators/sims/bio_common/model/bk_soft_math.h"
#include "platform/ui/paint/cache_registry.h"
#include "platform/ui/paint/paint_steps.h"
#include "platform/ui/paint/recording_device.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPicture>
#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_map>

namespace zirvel::bio {

namespace {

struct SoftKey {
    QRgb colour;
    int q;
    bool operator==(const SoftKey&) const = default;
};

struct SoftKeyHash {
    std::size_t operator()(const SoftKey& k) const
    {
        return std::hash<quint64>()((quint64(k.colour) << 32) | quint32(k.q));
    }
};

using SoftCache = BkLru<SoftKey, QBrush, SoftKeyHash>;

SoftCache& softShaders()
{
    static SoftCache* cache = [] {
        auto* c = new SoftCache(64);
        platform::ui::CacheRegistry::add([c] { c->clear(); });
        return c;
    }();
    return *cache;
}

struct Softened {
    std::optional<QPainterPath> inset1;  // by 2w/3
    std::optional<QPainterPath> inset2;  // by 4w/3
    QPainterPath outside;
};

Softened soften(const QPainterPath& path, double width)
{
    Softened s;
    s.inset1 = bkShrink(path, 2 * width / 3);
    s.inset2 = bkShrink(path, 4 * width / 3);
    const double m = 4 * width + 8;
    s.outside.setFillRule(Qt::OddEvenFill);
    s.outside.addRect(path.boundingRect().adjusted(-m, -m, m, m));
    s.outside.addPath(path);
    return s;
}

using SoftenedCache = std::unordered_map<const QPainterPath*, Softened>;

SoftenedCache& softened()
{
    static SoftenedCache* cache = [] {
        auto* c = new SoftenedCache;
        platform::ui::CacheRegistry::add([c] { c->clear(); });
        bkOnUnmarkLasting([c](const QPainterPath* path) { c->erase(path); });
        return c;
    }();
    return *cache;
}

struct PictureKey {
    QString key;
    QRgb baseInk;
    QRgb ink;
    long inkScale;  // in twentieths
    long alpha;     // in hundredths
    bool operator==(const PictureKey&) const = default;
};

struct PictureKeyHash {
    std::size_t operator()(const PictureKey& k) const
    {
        std::size_t h = qHash(k.key);
        for (quint64 v :
             {quint64(k.baseInk), quint64(k.ink), quint64(k.inkScale), quint64(k.alpha)})
            h = h * 1000003u ^ std::hash<quint64>()(v);
        return h;
    }
};

// A recorded figure, and the figure drawn from it in device pixels for the transform it was last
// shown at, less whole pixels: a stage that keeps a figure still blits it instead of rasterising
// its outlines again every frame.
struct Recorded {
    QPicture picture;
    QImage image;
    QTransform key;
    double ratio = 0;
    QPoint at;  // device pixels of the image's corner from the transform's whole-pixel origin
    bool empty = false;
};

using PictureCache = BkLru<PictureKey, std::unique_ptr<Recorded>, PictureKeyHash>;

constexpr qint64 kMaxImagePixels = 2048 * 2048;
int g_rasterRenders = 0;

// The painter's transform split into a move of whole device pixels and the rest, under which an
// image of a figure is drawn once and blitted wherever the figure moves by whole pixels. A figure
// placed on whole device pixels through a scale lands a rounding error off them; it counts as on
// them, so wherever it moves it blits the one image.
std::pair<QPoint, QTransform> wholePixelSplit(const QTransform& world, double ratio)
{
    const auto whole = [](double v) {
        const double r = std::round(v);
        return std::abs(v - r) < 1e-6 ? r : std::floor(v);
    };
    const QPoint origin(int(whole(world.dx() * ratio)), int(whole(world.dy() * ratio)));
    QTransform rest = world * QTransform::fromTranslate(-origin.x() / ratio, -origin.y() / ratio);
    // The part left over is the same wherever the figure's whole pixels came from: a painter
    // that draws straight onto the window and one that records the steps in device pixels
    // subtract different whole numbers and keep different last bits. On a grid of 2^-20 device
    // pixels both give the one key, and the kept image is not drawn again for a change nobody
    // can see.
    const auto settled = [ratio](double d) {
        if (std::abs(d * ratio) < 1e-6)
            return 0.0;
        return std::round(d * ratio * 1048576.0) / 1048576.0 / ratio;
    };
    rest.setMatrix(rest.m11(), rest.m12(), rest.m13(), rest.m21(), rest.m22(), rest.m23(),
                   settled(rest.dx()), settled(rest.dy()), rest.m33());
    return {origin, rest};
}

// Whether a kept image of a figure can stand in for it on this painter: one that rasterises into
// pixels, or records the steps of a still face in device pixels, under a transform without
// perspective. Elsewhere (a recording device for tests, a picture being recorded, a printer) the
// figure is drawn or replayed as it is.
bool drawsImages(QPainter& p)
{
    const QPaintEngine* engine = p.paintEngine();
    const bool pixels = engine
                        && (engine->type() == QPaintEngine::Raster
                            || platform::ui::PaintSteps::recordsDevicePixels(p));
    return pixels && !platform::ui::isRecording(&p) && p.worldTransform().type() != QTransform::TxProject;
}

// Draws figure, which is recorded, through its image when the painter rasterises into pixels, or records the
// steps of a still face in device pixels (the image is then one step, blitted where the frame
// drawn in full blits it); elsewhere (a recording device for tests, a picture being recorded, a
// printer, steps in logical pixels) it replays the picture. With `drawn`, the image is painted by
// the figure itself instead of from its recording.
void drawRecorded(QPainter& p, Recorded& r, const QString& key, const BioKitLook& look,
                  const BioKitFigure* drawn)
{
    const QTransform world = p.worldTransform();
    if (!drawsImages(p)) {
        platform::ui::drawPicture(&p, r.picture, {}, key);
        return;
    }
    const double ratio = p.device() ? p.device()->devicePixelRatio() : 1.0;
    const auto [origin, keyNow] = wholePixelSplit(world, ratio);
    if (keyNow != r.key || ratio != r.ratio || (r.image.isNull() && !r.empty)) {
        r.key = keyNow;
        r.ratio = ratio;
        r.image = QImage();
        r.empty = false;
        ++g_rasterRenders;
        const QTransform toDevice = keyNow * QTransform::fromScale(ratio, ratio);
        // Room for anti-aliased edges beyond what the picture measured.
        const QRect pixels =
            toDevice.mapRect(QRectF(r.picture.boundingRect()).adjusted(-2, -2, 2, 2))
                .toAlignedRect()
                .adjusted(-1, -1, 1, 1);
        if (pixels.isEmpty() || r.picture.size() == 0) {
            r.empty = true;
        } else if (qint64(pixels.width()) * pixels.height() > kMaxImagePixels) {
            platform::ui::drawPicture(&p, r.picture, {}, key);
            r.key = QTransform(0, 0, 0, 0, 0, 0);  // never matches: try again at the next scale
            return;
        } else {
            r.image = QImage(pixels.size(), QImage::Format_ARGB32_Premultiplied);
            r.image.fill(Qt::transparent);
            {
                QPainter ip(&r.image);
                ip.setRenderHints(p.renderHints());
                ip.setTransform(toDevice
                                * QTransform::fromTranslate(-pixels.left(), -pixels.top()));
                if (drawn)
                    (*drawn)(ip, look);
                else
                    ip.drawPicture(0, 0, r.picture);
            }
            r.image.setDevicePixelRatio(ratio);
            r.at = pixels.topLeft();
        }
    }
    if (r.empty)
        return;
    p.save();
    p.setWorldTransform(QTransform());
    // The image lands on whole pixels, where smoothing changes nothing but the cost.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(QPointF(origin + r.at) / ratio, r.image);
    p.restore();
}

PictureCache& pictures()
{
    static PictureCache* cache = [] {
        auto* c = new PictureCache(48);
        platform::ui::CacheRegistry::add([c] { c->clear(); });
        return c;
    }();
    return *cache;
}

PictureKey pictureKey(const QString& key, const BioKitLook& look)
{
    // std::lround rounds halves away from zero.
    return {key, look.baseInk(), look.ink(), std::lround(look.inkScale() * 20),
            std::lround(look.alpha() * 100)};
}

QColor withAlpha(QRgb colour, double alpha)
{
    QColor c = QColor::fromRgba(colour);
    c.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
    return c;
}

}  // namespace

void bkSoftOval(QPainter& p, const BioKitLook& look, const QRectF& rect, QRgb colour, double blur)
{
    if (!(blur > 0)) {
        QPainterPath oval;
        oval.addEllipse(rect);
        bkFill(p, look, oval, colour);
        return;
    }
    const int q = bkSoftOvalSize(rect.width(), rect.height(), blur);
    if (q == 0)
        return;
    SoftCache& cache = softShaders();
    const SoftKey key{colour, q};
    const QBrush* brush = cache.find(key);
    if (!brush) {
        QRadialGradient g(QPointF(0, 0), 1);
        for (const BkSoftStop& s : bkSoftOvalStops(q))
            g.setColorAt(s.position, QColor::fromRgba(bkA(colour, s.factor)));
        brush = &cache.insert(key, QBrush(g));
    }
    const double old = p.opacity();
    p.setOpacity(old * std::clamp(look.alpha(), 0.0, 1.0));
    p.save();
    p.translate(rect.center());
    p.scale(rect.width() / 2 + 2 * blur, rect.height() / 2 + 2 * blur);
    p.setPen(Qt::NoPen);
    p.setBrush(*brush);
    p.drawEllipse(QPointF(0, 0), 1.0, 1.0);
    p.restore();
    p.setOpacity(old);
}

void bkSoftFill(QPainter& p, const BioKitLook& look, const QPainterPath& path, QRgb colour,
                double width)
{
    const double a = qAlpha(colour) / 255.0 * look.alpha();
    if (!(a > 0))
        return;
    if (!(width > 0)) {
        bkFill(p, look, path, colour);
        return;
    }
    std::optional<Softened> fresh;
    const Softened* s = nullptr;
    if (bkIsLasting(path)) {
        SoftenedCache& cache = softened();
        auto it = cache.find(&path);
        if (it == cache.end())
            it = cache.emplace(&path, soften(path, width)).first;
        s = &it->second;
    } else {
        fresh = soften(path, width);
        s = &*fresh;
    }

    const auto inner = bkSoftFillInner(a);
    const QPainterPath* layers[] = {&path, s->inset1 ? &*s->inset1 : nullptr,
                                    s->inset2 ? &*s->inset2 : nullptr};
    for (int i = 0; i < 3; ++i) {
        const double alpha = inner[std::size_t(2 - i)];
        if (layers[i] && alpha > 0)
            bkFillExact(p, *layers[i], withAlpha(colour, alpha));
    }

    const auto outer = bkSoftFillOuter(a);
    p.save();
    p.setClipPath(s->outside, Qt::IntersectClip);
    for (int k = 1; k <= 3; ++k) {
        const double alpha = outer[std::size_t(k - 1)];
        if (alpha > 0)
            bkStrokeExact(p, path, withAlpha(colour, alpha), k * 4 * width / 3, bk_style::round);
    }
    p.restore();
}

void bkSoftStroke(QPainter& p, const BioKitLook& look, const QPainterPath& path, QRgb colour,
                  double width, double soft, int style)
{
    const double d = qAlpha(colour) / 255.0 * look.alpha();
    if (!(d > 0))
        return;
    if (!(soft > 0)) {
        bkStroke(p, look, path, colour, width, style);
        return;
    }
    const BkSoftStrokeBands bands = bkSoftStrokeBands(width, soft, d);
    for (std::size_t i = 0; i < 4; ++i) {
        if (bands.alphas[i] > 0)
            bkStrokeExact(p, path, withAlpha(colour, bands.alphas[i]), bands.widths[i],
                          style | bk_style::round);
    }
}

// What a recording covers, measured from its steps, each cut by its clip: Qt's own measure of a
// picture leaves out what a scaled figure nested in it drew under a clip, and an image cut to
// that measure lost it.
QRect measuredBounds(const QPicture& picture)
{
    platform::ui::RecordingDevice device;
    {
        QPainter replay(&device);
        replay.drawPicture(0, 0, picture);
    }
    QRectF covered;
    for (const platform::ui::PaintRecord& step : device.records()) {
        if (step.kind == platform::ui::PaintRecord::Kind::PictureBegin
            || step.kind == platform::ui::PaintRecord::Kind::PictureEnd)
            continue;
        // A stroke reaches half its pen beyond its path: a straight vertical or horizontal
        // line has no area of its own and would otherwise be left out of the picture.
        QRectF logical = step.bounds();
        if (step.stroked() && !step.pen.isCosmetic()) {
            const double half = step.pen.widthF() / 2;
            logical.adjust(-half, -half, half, half);
        }
        QRectF reach = step.transform.mapRect(logical);
        if (step.clipped)
            reach &= step.clip.boundingRect();
        if (reach.width() > 0 && reach.height() > 0)
            covered |= reach;
    }
    return covered.toAlignedRect();
}

namespace {

void keep(QPainter& p, const BioKitLook& look, const QString& key, const BioKitFigure& figure, bool drawn)
{
    PictureCache& cache = pictures();
    const PictureKey record = pictureKey(key, look);
    Recorded* recorded = nullptr;
    if (std::unique_ptr<Recorded>* hit = cache.find(record)) {
        recorded = hit->get();
    } else {
        auto made = std::make_unique<Recorded>();
        {
            QPainter recorder(&made->picture);
            figure(recorder, look);
        }
        made->picture.setBoundingRect(measuredBounds(made->picture));
        // The oldest picture is destroyed here, before the new one is drawn.
        recorded = cache.insert(record, std::move(made)).get();
    }
    drawRecorded(p, *recorded, key, look, drawn ? &figure : nullptr);
}

}  // namespace

void bkCached(QPainter& p, const BioKitLook& look, const QString& key, const BioKitFigure& figure)
{
    keep(p, look, key, figure, false);
}

void bkCachedDrawn(QPainter& p, const BioKitLook& look, const QString& key, const BioKitFigure& figure)
{
    keep(p, look, key, figure, true);
}

namespace {

// The two ends of a tinted figure in device pixels under one transform, and its latest blends.
struct Tinted {
    QRect bounds;  // in the figure's units, measured from its recording in black
    QTransform key;
    double ratio = 0;
    QPoint at;
    QImage dark, light;
    std::list<std::pair<QRgb, QImage>> blends;  // oldest first
    bool empty = false;
};

using TintedCache = BkLru<PictureKey, std::unique_ptr<Tinted>, PictureKeyHash>;
constexpr std::size_t kKeptBlends = 4;
int g_tintBlends = 0;

TintedCache& tintedFigures()
{
    static TintedCache* cache = [] {
        auto* c = new TintedCache(8);
        platform::ui::CacheRegistry::add([c] { c->clear(); });
        return c;
    }();
    return *cache;
}

// dark + (light - dark) * colour per channel; the alpha of both ends is the same.
QImage blendEnds(const QImage& dark, const QImage& light, QRgb colour)
{
    QImage out(dark.size(), QImage::Format_ARGB32_Premultiplied);
    out.setDevicePixelRatio(dark.devicePixelRatio());
    const int weights[3] = {qRed(colour), qGreen(colour), qBlue(colour)};
    const auto mixed = [](int d, int l, int w) { return std::clamp(d + ((l - d) * w + 127) / 255, 0, 255); };
    for (int y = 0; y < dark.height(); ++y) {
        const auto* d = reinterpret_cast<const QRgb*>(dark.constScanLine(y));
        const auto* l = reinterpret_cast<const QRgb*>(light.constScanLine(y));
        auto* o = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < dark.width(); ++x) {
            const QRgb a = d[x], b = l[x];
            if (a == b) {
                o[x] = a;
                continue;
            }
            const int alpha = std::max(qAlpha(a), qAlpha(b));
            o[x] = qRgba(std::min(alpha, mixed(qRed(a), qRed(b), weights[0])),
                         std::min(alpha, mixed(qGreen(a), qGreen(b), weights[1])),
                         std::min(alpha, mixed(qBlue(a), qBlue(b), weights[2])), alpha);
        }
    }
    return out;
}

}  // namespace

void bkCachedTinted(QPainter& p, const BioKitLook& look, const QString& key, QRgb colour,
                    const BkTintedFigure& figure)
{
    const QTransform world = p.worldTransform();
    if (!drawsImages(p)) {
        figure(p, look, colour);
        return;
    }
    const int alpha = qAlpha(colour);
    const QRgb darkEnd = qRgba(0, 0, 0, alpha), lightEnd = qRgba(255, 255, 255, alpha);
    TintedCache& cache = tintedFigures();
    const PictureKey record = pictureKey(key + QStringLiteral("|a%1").arg(alpha), look);
    Tinted* t = nullptr;
    if (std::unique_ptr<Tinted>* hit = cache.find(record)) {
        t = hit->get();
    } else {
        auto made = std::make_unique<Tinted>();
        QPicture picture;
        {
            QPainter recorder(&picture);
            figure(recorder, look, darkEnd);
        }
        made->bounds = measuredBounds(picture);
        made->empty = made->bounds.isEmpty();
        t = cache.insert(record, std::move(made)).get();
    }
    if (t->empty)
        return;
    const double ratio = p.device() ? p.device()->devicePixelRatio() : 1.0;
    const auto [origin, keyNow] = wholePixelSplit(world, ratio);
    if (keyNow != t->key || ratio != t->ratio || t->dark.isNull()) {
        const QTransform toDevice = keyNow * QTransform::fromScale(ratio, ratio);
        const QRect area = toDevice.mapRect(QRectF(t->bounds).adjusted(-2, -2, 2, 2))
                               .toAlignedRect()
                               .adjusted(-1, -1, 1, 1);
        if (area.isEmpty() || qint64(area.width()) * area.height() > kMaxImagePixels) {
            figure(p, look, colour);
            t->dark = QImage();
            return;
        }
        t->key = keyNow;
        t->ratio = ratio;
        t->at = area.topLeft();
        t->blends.clear();
        const auto end = [&](QRgb c) {
            QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            {
                QPainter ip(&image);
                ip.setRenderHints(p.renderHints());
                ip.setTransform(toDevice * QTransform::fromTranslate(-area.left(), -area.top()));
                figure(ip, look, c);
            }
            image.setDevicePixelRatio(ratio);
            ++g_rasterRenders;
            return image;
        };
        t->dark = end(darkEnd);
        t->light = end(lightEnd);
    }
    auto blend = std::find_if(t->blends.begin(), t->blends.end(),
                              [colour](const auto& b) { return b.first == colour; });
    if (blend != t->blends.end()) {
        t->blends.splice(t->blends.end(), t->blends, blend);
    } else {
        while (t->blends.size() >= kKeptBlends)
            t->blends.pop_front();
        t->blends.emplace_back(colour, blendEnds(t->dark, t->light, colour));
        ++g_tintBlends;
    }
    p.save();
    p.setWorldTransform(QTransform());
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(QPointF(origin + t->at) / ratio, t->blends.back().second);
    p.restore();
}

int bkTintBlends()
{
    return g_tintBlends;
}

std::size_t bkSoftShaderCacheSize()
{
    return softShaders().size();
}

bool bkSoftShaderCached(QRgb colour, int q)
{
    return softShaders().contains({colour, q});
}

std::size_t bkPictureCacheSize()
{
    return pictures().size();
}

bool bkPictureCached(const QString& key, const BioKitLook& look)
{
    return pictures().contains(pictureKey(key, look));
}

int bkPictureImageRenders()
{
    return g_rasterRenders;
}

BkImageShelf::BkImageShelf(std::size_t capacity)
    : m_capacity(std::max<std::size_t>(capacity, 1))
    , m_registration(platform::ui::CacheRegistry::add([this] { clear(); }))
{
}

BkImageShelf::~BkImageShelf()
{
    platform::ui::CacheRegistry::remove(m_registration);
}

namespace {

// A painter on the image, at the transform the image was made for.
template <typename Draw>
void drawInto(BkImageShelf::Image& image, QPainter& p, Draw draw)
{
    image.image.setDevicePixelRatio(1);
    {
        QPainter ip(&image.image);
        ip.setRenderHints(p.renderHints());
        ip.setTransform(image.toDevice * QTransform::fromTranslate(-image.at.x(), -image.at.y()));
        draw(ip);
    }
    image.image.setDevicePixelRatio(image.ratio);
}

}  // namespace

// Finds or makes (transparent, no part drawn) the shelf's image for key at the painter's
// transform, most recently used; null when the image would be too large.
BkImageShelf::Image* BkImageShelf::imageFor(QPainter& p, const QString& key, const QRectF& bounds,
                                              QPoint& origin)
{
    const QTransform world = p.worldTransform();
    const double ratio = p.device() ? p.device()->devicePixelRatio() : 1.0;
    const auto split = wholePixelSplit(world, ratio);
    origin = split.first;
    const QTransform rest = split.second;
    auto it = std::find_if(m_images.begin(), m_images.end(), [&](const auto& image) {
        return image.key == key && image.transform == rest && image.ratio == ratio;
    });
    if (it != m_images.end()) {
        m_images.splice(m_images.end(), m_images, it);
        return &m_images.back();
    }
    const QTransform toDevice = rest * QTransform::fromScale(ratio, ratio);
    const QRect pixels = toDevice.mapRect(bounds).toAlignedRect().adjusted(-1, -1, 1, 1);
    if (pixels.isEmpty() || qint64(pixels.width()) * pixels.height() > kMaxImagePixels)
        return nullptr;
    while (m_images.size() >= m_capacity)
        m_images.pop_front();
    Image made;
    made.partsDrawn = 0;
    made.key = key;
    made.transform = rest;
    made.toDevice = toDevice;
    made.ratio = ratio;
    made.image = QImage(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    made.image.fill(Qt::transparent);
    made.at = pixels.topLeft();
    ++m_drawn;
    m_images.push_back(std::move(made));
    return &m_images.back();
}

void bkShelved(QPainter& p, const BioKitLook& look, BkImageShelf& shelf, const QString& key,
               const QRectF& bounds, const BioKitFigure& figure)
{
    if (!drawsImages(p)) {
        figure(p, look);
        return;
    }
    QPoint origin;
    BkImageShelf::Image* image = shelf.imageFor(p, key, bounds, origin);
    if (!image) {
        figure(p, look);
        return;
    }
    if (image->partsDrawn >= 0) {
        if (image->partsDrawn > 0)
            image->image.fill(Qt::transparent);
        drawInto(*image, p, [&](QPainter& ip) { figure(ip, look); });
        image->partsDrawn = -1;
    }
    p.save();
    p.setWorldTransform(QTransform());
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(QPointF(origin + image->at) / image->ratio, image->image);
    p.restore();
}

bool bkShelvedAhead(QPainter& p, const BioKitLook&, BkImageShelf& shelf, const QString& key,
                    const QRectF& bounds, const BkFigurePart& figure, int upTo, int parts)
{
    if (!drawsImages(p) || parts < 1)
        return false;
    QPoint origin;
    BkImageShelf::Image* image = shelf.imageFor(p, key, bounds, origin);
    if (!image)
        return false;
    if (image->partsDrawn == 0)
        image->parts = parts;
    const int to = std::min(upTo, image->parts);
    if (image->partsDrawn >= 0 && to > image->partsDrawn) {
        drawInto(*image, p, [&](QPainter& ip) {
            for (int part = image->partsDrawn; part < to; ++part)
                figure(ip, part, image->parts);
        });
        image->partsDrawn = to >= image->parts ? -1 : to;
    }
    return image->partsDrawn < 0;
}

bool bkSoftFillCached(const QPainterPath& path)
{
    return softened().count(&path) != 0;
}

}  // namespace zirvel::bio
