#pragma once
// How far two images of one size are apart, channel by channel, for tests that check a faster
// way of drawing against Qt's own or a kept picture against the one drawn in full; and how alike
// two pictures look at a glance.
#include <QImage>
#include <algorithm>
#include <cstdlib>

namespace test_support {

// Whether largestDifference also compares how opaque the pixels are (pictures on a transparent
// ground, where a missing part may show only in its alpha).
enum class Alpha { ignored, compared };

// The largest difference of a colour channel between two images of one size, in levels, as
// QImage::pixel reads them (not premultiplied); 256 for images of different sizes.
inline int largestDifference(const QImage& a, const QImage& b, Alpha alpha = Alpha::ignored)
{
    if (a.size() != b.size())
        return 256;
    int most = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb u = a.pixel(x, y), v = b.pixel(x, y);
            most = std::max({most, std::abs(qRed(u) - qRed(v)), std::abs(qGreen(u) - qGreen(v)),
                             std::abs(qBlue(u) - qBlue(v)),
                             alpha == Alpha::compared ? std::abs(qAlpha(u) - qAlpha(v)) : 0});
        }
    return most;
}

// Premultiplied, with a count of the pixels far apart.
struct ImageDifference {
    int worst = 0;  // the largest channel difference
    int over = 0;   // pixels more than `level` apart in some channel
};

inline ImageDifference imageDifference(const QImage& a, const QImage& b, int level = 8)
{
    const QImage p = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage q = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ImageDifference d;
    if (p.size() != q.size()) {
        d.worst = 255;
        d.over = p.width() * p.height();
        return d;
    }
    for (int y = 0; y < p.height(); ++y) {
        const auto* r = reinterpret_cast<const QRgb*>(p.constScanLine(y));
        const auto* s = reinterpret_cast<const QRgb*>(q.constScanLine(y));
        for (int x = 0; x < p.width(); ++x) {
            const int m = std::max({std::abs(qRed(r[x]) - qRed(s[x])),
                                    std::abs(qGreen(r[x]) - qGreen(s[x])),
                                    std::abs(qBlue(r[x]) - qBlue(s[x])),
                                    std::abs(qAlpha(r[x]) - qAlpha(s[x]))});
            d.worst = std::max(d.worst, m);
            d.over += m > level ? 1 : 0;
        }
    }
    return d;
}

// The mean distance (red, green and blue added up) of the two pictures shrunk to 8 × 8: the same
// picture drawn a little larger or aside stays close, another picture does not.
inline double glanceDistance(const QImage& a, const QImage& b)
{
    const QImage u = a.scaled(8, 8, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage v = b.scaled(8, 8, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    double sum = 0;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const QRgb p = u.pixel(x, y), q = v.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q))
                   + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / 64;
}

}  // namespace test_support
