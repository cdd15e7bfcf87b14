#pragma once
// A fast Gaussian blur: three box blurs per axis approximate the Gaussian within a few percent,
// at a cost independent of the radius.
class QColor;
class QImage;

namespace platform::ui {

// The Gaussian deviation of a blur radius as design tools give it (radius 0 is no blur).
double blurRadiusToSigma(double blurRadius);

// Blurs an image of format ARGB32_Premultiplied, RGB32 or Alpha8 in place. Pixels outside the
// image count as transparent, so content near the border fades out; leave a margin of 3 sigma.
void gaussianBlur(QImage& image, double sigma);

// An ARGB32_Premultiplied image of `colour` whose alpha is scaled by an Alpha8 `mask`, so a
// one-colour shape is blurred on one channel instead of four.
QImage colourMask(const QImage& mask, const QColor& colour);

} // namespace platform::ui
