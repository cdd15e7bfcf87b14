#include "app/features/simulators/sims/common/view/flame_paint.h"

#include "platform/ui/paint/blur.h"
#include "platform/ui/paint/cache_registry.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/raster_threads.h"
#include "platform/ui/paint/recording_device.h"

#include <QImage>
#include <QPainter>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <mutex>
#include <numbers>
#include <unordered_map>

namespace zirvel {

using platform::ui::lerpColor;
using platform::ui::withAlpha;

FlamePaints buildFlamePaints(const QColor& c, bool luminous, double r)
{
    auto sigma = [r](double factor) { return std::clamp(factor * r, 0.4, 3.0); };
    QRadialGradient glow(QPointF(0, 0), r);
    glow.setColorAt(0, withAlpha(c, 0.34));
    glow.setColorAt(1, withAlpha(c, 0));
    const QColor blue = QColor::fromRgba(0xFF3355E8);
    FlamePaints p;
    p.tongues[0] = {withAlpha(c, 0.92), sigma(0.02)};
    p.tongues[1] = {luminous ? withAlpha(QColor::fromRgba(0xFFFFE9A8), 0.92)
                             : withAlpha(lerpColor(c, Qt::white, 0.28), 0.85),
                    sigma(0.013)};
    p.tongues[2] = {luminous ? withAlpha(Qt::white, 0.9)
                             : withAlpha(lerpColor(c, Qt::white, 0.62), 0.95),
                    sigma(0.008)};
    p.tongues[3] = {withAlpha(blue, 0.78), sigma(0.013)};
    p.glow = QBrush(glow);
    p.color = c;
    return p;
}

QPainterPath flameTonguePath(QPointF base, double t, double H, double W, double phi)
{
    const double x = base.x(), y = base.y();
    const double s1 = std::sin(2 * std::numbers::pi * 2 * t + phi);
    const double s2 = std::sin(2 * std::numbers::pi * 3 * t + 1.7 * phi);
    QPainterPath p;
    p.moveTo(x - W, y);
    p.cubicTo(QPointF(x - 1.25 * W, y - 0.3 * H),
              QPointF(x - 0.55 * W + 0.2 * W * s2, y - 0.62 * H), QPointF(x + 0.4 * W * s1, y - H));
    p.cubicTo(QPointF(x + 0.55 * W + 0.25 * W * s2, y - 0.6 * H),
              QPointF(x + 1.25 * W, y - 0.28 * H), QPointF(x + W, y));
    p.closeSubpath();
    return p;
}

namespace {

// A tongue's blurred and coloured image, in device pixels at `at`.
struct TongueImage {
    QImage image;
    QPointF at;
};

// Pure image work, done on Qt's fill thread, where the tongue's smooth fill runs inline.
TongueImage tongueImage(const QPainterPath& path, const FlameTonguePaint& paint,
                        const QTransform& world, qreal dpr)
{
    const double scale = std::sqrt(std::abs(world.determinant()));
    const double sigma = paint.sigma * scale * dpr;
    const double margin = std::ceil(3 * sigma) + 1;
    const QRectF device = world.map(path).boundingRect();
    QRect box = QRectF(device.topLeft() * dpr, device.size() * dpr)
                    .adjusted(-margin, -margin, margin, margin)
                    .toAlignedRect();
    if (box.isEmpty() || box.width() > 4096 || box.height() > 4096)
        return {};
    // Whole pixels of the device per pixel of the image, so the scaled image covers the box.
    const int step = paint.reduced ? std::clamp(int(sigma / 2), 1, 4) : 1;
    box.setWidth((box.width() + step - 1) / step * step);
    box.setHeight((box.height() + step - 1) / step * step);
    const double k = 1.0 / step;
    // One colour: its coverage is blurred on one channel and coloured afterwards.
    QImage mask(box.size() / step, QImage::Format_Alpha8);
    mask.fill(0);
    {
        QPainter p(&mask);
        // A blur of a pixel or more hides a hard edge's steps, and a hard fill is cheaper.
        p.setRenderHint(QPainter::Antialiasing, sigma * k < 0.8);
        p.scale(k, k);
        p.translate(-box.topLeft());
        p.scale(dpr, dpr);
        p.setTransform(world, true);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawPath(path);
    }
    platform::ui::gaussianBlur(mask, sigma * k);
    QImage image = platform::ui::colourMask(mask, paint.color);
    image.setDevicePixelRatio(dpr * k);
    return {std::move(image), QPointF(box.topLeft()) / dpr};
}

void blitTongue(QPainter* painter, const TongueImage& tongue)
{
    if (tongue.image.isNull())
        return;
    painter->save();
    painter->resetTransform();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    platform::ui::drawImageInBands(*painter, tongue.at, tongue.image);
    painter->restore();
}

bool paintTongueOutline(QPainter* painter, const QPainterPath& path, const FlameTonguePaint& paint)
{
    if (!platform::ui::isRecording(painter))
        return false;
    // Tests read the outline; the blur only softens it.
    painter->setPen(Qt::NoPen);
    painter->setBrush(paint.color);
    painter->drawPath(path);
    return true;
}

qreal pixelRatio(const QPainter* painter)
{
    return painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
}

}  // namespace

void paintFlameTongue(QPainter* painter, QPointF base, const FlameTonguePaint& paint, double t,
                      double height, double halfWidth, double phaseOffset)
{
    const QPainterPath path = flameTonguePath(base, t, height, halfWidth, phaseOffset);
    if (paintTongueOutline(painter, path, paint))
        return;
    // The tongues change every frame, so each is blurred afresh on a small image of its own.
    TongueImage tongue;
    const QTransform world = painter->worldTransform();
    const qreal dpr = pixelRatio(painter);
    platform::ui::runOnFillThread([&] { tongue = tongueImage(path, paint, world, dpr); });
    blitTongue(painter, tongue);
}

namespace {

struct Tongue {
    double height, halfWidth, phase;
};
constexpr std::array<Tongue, 4> kTongues{
    {{1, 1, 0}, {0.78, 0.7, 2.1}, {0.5, 0.42, 4.2}, {0.2, 0.8, 1.3}}};

void paintGlow(QPainter* painter, QPointF base, const FlamePaints& paints, double h)
{
    painter->save();
    painter->translate(base.x(), base.y() - 0.45 * h);
    painter->setPen(Qt::NoPen);
    painter->setBrush(paints.glow);
    const QRectF glow(-0.85 * h, -0.85 * h, 1.7 * h, 1.7 * h);
    if (platform::ui::isRecording(painter)) {
        painter->drawEllipse(glow);
    } else {
        // The glow fades out before its rim, so a hard edge changes no pixel and fills one
        // span a row.
        painter->setRenderHint(QPainter::Antialiasing, false);
        platform::ui::paintInBands(*painter, glow, [&] { painter->drawEllipse(glow); });
    }
    painter->restore();
}

std::array<QPainterPath, kTongues.size()> tonguePaths(QPointF base, double w, double h, double t)
{
    std::array<QPainterPath, kTongues.size()> paths;
    for (size_t i = 0; i < kTongues.size(); ++i)
        paths[i] = flameTonguePath(base, t, kTongues[i].height * h, kTongues[i].halfWidth * w,
                                   kTongues[i].phase);
    return paths;
}

std::array<TongueImage, kTongues.size()> tongueImages(QPointF base, const FlamePaints& paints,
                                                      double w, double h, double t,
                                                      const QTransform& world, qreal dpr)
{
    const auto paths = tonguePaths(base, w, h, t);
    std::array<TongueImage, kTongues.size()> images;
    platform::ui::runOnFillThread([&] {
        for (size_t i = 0; i < kTongues.size(); ++i)
            images[i] = tongueImage(paths[i], paints.tongues[i], world, dpr);
    });
    return images;
}

// The tongues of one phase of a kept flame, laid over each other on one image.
struct KeptTongues {
    QImage image;  // null: nothing to draw
    QPoint at;     // device pixels from the flame base's whole pixel
};

struct KeptKey {
    double w, h, m11, m22, fx, fy, dpr;
    QRgb colours[4];
    double sigmas[4];
    int index, steps;
    bool operator==(const KeptKey& o) const { return std::memcmp(this, &o, sizeof(KeptKey)) == 0; }
};

struct KeptKeyHash {
    std::size_t operator()(const KeptKey& k) const
    {
        std::uint64_t h = 0xcbf29ce484222325ULL;
        const auto* bytes = reinterpret_cast<const unsigned char*>(&k);
        for (std::size_t i = 0; i < sizeof(KeptKey); ++i)
            h = (h ^ bytes[i]) * 0x100000001b3ULL;
        return std::size_t(h);
    }
};

// A whole loop of a flame of 1280 × 720 takes about 17 MB; a larger one is drawn afresh.
constexpr qint64 kKeptPixels = 6 << 20;

class KeptFlames {
public:
    static KeptFlames& instance()
    {
        static KeptFlames* flames = new KeptFlames;
        return *flames;
    }

