#pragma once
// The rules of exam images and their viewer that need no scene: the box an image takes, the
// width it is decoded at, the page the viewer opens on, its counter and its zoom limits.
#include <QSizeF>
#include <QString>
#include <optional>

namespace zirvel {

struct EeshImage;

namespace eesh_image {

inline constexpr double kUnboundedWidth = 600;
inline constexpr double kNoAspectHeight = 160;
inline constexpr double kMaxZoom = 5;
inline constexpr double kPanMargin = 12;

// h ÷ w when both are given.
std::optional<double> aspectOf(const EeshImage& image);
// The image's box for the offered width (negative: unbounded, 600 wide); 160 high without an
// aspect.
QSizeF boxFor(const EeshImage& image, double offeredWidth);
// The width to decode at: the box in device pixels, never more than the image's own; none
// below 1.
std::optional<int> decodeWidth(const EeshImage& image, double boxWidth, double devicePixelRatio);
// The page asked for, clamped to the images there are.
int startPage(int initial, int count);
// "2 / 5", or empty with a single image.
QString counterText(int page, int count);
// The smallest zoom of a page: a tall picture may shrink until it fits the page height.
double minZoom(const EeshImage& image, QSizeF page);

}  // namespace eesh_image
}  // namespace zirvel
