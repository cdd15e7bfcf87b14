#include "platform/ui/paint/blur.h"

#include <QColor>
#include <QImage>
#include <array>
#include <cmath>
#include <vector>

namespace platform::ui {

namespace {

// One box pass over `count` samples `stride` bytes apart, each of `channels` bytes. The window
// covers [i - left, i + right]; values beyond the ends are zero.
void boxPass(const quint8* src, quint8* dst, int count, int stride, int channels, int left,
             int right)
{
    const int size = left + right + 1;
    const std::uint32_t half = std::uint32_t(size) / 2;
    for (int c = 0; c < channels; ++c) {
        std::uint32_t sum = 0;
        for (int k = 0; k <= right && k < count; ++k)
            sum += src[k * stride + c];
        for (int i = 0; i < count; ++i) {
            dst[i * stride + c] = quint8((sum + half) / std::uint32_t(size));
            const int enter = i + right + 1;
            const int leave = i - left;
            if (enter < count)
                sum += src[enter * stride + c];
            if (leave >= 0)
                sum -= src[leave * stride + c];
        }
    }
}

// Three box passes of one line; `line` and `scratch` hold count × stride bytes.
void blurLine(quint8* line, quint8* scratch, int count, int stride, int channels, int d)
{
    if (d % 2 == 1) {
        const int r = d / 2;
        boxPass(line, scratch, count, stride, channels, r, r);
        boxPass(scratch, line, count, stride, channels, r, r);
        boxPass(line, scratch, count, stride, channels, r, r);
    } else {
        // Even sizes: two boxes shifted half a pixel each way and one of size d + 1.
        const int r = d / 2;
        boxPass(line, scratch, count, stride, channels, r, r - 1);
        boxPass(scratch, line, count, stride, channels, r - 1, r);
        boxPass(line, scratch, count, stride, channels, r, r);
    }
    for (int i = 0; i < count; ++i)
        for (int c = 0; c < channels; ++c)
            line[i * stride + c] = scratch[i * stride + c];
}

} // namespace

double blurRadiusToSigma(double blurRadius)
{
    return blurRadius > 0 ? blurRadius * 0.57735 + 0.5 : 0.0;
}

void gaussianBlur(QImage& image, double sigma)
{
    if (sigma <= 0 || image.isNull())
        return;
    const int channels = image.format() == QImage::Format_Alpha8 ? 1 : 4;
    if (channels == 4 && image.format() != QImage::Format_ARGB32_Premultiplied
        && image.format() != QImage::Format_RGB32)
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    // Box size whose threefold repetition matches the deviation (SVG filter effects).
    const int d = std::max(1, int(std::floor(sigma * 3.0 * std::sqrt(2.0 * M_PI) / 4.0 + 0.5)));
    if (d <= 1)
        return;
    const int width = image.width();
    const int height = image.height();
    std::vector<quint8> line(size_t(std::max(width, height) * channels));
    std::vector<quint8> scratch(line.size());
    for (int y = 0; y < height; ++y)
        blurLine(image.scanLine(y), scratch.data(), width, channels, channels, d);
    // Columns are copied out so every pass walks contiguous memory.
    const qsizetype bpl = image.bytesPerLine();
    quint8* bits = image.bits();
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y)
            for (int c = 0; c < channels; ++c)
                line[size_t(y * channels + c)] = bits[y * bpl + x * channels + c];
        blurLine(line.data(), scratch.data(), height, channels, channels, d);
        for (int y = 0; y < height; ++y)
            for (int c = 0; c < channels; ++c)
                bits[y * bpl + x * channels + c] = line[size_t(y * channels + c)];
    }
}

QImage colourMask(const QImage& mask, const QColor& colour)
{
    const QRgb rgba = colour.rgba();
    std::array<QRgb, 256> shades{};
    for (int m = 0; m < 256; ++m) {
        const int a = qAlpha(rgba) * m;
        shades[size_t(m)] =
            qPremultiply(qRgba(qRed(rgba), qGreen(rgba), qBlue(rgba), (a + 127) / 255));
    }
    QImage image(mask.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < mask.height(); ++y) {
        const quint8* in = mask.constScanLine(y);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < mask.width(); ++x)
            out[x] = shades[in[x]];
    }
    return image;
}

} // namespace platform::ui