    // The kept image, or one made by `make`; none kept when a whole loop of it would not fit.
    template <class Make>
    KeptTongues get(const KeptKey& key, Make make)
    {
        {
            std::lock_guard lock(m_mutex);
            if (auto it = m_kept.find(key); it != m_kept.end())
                return it->second;
        }
        KeptTongues made = make();
        const qint64 pixels = qint64(made.image.width()) * made.image.height();
        if (pixels * key.steps > kKeptPixels)
            return made;
        std::lock_guard lock(m_mutex);
        if (m_pixels + pixels > kKeptPixels) {
            m_kept.clear();
            m_pixels = 0;
        }
        m_pixels += pixels;
        ++m_made;
        m_kept.emplace(key, made);
        return made;
    }

    int made()
    {
        std::lock_guard lock(m_mutex);
        return m_made;
    }

private:
    KeptFlames()
    {
        platform::ui::CacheRegistry::add([this] {
            std::lock_guard lock(m_mutex);
            m_kept.clear();
            m_pixels = 0;
            m_made = 0;
        });
    }

    std::unordered_map<KeptKey, KeptTongues, KeptKeyHash> m_kept;
    std::mutex m_mutex;
    qint64 m_pixels = 0;
    int m_made = 0;
};

KeptTongues layTongues(const std::array<TongueImage, kTongues.size()>& tongues, qreal dpr)
{
    QRect reach;
    for (const TongueImage& t : tongues) {
        if (!t.image.isNull())
            reach |= QRect((t.at * dpr).toPoint(), t.image.deviceIndependentSize().toSize() * dpr);
    }
    KeptTongues kept;
    if (reach.isEmpty())
        return kept;
    kept.image = QImage(reach.size(), QImage::Format_ARGB32_Premultiplied);
    kept.image.fill(Qt::transparent);
    kept.at = reach.topLeft();
    QPainter p(&kept.image);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const TongueImage& t : tongues) {
        if (t.image.isNull())
            continue;
        const QRectF target(t.at * dpr - QPointF(reach.topLeft()), QSizeF(t.image.deviceIndependentSize() * dpr));
        p.drawImage(target, t.image);
    }
    return kept;
}

}  // namespace

