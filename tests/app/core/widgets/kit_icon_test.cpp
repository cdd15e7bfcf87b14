#include "app/core/widgets/kit_icon.h"
#include "app/core/theme/app_theme.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>

using namespace zirvel;

namespace {
// The icon painted in a square of `side` pixels over a green ground.
QImage paintedOnGreen(KitIcon icon, quint32 color, int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0, 150, 70));
    KitIconView view(icon, side, color);
    view.setGeometry(QRectF(0, 0, side, side));
    QPainter painter(&image);
    view.paint(&painter, nullptr, nullptr);
    return image;
}

// A point of the 24-unit design box in the painted square.
QColor at(const QImage& image, double x, double y)
{
    const double k = image.width() / 24.0;
    return image.pixelColor(int(x * k), int(y * k));
}
}  // namespace

// A white done-mark on a coloured strip must still show its tick: at the strip's size and at
// double zoom the tick's corner shows the ground, the disc beside it is white.
TEST(KitIcon, AWhiteCheckCircleShowsItsTickOnAColouredGround)
{
    for (const int side : {22, 44}) {
        SCOPED_TRACE(side);
        const QImage image = paintedOnGreen(KitIcon::checkCircle, AppColors::white, side);
        const QColor tick = at(image, 10.5, 15.6);
        EXPECT_LT(tick.red(), 120);
        EXPECT_GT(tick.green(), 100);
        const QColor disc = at(image, 12, 5);
        EXPECT_GT(disc.red(), 230);
        EXPECT_GT(disc.blue(), 230);
    }
}

// The bolt is a filled shape inside its box: its middle carries the colour, its corners do not.
TEST(KitIcon, TheBoltIsFilledAndStaysInItsBox)
{
    const QImage image = paintedOnGreen(KitIcon::bolt, AppColors::white, 48);
    EXPECT_GT(at(image, 12, 12).red(), 230);
    for (const QPointF corner : {QPointF(1, 1), QPointF(23, 1), QPointF(1, 23), QPointF(23, 23)})
        EXPECT_LT(at(image, corner.x(), corner.y()).red(), 20);
}
