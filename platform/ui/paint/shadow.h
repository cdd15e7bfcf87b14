#pragma once
// Soft shadows and glows. A blurred shadow is a sprite: the shape filled in the shadow colour and
// blurred once, kept in a process-wide cache keyed by (shape, size, blur, spread, colour, device
// scale) and drawn every frame at the shape's place. A shadow without blur is the shape itself.
#include <QColor>
#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

class QPainter;

namespace platform::ui {

struct BoxShadow {
    QColor color = QColor::fromRgba(0xFF000000);
    QPointF offset;
    double blurRadius = 0;    // as design tools give it; the deviation is blurRadiusToSigma
    double spreadRadius = 0;  // grows (or, negative, shrinks) the shape before blurring
    bool operator==(const BoxShadow&) const = default;
};

// A shape to cast a shadow from, in the painter's coordinates.
struct ShadowShape {
    enum class Kind { RoundedRect, Ellipse, Path };
    Kind kind = Kind::RoundedRect;
    QRectF rect;        // RoundedRect and Ellipse
    double radius = 0;  // corner radius of RoundedRect
    QPainterPath path;  // Path

    static ShadowShape roundedRect(const QRectF& rect, double radius = 0);
    static ShadowShape ellipse(const QRectF& rect);
    static ShadowShape fromPath(const QPainterPath& path);

    // The shape grown by `spread` (shrunk when negative), in the same coordinates.
    QPainterPath spreadPath(double spread) const;
};

// Paints one shadow of the shape (the shape itself is not painted).
void paintShadow(QPainter* painter, const ShadowShape& shape, const BoxShadow& shadow);
// The same, under a body the caller paints opaque over `covered` (in the painter's coordinates)
// next: the shadow's pixels wholly inside it are not blended, so a card's shadow costs its rim.
void paintShadowUnder(QPainter* painter, const ShadowShape& shape, const BoxShadow& shadow,
                      const QRectF& covered);
// Draws `image` at `target`, leaving out the whole device pixels inside `covered` (in the
// painter's coordinates): the rest is cut into the bands above and below it and the columns
// beside it, each the same draw clipped to its pixels, so what is drawn is what one draw would
// give there. Returns the device pixels left out; empty where the image was drawn whole (a turned
// painter, or a hole too small to save more than the pieces cost).
QRect drawSpriteAround(QPainter* painter, const QRectF& target, const QImage& image,
                       const QRectF& covered);
// What one shadow of the shape covers, in the shape's coordinates (the faint rim of a blurred
// shadow that rounds to nothing left out).
QRectF shadowBounds(const ShadowShape& shape, const BoxShadow& shadow);
// Paints shadows in order, as a list of box shadows is given (first drawn first).
void paintShadows(QPainter* painter, const ShadowShape& shape, const QList<BoxShadow>& shadows);
// A glow: a shadow without offset, around a shape.
void paintGlow(QPainter* painter, const ShadowShape& shape, const QColor& color, double blurRadius,
               double spreadRadius = 0);

// Draws a cached sprite (an image with its device pixel ratio) with its top-left at `at`.
// Tall sprites go in bands of rows, which keeps the raster engine from waking its thread pool
// for every blit.
void drawSprite(QPainter* painter, QPointF at, const QImage& image);

class ShadowCache {
public:
    struct Sprite {
        QImage image;    // device pixels; devicePixelRatio set
        QPointF origin;  // where the image's top-left lands, relative to the shape's bounds
    };

    // The cached sprite for a shape (placed at its bounds' top-left) and shadow (offset ignored),
    // rendered for `deviceScale` device pixels per unit.
    static Sprite sprite(const ShadowShape& shape, const BoxShadow& shadow, double deviceScale);
    static int size();
    static void clear();
    // Sprites rendered since the last clear; a frame that renders none reused everything.
    static int renderCount();
};

}  // namespace platform::ui
