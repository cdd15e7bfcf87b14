#include "platform/ui/paint/blur.h"

#include <QImage>
#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

using platform::ui::gaussianBlur;

// The blur written the plain way: three box passes along each row, then down each column, one
// sample at a time with a true division. The fast passes must give the same bytes.
void referenceBlur(QImage& image, double sigma)
{
    const int channels = image.format() == QImage::Format_Alpha8 ? 1 : 4;
    const int d = std::max(1, int(std::floor(sigma * 3.0 * std::sqrt(2.0 * M_PI) / 4.0 + 0.5)));
    if (d <= 1)
        return;
    const int r = d / 2;
    const int windows[3][2] = {{r, d % 2 ? r : r - 1}, {d % 2 ? r : r - 1, r}, {r, r}};
    auto pass = [&](std::vector<int>& v, int left, int right) {
        std::vector<int> out(v.size());
        const int n = int(v.size());
        for (int i = 0; i < n; ++i) {
            int sum = 0;
            for (int k = i - left; k <= i + right; ++k)
                sum += k >= 0 && k < n ? v[size_t(k)] : 0;
            out[size_t(i)] = (sum + (left + right + 1) / 2) / (left + right + 1);
        }
        v = out;
    };
    auto line = [&](auto at, int n) {
        std::vector<int> v(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
            v[size_t(i)] = *at(i);
        for (const auto& w : windows)
            pass(v, w[0], w[1]);
        for (int i = 0; i < n; ++i)
            *at(i) = quint8(v[size_t(i)]);
    };
    for (int y = 0; y < image.height(); ++y)
        for (int c = 0; c < channels; ++c)
            line([&](int x) { return image.scanLine(y) + x * channels + c; }, image.width());
    for (int x = 0; x < image.width(); ++x)
        for (int c = 0; c < channels; ++c)
            line([&](int y) { return image.scanLine(y) + x * channels + c; }, image.height());
}

TEST(GaussianBlur, GivesTheBytesOfPlainBoxPasses)
{
    struct Case {
        const char* name;
        QImage::Format format;
        QSize size;
        double sigma;  // odd and even boxes, one wider than the image is tall
    };
    const Case cases[] = {
        {"alpha, odd box", QImage::Format_Alpha8, {37, 23}, 2},
        {"alpha, even box", QImage::Format_Alpha8, {16, 41}, 3},
        {"alpha, box past the ends", QImage::Format_Alpha8, {9, 6}, 7},
        {"colour, odd box", QImage::Format_ARGB32_Premultiplied, {21, 30}, 4},
        {"colour, even box", QImage::Format_ARGB32_Premultiplied, {33, 12}, 1.5},
    };
    QRandomGenerator random(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage image(c.size, c.format);
        for (int y = 0; y < image.height(); ++y) {
            quint8* row = image.scanLine(y);
            for (qsizetype i = 0; i < image.bytesPerLine(); ++i)
                row[i] = quint8(random.bounded(256));
        }
        if (c.format == QImage::Format_ARGB32_Premultiplied)
            image = image.convertToFormat(QImage::Format_ARGB32).convertToFormat(c.format);
        QImage expected = image.copy();
        referenceBlur(expected, c.sigma);
        gaussianBlur(image, c.sigma);
        int differ = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width() * (image.depth() / 8); ++x)
                differ += image.constScanLine(y)[x] != expected.constScanLine(y)[x];
        EXPECT_EQ(differ, 0);
    }
}

}  // namespace
