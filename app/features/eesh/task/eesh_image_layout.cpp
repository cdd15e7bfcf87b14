#include "app/features/eesh/task/eesh_image_layout.h"

#include "app/data/models/eesh_image.h"

#include <algorithm>
#include <cmath>

namespace zirvel::eesh_image {

std::optional<double> aspectOf(const EeshImage& image)
{
    if (image.w < 1 || image.h < 1)
        return std::nullopt;
    return double(image.h) / double(image.w);
}

QSizeF boxFor(const EeshImage& image, double offeredWidth)
{
    const double w = offeredWidth < 0 || !std::isfinite(offeredWidth) ? kUnboundedWidth
                                                                       : offeredWidth;
    const auto aspect = aspectOf(image);
    return {w, aspect ? w * *aspect : kNoAspectHeight};
}

std::optional<int> decodeWidth(const EeshImage& image, double boxWidth, double devicePixelRatio)
{
    const auto n = qint64(std::lround(boxWidth * devicePixelRatio));
    const qint64 width = image.w >= 1 ? std::min<qint64>(image.w, n) : n;
    if (width < 1)
        return std::nullopt;
    return int(std::min<qint64>(width, 1 << 20));
}

int startPage(int initial, int count)
{
    return std::clamp(initial, 0, std::max(count - 1, 0));
}

QString counterText(int page, int count)
{
    if (count <= 1)
        return {};
    return QString::number(page + 1) + QStringLiteral(" / ") + QString::number(count);
}

double minZoom(const EeshImage& image, QSizeF page)
{
    const double aspect = aspectOf(image).value_or(0.6);
    const double shown = aspect * (page.width() - 2 * kPanMargin);
    if (shown <= 0)
        return 1;
    return std::min(1.0, (page.height() - kPanMargin) / shown);
}

}  // namespace zirvel::eesh_image
