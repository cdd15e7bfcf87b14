#include "app/features/simulators/sims/selection/view/sl_figure_images.h"

#include "platform/ui/paint/sprite_store.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <cmath>
#include <numbers>

namespace zirvel::selection {

namespace {

struct ImageKey {
    QString name;
    long scale;  // hundredths of a device pixel per kit unit
    int turn;    // the turn's step, or −1 for an upright image drawn turned
    long deviceRatio;  // hundredths
    bool operator==(const ImageKey&) const = default;
};

struct ImageKeyHash {
    std::size_t operator()(const ImageKey& k) const { return qHash(k.name) ^ (std::size_t(k.scale) * 0x9E3779B97F4A7C15ull) ^ (std::size_t(k.turn + 1) << 40) ^ (std::size_t(k.deviceRatio) << 50); }
};

struct FigureImage {
    QImage image;
    double half = 0;  // in device pixels: the origin lies at (half, half)
};

platform::ui::SpriteStore<ImageKey, FigureImage, ImageKeyHash>& images()
{
    static platform::ui::SpriteStore<ImageKey, FigureImage, ImageKeyHash> store(8'000'000);
    return store;
}

bool writesPixels(const QPainter& p)
{
    const QPaintEngine* engine = p.paintEngine();
    return engine && engine->type() == QPaintEngine::Raster
           && p.worldTransform().type() <= QTransform::TxRotate;
}

}  // namespace

void slPlaceFigure(QPainter& p, const SlFigureKind& kind, QPointF at, double angle, double scale,
                   double opacity)
{
    if (!(scale > 0) || !std::isfinite(scale) || !(opacity > 0))
        return;
    // Outlines as thick as the figure's size on the canvas asks, however it is nested.
    const double canvas = std::sqrt(std::abs(p.worldTransform().determinant()));
    const double ink = bio::bioKitInkScale(scale * canvas);
    if (!writesPixels(p)) {
        bio::bioKitPlace(p, opacity < 1 ? kind.look.faded(opacity) : kind.look, at, kind.figure, scale, false, angle,
                         ink);
        return;
    }
    const double deviceRatio = p.device() ? p.device()->devicePixelRatio() : 1.0;
    const double ratio = deviceRatio * canvas;
    const QTransform& world = p.worldTransform();
    // Blitted upright where the canvas itself is not turned.
    const bool steps = kind.turnSteps > 1 && world.type() <= QTransform::TxScale;
    int turn = -1;
    double turned = 0;
    if (steps) {
        const double at01 = std::clamp((angle - kind.turnFrom) / kind.turnSpan, 0.0, 1.0);
        turn = int(std::lround(at01 * (kind.turnSteps - 1)));
        turned = kind.turnFrom + kind.turnSpan * turn / (kind.turnSteps - 1);
    }
    const ImageKey key{kind.name, std::lround(scale * ratio * 100), turn, std::lround(deviceRatio * 100)};
    const double pixelScale = double(key.scale) / 100;
    const FigureImage made = images().get(key, [&] {
        FigureImage f;
        f.half = std::ceil(kind.reach * pixelScale) + 2;
        const int side = int(2 * f.half);
        f.image = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
        f.image.fill(Qt::transparent);
        QPainter ip(&f.image);
        ip.setRenderHint(QPainter::Antialiasing);
        ip.translate(f.half, f.half);
        ip.scale(pixelScale / scale, pixelScale / scale);
        bio::bioKitPlace(ip, kind.look, {}, kind.figure, scale, false, turned, ink);
        ip.end();
        f.image.setDevicePixelRatio(deviceRatio);
        return f;
    });
    if (steps) {
        // On the nearest device pixel, as a blit.
        const QPointF device = world.map(at) * deviceRatio;
        const QPointF corner(std::round(device.x()) - made.half, std::round(device.y()) - made.half);
        p.save();
        p.resetTransform();
        if (opacity < 1)
            p.setOpacity(p.opacity() * opacity);
        p.drawImage(corner / deviceRatio, made.image, QRectF(made.image.rect()));
        p.restore();
        return;
    }
    const double half = made.half * scale / pixelScale;
    p.save();
    p.translate(at);
    if (angle != 0)
        p.rotate(angle * 180 / std::numbers::pi);
    if (opacity < 1)
        p.setOpacity(p.opacity() * opacity);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.drawImage(QRectF(-half, -half, 2 * half, 2 * half), made.image);
    p.restore();
}

int slFigureImagesMade()
{
    return images().rendered();
}

}  // namespace zirvel::selection
