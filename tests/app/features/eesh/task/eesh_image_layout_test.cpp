#include "app/data/models/eesh_image.h"
#include "app/features/eesh/task/eesh_image_layout.h"

#include "platform/ui/image/image_decode.h"

#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::eesh_image;

namespace {

EeshImage image(int w, int h)
{
    EeshImage i;
    i.url = "/eesh-img/x.png";
    i.w = w;
    i.h = h;
    return i;
}

TEST(EeshImageLayout, BoxesAndDecodeWidths)
{
    EXPECT_EQ(boxFor(image(800, 400), 300), QSizeF(300, 150));
    EXPECT_EQ(decodeWidth(image(800, 400), 300, 2), 600);
    EXPECT_EQ(decodeWidth(image(400, 400), 300, 2), 400);  // never above the image's own
    EXPECT_EQ(decodeWidth(image(0, 0), 300, 1.5), 450);
    EXPECT_EQ(decodeWidth(image(0, 0), 0.2, 1), std::nullopt);
    EXPECT_EQ(decodeWidth(image(0, 0), 100.25, 2), 201);  // halves away from zero
    EXPECT_EQ(boxFor(image(0, 300), 300), QSizeF(300, 160));
    EXPECT_EQ(boxFor(image(300, 0), 300), QSizeF(300, 160));
    EXPECT_EQ(boxFor(image(300, 300), -1).width(), 600);
}

TEST(EeshImageLayout, ViewerPagesAndZoom)
{
    EXPECT_EQ(startPage(7, 3), 2);
    EXPECT_EQ(counterText(startPage(7, 3), 3), "3 / 3");
    EXPECT_EQ(startPage(-2, 3), 0);
    EXPECT_EQ(startPage(3, 0), 0);  // never a clamp with the bounds crossed
    EXPECT_EQ(counterText(0, 1), "");
    EXPECT_EQ(counterText(1, 5), "2 / 5");

    EXPECT_NEAR(minZoom(image(100, 200), QSizeF(600, 500)), 488.0 / 1152.0, 1e-12);
    EXPECT_DOUBLE_EQ(minZoom(image(200, 100), QSizeF(600, 500)), 1);
    // Without an aspect a picture counts as 0.6 tall.
    EXPECT_NEAR(minZoom(image(0, 0), QSizeF(600, 200)), 188.0 / (0.6 * 576), 1e-12);
    EXPECT_DOUBLE_EQ(minZoom(image(0, 0), QSizeF(24, 200)), 1);
}

TEST(EeshImageLayout, AWebpPictureDecodes)
{
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(picture.save(&buffer, "WEBP")) << "qt6-image-formats-plugins";
    const auto decoded = platform::ui::decodeImage(bytes, 20);
    ASSERT_TRUE(decoded.isDecoded());
    EXPECT_EQ(decoded.image.width(), 20);
    EXPECT_EQ(decoded.originalSize, QSize(40, 20));
    EXPECT_EQ(platform::ui::decodeImage("RIFF....WEBPjunk").state,
              platform::ui::DecodedImage::State::Undecodable);
}

}  // namespace
