#include "platform/ui/paint/blur.h"

#include <QColor>
#include <QImage>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

namespace platform::ui {

namespace {

// The mean of a box of `size` samples from their sum, rounded: (sum + size / 2) / size as a
// multiply and a shift, the division being most of a pass's time. Exact while the dividend stays
// below 2^24 (255 times a box of fewer than 2^16 samples).
struct BoxMean {
    explicit BoxMean(int size)
        : half(std::uint32_t(size) / 2)
        , inverse(((std::uint64_t(1) << 40) + std::uint32_t(size) - 1) / std::uint32_t(size))
    {
    }
    quint8 operator()(std::uint32_t sum) const
    {
        return quint8((std::uint64_t(sum + half) * inverse) >> 40);
    }
    std::uint32_t half;
    std::uint64_t inverse;
};

// One box pass over `count` samples `stride` bytes apart, each of `channels` bytes. The window
// covers [i - left, i + right]; values beyond the ends are zero.
void boxPass(const quint8* src, quint8* dst, int count, int stride, int channels, int left,
             int right)
{
    const BoxMean mean(left + right + 1);
    if (channels == 4 && stride == 4) {
        // The four channels of a pixel side by side: one walk along the line instead of four.
        std::uint32_t sum[4] = {0, 0, 0, 0};
        for (int k = 0; k <= right && k < count; ++k)
            for (int c = 0; c < 4; ++c)
                sum[c] += src[k * 4 + c];
        for (int i = 0; i < count; ++i) {
            for (int c = 0; c < 4; ++c)
                dst[i * 4 + c] = mean(sum[c]);
            if (const int enter = i + right + 1; enter < count)
                for (int c = 0; c < 4; ++c)
                    sum[c] += src[enter * 4 + c];
            if (const int leave = i - left; leave >= 0)
                for (int c = 0; c < 4; ++c)
                    sum[c] -= src[leave * 4 + c];
        }
        return;
    }
    for (int c = 0; c < channels; ++c) {
        std::uint32_t sum = 0;
        for (int k = 0; k <= right && k < count; ++k)
            sum += src[k * stride + c];
        for (int i = 0; i < count; ++i) {
            dst[i * stride + c] = mean(sum);
            const int enter = i + right + 1;
            const int leave = i - left;
            if (enter < count)
                sum += src[enter * stride + c];
            if (leave >= 0)
                sum -= src[leave * stride + c];
        }
    }
}

// The same pass down every column at once: `rows` rows of `lanes` bytes, `bpl` apart, each
// byte a column of its own. Row after row, so the passes walk contiguous memory and the
// compiler works on many columns per instruction.
void columnPass(const quint8* src, qsizetype srcBpl, quint8* dst, qsizetype dstBpl, int lanes,
                int rows, int left, int right, std::uint32_t* sums)
{
    const BoxMean mean(left + right + 1);
    std::fill(sums, sums + lanes, 0);
    for (int k = 0; k <= right && k < rows; ++k) {
        const quint8* in = src + k * srcBpl;
        for (int j = 0; j < lanes; ++j)
            sums[j] += in[j];
    }
    for (int y = 0; y < rows; ++y) {
        quint8* out = dst + y * dstBpl;
        for (int j = 0; j < lanes; ++j)
            out[j] = mean(sums[j]);
        if (const int enter = y + right + 1; enter < rows) {
            const quint8* in = src + enter * srcBpl;
            for (int j = 0; j < lanes; ++j)
                sums[j] += in[j];
        }
        if (const int leave = y - left; leave >= 0) {
            const quint8* in = src + leave * srcBpl;
            for (int j = 0; j < lanes; ++j)
                sums[j] -= in[j];
        }
    }
}

// The windows of the three passes for a box of size d: odd sizes centre it; even sizes use two
// boxes shifted half a pixel each way and one of size d + 1.
struct Window {
    int left, right;
};
std::array<Window, 3> threeBoxes(int d)
{
    const int r = d / 2;
    if (d % 2 == 1)
        return {{{r, r}, {r, r}, {r, r}}};
    return {{{r, r - 1}, {r - 1, r}, {r, r}}};
}

// Three box passes of one line; `line` and `scratch` hold count × stride bytes.
void blurLine(quint8* line, quint8* scratch, int count, int stride, int channels, int d)
{
    const auto w = threeBoxes(d);
    boxPass(line, scratch, count, stride, channels, w[0].left, w[0].right);
    boxPass(scratch, line, count, stride, channels, w[1].left, w[1].right);
    boxPass(line, scratch, count, stride, channels, w[2].left, w[2].right);
    std::memcpy(line, scratch, size_t(count) * size_t(stride));
}

// Three box passes down every column of the image's `lanes` bytes a row.
void blurColumns(QImage& image, int lanes, int d)
{
    const int rows = image.height();
    const qsizetype bpl = image.bytesPerLine();
    quint8* bits = image.bits();
    std::vector<quint8> scratch(size_t(lanes) * size_t(rows));
    std::vector<std::uint32_t> sums(static_cast<size_t>(lanes));
    const auto w = threeBoxes(d);
    columnPass(bits, bpl, scratch.data(), lanes, lanes, rows, w[0].left, w[0].right, sums.data());
    columnPass(scratch.data(), lanes, bits, bpl, lanes, rows, w[1].left, w[1].right, sums.data());
    columnPass(bits, bpl, scratch.data(), lanes, lanes, rows, w[2].left, w[2].right, sums.data());
    for (int y = 0; y < rows; ++y)
        std::memcpy(bits + y * bpl, scratch.data() + size_t(y) * size_t(lanes), size_t(lanes));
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
    std::vector<quint8> scratch(size_t(width * channels));
    for (int y = 0; y < height; ++y)
        blurLine(image.scanLine(y), scratch.data(), width, channels, channels, d);
    blurColumns(image, width * channels, d);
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
