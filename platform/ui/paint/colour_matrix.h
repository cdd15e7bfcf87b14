#pragma once
// A colour matrix applied to a recorded picture (a locked badge shown washed out): the picture is
// rendered once per device scale, its pixels mapped through the matrix, and the result kept for
// as long as the picture lives.
#include <QImage>
#include <QPointF>
#include <array>
#include <memory>

class QPainter;
class QPicture;

namespace platform::ui {

// Rows for red, green, blue and alpha; each row weighs R, G, B, A (0…255, not premultiplied)
// and adds its fifth entry. Results round like every other colour mix (colour.h).
struct ColourMatrix {
    std::array<double, 20> m{1, 0, 0, 0, 0,  //
                             0, 1, 0, 0, 0,  //
                             0, 0, 1, 0, 0,  //
                             0, 0, 0, 1, 0};

    QRgb apply(QRgb argb) const;  // not premultiplied in and out
    bool operator==(const ColourMatrix&) const = default;
};

// The image (any format) with every pixel mapped, as ARGB32_Premultiplied.
QImage applyColourMatrix(const QImage& image, const ColourMatrix& matrix);

// Draws the picture through the matrix with the picture's origin at `at`. The filtered image is
// cached per picture (by identity), matrix and device scale; the entry goes with the picture.
void paintFilteredPicture(QPainter* painter, const std::shared_ptr<const QPicture>& picture,
                          const ColourMatrix& matrix, QPointF at = {});

class FilteredPictureCache {
public:
    static int size();
    static void clear();
    static int renderCount();
};

}  // namespace platform::ui
