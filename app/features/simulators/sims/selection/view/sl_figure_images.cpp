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
    bool operator==(const ImageKey&) const = default;
};

struct ImageKeyHash {
    std::size_t operator()(const ImageKey& k) const { return qHash(k.name) ^ (std::size_t(k.scale) * 0x9E3779B97F4A7C15ull); }
};

struct FigureImage {
    QImage image;
    double half = 0;  // in device pixels: the origin lies at (half, half)
};

platform::ui::SpriteStore<ImageKey, FigureImage, ImageKeyHash>& images()
{
    static platform::ui::SpriteStore<ImageKey, FigureImage, ImageKeyHash> store(4'000'000);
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
    const double ratio = (p.device() ? p.device()->devicePixelRatio() : 1.0) * canvas;
    const ImageKey key{kind.name, std::lround(scale * ratio * 100)};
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
        bio::bioKitPlace(ip, kind.look, {}, kind.figure, scale, false, 0, ink);
        return f;
    });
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
