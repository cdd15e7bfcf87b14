#include "app/features/simulators/sims/microscope/view/ms_field_painter.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_apparatus.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_cells.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/bio_common/model/bk_shape.h"
#include "app/features/simulators/sims/microscope/model/ms_drawing.h"
#include "app/features/simulators/sims/microscope/view/ms_sample_paint.h"
#include "platform/ui/paint/blur_cache.h"

#include <cmath>

namespace zirvel::microscope {

using bio::BioKitLook;

namespace {

// A smaller ink scale for a figure seen only a few pixels long, so its outline does not swallow it.
BioKitLook thinInk(const BioKitLook& look, double pixelsPerUnit, double k)
{
    if (!(pixelsPerUnit > 0))
        return look;
    const double c = std::clamp(0.12 * k * pixelsPerUnit, 0.5, 1.1);
    const double target = std::max(1.0, c / (2.4 * pixelsPerUnit));
    return target < look.inkScale() ? look.withInkScale(target) : look;
}

QPainterPath amoebaOutline(double phase)
{
    std::array<QPointF, 36> pts;
    for (int i = 0; i < 36; ++i) {
        const double t = 2 * M_PI * i / 36;
        const double r = 90 * (1 + 0.26 * std::sin(3 * t + 0.35 * phase) + 0.14 * std::sin(5 * t - 0.22 * phase)
                               + 0.06 * std::sin(7 * t + 1.3));
        pts[std::size_t(i)] = {r * std::cos(t), 0.85 * r * std::sin(t)};
    }
    const auto mid = [&](int i, int j) { return (pts[std::size_t(i % 36)] + pts[std::size_t(j % 36)]) / 2; };
    QPainterPath path(mid(0, 1));
    for (int i = 1; i <= 36; ++i)
        path.quadTo(pts[std::size_t(i % 36)], mid(i, i + 1));
    path.closeSubpath();
    return path;
}

void drawAmoeba(QPainter& p, const MsOrganism& o, QRgb body, double pixelsPerUm)
{
    const double s = o.size / 90;
    const BioKitLook look = thinInk(BioKitLook::standard(), s * pixelsPerUm, 150);
    const QPainterPath outline = amoebaOutline(o.phase);
    bio::bioKitPlace(p, look, o.pos, [&](QPainter& q, const BioKitLook& l) {
        static const QPainterPath food = bio::bkShape(QStringLiteral("O-20 24 7 7"));
        static const QPainterPath vacuole = bio::bkShape(QStringLiteral("O22 -18 9 9"));
        static const QPainterPath nucleus = bio::bkShape(QStringLiteral("O-12 6 15 15"));
        static const QPainterPath gleam = bio::bkShape(QStringLiteral("M-34,-20 C-28,-28 -18,-31 -8,-30"));
        static const QPainterPath grains = bio::bkShape(QStringLiteral(
            "M-30,-12 h0.1 M-12,-26 h0.1 M8,-28 h0.1 M32,6 h0.1 M-30,18 h0.1 M2,30 h0.1 M22,24 h0.1 M14,-8 h0.1"));
        static const bio::BkGradient shine{true, 0.42, 0.38, 0.75, 0, {0x6BFFFFFF, 0x00FFFFFF, 0x1F2A1F1D}, {0, 0.55, 1}};
        bio::bkFill(q, l, outline, body);
        bio::bkFill(q, l, QTransform::fromScale(0.8, 0.8).map(outline), 0x21A48A62);
        bio::bkGradFill(q, l, outline, shine, QRectF(-100, -85, 200, 170));
        bio::bkStroke(q, l, grains, 0xB2A48A62, 2.6, bio::bk_style::roundCap);
        bio::bkStroke(q, l, gleam, 0xBFFFFFFF, 3.0, bio::bk_style::roundCap);
        bio::bkFill(q, l, nucleus, 0xBF8E5CD4);
        bio::bkInk(q, l, nucleus, 1.8, 0.8);
        bio::bkFill(q, l, vacuole, 0xFFE4F2FB);
        bio::bkInk(q, l, vacuole, 1.4, 0.7);
        bio::bkFill(q, l, food, 0xFFF1F7EE);
        bio::bkStroke(q, l, food, 0xFFA48A62, 1.4);
        bio::bkInk(q, l, outline, 2.4);
    }, s, false, o.heading, look.inkScale());
}

void drawOrganism(QPainter& p, const MsOrganism& o, MsStain stain, double pixelsPerUm)
{
    const QRgb stained = msLook(MsSlide::pond, stain).base.rgba();
    const bool plain = stain == MsStain::none;
    switch (o.kind) {
    case MsOrgKind::paramecium: {
        const double s = o.size / 200;
        const BioKitLook look = thinInk(BioKitLook::standard(), s * pixelsPerUm, 60);
        const QRgb body = plain ? 0xFFE6EEDD : stained;
        bio::bioKitPlace(p, look, o.pos, [body](QPainter& q, const BioKitLook& l) { bio::paintBcParamecium(q, l, body); },
                         s, true, o.heading, look.inkScale());
        break;
    }
    case MsOrgKind::euglena: {
        const double s = o.size / 166;
        const BioKitLook look = thinInk(BioKitLook::standard(), s * pixelsPerUm, 44);
        const QRgb body = plain ? 0xFFDCE8D2 : stained;
        bio::bioKitPlace(p, look, o.pos, [body](QPainter& q, const BioKitLook& l) { bio::paintBcEuglena(q, l, body); },
                         s, true, o.heading, look.inkScale());
        break;
    }
    case MsOrgKind::amoeba: drawAmoeba(p, o, plain ? 0xFFEDEBDD : stained, pixelsPerUm); break;
    }
}

}  // namespace

QRgb msFieldBackground(MsSlide slide)
{
    if (slide == MsSlide::pond)
        return 0xFFF1F7EE;
    if (slide == MsSlide::letter)
        return 0xFFF6F1E4;
    return 0xFFFFFBEF;
}

double msVeil(const MsScope& scope)
{
    return scope.washout() * (scope.stain == MsStain::none ? 0.7 : 0.32);
}

int msPaintField(QPainter& p, QSizeF size, const MsFieldScene& scene)
{
    int missing = 0;
    const MsScope& scope = *scene.scope;
    const MsView view(size, scope);
    const QPointF c = view.center;
    const double r = view.radius;
    const double s = view.scale;
    const QRectF square(c.x() - r, c.y() - r, 2 * r, 2 * r);
    const QColor background = QColor::fromRgba(msFieldBackground(scope.slide));

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath circle;
    circle.addEllipse(c, r, r);
    p.setClipPath(circle, Qt::IntersectClip);
    p.fillRect(square, background);

    const double fade = scope.defocusFade();
    if (fade > 0.01) {
        const double sigma = scope.blurFraction() * 2 * r;
        const bool living = scope.slide == MsSlide::pond && scope.stain == MsStain::none && scene.pond;
        // The sample point under each corner of the field square, for the tiles to replay.
        const QRectF visible = QRectF(view.toSample(square.bottomRight()), view.toSample(square.topLeft())).normalized();
        // Where the push takes the field over the next tile's length: far enough for the tiles
        // it comes to to be made a band a frame before they show. Pushed aslant, the field meets
        // a new row, a new column and their corner close together, so the whole sweep counts.
        QRectF ahead;
        if (const double pushed = std::hypot(scene.pushed.x(), scene.pushed.y()); pushed > 0)
            ahead = visible.united(visible.translated(-scene.pushed * (kMsTileUm / pushed)));
        const auto draw = [&](QPainter& q) {
            q.save();
            q.translate(c);
            q.scale(-s, -s);
            q.translate(scope.slideOffset);
            missing = msReplaySample(q, scope.slide, scope.stain, s, visible, scene.newBands, ahead, scene.bandMs);
            if (scope.slide == MsSlide::pond && scene.pond) {
                const double field = msFieldDiameterUm(scope.objective);
                const QPointF centre = scope.viewCenter();
                for (const MsOrganism& o : scene.pond->organisms)
                    if (std::hypot(o.pos.x() - centre.x(), o.pos.y() - centre.y()) <= o.size + 0.75 * field)
                        drawOrganism(q, o, scope.stain, s);
            }
            q.restore();
        };
        if (sigma <= 0.4) {
            draw(p);
        } else if (living) {
            platform::ui::paintBlurredOnce(&p, square, sigma, draw);
        } else {
            // Kept per slide position; a wide blur is made small, as a drag makes a new one each frame.
            const double device = std::max(std::sqrt(std::abs(p.deviceTransform().determinant())), 1e-6);
            const double q = platform::ui::quantiseSigma(sigma);
            const double scale = q * device > 4 ? 4 / q : device;
            const QString key = QStringLiteral("ms-field:%1:%2:%3:%4,%5:%6x%7")
                                    .arg(msPictureKey(scope.slide, scope.stain, msZoomStep(s)))
                                    .arg(int(scope.objective))
                                    .arg(s, 0, 'g', 10)
                                    .arg(scope.slideOffset.x(), 0, 'g', 10)
                                    .arg(scope.slideOffset.y(), 0, 'g', 10)
                                    .arg(size.width())
                                    .arg(size.height());
            // A field still making its tiles is blurred without keeping it, so what is kept is whole.
            const bool whole = scene.newBands < 0 || msTilesToMake(scope.slide, scope.stain, s, visible, scale) == 0;
            const platform::ui::BlurCache::Sprite sprite =
                whole ? platform::ui::BlurCache::blurred(key, square, sigma, scale, draw)
                      : platform::ui::BlurCache::blurredOnce(square, sigma, device, draw);
            if (!sprite.image.isNull()) {
                p.save();
                p.setRenderHint(QPainter::SmoothPixmapTransform);
                p.drawImage(QRectF(sprite.origin, QSizeF(sprite.image.size()) / sprite.image.devicePixelRatio()),
                            sprite.image);
                p.restore();
            }
        }
    }
    if (fade < 1) {
        QColor veil = background;
        veil.setAlphaF(std::clamp(1 - fade, 0.0, 1.0));
        p.fillRect(square, veil);
    }
    if (const double w = msVeil(scope); w > 0)
        p.fillRect(square, QColor(255, 255, 255, int(std::lround(255 * std::min(w, 1.0)))));
    if (const double d = scope.darkness(); d > 0)
        p.fillRect(square, QColor(0, 0, 0, int(std::lround(255 * d))));

    if (scene.rulerA && scene.rulerB) {
        const QPointF a = view.toScreen(*scene.rulerA);
        const QPointF b = view.toScreen(*scene.rulerB);
        const QColor colour = QColor::fromRgba(scene.measuredCell ? 0xFF1A936F : 0xFFF0662B);
        QPen pen(Qt::white, 6);
        pen.setCapStyle(Qt::RoundCap);
        p.setPen(pen);
        p.drawLine(a, b);
        pen.setColor(colour);
        pen.setWidthF(3);
        p.setPen(pen);
        p.drawLine(a, b);
        p.setPen(Qt::NoPen);
        for (QPointF end : {a, b}) {
            p.setBrush(Qt::white);
            p.drawEllipse(end, 5.5, 5.5);
            p.setBrush(colour);
            p.drawEllipse(end, 4, 4);
        }
    }
    p.restore();

    p.save();
    p.setClipRect(QRectF(QPointF(), size), Qt::IntersectClip);
    // The ring's soft strokes cost more than the rest of a frame: it is kept as an image in device
    // pixels, made again only for another size.
    p.translate(c);
    p.scale(r / 120, r / 120);
    bio::bkCachedDrawn(p, BioKitLook::standard(), QStringLiteral("ms-eyepiece-ring"),
                       [](QPainter& q, const BioKitLook& l) { bio::paintBtEyepieceRing(q, l); });
    p.restore();
    return missing;
}

}  // namespace zirvel::microscope