void paintFlame(QPainter* painter, QPointF base, const FlamePaints& paints, double w, double h,
                double t)
{
    if (!(w > 0) || !(h > 0))
        return;
    paintGlow(painter, base, paints, h);
    if (platform::ui::isRecording(painter)) {
        const auto paths = tonguePaths(base, w, h, t);
        for (size_t i = 0; i < kTongues.size(); ++i)
            paintTongueOutline(painter, paths[i], paints.tongues[i]);
        return;
    }
    // All four tongues in one hand-off to the fill thread.
    for (const TongueImage& tongue :
         tongueImages(base, paints, w, h, t, painter->worldTransform(), pixelRatio(painter)))
        blitTongue(painter, tongue);
}

void paintKeptFlame(QPainter* painter, QPointF base, const FlamePaints& paints, double w, double h,
                    double t, int steps)
{
    const QTransform world = painter->worldTransform();
    if (!(w > 0) || !(h > 0) || steps < 1 || platform::ui::isRecording(painter)
        || world.type() > QTransform::TxScale || !std::isfinite(t)) {
        paintFlame(painter, base, paints, w, h, t);
        return;
    }
    const int index = int(std::lround((t - std::floor(t)) * steps)) % steps;
    const double phase = double(index) / steps;
    paintGlow(painter, base, paints, h);
    // The tongues are made with the base moved to within a pixel of the device's origin, so the
    // flame keeps its images when its view moves by whole pixels.
    const qreal dpr = pixelRatio(painter);
    const QPointF device = world.map(base) * dpr;
    const QPointF whole(std::floor(device.x()), std::floor(device.y()));
    KeptKey key;
    std::memset(&key, 0, sizeof key);  // padding too: keys compare and hash by their bytes
    key.w = w;
    key.h = h;
    key.m11 = world.m11();
    key.m22 = world.m22();
    key.fx = device.x() - whole.x();
    key.fy = device.y() - whole.y();
    key.dpr = dpr;
    for (size_t i = 0; i < kTongues.size(); ++i) {
        key.colours[i] = paints.tongues[i].color.rgba();
        key.sigmas[i] = paints.tongues[i].reduced ? -paints.tongues[i].sigma : paints.tongues[i].sigma;
    }
    key.index = index;
    key.steps = steps;
    const KeptTongues kept = KeptFlames::instance().get(key, [&] {
        const QTransform near(world.m11(), 0, 0, world.m22(), world.dx() - whole.x() / dpr,
                              world.dy() - whole.y() / dpr);
        return layTongues(tongueImages(base, paints, w, h, phase, near, dpr), dpr);
    });
    if (kept.image.isNull())
        return;
    QImage image = kept.image;
    image.setDevicePixelRatio(dpr);
    painter->save();
    painter->resetTransform();
    platform::ui::drawImageInBands(*painter, QPointF(whole + QPointF(kept.at)) / dpr, image);
    painter->restore();
}

int keptFlameImagesMade()
{
    return KeptFlames::instance().made();
}

}  // namespace zirvel
