#pragma once
// Blurred drawings: any painting (flames, smog, a retina picture) or a filled path rendered on
// an offscreen image, blurred once and kept, so a frame only blits it. The deviation is
// quantised (steps of 0.5 units), so an animated σ reuses a handful of images instead of making
// one per frame. Soft ovals drawn every frame use the shadow sprites (paintGlow with an ellipse),
// which are already keyed by size, blur and colour.
#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <functional>

class QPainter;

namespace platform::ui {

// σ rounded to the nearest half unit (halves up); not positive is 0.
double quantiseSigma(double sigma);

class BlurCache {
public:
    struct Sprite {
        QImage image;    // device pixels, devicePixelRatio set; null when nothing was drawn
        QPointF origin;  // where the image's top-left lands, in drawing coordinates
    };
    using Draw = std::function<void(QPainter&)>;

    // The drawing `draw` makes within `bounds` (its own coordinates), blurred by σ. `key` names
    // the drawing: the same key, bounds, quantised σ and device scale give the cached image
    // without calling `draw`.
    static Sprite blurred(const QString& key, const QRectF& bounds, double sigma,
                          double deviceScale, const Draw& draw);
    // The same for a drawing that changes every frame (things moving under the blur): made
    // each time and never kept. A wide blur is drawn at a lower resolution, so σ stays within a
    // few image pixels and the cost does not grow with it.
    static Sprite blurredOnce(const QRectF& bounds, double sigma, double deviceScale, const Draw& draw);
    static int size();
    static void clear();
    // Images rendered since the last clear.
    static int renderCount();
};

// Paints a drawing blurred by σ at its place (a σ of 0 draws it directly).
void paintBlurred(QPainter* painter, const QString& key, const QRectF& bounds, double sigma,
                  const BlurCache::Draw& draw);
// Paints a drawing blurred by σ without keeping it (see blurredOnce).
void paintBlurredOnce(QPainter* painter, const QRectF& bounds, double sigma, const BlurCache::Draw& draw);
// Paints a path filled in `colour` and blurred by σ; the path and colour are the key.
void paintBlurredPath(QPainter* painter, const QPainterPath& path, const QColor& colour,
                      double sigma);

}  // namespace platform::ui
