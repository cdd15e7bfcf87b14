#pragma once
// Where the senses pictures stand on a canvas: the eye's millimetre window and the ear figure's
// design frame, each scaled to fit and centred, and how much the retina picture is blurred.
#include <QPointF>
#include <QSizeF>
#include <optional>

namespace zirvel::senses {

// The eye's window spans -34..30 mm along the axis (y up) and -15..15 mm across it.
struct SnEyeFit {
    double scale = 1;  // canvas pixels per millimetre
    QPointF origin;    // canvas point of the eye's lens on the axis

    static SnEyeFit of(const QSizeF& size);
    QPointF to(double x, double y) const { return {origin.x() + x * scale, origin.y() - y * scale}; }
};

// The ear figure's 420 x 240 design frame, y down.
struct SnEarFit {
    double scale = 1;
    QPointF origin;

    static SnEarFit of(const QSizeF& size);
    QPointF to(double x, double y) const { return {origin.x() + x * scale, origin.y() + y * scale}; }
    QPointF to(const QPointF& p) const { return to(p.x(), p.y()); }
};

// The Gaussian blur of the retina picture in pixels for a blur spot of `blurMm`: none at or under
// 0.3 px, never more than 0.18 of the shorter side.
std::optional<double> snRetinaSigma(double blurMm, const QSizeF& size);
// The blur kept in half-pixel steps, so a cached picture serves every sigma that rounds alike.
double snQuantisedSigma(double sigma);

}  // namespace zirvel::senses
