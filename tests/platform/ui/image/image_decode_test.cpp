#include "platform/ui/image/image_decode.h"

#include <QBuffer>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

using namespace platform::ui;

QByteArray encoded(QSize size, const char* format)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

TEST(ImageDecode, DecodesAtTheTargetWidthOrSaysUndecodable)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        int width;
        DecodedImage::State state;
        QSize size;
    };
    const QByteArray png = encoded({400, 200}, "PNG");
    const Case cases[] = {
        {"png scaled down", png, 100, DecodedImage::State::Decoded, {100, 50}},
        {"never enlarged", png, 800, DecodedImage::State::Decoded, {400, 200}},
        {"natural size", png, 0, DecodedImage::State::Decoded, {400, 200}},
        {"jpeg", encoded({300, 300}, "JPG"), 90, DecodedImage::State::Decoded, {90, 90}},
        {"webp", encoded({64, 32}, "WEBP"), 32, DecodedImage::State::Decoded, {32, 16}},
        {"cut short", png.left(png.size() / 2), 100, DecodedImage::State::Undecodable, {}},
        {"not a picture",
         QByteArray("<html>404</html>"),
         100,
         DecodedImage::State::Undecodable,
         {}},
        {"no bytes", QByteArray(), 100, DecodedImage::State::Empty, {}},
    };
    for (const Case& c : cases) {
        const DecodedImage d = decodeImage(c.bytes, c.width);
        EXPECT_EQ(d.state, c.state) << c.name;
        if (c.state == DecodedImage::State::Decoded)
            EXPECT_EQ(d.image.size(), c.size) << c.name;
        else
            EXPECT_TRUE(d.image.isNull()) << c.name;
    }
    EXPECT_EQ(decodeImage(png, 100).originalSize, QSize(400, 200));
}

TEST(ImageDecode, CoverFitCropsByAlignmentAndOversize)
{
    // A 300 × 100 picture in a 100 × 100 box: the height fits, a third of the width shows.
    EXPECT_EQ(coverSourceRect({300, 100}, {100, 100}), QRectF(100, 0, 100, 100));
    EXPECT_EQ(coverSourceRect({300, 100}, {100, 100}, {-1, 0}), QRectF(0, 0, 100, 100));
    EXPECT_EQ(coverSourceRect({300, 100}, {100, 100}, {1, 0}), QRectF(200, 0, 100, 100));
    // Three times larger than covering: a third of each side, here the top-right corner.
    EXPECT_EQ(coverSourceRect({300, 300}, {100, 100}, {1, -1}, 3), QRectF(200, 0, 100, 100));

    QImage picture(300, 100, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QPainter(&picture).fillRect(QRect(200, 0, 100, 100), Qt::green);
    QImage target(120, 120, QImage::Format_RGB32);
    target.fill(Qt::white);
    {
        QPainter p(&target);
        paintCover(&p, picture, QRectF(10, 10, 100, 100), {1, 0});
    }
    EXPECT_EQ(target.pixelColor(60, 60), QColor(Qt::green));
    EXPECT_EQ(target.pixelColor(5, 60), QColor(Qt::white));  // clipped to the box
    EXPECT_EQ(target.pixelColor(115, 60), QColor(Qt::white));
}

}  // namespace
